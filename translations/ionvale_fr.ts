<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>%1 plan</source>
        <translation>Plan %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <source>%1 is a link to something that is not a file.</source>
        <translation>%1 est un lien vers quelque chose qui n’est pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a file but a device, a pipe or a socket.</source>
        <translation>%1 n’est pas un fichier mais un périphérique, un tube ou un socket.</translation>
    </message>
</context>
<context>
    <name>ionvale::AddToJournalDialog</name>
    <message>
        <source>Add to journal</source>
        <translation>Ajouter au journal</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>Bain</translation>
    </message>
    <message>
        <source>&amp;Bath:</source>
        <translation>&amp;Bain :</translation>
    </message>
    <message>
        <source>&amp;Sample or part:</source>
        <translation>É&amp;chantillon ou pièce :</translation>
    </message>
    <message>
        <source>Sample or part</source>
        <translation>Échantillon ou pièce</translation>
    </message>
    <message>
        <source>&amp;Operator:</source>
        <translation>&amp;Opérateur :</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Note :</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Name the bath that made the run.</source>
        <translation>Nommer le bain qui a produit l’essai.</translation>
    </message>
    <message>
        <source>%1: %2 % current efficiency at %3 A/dm², %4 µm.</source>
        <translation>%1 : %2 % de rendement cathodique à %3 A/dm², %4 µm.</translation>
    </message>
    <message>
        <source>The run was not kept. %1</source>
        <translation>L’essai n’a pas été enregistré. %1</translation>
    </message>
    <message>
        <source>The run was not kept: %1</source>
        <translation>L’essai n’a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>Calculate the run before adding it to the journal.</source>
        <translation>Lancer « Calculate » sur l’essai avant de l’ajouter au journal.</translation>
    </message>
</context>
<context>
    <name>ionvale::CommandLine</name>
    <message>
        <source>Electroplating and electrodeposition calculator. Opens its window, in
which a deposit of up to three elements is described and calculated.
Bugs are reported at %1</source>
        <translation>Calculateur pour la galvanoplastie et l’électrodéposition. Ouvre sa fenêtre,
où l’on décrit et calcule un dépôt d’au plus trois éléments.
Signaler les anomalies à %1</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1 : %2
« %1 --help » affiche les options.
</translation>
    </message>
    <message>
        <source>the language &apos;%1&apos; is not offered; these are: %2.</source>
        <translation>la langue « %1 » n’est pas proposée ; celles-ci le sont : %2.</translation>
    </message>
    <message>
        <source>Shows the texts beyond the main window in this language: %1. The main window reads the same in every language. Without it, the system&apos;s language, or English where it is not offered.</source>
        <translation>Affiche les textes hors de la fenêtre principale dans cette langue : %1. La fenêtre principale reste la même dans toutes les langues. Sans cette option, la langue du système, ou l’anglais si elle n’est pas proposée.</translation>
    </message>
    <message>
        <source>A run file (.ionvale) to open in the window.</source>
        <translation>Un fichier d’essai (.ionvale) à ouvrir dans la fenêtre.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>Utilisation : %1 [options] [fichier]</translation>
    </message>
    <message>
        <source>opens one run file, but was given &apos;%1&apos; as well.</source>
        <translation>ouvre un seul fichier d’essai, mais a aussi reçu « %1 ».</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalChartView</name>
    <message>
        <source>No runs to show</source>
        <translation>Aucun essai à afficher</translation>
    </message>
    <message>
        <source>The chart appears when the bath has runs.</source>
        <translation>Le graphique apparaît quand le bain a des essais.</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalTableModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>Bain</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>Rendement cathodique (%)</translation>
    </message>
    <message>
        <source>Current density (A/dm²)</source>
        <translation>Densité de courant (A/dm²)</translation>
    </message>
    <message>
        <source>Thickness (µm)</source>
        <translation>Épaisseur (µm)</translation>
    </message>
    <message>
        <source>Weight (g)</source>
        <translation>Masse (g)</translation>
    </message>
    <message>
        <source>Charge (A·h)</source>
        <translation>Quantité d’électricité (A·h)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>The note was not kept: %1</source>
        <translation>La note n’a pas été enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>ionvale::JournalWindow</name>
    <message>
        <source>1 run</source>
        <translation>1 essai</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 essais</translation>
    </message>
    <message>
        <source>%1 was not imported: it is not a regular file.</source>
        <translation>%1 n’a pas été importé : ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 was not imported: it is larger than %2 MB.</source>
        <translation>%1 n’a pas été importé : il dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Journal file</source>
        <translation>Fichier du journal</translation>
    </message>
    <message>
        <source>C&amp;hoose journal…</source>
        <translation>&amp;Choisir le journal…</translation>
    </message>
    <message>
        <source>&amp;Back up journal…</source>
        <translation>&amp;Sauvegarder le journal…</translation>
    </message>
    <message>
        <source>Kept runs</source>
        <translation>Essais enregistrés</translation>
    </message>
    <message>
        <source>Runs shown</source>
        <translation>Essais affichés</translation>
    </message>
    <message>
        <source>&amp;Open in the calculator</source>
        <translation>&amp;Ouvrir dans le calculateur</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>S&amp;upprimer</translation>
    </message>
    <message>
        <source>&amp;Undo remove</source>
        <translation>&amp;Annuler la suppression</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>E&amp;xporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>Bain</translation>
    </message>
    <message>
        <source>any</source>
        <translation>indifférente</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Depuis le</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Jusqu’au</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Sample, operator, note, element…</source>
        <translation>Échantillon, opérateur, note, élément…</translation>
    </message>
    <message>
        <source>B&amp;ath:</source>
        <translation>&amp;Bain :</translation>
    </message>
    <message>
        <source>&amp;Since:</source>
        <translation>&amp;Depuis le :</translation>
    </message>
    <message>
        <source>U&amp;ntil:</source>
        <translation>&amp;Jusqu’au :</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>The bath</source>
        <translation>Le bain</translation>
    </message>
    <message>
        <source>What the bath tells</source>
        <translation>Ce qu’indique le bain</translation>
    </message>
    <message>
        <source>Replenish at, in A·h</source>
        <translation>Réapprovisionner à, en A·h</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>&amp;Replenish at (A·h):</source>
        <translation>Réa&amp;pprovisionner à (A·h) :</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Efficiency over time</source>
        <translation>Rendement cathodique en fonction du temps</translation>
    </message>
    <message>
        <source>Efficiency against current density</source>
        <translation>Rendement cathodique en fonction de la densité de courant</translation>
    </message>
    <message>
        <source>The bath&apos;s curve</source>
        <translation>La courbe du bain</translation>
    </message>
    <message>
        <source>All baths</source>
        <translation>Tous les bains</translation>
    </message>
    <message>
        <source>Choose a bath to see what it tells.</source>
        <translation>Choisir un bain pour voir ce qu’il indique.</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>%1 depuis %2</translation>
    </message>
    <message>
        <source>%1 A·h</source>
        <translation>%1 A·h</translation>
    </message>
    <message>
        <source>%1 cm² plated</source>
        <translation>%1 cm² traités</translation>
    </message>
    <message>
        <source>%1 %2 g</source>
        <translation>%1 %2 g</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>Rendement cathodique (%)</translation>
    </message>
    <message>
        <source>Current density (A/dm²)</source>
        <translation>Densité de courant (A/dm²)</translation>
    </message>
    <message>
        <source>Days since %1</source>
        <translation>Jours depuis %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Total current efficiency of %1 of %2 over time</source>
        <translation>Rendement cathodique total sur %1 de %2 en fonction du temps</translation>
    </message>
    <message>
        <source>Residual spread: %1 % points; measured from %2 to %3 A/dm².</source>
        <translation>Écart résiduel : %1 points de pourcentage ; mesures de %2 à %3 A/dm².</translation>
    </message>
    <message>
        <source>Total current efficiency of %1 of %2 against current density. %3</source>
        <translation>Rendement cathodique total sur %1 de %2 en fonction de la densité de courant. %3</translation>
    </message>
    <message>
        <source>Journal: %1</source>
        <translation>Journal : %1</translation>
    </message>
    <message>
        <source>Journal: %1 — not open</source>
        <translation>Journal : %1 — non ouvert</translation>
    </message>
    <message>
        <source>Journal: %1 (no run kept yet)</source>
        <translation>Journal : %1 (aucun essai enregistré pour l’instant)</translation>
    </message>
    <message>
        <source>The journal was not changed: %1</source>
        <translation>Le journal n’a pas été modifié : %1</translation>
    </message>
    <message>
        <source>The run is no longer in the journal.</source>
        <translation>L’essai n’est plus dans le journal.</translation>
    </message>
    <message>
        <source>The journal&apos;s run</source>
        <translation>L’essai du journal</translation>
    </message>
    <message>
        <source>The threshold is a number of A·h above 0, with &apos;.&apos; as the decimal point.</source>
        <translation>Le seuil est un nombre d’A·h supérieur à 0, avec « . » comme séparateur décimal.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Batch tables (*.csv)</source>
        <translation>Tableaux de lots (*.csv)</translation>
    </message>
    <message>
        <source>The journal was not exported: %1</source>
        <translation>Le journal n’a pas été exporté : %1</translation>
    </message>
    <message>
        <source>Import into the journal</source>
        <translation>Importer dans le journal</translation>
    </message>
    <message>
        <source>Run files and batch tables (*.ionvale *.csv *.tsv *.txt)</source>
        <translation>Fichiers d’essai et tableaux de lots (*.ionvale *.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Bath of the runs that name none:</source>
        <translation>Bain des essais qui n’en nomment aucun :</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>Ajouté à %2 : %1.</translation>
    </message>
    <message>
        <source>Back up journal</source>
        <translation>Sauvegarder le journal</translation>
    </message>
    <message>
        <source>Journals (*.sqlite)</source>
        <translation>Journaux (*.sqlite)</translation>
    </message>
    <message>
        <source>A backup goes to another file than the journal itself.</source>
        <translation>Une sauvegarde va dans un autre fichier que le journal lui-même.</translation>
    </message>
    <message>
        <source>The journal was not backed up: %1</source>
        <translation>Le journal n’a pas été sauvegardé : %1</translation>
    </message>
    <message>
        <source>Choose journal</source>
        <translation>Choisir le journal</translation>
    </message>
</context>
<context>
    <name>ionvale::PlanChartView</name>
    <message>
        <source>Chart of the plan</source>
        <translation>Graphique du plan</translation>
    </message>
    <message>
        <source>No plan to show</source>
        <translation>Aucun plan à afficher</translation>
    </message>
    <message>
        <source>The chart appears when the plan is complete.</source>
        <translation>Le graphique apparaît quand le plan est complet.</translation>
    </message>
</context>
<context>
    <name>ionvale::PlannerWindow</name>
    <message>
        <source>Time (%1)</source>
        <translation>Durée (%1)</translation>
    </message>
    <message>
        <source>Thickness (%1)</source>
        <translation>Épaisseur (%1)</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Masse (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Element %1</source>
        <translation>Élément %1</translation>
    </message>
    <message>
        <source>Valency of element %1</source>
        <translation>Valence de l’élément %1</translation>
    </message>
    <message>
        <source>Weight % of element %1</source>
        <translation>% massique de l’élément %1</translation>
    </message>
    <message>
        <source>Current efficiency</source>
        <translation>Rendement cathodique</translation>
    </message>
    <message>
        <source>Source of the efficiency</source>
        <translation>Origine du rendement</translation>
    </message>
    <message>
        <source>Cell voltage</source>
        <translation>Tension aux bornes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Quantité d’électricité</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Weight of %1</source>
        <translation>Masse de %1</translation>
    </message>
    <message>
        <source>Mean thickness</source>
        <translation>Épaisseur moyenne</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Current density</source>
        <translation>Densité de courant</translation>
    </message>
    <message>
        <source>Deposition rate</source>
        <translation>Vitesse de dépôt</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>%1 plan</source>
        <translation>Plan %1</translation>
    </message>
    <message>
        <source>The plan was not printed: the printer did not take the page.</source>
        <translation>Le plan n’a pas été imprimé : l’imprimante n’a pas accepté la page.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1</source>
        <translation>Le PDF n’a pas été écrit : %1</translation>
    </message>
    <message>
        <source>the page could not be drawn.</source>
        <translation>la page n’a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export plan as PDF</source>
        <translation>Exporter le plan en PDF</translation>
    </message>
    <message>
        <source>Time for a target at a current</source>
        <translation>Durée pour un objectif à une intensité donnée</translation>
    </message>
    <message>
        <source>Current for a target in a time</source>
        <translation>Intensité pour un objectif en une durée donnée</translation>
    </message>
    <message>
        <source>Deposit after a time at a current</source>
        <translation>Dépôt après une durée à une intensité donnée</translation>
    </message>
    <message>
        <source>Plan the next deposit</source>
        <translation>Planifier le prochain dépôt</translation>
    </message>
    <message>
        <source>Problems with the inputs</source>
        <translation>Problèmes dans les saisies</translation>
    </message>
    <message>
        <source>Schedule: thickness and weight after each step of time</source>
        <translation>Échéancier : épaisseur et masse après chaque pas de temps</translation>
    </message>
    <message>
        <source>&amp;Copy plan</source>
        <translation>&amp;Copier le plan</translation>
    </message>
    <message>
        <source>Copy plan</source>
        <translation>Copier le plan</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print the plan</source>
        <translation>Imprimer le plan</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>E&amp;xporter en PDF…</translation>
    </message>
    <message>
        <source>Export the plan as PDF</source>
        <translation>Exporter le plan en PDF</translation>
    </message>
    <message>
        <source>Close the planner</source>
        <translation>Fermer le planificateur</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Dépôt</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Valency</source>
        <translation>Valence</translation>
    </message>
    <message>
        <source>Weight %</source>
        <translation>% massique</translation>
    </message>
    <message>
        <source>(choose)</source>
        <translation>(choisir)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Surface</translation>
    </message>
    <message>
        <source>Current efficiency in %</source>
        <translation>Rendement cathodique en %</translation>
    </message>
    <message>
        <source>Current &amp;efficiency (%)</source>
        <translation>&amp;Rendement cathodique (%)</translation>
    </message>
    <message>
        <source>Cell voltage in volts, for the energy</source>
        <translation>Tension aux bornes en volts, pour l’énergie</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>Cell &amp;voltage (V)</source>
        <translation>&amp;Tension aux bornes (V)</translation>
    </message>
    <message>
        <source>&amp;Take from the sheet</source>
        <translation>Re&amp;prendre de la feuille de calcul</translation>
    </message>
    <message>
        <source>Take from the sheet</source>
        <translation>Reprendre de la feuille de calcul</translation>
    </message>
    <message>
        <source>Newer run on the sheet</source>
        <translation>Essai plus récent dans la feuille de calcul</translation>
    </message>
    <message>
        <source>What to plan</source>
        <translation>Ce qu’il faut planifier</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>P&amp;lan</translation>
    </message>
    <message>
        <source>Target thickness or weight</source>
        <translation>Épaisseur ou masse visée</translation>
    </message>
    <message>
        <source>Current or current density</source>
        <translation>Intensité ou densité de courant</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>the plan&apos;s answer</source>
        <translation>la réponse du plan</translation>
    </message>
    <message>
        <source>No plan yet: %1</source>
        <translation>Pas encore de plan : %1</translation>
    </message>
    <message>
        <source>No plan yet: fill in %1.</source>
        <translation>Pas encore de plan : remplir %1.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Remarque : %1</translation>
    </message>
    <message>
        <source>No calculated run on the sheet: 100 % assumed.</source>
        <translation>Aucun essai calculé dans la feuille de calcul : 100 % supposé.</translation>
    </message>
    <message>
        <source>Typed.</source>
        <translation>Saisi.</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> à %1</translation>
    </message>
    <message>
        <source>Measured by the Calculate%1, at %2 %3.</source>
        <translation>Mesuré par « Calculate »%1, à %2 %3.</translation>
    </message>
    <message>
        <source>Measured by the Calculate%1.</source>
        <translation>Mesuré par « Calculate »%1.</translation>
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
        <translation>aucune : %1</translation>
    </message>
    <message>
        <source>%1 Wh</source>
        <translation>%1 Wh</translation>
    </message>
    <message>
        <source>none without a cell voltage</source>
        <translation>aucune sans tension aux bornes</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 against time, rising in proportion from 0: %2 after %3.</source>
        <translation>%1 en fonction du temps, croissant proportionnellement depuis 0 : %2 après %3.</translation>
    </message>
    <message>
        <source>The sheet has a newer Calculate (%1).</source>
        <translation>La feuille de calcul a un « Calculate » plus récent (%1).</translation>
    </message>
    <message>
        <source>Unit of the area</source>
        <translation>Unité de la surface</translation>
    </message>
    <message>
        <source>Unit of the target thickness or weight</source>
        <translation>Unité de l’épaisseur ou de la masse visée</translation>
    </message>
    <message>
        <source>Unit of the current or current density</source>
        <translation>Unité de l’intensité ou de la densité de courant</translation>
    </message>
    <message>
        <source>Unit of the time</source>
        <translation>Unité de la durée</translation>
    </message>
    <message>
        <source>Efficiency from the bath</source>
        <translation>Rendement cathodique tiré du bain</translation>
    </message>
    <message>
        <source>not from a bath</source>
        <translation>non tiré d’un bain</translation>
    </message>
    <message>
        <source>The plan&apos;s current density is not known yet.</source>
        <translation>La densité de courant du plan n’est pas encore connue.</translation>
    </message>
    <message>
        <source> at %1 %2</source>
        <translation> à %1 %2</translation>
    </message>
    <message>
        <source>Not from the bath %1%2: %3</source>
        <translation>Non tiré du bain %1%2 : %3</translation>
    </message>
    <message>
        <source>From the bath %1%2, on the curve through its runs of %3.</source>
        <translation>Tiré du bain %1%2, sur la courbe passant par ses essais du %3.</translation>
    </message>
    <message>
        <source>The current is what the plan solves for: the density and the efficiency were iterated until they agree (steps: %1).</source>
        <translation>L’intensité est l’inconnue du plan : la densité de courant et le rendement ont été itérés jusqu’à concorder (itérations : %1).</translation>
    </message>
    <message>
        <source>The current is what the plan solves for, and the density and the efficiency did not come to agree.</source>
        <translation>L’intensité est l’inconnue du plan, et la densité de courant et le rendement ne sont pas parvenus à concorder.</translation>
    </message>
</context>
</TS>
