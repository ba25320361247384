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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bath:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sample or part:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample or part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Operator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the bath that made the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 % current efficiency at %3 A/dm², %4 µm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run was not kept. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run was not kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the run before adding it to the journal.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart appears when the bath has runs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ionvale::JournalTableModel</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current density (A/dm²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness (µm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge (A·h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note was not kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ionvale::JournalWindow</name>
    <message>
        <source>1 run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported: it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported: it is larger than %2 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished">所有文件 (*)</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose journal…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back up journal…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open in the calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample, operator, note, element…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;ath:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Since:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U&amp;ntil:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the bath tells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replenish at, in A·h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished">无</translation>
    </message>
    <message>
        <source>&amp;Replenish at (A·h):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency against current density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bath&apos;s curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All baths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a bath to see what it tells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 A·h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cm² plated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current density (A/dm²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total current efficiency of %1 of %2 over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual spread: %1 % points; measured from %2 to %3 A/dm².</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total current efficiency of %1 of %2 against current density. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal: %1 — not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal: %1 (no run kept yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal was not changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run is no longer in the journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal&apos;s run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The threshold is a number of A·h above 0, with &apos;.&apos; as the decimal point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch tables (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal was not exported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import into the journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run files and batch tables (*.ionvale *.csv *.tsv *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bath of the runs that name none:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journals (*.sqlite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A backup goes to another file than the journal itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal was not backed up: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose journal</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not from a bath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan&apos;s current density is not known yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at %1 %2</source>
        <translation type="unfinished"> (%1 %2)</translation>
    </message>
    <message>
        <source>Not from the bath %1%2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the bath %1%2, on the curve through its runs of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current is what the plan solves for: the density and the efficiency were iterated until they agree (steps: %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current is what the plan solves for, and the density and the efficiency did not come to agree.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
