<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>%1 plan</source>
        <translation>Plan de %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 es una carpeta.</translation>
    </message>
    <message>
        <source>%1 is a link to something that is not a file.</source>
        <translation>%1 es un enlace a algo que no es un archivo.</translation>
    </message>
    <message>
        <source>%1 is not a file but a device, a pipe or a socket.</source>
        <translation>%1 no es un archivo sino un dispositivo, una tubería o un socket.</translation>
    </message>
</context>
<context>
    <name>ionvale::AddToJournalDialog</name>
    <message>
        <source>Add to journal</source>
        <translation>Añadir al registro</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>Baño</translation>
    </message>
    <message>
        <source>&amp;Bath:</source>
        <translation>&amp;Baño:</translation>
    </message>
    <message>
        <source>&amp;Sample or part:</source>
        <translation>&amp;Muestra o pieza:</translation>
    </message>
    <message>
        <source>Sample or part</source>
        <translation>Muestra o pieza</translation>
    </message>
    <message>
        <source>&amp;Operator:</source>
        <translation>&amp;Operario:</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operario</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Name the bath that made the run.</source>
        <translation>Indique el baño en que se hizo el ensayo.</translation>
    </message>
    <message>
        <source>%1: %2 % current efficiency at %3 A/dm², %4 µm.</source>
        <translation>%1: %2 % de eficiencia de corriente a %3 A/dm², %4 µm.</translation>
    </message>
    <message>
        <source>The run was not kept. %1</source>
        <translation>El ensayo no se guardó. %1</translation>
    </message>
    <message>
        <source>The run was not kept: %1</source>
        <translation>El ensayo no se guardó: %1</translation>
    </message>
    <message>
        <source>Calculate the run before adding it to the journal.</source>
        <translation>Calcule el ensayo con «Calculate» antes de añadirlo al registro.</translation>
    </message>
</context>
<context>
    <name>ionvale::CommandLine</name>
    <message>
        <source>Electroplating and electrodeposition calculator. Opens its window, in
which a deposit of up to three elements is described and calculated.
Bugs are reported at %1</source>
        <translation>Calculadora de galvanotecnia y electrodeposición. Abre su ventana, en la
que se describe y calcula un depósito de hasta tres elementos.
Los errores se comunican en %1</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
«%1 --help» muestra las opciones.
</translation>
    </message>
    <message>
        <source>the language &apos;%1&apos; is not offered; these are: %2.</source>
        <translation>el idioma «%1» no se ofrece; se ofrecen: %2.</translation>
    </message>
    <message>
        <source>Shows the texts beyond the main window in this language: %1. The main window reads the same in every language. Without it, the system&apos;s language, or English where it is not offered.</source>
        <translation>Muestra los textos fuera de la ventana principal en este idioma: %1. La ventana principal es igual en todos los idiomas. Sin esta opción, el idioma del sistema, o el inglés si no se ofrece.</translation>
    </message>
    <message>
        <source>A run file (.ionvale) to open in the window.</source>
        <translation>Un archivo de ensayo (.ionvale) que se abre en la ventana.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>Uso: %1 [opciones] [archivo]</translation>
    </message>
    <message>
        <source>opens one run file, but was given &apos;%1&apos; as well.</source>
        <translation>abre un solo archivo de ensayo, pero también recibió «%1».</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalChartView</name>
    <message>
        <source>No runs to show</source>
        <translation>Ningún ensayo que mostrar</translation>
    </message>
    <message>
        <source>The chart appears when the bath has runs.</source>
        <translation>El gráfico aparece cuando el baño tiene ensayos.</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalTableModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>Baño</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>Eficiencia (%)</translation>
    </message>
    <message>
        <source>Current density (A/dm²)</source>
        <translation>Densidad de corriente (A/dm²)</translation>
    </message>
    <message>
        <source>Thickness (µm)</source>
        <translation>Espesor (µm)</translation>
    </message>
    <message>
        <source>Weight (g)</source>
        <translation>Masa (g)</translation>
    </message>
    <message>
        <source>Charge (A·h)</source>
        <translation>Carga (A·h)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The note was not kept: %1</source>
        <translation>La nota no se guardó: %1</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalWindow</name>
    <message>
        <source>1 run</source>
        <translation>1 ensayo</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 ensayos</translation>
    </message>
    <message>
        <source>%1 was not imported: it is not a regular file.</source>
        <translation>%1 no se importó: no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1 was not imported: it is larger than %2 MB.</source>
        <translation>%1 no se importó: ocupa más de %2 MB.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Journal file</source>
        <translation>Archivo del registro</translation>
    </message>
    <message>
        <source>C&amp;hoose journal…</source>
        <translation>&amp;Elegir registro…</translation>
    </message>
    <message>
        <source>&amp;Back up journal…</source>
        <translation>&amp;Copia de seguridad del registro…</translation>
    </message>
    <message>
        <source>Kept runs</source>
        <translation>Ensayos guardados</translation>
    </message>
    <message>
        <source>Runs shown</source>
        <translation>Ensayos mostrados</translation>
    </message>
    <message>
        <source>&amp;Open in the calculator</source>
        <translation>&amp;Abrir en la calculadora</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Undo remove</source>
        <translation>&amp;Deshacer la eliminación</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>E&amp;xportar CSV…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>Baño</translation>
    </message>
    <message>
        <source>any</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Sample, operator, note, element…</source>
        <translation>Muestra, operario, nota, elemento…</translation>
    </message>
    <message>
        <source>B&amp;ath:</source>
        <translation>&amp;Baño:</translation>
    </message>
    <message>
        <source>&amp;Since:</source>
        <translation>De&amp;sde:</translation>
    </message>
    <message>
        <source>U&amp;ntil:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>B&amp;uscar:</translation>
    </message>
    <message>
        <source>The bath</source>
        <translation>El baño</translation>
    </message>
    <message>
        <source>What the bath tells</source>
        <translation>Lo que indica el baño</translation>
    </message>
    <message>
        <source>Replenish at, in A·h</source>
        <translation>Reponer al alcanzar, en A·h</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>&amp;Replenish at (A·h):</source>
        <translation>&amp;Reponer al alcanzar (A·h):</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Efficiency over time</source>
        <translation>Eficiencia frente al tiempo</translation>
    </message>
    <message>
        <source>Efficiency against current density</source>
        <translation>Eficiencia frente a la densidad de corriente</translation>
    </message>
    <message>
        <source>The bath&apos;s curve</source>
        <translation>La curva del baño</translation>
    </message>
    <message>
        <source>All baths</source>
        <translation>Todos los baños</translation>
    </message>
    <message>
        <source>Choose a bath to see what it tells.</source>
        <translation>Elija un baño para ver lo que indica.</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>%1 desde el %2</translation>
    </message>
    <message>
        <source>%1 A·h</source>
        <translation>%1 A·h</translation>
    </message>
    <message>
        <source>%1 cm² plated</source>
        <translation>%1 cm² recubiertos</translation>
    </message>
    <message>
        <source>%1 %2 g</source>
        <translation>%1 %2 g</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>Eficiencia (%)</translation>
    </message>
    <message>
        <source>Current density (A/dm²)</source>
        <translation>Densidad de corriente (A/dm²)</translation>
    </message>
    <message>
        <source>Days since %1</source>
        <translation>Días desde el %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Total current efficiency of %1 of %2 over time</source>
        <translation>Eficiencia de corriente total de %1 de %2 frente al tiempo</translation>
    </message>
    <message>
        <source>Residual spread: %1 % points; measured from %2 to %3 A/dm².</source>
        <translation>Dispersión residual: %1 puntos porcentuales; con mediciones entre %2 y %3 A/dm².</translation>
    </message>
    <message>
        <source>Total current efficiency of %1 of %2 against current density. %3</source>
        <translation>Eficiencia de corriente total de %1 de %2 frente a la densidad de corriente. %3</translation>
    </message>
    <message>
        <source>Journal: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Journal: %1 — not open</source>
        <translation>Registro: %1 — no abierto</translation>
    </message>
    <message>
        <source>Journal: %1 (no run kept yet)</source>
        <translation>Registro: %1 (todavía sin ensayos guardados)</translation>
    </message>
    <message>
        <source>The journal was not changed: %1</source>
        <translation>El registro no se modificó: %1</translation>
    </message>
    <message>
        <source>The run is no longer in the journal.</source>
        <translation>El ensayo ya no está en el registro.</translation>
    </message>
    <message>
        <source>The journal&apos;s run</source>
        <translation>El ensayo del registro</translation>
    </message>
    <message>
        <source>The threshold is a number of A·h above 0, with &apos;.&apos; as the decimal point.</source>
        <translation>El umbral es un número de A·h mayor que 0, con «.» como separador decimal.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Batch tables (*.csv)</source>
        <translation>Tablas de lotes (*.csv)</translation>
    </message>
    <message>
        <source>The journal was not exported: %1</source>
        <translation>El registro no se exportó: %1</translation>
    </message>
    <message>
        <source>Import into the journal</source>
        <translation>Importar al registro</translation>
    </message>
    <message>
        <source>Run files and batch tables (*.ionvale *.csv *.tsv *.txt)</source>
        <translation>Archivos de ensayo y tablas de lotes (*.ionvale *.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Bath of the runs that name none:</source>
        <translation>Baño de los ensayos que no indican ninguno:</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>Añadido a %2: %1.</translation>
    </message>
    <message>
        <source>Back up journal</source>
        <translation>Copia de seguridad del registro</translation>
    </message>
    <message>
        <source>Journals (*.sqlite)</source>
        <translation>Registros (*.sqlite)</translation>
    </message>
    <message>
        <source>A backup goes to another file than the journal itself.</source>
        <translation>La copia de seguridad debe ir a un archivo distinto del propio registro.</translation>
    </message>
    <message>
        <source>The journal was not backed up: %1</source>
        <translation>No se hizo la copia de seguridad del registro: %1</translation>
    </message>
    <message>
        <source>Choose journal</source>
        <translation>Elegir registro</translation>
    </message>
</context>
<context>
    <name>ionvale::PlanChartView</name>
    <message>
        <source>Chart of the plan</source>
        <translation>Gráfico del plan</translation>
    </message>
    <message>
        <source>No plan to show</source>
        <translation>Ningún plan que mostrar</translation>
    </message>
    <message>
        <source>The chart appears when the plan is complete.</source>
        <translation>El gráfico aparece cuando el plan está completo.</translation>
    </message>
</context>
<context>
    <name>ionvale::PlannerWindow</name>
    <message>
        <source>Time (%1)</source>
        <translation>Tiempo (%1)</translation>
    </message>
    <message>
        <source>Thickness (%1)</source>
        <translation>Espesor (%1)</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Masa (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Element %1</source>
        <translation>Elemento %1</translation>
    </message>
    <message>
        <source>Valency of element %1</source>
        <translation>Valencia del elemento %1</translation>
    </message>
    <message>
        <source>Weight % of element %1</source>
        <translation>% en masa del elemento %1</translation>
    </message>
    <message>
        <source>Current efficiency</source>
        <translation>Eficiencia de corriente</translation>
    </message>
    <message>
        <source>Source of the efficiency</source>
        <translation>Origen de la eficiencia</translation>
    </message>
    <message>
        <source>Cell voltage</source>
        <translation>Tensión de celda</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Weight of %1</source>
        <translation>Masa de %1</translation>
    </message>
    <message>
        <source>Mean thickness</source>
        <translation>Espesor medio</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Current density</source>
        <translation>Densidad de corriente</translation>
    </message>
    <message>
        <source>Deposition rate</source>
        <translation>Velocidad de deposición</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>%1 plan</source>
        <translation>Plan de %1</translation>
    </message>
    <message>
        <source>The plan was not printed: the printer did not take the page.</source>
        <translation>El plan no se imprimió: la impresora no aceptó la página.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1</source>
        <translation>El PDF no se escribió: %1</translation>
    </message>
    <message>
        <source>the page could not be drawn.</source>
        <translation>no se pudo dibujar la página.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export plan as PDF</source>
        <translation>Exportar el plan como PDF</translation>
    </message>
    <message>
        <source>Time for a target at a current</source>
        <translation>Tiempo para un objetivo con una corriente</translation>
    </message>
    <message>
        <source>Current for a target in a time</source>
        <translation>Corriente para un objetivo en un tiempo</translation>
    </message>
    <message>
        <source>Deposit after a time at a current</source>
        <translation>Depósito tras un tiempo con una corriente</translation>
    </message>
    <message>
        <source>Plan the next deposit</source>
        <translation>Planificar el próximo depósito</translation>
    </message>
    <message>
        <source>Problems with the inputs</source>
        <translation>Problemas con los datos</translation>
    </message>
    <message>
        <source>Schedule: thickness and weight after each step of time</source>
        <translation>Calendario: espesor y masa tras cada paso de tiempo</translation>
    </message>
    <message>
        <source>&amp;Copy plan</source>
        <translation>Copiar p&amp;lan</translation>
    </message>
    <message>
        <source>Copy plan</source>
        <translation>Copiar plan</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print the plan</source>
        <translation>Imprimir el plan</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>E&amp;xportar PDF…</translation>
    </message>
    <message>
        <source>Export the plan as PDF</source>
        <translation>Exportar el plan como PDF</translation>
    </message>
    <message>
        <source>Close the planner</source>
        <translation>Cerrar el planificador</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Valency</source>
        <translation>Valencia</translation>
    </message>
    <message>
        <source>Weight %</source>
        <translation>% en masa</translation>
    </message>
    <message>
        <source>(choose)</source>
        <translation>(elegir)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>Á&amp;rea</translation>
    </message>
    <message>
        <source>Current efficiency in %</source>
        <translation>Eficiencia de corriente en %</translation>
    </message>
    <message>
        <source>Current &amp;efficiency (%)</source>
        <translation>&amp;Eficiencia de corriente (%)</translation>
    </message>
    <message>
        <source>Cell voltage in volts, for the energy</source>
        <translation>Tensión de celda en voltios, para la energía</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Cell &amp;voltage (V)</source>
        <translation>&amp;Tensión de celda (V)</translation>
    </message>
    <message>
        <source>&amp;Take from the sheet</source>
        <translation>T&amp;omar de la hoja de cálculo</translation>
    </message>
    <message>
        <source>Take from the sheet</source>
        <translation>Tomar de la hoja de cálculo</translation>
    </message>
    <message>
        <source>Newer run on the sheet</source>
        <translation>Ensayo más reciente en la hoja de cálculo</translation>
    </message>
    <message>
        <source>What to plan</source>
        <translation>Qué planificar</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <source>Target thickness or weight</source>
        <translation>Espesor o masa objetivo</translation>
    </message>
    <message>
        <source>Current or current density</source>
        <translation>Corriente o densidad de corriente</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>the plan&apos;s answer</source>
        <translation>la respuesta del plan</translation>
    </message>
    <message>
        <source>No plan yet: %1</source>
        <translation>Todavía no hay plan: %1</translation>
    </message>
    <message>
        <source>No plan yet: fill in %1.</source>
        <translation>Todavía no hay plan: complete %1.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>No calculated run on the sheet: 100 % assumed.</source>
        <translation>Ningún ensayo calculado en la hoja de cálculo: se supone el 100 %.</translation>
    </message>
    <message>
        <source>Typed.</source>
        <translation>Introducido.</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> a las %1</translation>
    </message>
    <message>
        <source>Measured by the Calculate%1, at %2 %3.</source>
        <translation>Medido con «Calculate»%1, a %2 %3.</translation>
    </message>
    <message>
        <source>Measured by the Calculate%1.</source>
        <translation>Medido con «Calculate»%1.</translation>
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
        <translation>ninguno: %1</translation>
    </message>
    <message>
        <source>%1 Wh</source>
        <translation>%1 Wh</translation>
    </message>
    <message>
        <source>none without a cell voltage</source>
        <translation>ninguna sin tensión de celda</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 against time, rising in proportion from 0: %2 after %3.</source>
        <translation>%1 frente al tiempo, creciendo proporcionalmente desde 0: %2 tras %3.</translation>
    </message>
    <message>
        <source>The sheet has a newer Calculate (%1).</source>
        <translation>La hoja de cálculo tiene un «Calculate» más reciente (%1).</translation>
    </message>
    <message>
        <source>Unit of the area</source>
        <translation>Unidad del área</translation>
    </message>
    <message>
        <source>Unit of the target thickness or weight</source>
        <translation>Unidad del espesor o la masa objetivo</translation>
    </message>
    <message>
        <source>Unit of the current or current density</source>
        <translation>Unidad de la corriente o la densidad de corriente</translation>
    </message>
    <message>
        <source>Unit of the time</source>
        <translation>Unidad del tiempo</translation>
    </message>
    <message>
        <source>Efficiency from the bath</source>
        <translation>Eficiencia del baño</translation>
    </message>
    <message>
        <source>not from a bath</source>
        <translation>no tomada de un baño</translation>
    </message>
    <message>
        <source>The plan&apos;s current density is not known yet.</source>
        <translation>La densidad de corriente del plan todavía no se conoce.</translation>
    </message>
    <message>
        <source> at %1 %2</source>
        <translation> a %1 %2</translation>
    </message>
    <message>
        <source>Not from the bath %1%2: %3</source>
        <translation>No procede del baño %1%2: %3</translation>
    </message>
    <message>
        <source>From the bath %1%2, on the curve through its runs of %3.</source>
        <translation>Procede del baño %1%2, de la curva que pasa por sus ensayos del %3.</translation>
    </message>
    <message>
        <source>The current is what the plan solves for: the density and the efficiency were iterated until they agree (steps: %1).</source>
        <translation>La corriente es la incógnita del plan: la densidad y la eficiencia se iteraron hasta concordar (pasos: %1).</translation>
    </message>
    <message>
        <source>The current is what the plan solves for, and the density and the efficiency did not come to agree.</source>
        <translation>La corriente es la incógnita del plan, y la densidad y la eficiencia no llegaron a concordar.</translation>
    </message>
</context>
</TS>
