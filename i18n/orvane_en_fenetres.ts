<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
    <context>
        <name>cadresprincipaux</name>
        <message>
            <source>Molécules</source>
            <translation>Molecules</translation>
        </message>
        <message>
            <source>Enzyme</source>
            <translation>Enzyme</translation>
        </message>
        <message>
            <source>Substrat</source>
            <translation>Substrate</translation>
        </message>
        <message>
            <source>Autre molécule</source>
            <translation>Other molecule</translation>
        </message>
        <message>
            <source>Paramètres</source>
            <translation>Parameters</translation>
        </message>
        <message>
            <source>Température (°C)</source>
            <translation>Temperature (°C)</translation>
        </message>
        <message>
            <source>pH</source>
            <translation>pH</translation>
        </message>
        <message>
            <source>Substrat (g/l)</source>
            <translation>Substrate (g/l)</translation>
        </message>
        <message>
            <source>Valeurs numériques</source>
            <translation>Numerical values</translation>
        </message>
        <message>
            <source>Expérience</source>
            <translation>Experiment</translation>
        </message>
        <message>
            <source>Temps</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Quantité de substrat</source>
            <translation>Amount of substrate</translation>
        </message>
        <message>
            <source>Effa&amp;cer</source>
            <translation>&amp;Clear</translation>
        </message>
        <message>
            <source>&amp;Imprimer</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>&amp;Légendes</source>
            <translation>&amp;Legends</translation>
        </message>
        <message>
            <source>Mesure en cours</source>
            <translation>Current sample</translation>
        </message>
        <message>
            <source>Pointeur</source>
            <translation>Pointer</translation>
        </message>
        <message>
            <source>substrat</source>
            <translation>substrate</translation>
        </message>
        <message>
            <source>Tableau des données</source>
            <translation>Data table</translation>
        </message>
    </context>
    <context>
        <name>commandesaffichage</name>
        <message>
            <source>Impossible d'affecter la couleur choisie</source>
            <translation>The chosen colour could not be applied</translation>
        </message>
    </context>
    <context>
        <name>commandesfichier</name>
        <message>
            <source>Orvane|*.orv</source>
            <translation>Orvane|*.orv</translation>
        </message>
        <message>
            <source>Énigme Orvane|*.orvx</source>
            <translation>Orvane puzzle|*.orvx</translation>
        </message>
        <message>
            <source>Impossible de charger le fichier</source>
            <translation>The file could not be opened</translation>
        </message>
        <message>
            <source>Enregistrer</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Exporter CSV</source>
            <translation>Export CSV</translation>
        </message>
        <message>
            <source>Format CSV|*.csv</source>
            <translation>CSV format|*.csv</translation>
        </message>
        <message>
            <source>Exporter le graphique</source>
            <translation>Export the graph</translation>
        </message>
        <message>
            <source>Image PNG|*.png|Image SVG|*.svg|Document PDF|*.pdf</source>
            <translation>PNG image|*.png|SVG image|*.svg|PDF document|*.pdf</translation>
        </message>
        <message>
            <source>Ouvrir</source>
            <translation>Open</translation>
        </message>
    </context>
    <context>
        <name>controleurrun</name>
        <message>
            <source>Le logiciel ne peut afficher plus de 10 expériences.</source>
            <translation>The program cannot show more than 10 experiments.</translation>
        </message>
    </context>
    <context>
        <name>menusprincipaux</name>
        <message>
            <source>&amp;Fichier</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>Ouvrir</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Enregistrer</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Exporter CSV</source>
            <translation>Export CSV</translation>
        </message>
        <message>
            <source>Exporter le graphique...</source>
            <translation>Export the graph...</translation>
        </message>
        <message>
            <source>Compte rendu...</source>
            <translation>Report...</translation>
        </message>
        <message>
            <source>Imprimer le graphique</source>
            <translation>Print the graph</translation>
        </message>
        <message>
            <source>Copie d'écran</source>
            <translation>Screenshot</translation>
        </message>
        <message>
            <source>Configurer l'imprimante</source>
            <translation>Printer setup</translation>
        </message>
        <message>
            <source>Quitter</source>
            <translation>Quit</translation>
        </message>
        <message>
            <source>&amp;Edition</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <source>Effacer tout</source>
            <translation>Clear all</translation>
        </message>
        <message>
            <source>Effacer la dernière courbe</source>
            <translation>Clear the last curve</translation>
        </message>
        <message>
            <source>&amp;Affichage</source>
            <translation>&amp;View</translation>
        </message>
        <message>
            <source>Graphique</source>
            <translation>Graph</translation>
        </message>
        <message>
            <source>Valeurs numériques</source>
            <translation>Numerical values</translation>
        </message>
        <message>
            <source>Expériences réalisées</source>
            <translation>Experiments run</translation>
        </message>
        <message>
            <source>Légendes des courbes</source>
            <translation>Curve legends</translation>
        </message>
        <message>
            <source>&amp;Graphique</source>
            <translation>&amp;Graph</translation>
        </message>
        <message>
            <source>Substrat = f(t)</source>
            <translation>Substrate = f(t)</translation>
        </message>
        <message>
            <source>Vitesse initiale=f(température)</source>
            <translation>Initial velocity=f(temperature)</translation>
        </message>
        <message>
            <source>Vitesse initiale=f(pH)</source>
            <translation>Initial velocity=f(pH)</translation>
        </message>
        <message>
            <source>Vitesse initiale=f(Enzyme)</source>
            <translation>Initial velocity=f(Enzyme)</translation>
        </message>
        <message>
            <source>Vitesse initiale=f(Substrat)</source>
            <translation>Initial velocity=f(Substrate)</translation>
        </message>
        <message>
            <source>Analyse des vitesses initiales...</source>
            <translation>Initial velocity analysis...</translation>
        </message>
        <message>
            <source>Para&amp;métrages</source>
            <translation>&amp;Settings</translation>
        </message>
        <message>
            <source>Temps</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Temps réel</source>
            <translation>Real time</translation>
        </message>
        <message>
            <source>Rapide</source>
            <translation>Fast</translation>
        </message>
        <message>
            <source>Très rapide</source>
            <translation>Very fast</translation>
        </message>
        <message>
            <source>Instantané</source>
            <translation>Instant</translation>
        </message>
        <message>
            <source>Modèle</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>Couleur</source>
            <translation>Colour</translation>
        </message>
        <message>
            <source>&amp;Schémas</source>
            <translation>&amp;Diagrams</translation>
        </message>
        <message>
            <source>A-&amp;propos</source>
            <translation>&amp;About</translation>
        </message>
        <message>
            <source>Aide</source>
            <translation>Help</translation>
        </message>
    </context>
    <context>
        <name>messagesauvegarde</name>
        <message>
            <source>Impossible de sauvegarder le fichier « %1 » : %2.</source>
            <translation>The file “%1” could not be saved: %2.</translation>
        </message>
        <message>
            <source>son dossier n'existe pas</source>
            <translation>its folder does not exist</translation>
        </message>
        <message>
            <source>vous n'avez pas le droit d'écrire à cet endroit</source>
            <translation>you are not allowed to write there</translation>
        </message>
        <message>
            <source>le disque est en lecture seule</source>
            <translation>the disk is read-only</translation>
        </message>
        <message>
            <source>ce nom est celui d'un dossier</source>
            <translation>that name is a folder's</translation>
        </message>
        <message>
            <source>ce n'est pas un fichier ordinaire</source>
            <translation>it is not a regular file</translation>
        </message>
        <message>
            <source>le disque est plein</source>
            <translation>the disk is full</translation>
        </message>
        <message>
            <source>le fichier dépasse la taille que le système permet d'écrire</source>
            <translation>the file is larger than the system lets the program write</translation>
        </message>
        <message>
            <source>erreur d'écriture</source>
            <translation>write error</translation>
        </message>
    </context>
    <context>
        <name>modes</name>
        <message>
            <source>temps</source>
            <translation>time</translation>
        </message>
        <message>
            <source>Substrat (g/l)</source>
            <translation>[S] (g/l)</translation>
        </message>
        <message>
            <source>température (°C)</source>
            <translation>temperature (°C)</translation>
        </message>
        <message>
            <source>vitesse initiale</source>
            <translation>initial velocity</translation>
        </message>
        <message>
            <source>pH</source>
            <translation>pH</translation>
        </message>
        <message>
            <source>Enzyme (UA)</source>
            <translation>Enzyme (a.u.)</translation>
        </message>
        <message>
            <source>substrat (g/l)</source>
            <translation>substrate (g/l)</translation>
        </message>
    </context>
    <context>
        <name>modesrepresentation</name>
        <message>
            <source>temps</source>
            <translation>time</translation>
        </message>
        <message>
            <source>Les expériences affichées n'ont pas été enregistrées et seront effacées. Voulez vous vraîment changer de représentation?</source>
            <translation>The experiments shown have not been saved and will be erased. Do you really want to change the representation?</translation>
        </message>
    </context>
    <context>
        <name>orvane::Bufferimpression</name>
        <message>
            <source>temps</source>
            <translation>time</translation>
        </message>
        <message>
            <source>substrat (g/l)</source>
            <translation>substrate (g/l)</translation>
        </message>
        <message>
            <source>température (°C)</source>
            <translation>temperature (°C)</translation>
        </message>
        <message>
            <source>vitesse initiale (g/l/s)</source>
            <translation>initial velocity (g/l/s)</translation>
        </message>
        <message>
            <source>pH</source>
            <translation>pH</translation>
        </message>
        <message>
            <source>enzyme</source>
            <translation>enzyme</translation>
        </message>
        <message>
            <source>Conditions au début de l'expérience :</source>
            <translation>Conditions at the start of the experiment:</translation>
        </message>
        <message>
            <source>Vit. init :</source>
            <translation>Init. vel.:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Annuler</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>Graphique des expériences</source>
            <translation>Graph of the experiments</translation>
        </message>
        <message>
            <source>Axe des ordonnées</source>
            <translation>Y axis</translation>
        </message>
        <message>
            <source>Axe des abscisses</source>
            <translation>X axis</translation>
        </message>
        <message>
            <source>Vitesse initiale de l'expérience %1</source>
            <translation>Initial velocity of experiment %1</translation>
        </message>
        <message>
            <source>la courbe est affichée</source>
            <translation>the curve is shown</translation>
        </message>
    </context>
    <context>
        <name>orvane::CadreDonnees</name>
        <message>
            <source>Données</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>&amp;Expérience du graphique :</source>
            <translation>&amp;Experiment from the graph:</translation>
        </message>
        <message>
            <source>Expérience analysée</source>
            <translation>Experiment analysed</translation>
        </message>
        <message>
            <source>un point tous les</source>
            <translation>one point every</translation>
        </message>
        <message>
            <source>%1 à partir de</source>
            <translation>%1 starting at</translation>
        </message>
        <message>
            <source>Points &amp;saisis ou collés :</source>
            <translation>Points t&amp;yped or pasted:</translation>
        </message>
        <message>
            <source>Vitesse (g/l/s)</source>
            <translation>Velocity (g/l/s)</translation>
        </message>
        <message>
            <source>Points saisis</source>
            <translation>Points entered</translation>
        </message>
        <message>
            <source>Colonnes des points</source>
            <translation>Point columns</translation>
        </message>
        <message>
            <source>Numéros des points</source>
            <translation>Point numbers</translation>
        </message>
        <message>
            <source>Sélectionner tous les points</source>
            <translation>Select all points</translation>
        </message>
        <message>
            <source>&amp;Coller</source>
            <translation>Pa&amp;ste</translation>
        </message>
        <message>
            <source>&amp;Vider</source>
            <translation>E&amp;mpty</translation>
        </message>
    </context>
    <context>
        <name>orvane::ControleurRun</name>
        <message>
            <source>A&amp;rrêter</source>
            <translation>S&amp;top</translation>
        </message>
        <message>
            <source>&amp;Démarrer</source>
            <translation>&amp;Run</translation>
        </message>
        <message>
            <source>Sélectionner substrat=f(temps) dans le menu Graphique</source>
            <translation>Choose Substrate = f(t) in the Graph menu</translation>
        </message>
    </context>
    <context>
        <name>orvane::Dlgcourbes</name>
        <message>
            <source>la courbe est affichée</source>
            <translation>the curve is shown</translation>
        </message>
        <message>
            <source>la courbe est masquée</source>
            <translation>the curve is hidden</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>affichée</source>
            <translation>shown</translation>
        </message>
        <message>
            <source>masquée</source>
            <translation>hidden</translation>
        </message>
    </context>
    <context>
        <name>orvane::FenetreReglages</name>
        <message>
            <source>Réglages de la simulation</source>
            <translation>Simulation settings</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Annuler</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>&amp;Réinitialisation</source>
            <translation>R&amp;eset</translation>
        </message>
        <message>
            <source>&amp;Imprimer</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Enregistrer comme énigme...</source>
            <translation>Save as a puzzle...</translation>
        </message>
        <message>
            <source>Feuille du professeur...</source>
            <translation>Teacher's sheet...</translation>
        </message>
        <message>
            <source>Créér une enzyme</source>
            <translation>Create an enzyme</translation>
        </message>
        <message>
            <source>Km</source>
            <translation>Km</translation>
        </message>
        <message>
            <source>Vm</source>
            <translation>Vm</translation>
        </message>
        <message>
            <source>Température dénaturation iréversible</source>
            <translation>Irreversible denaturation temperature</translation>
        </message>
        <message>
            <source>Action température</source>
            <translation>Temperature effect</translation>
        </message>
        <message>
            <source>pH optimal</source>
            <translation>Optimum pH</translation>
        </message>
        <message>
            <source>Action pH</source>
            <translation>pH effect</translation>
        </message>
        <message>
            <source>Enzyme</source>
            <translation>Enzyme</translation>
        </message>
        <message>
            <source>Substrat</source>
            <translation>Substrate</translation>
        </message>
        <message>
            <source>Inhibiteur non compétitif</source>
            <translation>Non-competitive inhibitor</translation>
        </message>
        <message>
            <source>Inhibiteur compétitif</source>
            <translation>Competitive inhibitor</translation>
        </message>
        <message>
            <source>pH</source>
            <translation>pH</translation>
        </message>
        <message>
            <source>peu sensible</source>
            <translation>slightly sensitive</translation>
        </message>
        <message>
            <source>très sensible </source>
            <translation>very sensitive </translation>
        </message>
        <message>
            <source>Simuler des incertitudes de mesures</source>
            <translation>Simulate measurement errors</translation>
        </message>
        <message>
            <source> Amplitude (%)</source>
            <translation> Amplitude (%)</translation>
        </message>
        <message>
            <source>La température de dénaturation irréversible peut varier</source>
            <translation>The irreversible denaturation temperature may vary</translation>
        </message>
        <message>
            <source> Amplitude (°C)</source>
            <translation> Amplitude (°C)</translation>
        </message>
    </context>
    <context>
        <name>orvane::Fprinc800</name>
        <message>
            <source>Le guide de l'utilisateur est introuvable.</source>
            <translation>The user guide cannot be found.</translation>
        </message>
        <message>
            <source>Voulez vous vraîment quitter?</source>
            <translation>Do you really want to quit?</translation>
        </message>
    </context>
    <context>
        <name>orvane::TableauSaisie</name>
        <message>
            <source>Points saisis</source>
            <translation>Points entered</translation>
        </message>
        <message>
            <source>Colonnes des points</source>
            <translation>Point columns</translation>
        </message>
        <message>
            <source>Numéros des points</source>
            <translation>Point numbers</translation>
        </message>
        <message>
            <source>Sélectionner tous les points</source>
            <translation>Select all points</translation>
        </message>
        <message>
            <source>&amp;Coller</source>
            <translation>Pa&amp;ste</translation>
        </message>
        <message>
            <source>&amp;Vider</source>
            <translation>E&amp;mpty</translation>
        </message>
    </context>
    <context>
        <name>rangeelegende</name>
        <message>
            <source>Couleur de l'expérience %1</source>
            <translation>Colour of experiment %1</translation>
        </message>
        <message>
            <source>affichée</source>
            <translation>shown</translation>
        </message>
        <message>
            <source>Expérience %1</source>
            <translation>Experiment %1</translation>
        </message>
        <message>
            <source>%1 : %2</source>
            <translation>%1: %2</translation>
        </message>
    </context>
    <context>
        <name>version</name>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>Version %1.%2.%3</translation>
        </message>
    </context>
</TS>
