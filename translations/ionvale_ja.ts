<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QObject</name>
    <message>
        <source>%1 plan</source>
        <translation>%1 計画</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 はフォルダーです。</translation>
    </message>
    <message>
        <source>%1 is a link to something that is not a file.</source>
        <translation>%1 はファイルではないものへのリンクです。</translation>
    </message>
    <message>
        <source>%1 is not a file but a device, a pipe or a socket.</source>
        <translation>%1 はファイルではなく、デバイス、パイプまたはソケットです。</translation>
    </message>
</context>
<context>
    <name>ionvale::AddToJournalDialog</name>
    <message>
        <source>Add to journal</source>
        <translation>ジャーナルに追加</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>めっき浴</translation>
    </message>
    <message>
        <source>&amp;Bath:</source>
        <translation>めっき浴(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Sample or part:</source>
        <translation>試料または部品(&amp;S):</translation>
    </message>
    <message>
        <source>Sample or part</source>
        <translation>試料または部品</translation>
    </message>
    <message>
        <source>&amp;Operator:</source>
        <translation>作業者(&amp;O):</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>作業者</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>備考(&amp;N):</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日時(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>Name the bath that made the run.</source>
        <translation>この結果を得ためっき浴の名前を入力してください。</translation>
    </message>
    <message>
        <source>%1: %2 % current efficiency at %3 A/dm², %4 µm.</source>
        <translation>%1: %3 A/dm² で電流効率 %2 %、膜厚 %4 µm。</translation>
    </message>
    <message>
        <source>The run was not kept. %1</source>
        <translation>結果は保存されませんでした。%1</translation>
    </message>
    <message>
        <source>The run was not kept: %1</source>
        <translation>結果は保存されませんでした: %1</translation>
    </message>
    <message>
        <source>Calculate the run before adding it to the journal.</source>
        <translation>ジャーナルに追加する前に、「Calculate」で結果を計算してください。</translation>
    </message>
</context>
<context>
    <name>ionvale::CommandLine</name>
    <message>
        <source>Electroplating and electrodeposition calculator. Opens its window, in
which a deposit of up to three elements is described and calculated.
Bugs are reported at %1</source>
        <translation>電気めっき・電析の計算ツールです。ウィンドウを開き、
最大3元素からなる析出物を入力して計算します。
不具合の報告先：%1</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
オプションは「%1 --help」で確認できます。
</translation>
    </message>
    <message>
        <source>the language &apos;%1&apos; is not offered; these are: %2.</source>
        <translation>言語「%1」は提供されていません。提供されている言語：%2。</translation>
    </message>
    <message>
        <source>Shows the texts beyond the main window in this language: %1. The main window reads the same in every language. Without it, the system&apos;s language, or English where it is not offered.</source>
        <translation>メインウィンドウ以外の表示をこの言語にします：%1。メインウィンドウはどの言語でも同じです。指定しない場合はシステムの言語、それが提供されていなければ英語です。</translation>
    </message>
    <message>
        <source>A run file (.ionvale) to open in the window.</source>
        <translation>ウィンドウで開く結果ファイル (.ionvale)。</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[ファイル]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>使い方: %1 [オプション] [ファイル]</translation>
    </message>
    <message>
        <source>opens one run file, but was given &apos;%1&apos; as well.</source>
        <translation>開ける結果ファイルは 1 つですが、「%1」も指定されました。</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalChartView</name>
    <message>
        <source>No runs to show</source>
        <translation>表示する結果がありません</translation>
    </message>
    <message>
        <source>The chart appears when the bath has runs.</source>
        <translation>めっき浴に結果があるとグラフが表示されます。</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalTableModel</name>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>めっき浴</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>試料</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>電流効率 (%)</translation>
    </message>
    <message>
        <source>Current density (A/dm²)</source>
        <translation>電流密度 (A/dm²)</translation>
    </message>
    <message>
        <source>Thickness (µm)</source>
        <translation>膜厚 (µm)</translation>
    </message>
    <message>
        <source>Weight (g)</source>
        <translation>質量 (g)</translation>
    </message>
    <message>
        <source>Charge (A·h)</source>
        <translation>電気量 (A·h)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>The note was not kept: %1</source>
        <translation>備考は保存されませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalWindow</name>
    <message>
        <source>1 run</source>
        <translation>1 件の結果</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 件の結果</translation>
    </message>
    <message>
        <source>%1 was not imported: it is not a regular file.</source>
        <translation>%1 は取り込まれませんでした: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 was not imported: it is larger than %2 MB.</source>
        <translation>%1 は取り込まれませんでした: %2 MB を超えています。</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>ジャーナル</translation>
    </message>
    <message>
        <source>Journal file</source>
        <translation>ジャーナルファイル</translation>
    </message>
    <message>
        <source>C&amp;hoose journal…</source>
        <translation>ジャーナルを選択(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Back up journal…</source>
        <translation>ジャーナルをバックアップ(&amp;B)…</translation>
    </message>
    <message>
        <source>Kept runs</source>
        <translation>保存された結果</translation>
    </message>
    <message>
        <source>Runs shown</source>
        <translation>表示中の結果</translation>
    </message>
    <message>
        <source>&amp;Open in the calculator</source>
        <translation>計算シートで開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo remove</source>
        <translation>削除を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>CSV に書き出す(&amp;X)…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>取り込む(&amp;I)…</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>めっき浴</translation>
    </message>
    <message>
        <source>any</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>検索する文字列</translation>
    </message>
    <message>
        <source>Sample, operator, note, element…</source>
        <translation>試料、作業者、備考、元素…</translation>
    </message>
    <message>
        <source>B&amp;ath:</source>
        <translation>めっき浴(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Since:</source>
        <translation>開始日(&amp;S):</translation>
    </message>
    <message>
        <source>U&amp;ntil:</source>
        <translation>終了日(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>検索(&amp;F):</translation>
    </message>
    <message>
        <source>The bath</source>
        <translation>めっき浴</translation>
    </message>
    <message>
        <source>What the bath tells</source>
        <translation>めっき浴の概要</translation>
    </message>
    <message>
        <source>Replenish at, in A·h</source>
        <translation>補給する電気量 (A·h)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>&amp;Replenish at (A·h):</source>
        <translation>補給する電気量 (A·h)(&amp;R):</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Efficiency over time</source>
        <translation>電流効率の経時変化</translation>
    </message>
    <message>
        <source>Efficiency against current density</source>
        <translation>電流密度に対する電流効率</translation>
    </message>
    <message>
        <source>The bath&apos;s curve</source>
        <translation>めっき浴の電流効率曲線</translation>
    </message>
    <message>
        <source>All baths</source>
        <translation>すべてのめっき浴</translation>
    </message>
    <message>
        <source>Choose a bath to see what it tells.</source>
        <translation>めっき浴を選択すると、その概要が表示されます。</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>%2 以降 %1</translation>
    </message>
    <message>
        <source>%1 A·h</source>
        <translation>%1 A·h</translation>
    </message>
    <message>
        <source>%1 cm² plated</source>
        <translation>めっき面積 %1 cm²</translation>
    </message>
    <message>
        <source>%1 %2 g</source>
        <translation>%1 %2 g</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>電流効率 (%)</translation>
    </message>
    <message>
        <source>Current density (A/dm²)</source>
        <translation>電流密度 (A/dm²)</translation>
    </message>
    <message>
        <source>Days since %1</source>
        <translation>%1 からの日数</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日数</translation>
    </message>
    <message>
        <source>Total current efficiency of %1 of %2 over time</source>
        <translation>めっき浴 %2 の %1 における全電流効率の経時変化</translation>
    </message>
    <message>
        <source>Residual spread: %1 % points; measured from %2 to %3 A/dm².</source>
        <translation>残差のばらつき: %1 %ポイント。測定範囲は %2～%3 A/dm²。</translation>
    </message>
    <message>
        <source>Total current efficiency of %1 of %2 against current density. %3</source>
        <translation>めっき浴 %2 の %1 における電流密度に対する全電流効率。%3</translation>
    </message>
    <message>
        <source>Journal: %1</source>
        <translation>ジャーナル: %1</translation>
    </message>
    <message>
        <source>Journal: %1 — not open</source>
        <translation>ジャーナル: %1 — 開かれていません</translation>
    </message>
    <message>
        <source>Journal: %1 (no run kept yet)</source>
        <translation>ジャーナル: %1 (まだ結果は保存されていません)</translation>
    </message>
    <message>
        <source>The journal was not changed: %1</source>
        <translation>ジャーナルは変更されませんでした: %1</translation>
    </message>
    <message>
        <source>The run is no longer in the journal.</source>
        <translation>この結果はもうジャーナルにありません。</translation>
    </message>
    <message>
        <source>The journal&apos;s run</source>
        <translation>ジャーナルの結果</translation>
    </message>
    <message>
        <source>The threshold is a number of A·h above 0, with &apos;.&apos; as the decimal point.</source>
        <translation>しきい値は 0 より大きい A·h の数値で、小数点には「.」を使います。</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV に書き出す</translation>
    </message>
    <message>
        <source>Batch tables (*.csv)</source>
        <translation>一括表 (*.csv)</translation>
    </message>
    <message>
        <source>The journal was not exported: %1</source>
        <translation>ジャーナルは書き出されませんでした: %1</translation>
    </message>
    <message>
        <source>Import into the journal</source>
        <translation>ジャーナルに取り込む</translation>
    </message>
    <message>
        <source>Run files and batch tables (*.ionvale *.csv *.tsv *.txt)</source>
        <translation>結果ファイルと一括表 (*.ionvale *.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Bath of the runs that name none:</source>
        <translation>めっき浴の記載がない結果のめっき浴:</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%2 に %1 を追加しました。</translation>
    </message>
    <message>
        <source>Back up journal</source>
        <translation>ジャーナルをバックアップ</translation>
    </message>
    <message>
        <source>Journals (*.sqlite)</source>
        <translation>ジャーナル (*.sqlite)</translation>
    </message>
    <message>
        <source>A backup goes to another file than the journal itself.</source>
        <translation>バックアップはジャーナル自体とは別のファイルに保存してください。</translation>
    </message>
    <message>
        <source>The journal was not backed up: %1</source>
        <translation>ジャーナルはバックアップされませんでした: %1</translation>
    </message>
    <message>
        <source>Choose journal</source>
        <translation>ジャーナルを選択</translation>
    </message>
</context>
<context>
    <name>ionvale::PlanChartView</name>
    <message>
        <source>Chart of the plan</source>
        <translation>計画のグラフ</translation>
    </message>
    <message>
        <source>No plan to show</source>
        <translation>表示する計画がありません</translation>
    </message>
    <message>
        <source>The chart appears when the plan is complete.</source>
        <translation>計画がそろうとグラフが表示されます。</translation>
    </message>
</context>
<context>
    <name>ionvale::PlannerWindow</name>
    <message>
        <source>Time (%1)</source>
        <translation>時間 (%1)</translation>
    </message>
    <message>
        <source>Thickness (%1)</source>
        <translation>膜厚 (%1)</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>質量 (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>計画</translation>
    </message>
    <message>
        <source>Element %1</source>
        <translation>元素 %1</translation>
    </message>
    <message>
        <source>Valency of element %1</source>
        <translation>元素 %1 の価数</translation>
    </message>
    <message>
        <source>Weight % of element %1</source>
        <translation>元素 %1 の質量 %</translation>
    </message>
    <message>
        <source>Current efficiency</source>
        <translation>電流効率</translation>
    </message>
    <message>
        <source>Source of the efficiency</source>
        <translation>電流効率の出所</translation>
    </message>
    <message>
        <source>Cell voltage</source>
        <translation>浴電圧</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>電気量</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>質量</translation>
    </message>
    <message>
        <source>Weight of %1</source>
        <translation>%1 の質量</translation>
    </message>
    <message>
        <source>Mean thickness</source>
        <translation>平均膜厚</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Current density</source>
        <translation>電流密度</translation>
    </message>
    <message>
        <source>Deposition rate</source>
        <translation>析出速度</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>電力量</translation>
    </message>
    <message>
        <source>%1 plan</source>
        <translation>%1 計画</translation>
    </message>
    <message>
        <source>The plan was not printed: the printer did not take the page.</source>
        <translation>計画は印刷されませんでした。プリンターがページを受け付けませんでした。</translation>
    </message>
    <message>
        <source>The PDF was not written: %1</source>
        <translation>PDF は書き込まれませんでした: %1</translation>
    </message>
    <message>
        <source>the page could not be drawn.</source>
        <translation>ページを描画できませんでした。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Export plan as PDF</source>
        <translation>計画を PDF に書き出す</translation>
    </message>
    <message>
        <source>Time for a target at a current</source>
        <translation>所定の電流で目標に達する時間</translation>
    </message>
    <message>
        <source>Current for a target in a time</source>
        <translation>所定の時間で目標に達する電流</translation>
    </message>
    <message>
        <source>Deposit after a time at a current</source>
        <translation>所定の時間と電流での析出量</translation>
    </message>
    <message>
        <source>Plan the next deposit</source>
        <translation>次のめっきを計画</translation>
    </message>
    <message>
        <source>Problems with the inputs</source>
        <translation>入力の問題</translation>
    </message>
    <message>
        <source>Schedule: thickness and weight after each step of time</source>
        <translation>工程表: 各時間ステップ後の膜厚と質量</translation>
    </message>
    <message>
        <source>&amp;Copy plan</source>
        <translation>計画をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy plan</source>
        <translation>計画をコピー</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>印刷(&amp;R)…</translation>
    </message>
    <message>
        <source>Print the plan</source>
        <translation>計画を印刷</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>PDF に書き出す(&amp;X)…</translation>
    </message>
    <message>
        <source>Export the plan as PDF</source>
        <translation>計画を PDF に書き出す</translation>
    </message>
    <message>
        <source>Close the planner</source>
        <translation>計画ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>析出物</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Valency</source>
        <translation>価数</translation>
    </message>
    <message>
        <source>Weight %</source>
        <translation>質量 %</translation>
    </message>
    <message>
        <source>(choose)</source>
        <translation>(選択)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>面積(&amp;A)</translation>
    </message>
    <message>
        <source>Current efficiency in %</source>
        <translation>電流効率 (%)</translation>
    </message>
    <message>
        <source>Current &amp;efficiency (%)</source>
        <translation>電流効率 (%)(&amp;E)</translation>
    </message>
    <message>
        <source>Cell voltage in volts, for the energy</source>
        <translation>浴電圧 (V)、電力量の計算用</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Cell &amp;voltage (V)</source>
        <translation>浴電圧 (V)(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Take from the sheet</source>
        <translation>計算シートから取り込む(&amp;T)</translation>
    </message>
    <message>
        <source>Take from the sheet</source>
        <translation>計算シートから取り込む</translation>
    </message>
    <message>
        <source>Newer run on the sheet</source>
        <translation>計算シートに新しい結果</translation>
    </message>
    <message>
        <source>What to plan</source>
        <translation>計画する内容</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>計画(&amp;P)</translation>
    </message>
    <message>
        <source>Target thickness or weight</source>
        <translation>目標膜厚または質量</translation>
    </message>
    <message>
        <source>Current or current density</source>
        <translation>電流または電流密度</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>the plan&apos;s answer</source>
        <translation>計画の答え</translation>
    </message>
    <message>
        <source>No plan yet: %1</source>
        <translation>まだ計画はありません: %1</translation>
    </message>
    <message>
        <source>No plan yet: fill in %1.</source>
        <translation>まだ計画はありません: %1 を入力してください。</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>注: %1</translation>
    </message>
    <message>
        <source>No calculated run on the sheet: 100 % assumed.</source>
        <translation>計算シートに計算済みの結果がありません。100 % と仮定します。</translation>
    </message>
    <message>
        <source>Typed.</source>
        <translation>入力値。</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>Measured by the Calculate%1, at %2 %3.</source>
        <translation>「Calculate」による測定値%1、%2 %3 にて。</translation>
    </message>
    <message>
        <source>Measured by the Calculate%1.</source>
        <translation>「Calculate」による測定値%1。</translation>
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
        <translation>なし: %1</translation>
    </message>
    <message>
        <source>%1 Wh</source>
        <translation>%1 Wh</translation>
    </message>
    <message>
        <source>none without a cell voltage</source>
        <translation>浴電圧がないため なし</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>膜厚</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 against time, rising in proportion from 0: %2 after %3.</source>
        <translation>%1 の時間変化（0 から比例して増加）: %3 後に %2。</translation>
    </message>
    <message>
        <source>The sheet has a newer Calculate (%1).</source>
        <translation>計算シートに新しい「Calculate」の結果があります (%1)。</translation>
    </message>
    <message>
        <source>Unit of the area</source>
        <translation>面積の単位</translation>
    </message>
    <message>
        <source>Unit of the target thickness or weight</source>
        <translation>目標膜厚または質量の単位</translation>
    </message>
    <message>
        <source>Unit of the current or current density</source>
        <translation>電流または電流密度の単位</translation>
    </message>
    <message>
        <source>Unit of the time</source>
        <translation>時間の単位</translation>
    </message>
    <message>
        <source>Efficiency from the bath</source>
        <translation>めっき浴からの電流効率</translation>
    </message>
    <message>
        <source>not from a bath</source>
        <translation>めっき浴から取得しない</translation>
    </message>
    <message>
        <source>The plan&apos;s current density is not known yet.</source>
        <translation>計画の電流密度はまだわかりません。</translation>
    </message>
    <message>
        <source> at %1 %2</source>
        <translation> (%1 %2)</translation>
    </message>
    <message>
        <source>Not from the bath %1%2: %3</source>
        <translation>めっき浴 %1%2 からは取得できません: %3</translation>
    </message>
    <message>
        <source>From the bath %1%2, on the curve through its runs of %3.</source>
        <translation>めっき浴 %1%2 から、%3 の結果を通る曲線で求めた値です。</translation>
    </message>
    <message>
        <source>The current is what the plan solves for: the density and the efficiency were iterated until they agree (steps: %1).</source>
        <translation>電流は計画で求める量です。電流密度と電流効率は一致するまで反復計算されました (反復回数: %1)。</translation>
    </message>
    <message>
        <source>The current is what the plan solves for, and the density and the efficiency did not come to agree.</source>
        <translation>電流は計画で求める量ですが、電流密度と電流効率は一致しませんでした。</translation>
    </message>
</context>
</TS>
