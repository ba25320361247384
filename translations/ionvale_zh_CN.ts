<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>%1 plan</source>
        <translation>%1 计划</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 是一个文件夹。</translation>
    </message>
    <message>
        <source>%1 is a link to something that is not a file.</source>
        <translation>%1 是指向非文件对象的链接。</translation>
    </message>
    <message>
        <source>%1 is not a file but a device, a pipe or a socket.</source>
        <translation>%1 不是文件，而是设备、管道或套接字。</translation>
    </message>
</context>
<context>
    <name>ionvale::AddToJournalDialog</name>
    <message>
        <source>Add to journal</source>
        <translation>添加到日志</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>镀液</translation>
    </message>
    <message>
        <source>&amp;Bath:</source>
        <translation>镀液(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Sample or part:</source>
        <translation>样品或工件(&amp;S):</translation>
    </message>
    <message>
        <source>Sample or part</source>
        <translation>样品或工件</translation>
    </message>
    <message>
        <source>&amp;Operator:</source>
        <translation>操作员(&amp;O):</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>备注(&amp;N):</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日期(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Name the bath that made the run.</source>
        <translation>请指明产生该记录的镀液。</translation>
    </message>
    <message>
        <source>%1: %2 % current efficiency at %3 A/dm², %4 µm.</source>
        <translation>%1：电流效率 %2 %，电流密度 %3 A/dm²，厚度 %4 µm。</translation>
    </message>
    <message>
        <source>The run was not kept. %1</source>
        <translation>记录未保存。%1</translation>
    </message>
    <message>
        <source>The run was not kept: %1</source>
        <translation>记录未保存：%1</translation>
    </message>
    <message>
        <source>Calculate the run before adding it to the journal.</source>
        <translation>请先用“Calculate”计算该记录，再将其添加到日志。</translation>
    </message>
</context>
<context>
    <name>ionvale::CommandLine</name>
    <message>
        <source>Electroplating and electrodeposition calculator. Opens its window, in
which a deposit of up to three elements is described and calculated.
Bugs are reported at %1</source>
        <translation>电镀与电沉积计算器。打开其窗口，在窗口中描述并计算
由最多三种元素组成的镀层。
错误报告地址：%1</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1：%2
请运行“%1 --help”查看选项。
</translation>
    </message>
    <message>
        <source>the language &apos;%1&apos; is not offered; these are: %2.</source>
        <translation>不提供语言“%1”；可用的语言：%2。</translation>
    </message>
    <message>
        <source>Shows the texts beyond the main window in this language: %1. The main window reads the same in every language. Without it, the system&apos;s language, or English where it is not offered.</source>
        <translation>以此语言显示主窗口以外的文字：%1。主窗口在各语言中保持不变。未指定时使用系统语言；系统语言不在其中时使用英语。</translation>
    </message>
    <message>
        <source>A run file (.ionvale) to open in the window.</source>
        <translation>要在窗口中打开的记录文件 (.ionvale)。</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[文件]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>用法：%1 [选项] [文件]</translation>
    </message>
    <message>
        <source>opens one run file, but was given &apos;%1&apos; as well.</source>
        <translation>只能打开一个记录文件，但还收到了“%1”。</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalChartView</name>
    <message>
        <source>No runs to show</source>
        <translation>没有可显示的记录</translation>
    </message>
    <message>
        <source>The chart appears when the bath has runs.</source>
        <translation>镀液有记录后显示图表。</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalTableModel</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>镀液</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>样品</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>电流效率 (%)</translation>
    </message>
    <message>
        <source>Current density (A/dm²)</source>
        <translation>电流密度 (A/dm²)</translation>
    </message>
    <message>
        <source>Thickness (µm)</source>
        <translation>厚度 (µm)</translation>
    </message>
    <message>
        <source>Weight (g)</source>
        <translation>质量 (g)</translation>
    </message>
    <message>
        <source>Charge (A·h)</source>
        <translation>电量 (A·h)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>The note was not kept: %1</source>
        <translation>备注未保存：%1</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalWindow</name>
    <message>
        <source>1 run</source>
        <translation>1 条记录</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 条记录</translation>
    </message>
    <message>
        <source>%1 was not imported: it is not a regular file.</source>
        <translation>%1 未导入：它不是普通文件。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 was not imported: it is larger than %2 MB.</source>
        <translation>%1 未导入：文件大于 %2 MB。</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Journal file</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <source>C&amp;hoose journal…</source>
        <translation>选择日志(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Back up journal…</source>
        <translation>备份日志(&amp;B)…</translation>
    </message>
    <message>
        <source>Kept runs</source>
        <translation>已保存的记录</translation>
    </message>
    <message>
        <source>Runs shown</source>
        <translation>显示的记录数</translation>
    </message>
    <message>
        <source>&amp;Open in the calculator</source>
        <translation>在计算器中打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo remove</source>
        <translation>撤销删除(&amp;U)</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>导出 CSV(&amp;X)…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>导入(&amp;I)…</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>镀液</translation>
    </message>
    <message>
        <source>any</source>
        <translation>不限</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>起始日期</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>要查找的文字</translation>
    </message>
    <message>
        <source>Sample, operator, note, element…</source>
        <translation>样品、操作员、备注、元素…</translation>
    </message>
    <message>
        <source>B&amp;ath:</source>
        <translation>镀液(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Since:</source>
        <translation>起始(&amp;S):</translation>
    </message>
    <message>
        <source>U&amp;ntil:</source>
        <translation>截止(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>查找(&amp;F):</translation>
    </message>
    <message>
        <source>The bath</source>
        <translation>镀液</translation>
    </message>
    <message>
        <source>What the bath tells</source>
        <translation>镀液概况</translation>
    </message>
    <message>
        <source>Replenish at, in A·h</source>
        <translation>补加阈值，单位 A·h</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>&amp;Replenish at (A·h):</source>
        <translation>补加阈值 (A·h)(&amp;R):</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>补加阈值</translation>
    </message>
    <message>
        <source>Efficiency over time</source>
        <translation>电流效率随时间的变化</translation>
    </message>
    <message>
        <source>Efficiency against current density</source>
        <translation>电流效率与电流密度的关系</translation>
    </message>
    <message>
        <source>The bath&apos;s curve</source>
        <translation>镀液的电流效率曲线</translation>
    </message>
    <message>
        <source>All baths</source>
        <translation>所有镀液</translation>
    </message>
    <message>
        <source>Choose a bath to see what it tells.</source>
        <translation>选择一个镀液以查看其概况。</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>自 %2 起 %1</translation>
    </message>
    <message>
        <source>%1 A·h</source>
        <translation>%1 A·h</translation>
    </message>
    <message>
        <source>%1 cm² plated</source>
        <translation>已镀面积 %1 cm²</translation>
    </message>
    <message>
        <source>%1 %2 g</source>
        <translation>%1 %2 g</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>电流效率 (%)</translation>
    </message>
    <message>
        <source>Current density (A/dm²)</source>
        <translation>电流密度 (A/dm²)</translation>
    </message>
    <message>
        <source>Days since %1</source>
        <translation>自 %1 起的天数</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天数</translation>
    </message>
    <message>
        <source>Total current efficiency of %1 of %2 over time</source>
        <translation>镀液 %2 中 %1的总电流效率随时间的变化</translation>
    </message>
    <message>
        <source>Residual spread: %1 % points; measured from %2 to %3 A/dm².</source>
        <translation>残差离散度：%1 个百分点；测量范围为 %2 至 %3 A/dm²。</translation>
    </message>
    <message>
        <source>Total current efficiency of %1 of %2 against current density. %3</source>
        <translation>镀液 %2 中 %1的总电流效率与电流密度的关系。%3</translation>
    </message>
    <message>
        <source>Journal: %1</source>
        <translation>日志：%1</translation>
    </message>
    <message>
        <source>Journal: %1 — not open</source>
        <translation>日志：%1 — 未打开</translation>
    </message>
    <message>
        <source>Journal: %1 (no run kept yet)</source>
        <translation>日志：%1 (尚未保存任何记录)</translation>
    </message>
    <message>
        <source>The journal was not changed: %1</source>
        <translation>日志未更改：%1</translation>
    </message>
    <message>
        <source>The run is no longer in the journal.</source>
        <translation>该记录已不在日志中。</translation>
    </message>
    <message>
        <source>The journal&apos;s run</source>
        <translation>日志中的记录</translation>
    </message>
    <message>
        <source>The threshold is a number of A·h above 0, with &apos;.&apos; as the decimal point.</source>
        <translation>阈值须为大于 0 的 A·h 数值，以“.”作小数点。</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Batch tables (*.csv)</source>
        <translation>批量表格 (*.csv)</translation>
    </message>
    <message>
        <source>The journal was not exported: %1</source>
        <translation>日志未导出：%1</translation>
    </message>
    <message>
        <source>Import into the journal</source>
        <translation>导入到日志</translation>
    </message>
    <message>
        <source>Run files and batch tables (*.ionvale *.csv *.tsv *.txt)</source>
        <translation>记录文件和批量表格 (*.ionvale *.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Bath of the runs that name none:</source>
        <translation>未注明镀液的记录所用镀液:</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>已向镀液 %2 添加 %1。</translation>
    </message>
    <message>
        <source>Back up journal</source>
        <translation>备份日志</translation>
    </message>
    <message>
        <source>Journals (*.sqlite)</source>
        <translation>日志文件 (*.sqlite)</translation>
    </message>
    <message>
        <source>A backup goes to another file than the journal itself.</source>
        <translation>备份必须保存到日志本身以外的文件。</translation>
    </message>
    <message>
        <source>The journal was not backed up: %1</source>
        <translation>日志未备份：%1</translation>
    </message>
    <message>
        <source>Choose journal</source>
        <translation>选择日志</translation>
    </message>
</context>
<context>
    <name>ionvale::PlanChartView</name>
    <message>
        <source>Chart of the plan</source>
        <translation>计划图表</translation>
    </message>
    <message>
        <source>No plan to show</source>
        <translation>没有可显示的计划</translation>
    </message>
    <message>
        <source>The chart appears when the plan is complete.</source>
        <translation>计划完整后显示图表。</translation>
    </message>
</context>
<context>
    <name>ionvale::PlannerWindow</name>
    <message>
        <source>Time (%1)</source>
        <translation>时间 (%1)</translation>
    </message>
    <message>
        <source>Thickness (%1)</source>
        <translation>厚度 (%1)</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>质量 (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Element %1</source>
        <translation>元素 %1</translation>
    </message>
    <message>
        <source>Valency of element %1</source>
        <translation>元素 %1 的化合价</translation>
    </message>
    <message>
        <source>Weight % of element %1</source>
        <translation>元素 %1 的质量分数 (%)</translation>
    </message>
    <message>
        <source>Current efficiency</source>
        <translation>电流效率</translation>
    </message>
    <message>
        <source>Source of the efficiency</source>
        <translation>电流效率的来源</translation>
    </message>
    <message>
        <source>Cell voltage</source>
        <translation>槽电压</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>电量</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Weight of %1</source>
        <translation>%1 的质量</translation>
    </message>
    <message>
        <source>Mean thickness</source>
        <translation>平均厚度</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Current density</source>
        <translation>电流密度</translation>
    </message>
    <message>
        <source>Deposition rate</source>
        <translation>沉积速率</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>电能</translation>
    </message>
    <message>
        <source>%1 plan</source>
        <translation>%1 计划</translation>
    </message>
    <message>
        <source>The plan was not printed: the printer did not take the page.</source>
        <translation>计划未打印：打印机未接受该页面。</translation>
    </message>
    <message>
        <source>The PDF was not written: %1</source>
        <translation>未写入 PDF：%1</translation>
    </message>
    <message>
        <source>the page could not be drawn.</source>
        <translation>无法绘制页面。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Export plan as PDF</source>
        <translation>将计划导出为 PDF</translation>
    </message>
    <message>
        <source>Time for a target at a current</source>
        <translation>给定电流下达到目标所需时间</translation>
    </message>
    <message>
        <source>Current for a target in a time</source>
        <translation>给定时间内达到目标所需电流</translation>
    </message>
    <message>
        <source>Deposit after a time at a current</source>
        <translation>给定时间和电流下的镀层</translation>
    </message>
    <message>
        <source>Plan the next deposit</source>
        <translation>规划下一次电镀</translation>
    </message>
    <message>
        <source>Problems with the inputs</source>
        <translation>输入中的问题</translation>
    </message>
    <message>
        <source>Schedule: thickness and weight after each step of time</source>
        <translation>进度表：每个时间步后的厚度和质量</translation>
    </message>
    <message>
        <source>&amp;Copy plan</source>
        <translation>复制计划(&amp;C)</translation>
    </message>
    <message>
        <source>Copy plan</source>
        <translation>复制计划</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>打印(&amp;R)…</translation>
    </message>
    <message>
        <source>Print the plan</source>
        <translation>打印计划</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>导出 PDF(&amp;X)…</translation>
    </message>
    <message>
        <source>Export the plan as PDF</source>
        <translation>将计划导出为 PDF</translation>
    </message>
    <message>
        <source>Close the planner</source>
        <translation>关闭规划器</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>镀层</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Valency</source>
        <translation>化合价</translation>
    </message>
    <message>
        <source>Weight %</source>
        <translation>质量分数 (%)</translation>
    </message>
    <message>
        <source>(choose)</source>
        <translation>(请选择)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(无)</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>面积(&amp;A)</translation>
    </message>
    <message>
        <source>Current efficiency in %</source>
        <translation>电流效率 (%)</translation>
    </message>
    <message>
        <source>Current &amp;efficiency (%)</source>
        <translation>电流效率 (%)(&amp;E)</translation>
    </message>
    <message>
        <source>Cell voltage in volts, for the energy</source>
        <translation>槽电压（伏），用于计算电能</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Cell &amp;voltage (V)</source>
        <translation>槽电压 (V)(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Take from the sheet</source>
        <translation>从计算表读取(&amp;T)</translation>
    </message>
    <message>
        <source>Take from the sheet</source>
        <translation>从计算表读取</translation>
    </message>
    <message>
        <source>Newer run on the sheet</source>
        <translation>计算表中有更新的记录</translation>
    </message>
    <message>
        <source>What to plan</source>
        <translation>计划内容</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>计划(&amp;P)</translation>
    </message>
    <message>
        <source>Target thickness or weight</source>
        <translation>目标厚度或质量</translation>
    </message>
    <message>
        <source>Current or current density</source>
        <translation>电流或电流密度</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>the plan&apos;s answer</source>
        <translation>计划的结果</translation>
    </message>
    <message>
        <source>No plan yet: %1</source>
        <translation>尚无计划：%1</translation>
    </message>
    <message>
        <source>No plan yet: fill in %1.</source>
        <translation>尚无计划：请填写 %1。</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>注意：%1</translation>
    </message>
    <message>
        <source>No calculated run on the sheet: 100 % assumed.</source>
        <translation>计算表中没有已计算的记录：假定为 100 %。</translation>
    </message>
    <message>
        <source>Typed.</source>
        <translation>手动输入。</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Measured by the Calculate%1, at %2 %3.</source>
        <translation>由“Calculate”测得%1，电流密度 %2 %3。</translation>
    </message>
    <message>
        <source>Measured by the Calculate%1.</source>
        <translation>由“Calculate”测得%1。</translation>
    </message>
    <message>
        <source>%1 (%2 s)</source>
        <translation>%1 (%2 s)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 C (%2 A·h)</source>
        <translation>%1 C (%2 A·h)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>无：%1</translation>
    </message>
    <message>
        <source>%1 Wh</source>
        <translation>%1 Wh</translation>
    </message>
    <message>
        <source>none without a cell voltage</source>
        <translation>无槽电压时不计算</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 against time, rising in proportion from 0: %2 after %3.</source>
        <translation>%1 随时间变化，从 0 起成比例增长：%3 后为 %2。</translation>
    </message>
    <message>
        <source>The sheet has a newer Calculate (%1).</source>
        <translation>计算表中有更新的“Calculate”结果 (%1)。</translation>
    </message>
    <message>
        <source>Unit of the area</source>
        <translation>面积的单位</translation>
    </message>
    <message>
        <source>Unit of the target thickness or weight</source>
        <translation>目标厚度或质量的单位</translation>
    </message>
    <message>
        <source>Unit of the current or current density</source>
        <translation>电流或电流密度的单位</translation>
    </message>
    <message>
        <source>Unit of the time</source>
        <translation>时间的单位</translation>
    </message>
    <message>
        <source>Efficiency from the bath</source>
        <translation>取自镀液的电流效率</translation>
    </message>
    <message>
        <source>not from a bath</source>
        <translation>不取自镀液</translation>
    </message>
    <message>
        <source>The plan&apos;s current density is not known yet.</source>
        <translation>计划的电流密度尚未确定。</translation>
    </message>
    <message>
        <source> at %1 %2</source>
        <translation> (电流密度 %1 %2)</translation>
    </message>
    <message>
        <source>Not from the bath %1%2: %3</source>
        <translation>未能取自镀液 %1%2：%3</translation>
    </message>
    <message>
        <source>From the bath %1%2, on the curve through its runs of %3.</source>
        <translation>取自镀液 %1%2，所用曲线经过其以下记录：%3。</translation>
    </message>
    <message>
        <source>The current is what the plan solves for: the density and the efficiency were iterated until they agree (steps: %1).</source>
        <translation>电流为计划的求解量：电流密度与电流效率经迭代直至一致 (迭代次数：%1)。</translation>
    </message>
    <message>
        <source>The current is what the plan solves for, and the density and the efficiency did not come to agree.</source>
        <translation>电流为计划的求解量，但电流密度与电流效率未能迭代至一致。</translation>
    </message>
</context>
</TS>
