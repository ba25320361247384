<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>%1 plan</source>
        <translation>Plan von %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>%1 is a link to something that is not a file.</source>
        <translation>%1 ist eine Verknüpfung auf etwas, das keine Datei ist.</translation>
    </message>
    <message>
        <source>%1 is not a file but a device, a pipe or a socket.</source>
        <translation>%1 ist keine Datei, sondern ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
</context>
<context>
    <name>ionvale::AddToJournalDialog</name>
    <message>
        <source>Add to journal</source>
        <translation>Ins Journal aufnehmen</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>&amp;Bath:</source>
        <translation>&amp;Bad:</translation>
    </message>
    <message>
        <source>&amp;Sample or part:</source>
        <translation>&amp;Probe oder Werkstück:</translation>
    </message>
    <message>
        <source>Sample or part</source>
        <translation>Probe oder Werkstück</translation>
    </message>
    <message>
        <source>&amp;Operator:</source>
        <translation>B&amp;earbeiter:</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bearbeiter</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notiz:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>Name the bath that made the run.</source>
        <translation>Das Bad angeben, in dem der Versuch abgeschieden wurde.</translation>
    </message>
    <message>
        <source>%1: %2 % current efficiency at %3 A/dm², %4 µm.</source>
        <translation>%1: %2 % Stromausbeute bei %3 A/dm², %4 µm.</translation>
    </message>
    <message>
        <source>The run was not kept. %1</source>
        <translation>Der Versuch wurde nicht gespeichert. %1</translation>
    </message>
    <message>
        <source>The run was not kept: %1</source>
        <translation>Der Versuch wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Calculate the run before adding it to the journal.</source>
        <translation>Den Versuch erst mit „Calculate“ berechnen, dann ins Journal aufnehmen.</translation>
    </message>
</context>
<context>
    <name>ionvale::CommandLine</name>
    <message>
        <source>Electroplating and electrodeposition calculator. Opens its window, in
which a deposit of up to three elements is described and calculated.
Bugs are reported at %1</source>
        <translation>Rechner für Galvanotechnik und elektrolytische Abscheidung. Öffnet sein
Fenster, in dem ein Niederschlag aus bis zu drei Elementen beschrieben und
berechnet wird. Fehler werden gemeldet unter %1</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
„%1 --help“ zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>the language &apos;%1&apos; is not offered; these are: %2.</source>
        <translation>die Sprache „%1“ wird nicht angeboten; angeboten werden: %2.</translation>
    </message>
    <message>
        <source>Shows the texts beyond the main window in this language: %1. The main window reads the same in every language. Without it, the system&apos;s language, or English where it is not offered.</source>
        <translation>Zeigt die Texte außerhalb des Hauptfensters in dieser Sprache: %1. Das Hauptfenster lautet in jeder Sprache gleich. Ohne diese Option die Sprache des Systems, oder Englisch, wo diese nicht angeboten wird.</translation>
    </message>
    <message>
        <source>A run file (.ionvale) to open in the window.</source>
        <translation>Eine Versuchsdatei (.ionvale), die im Fenster geöffnet wird.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>Aufruf: %1 [Optionen] [Datei]</translation>
    </message>
    <message>
        <source>opens one run file, but was given &apos;%1&apos; as well.</source>
        <translation>öffnet eine Versuchsdatei, erhielt aber auch „%1“.</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalChartView</name>
    <message>
        <source>No runs to show</source>
        <translation>Keine Versuche anzuzeigen</translation>
    </message>
    <message>
        <source>The chart appears when the bath has runs.</source>
        <translation>Das Diagramm erscheint, sobald das Bad Versuche hat.</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalTableModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>Stromausbeute (%)</translation>
    </message>
    <message>
        <source>Current density (A/dm²)</source>
        <translation>Stromdichte (A/dm²)</translation>
    </message>
    <message>
        <source>Thickness (µm)</source>
        <translation>Schichtdicke (µm)</translation>
    </message>
    <message>
        <source>Weight (g)</source>
        <translation>Masse (g)</translation>
    </message>
    <message>
        <source>Charge (A·h)</source>
        <translation>Ladung (A·h)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>The note was not kept: %1</source>
        <translation>Die Notiz wurde nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalWindow</name>
    <message>
        <source>1 run</source>
        <translation>1 Versuch</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 Versuche</translation>
    </message>
    <message>
        <source>%1 was not imported: it is not a regular file.</source>
        <translation>%1 wurde nicht importiert: Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 was not imported: it is larger than %2 MB.</source>
        <translation>%1 wurde nicht importiert: Die Datei ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Journal file</source>
        <translation>Journaldatei</translation>
    </message>
    <message>
        <source>C&amp;hoose journal…</source>
        <translation>Journal &amp;wählen…</translation>
    </message>
    <message>
        <source>&amp;Back up journal…</source>
        <translation>Journal si&amp;chern…</translation>
    </message>
    <message>
        <source>Kept runs</source>
        <translation>Gespeicherte Versuche</translation>
    </message>
    <message>
        <source>Runs shown</source>
        <translation>Angezeigte Versuche</translation>
    </message>
    <message>
        <source>&amp;Open in the calculator</source>
        <translation>Im Rechner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Undo remove</source>
        <translation>Entfernen &amp;rückgängig</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>CSV e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Seit</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Sample, operator, note, element…</source>
        <translation>Probe, Bearbeiter, Notiz, Element…</translation>
    </message>
    <message>
        <source>B&amp;ath:</source>
        <translation>&amp;Bad:</translation>
    </message>
    <message>
        <source>&amp;Since:</source>
        <translation>Sei&amp;t:</translation>
    </message>
    <message>
        <source>U&amp;ntil:</source>
        <translation>Bi&amp;s:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>S&amp;uchen:</translation>
    </message>
    <message>
        <source>The bath</source>
        <translation>Das Bad</translation>
    </message>
    <message>
        <source>What the bath tells</source>
        <translation>Was das Bad zeigt</translation>
    </message>
    <message>
        <source>Replenish at, in A·h</source>
        <translation>Nachdosieren bei, in A·h</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>&amp;Replenish at (A·h):</source>
        <translation>&amp;Nachdosieren bei (A·h):</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Efficiency over time</source>
        <translation>Stromausbeute über der Zeit</translation>
    </message>
    <message>
        <source>Efficiency against current density</source>
        <translation>Stromausbeute über der Stromdichte</translation>
    </message>
    <message>
        <source>The bath&apos;s curve</source>
        <translation>Kurve des Bads</translation>
    </message>
    <message>
        <source>All baths</source>
        <translation>Alle Bäder</translation>
    </message>
    <message>
        <source>Choose a bath to see what it tells.</source>
        <translation>Ein Bad wählen, um zu sehen, was es zeigt.</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>%1 seit %2</translation>
    </message>
    <message>
        <source>%1 A·h</source>
        <translation>%1 A·h</translation>
    </message>
    <message>
        <source>%1 cm² plated</source>
        <translation>%1 cm² beschichtet</translation>
    </message>
    <message>
        <source>%1 %2 g</source>
        <translation>%1 %2 g</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>Stromausbeute (%)</translation>
    </message>
    <message>
        <source>Current density (A/dm²)</source>
        <translation>Stromdichte (A/dm²)</translation>
    </message>
    <message>
        <source>Days since %1</source>
        <translation>Tage seit %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Total current efficiency of %1 of %2 over time</source>
        <translation>Gesamtstromausbeute über der Zeit (Bad %2: %1)</translation>
    </message>
    <message>
        <source>Residual spread: %1 % points; measured from %2 to %3 A/dm².</source>
        <translation>Streuung der Residuen: %1 Prozentpunkte; gemessen von %2 bis %3 A/dm².</translation>
    </message>
    <message>
        <source>Total current efficiency of %1 of %2 against current density. %3</source>
        <translation>Gesamtstromausbeute über der Stromdichte (Bad %2: %1). %3</translation>
    </message>
    <message>
        <source>Journal: %1</source>
        <translation>Journal: %1</translation>
    </message>
    <message>
        <source>Journal: %1 — not open</source>
        <translation>Journal: %1 — nicht geöffnet</translation>
    </message>
    <message>
        <source>Journal: %1 (no run kept yet)</source>
        <translation>Journal: %1 (noch kein Versuch gespeichert)</translation>
    </message>
    <message>
        <source>The journal was not changed: %1</source>
        <translation>Das Journal wurde nicht geändert: %1</translation>
    </message>
    <message>
        <source>The run is no longer in the journal.</source>
        <translation>Der Versuch ist nicht mehr im Journal.</translation>
    </message>
    <message>
        <source>The journal&apos;s run</source>
        <translation>Versuch aus dem Journal</translation>
    </message>
    <message>
        <source>The threshold is a number of A·h above 0, with &apos;.&apos; as the decimal point.</source>
        <translation>Die Schwelle ist eine Zahl von A·h über 0, mit „.“ als Dezimalzeichen.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Batch tables (*.csv)</source>
        <translation>Stapeltabellen (*.csv)</translation>
    </message>
    <message>
        <source>The journal was not exported: %1</source>
        <translation>Das Journal wurde nicht exportiert: %1</translation>
    </message>
    <message>
        <source>Import into the journal</source>
        <translation>Ins Journal importieren</translation>
    </message>
    <message>
        <source>Run files and batch tables (*.ionvale *.csv *.tsv *.txt)</source>
        <translation>Versuchsdateien und Stapeltabellen (*.ionvale *.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Bath of the runs that name none:</source>
        <translation>Bad der Versuche, die keines angeben:</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 zum Bad %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>Back up journal</source>
        <translation>Journal sichern</translation>
    </message>
    <message>
        <source>Journals (*.sqlite)</source>
        <translation>Journale (*.sqlite)</translation>
    </message>
    <message>
        <source>A backup goes to another file than the journal itself.</source>
        <translation>Die Sicherung gehört in eine andere Datei als das Journal selbst.</translation>
    </message>
    <message>
        <source>The journal was not backed up: %1</source>
        <translation>Das Journal wurde nicht gesichert: %1</translation>
    </message>
    <message>
        <source>Choose journal</source>
        <translation>Journal wählen</translation>
    </message>
</context>
<context>
    <name>ionvale::PlanChartView</name>
    <message>
        <source>Chart of the plan</source>
        <translation>Diagramm des Plans</translation>
    </message>
    <message>
        <source>No plan to show</source>
        <translation>Kein Plan anzuzeigen</translation>
    </message>
    <message>
        <source>The chart appears when the plan is complete.</source>
        <translation>Das Diagramm erscheint, sobald der Plan vollständig ist.</translation>
    </message>
</context>
<context>
    <name>ionvale::PlannerWindow</name>
    <message>
        <source>Time (%1)</source>
        <translation>Zeit (%1)</translation>
    </message>
    <message>
        <source>Thickness (%1)</source>
        <translation>Schichtdicke (%1)</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Masse (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planung</translation>
    </message>
    <message>
        <source>Element %1</source>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>Valency of element %1</source>
        <translation>Wertigkeit von Element %1</translation>
    </message>
    <message>
        <source>Weight % of element %1</source>
        <translation>Massenanteil (%) von Element %1</translation>
    </message>
    <message>
        <source>Current efficiency</source>
        <translation>Stromausbeute</translation>
    </message>
    <message>
        <source>Source of the efficiency</source>
        <translation>Herkunft der Stromausbeute</translation>
    </message>
    <message>
        <source>Cell voltage</source>
        <translation>Badspannung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Weight of %1</source>
        <translation>Masse %1</translation>
    </message>
    <message>
        <source>Mean thickness</source>
        <translation>Mittlere Schichtdicke</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stromstärke</translation>
    </message>
    <message>
        <source>Current density</source>
        <translation>Stromdichte</translation>
    </message>
    <message>
        <source>Deposition rate</source>
        <translation>Abscheiderate</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>%1 plan</source>
        <translation>Plan von %1</translation>
    </message>
    <message>
        <source>The plan was not printed: the printer did not take the page.</source>
        <translation>Der Plan wurde nicht gedruckt: Der Drucker hat die Seite nicht angenommen.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1</source>
        <translation>Das PDF wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>the page could not be drawn.</source>
        <translation>die Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export plan as PDF</source>
        <translation>Plan als PDF exportieren</translation>
    </message>
    <message>
        <source>Time for a target at a current</source>
        <translation>Zeit für ein Ziel bei einer Stromstärke</translation>
    </message>
    <message>
        <source>Current for a target in a time</source>
        <translation>Stromstärke für ein Ziel in einer Zeit</translation>
    </message>
    <message>
        <source>Deposit after a time at a current</source>
        <translation>Niederschlag nach einer Zeit bei einer Stromstärke</translation>
    </message>
    <message>
        <source>Plan the next deposit</source>
        <translation>Nächste Abscheidung planen</translation>
    </message>
    <message>
        <source>Problems with the inputs</source>
        <translation>Probleme mit den Eingaben</translation>
    </message>
    <message>
        <source>Schedule: thickness and weight after each step of time</source>
        <translation>Zeitplan: Schichtdicke und Masse nach jedem Zeitschritt</translation>
    </message>
    <message>
        <source>&amp;Copy plan</source>
        <translation>Plan &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy plan</source>
        <translation>Plan kopieren</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print the plan</source>
        <translation>Plan drucken</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>PDF e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Export the plan as PDF</source>
        <translation>Plan als PDF exportieren</translation>
    </message>
    <message>
        <source>Close the planner</source>
        <translation>Planer schließen</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Niederschlag</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Valency</source>
        <translation>Wertigkeit</translation>
    </message>
    <message>
        <source>Weight %</source>
        <translation>Massenanteil (%)</translation>
    </message>
    <message>
        <source>(choose)</source>
        <translation>(auswählen)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Fläche</translation>
    </message>
    <message>
        <source>Current efficiency in %</source>
        <translation>Stromausbeute in %</translation>
    </message>
    <message>
        <source>Current &amp;efficiency (%)</source>
        <translation>Strom&amp;ausbeute (%)</translation>
    </message>
    <message>
        <source>Cell voltage in volts, for the energy</source>
        <translation>Badspannung in Volt, für die Energie</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Cell &amp;voltage (V)</source>
        <translation>&amp;Badspannung (V)</translation>
    </message>
    <message>
        <source>&amp;Take from the sheet</source>
        <translation>Aus dem Rechenblatt über&amp;nehmen</translation>
    </message>
    <message>
        <source>Take from the sheet</source>
        <translation>Aus dem Rechenblatt übernehmen</translation>
    </message>
    <message>
        <source>Newer run on the sheet</source>
        <translation>Neuerer Versuch im Rechenblatt</translation>
    </message>
    <message>
        <source>What to plan</source>
        <translation>Was geplant wird</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Planung</translation>
    </message>
    <message>
        <source>Target thickness or weight</source>
        <translation>Soll-Schichtdicke oder -Masse</translation>
    </message>
    <message>
        <source>Current or current density</source>
        <translation>Stromstärke oder Stromdichte</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>the plan&apos;s answer</source>
        <translation>die Antwort des Plans</translation>
    </message>
    <message>
        <source>No plan yet: %1</source>
        <translation>Noch kein Plan: %1</translation>
    </message>
    <message>
        <source>No plan yet: fill in %1.</source>
        <translation>Noch kein Plan: %1 ausfüllen.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>No calculated run on the sheet: 100 % assumed.</source>
        <translation>Kein berechneter Versuch im Rechenblatt: 100 % angenommen.</translation>
    </message>
    <message>
        <source>Typed.</source>
        <translation>Eingegeben.</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> um %1</translation>
    </message>
    <message>
        <source>Measured by the Calculate%1, at %2 %3.</source>
        <translation>Gemessen mit „Calculate“%1, bei %2 %3.</translation>
    </message>
    <message>
        <source>Measured by the Calculate%1.</source>
        <translation>Gemessen mit „Calculate“%1.</translation>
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
        <translation>keine: %1</translation>
    </message>
    <message>
        <source>%1 Wh</source>
        <translation>%1 Wh</translation>
    </message>
    <message>
        <source>none without a cell voltage</source>
        <translation>keine ohne Badspannung</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Schichtdicke</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 against time, rising in proportion from 0: %2 after %3.</source>
        <translation>%1 über der Zeit, von 0 an proportional steigend: %2 nach %3.</translation>
    </message>
    <message>
        <source>The sheet has a newer Calculate (%1).</source>
        <translation>Das Rechenblatt hat ein neueres „Calculate“ (%1).</translation>
    </message>
    <message>
        <source>Unit of the area</source>
        <translation>Einheit der Fläche</translation>
    </message>
    <message>
        <source>Unit of the target thickness or weight</source>
        <translation>Einheit der Soll-Schichtdicke oder -Masse</translation>
    </message>
    <message>
        <source>Unit of the current or current density</source>
        <translation>Einheit der Stromstärke oder Stromdichte</translation>
    </message>
    <message>
        <source>Unit of the time</source>
        <translation>Einheit der Zeit</translation>
    </message>
    <message>
        <source>Efficiency from the bath</source>
        <translation>Stromausbeute aus dem Bad</translation>
    </message>
    <message>
        <source>not from a bath</source>
        <translation>nicht aus einem Bad</translation>
    </message>
    <message>
        <source>The plan&apos;s current density is not known yet.</source>
        <translation>Die Stromdichte des Plans ist noch nicht bekannt.</translation>
    </message>
    <message>
        <source> at %1 %2</source>
        <translation> bei %1 %2</translation>
    </message>
    <message>
        <source>Not from the bath %1%2: %3</source>
        <translation>Nicht aus dem Bad %1%2: %3</translation>
    </message>
    <message>
        <source>From the bath %1%2, on the curve through its runs of %3.</source>
        <translation>Aus dem Bad %1%2, auf der Kurve durch seine Versuche vom %3.</translation>
    </message>
    <message>
        <source>The current is what the plan solves for: the density and the efficiency were iterated until they agree (steps: %1).</source>
        <translation>Die Stromstärke ist die Größe, nach der der Plan aufgelöst wird: Stromdichte und Stromausbeute wurden iteriert, bis sie übereinstimmen (Schritte: %1).</translation>
    </message>
    <message>
        <source>The current is what the plan solves for, and the density and the efficiency did not come to agree.</source>
        <translation>Die Stromstärke ist die Größe, nach der der Plan aufgelöst wird, und Stromdichte und Stromausbeute kamen nicht zur Übereinstimmung.</translation>
    </message>
</context>
</TS>
