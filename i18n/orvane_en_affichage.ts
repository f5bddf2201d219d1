<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
    <context>
        <name>affichage</name>
        <message>
            <source>aucun affichage : définissez DISPLAY (X11) ou WAYLAND_DISPLAY, ou lancez le programme sous xvfb-run</source>
            <translation>no display: set DISPLAY (X11) or WAYLAND_DISPLAY, or start the program under xvfb-run</translation>
        </message>
        <message>
            <source>impossible de joindre l'affichage %1 : aucun serveur X n'y écoute</source>
            <translation>cannot reach display %1: no X server is listening there</translation>
        </message>
    </context>
    <context>
        <name>dialoguesqt</name>
        <message>
            <source>Imprimer</source>
            <translation>Print</translation>
        </message>
    </context>
    <context>
        <name>orvane::CadreGraphique</name>
        <message>
            <source>Augmenter le maximum des ordonnées</source>
            <translation>Raise the y maximum</translation>
        </message>
        <message>
            <source>Diminuer le maximum des ordonnées</source>
            <translation>Lower the y maximum</translation>
        </message>
        <message>
            <source>Augmenter le minimum des ordonnées</source>
            <translation>Raise the y minimum</translation>
        </message>
        <message>
            <source>Diminuer le minimum des ordonnées</source>
            <translation>Lower the y minimum</translation>
        </message>
        <message>
            <source>Diminuer le minimum des abscisses</source>
            <translation>Lower the x minimum</translation>
        </message>
        <message>
            <source>Augmenter le minimum des abscisses</source>
            <translation>Raise the x minimum</translation>
        </message>
        <message>
            <source>Diminuer le maximum des abscisses</source>
            <translation>Lower the x maximum</translation>
        </message>
        <message>
            <source>Augmenter le maximum des abscisses</source>
            <translation>Raise the x maximum</translation>
        </message>
        <message>
            <source>temps</source>
            <translation>time</translation>
        </message>
        <message>
            <source>Représentation graphique</source>
            <translation>Graph</translation>
        </message>
        <message>
            <source>Graphique des expériences</source>
            <translation>Graph of the experiments</translation>
        </message>
        <message>
            <source>Axe des abscisses</source>
            <translation>x axis</translation>
        </message>
        <message>
            <source>Axe des ordonnées</source>
            <translation>y axis</translation>
        </message>
        <message>
            <source>aucune courbe affichée</source>
            <translation>no curve shown</translation>
        </message>
        <message>
            <source>1 courbe affichée</source>
            <translation>1 curve shown</translation>
        </message>
        <message>
            <source>%1 courbes affichées</source>
            <translation>%1 curves shown</translation>
        </message>
        <message>
            <source>%1 en fonction de %2 : %3</source>
            <translation>%1 against %2: %3</translation>
        </message>
        <message>
            <source>substrat (g/l)</source>
            <comment>y-axis title</comment>
            <translation>[S] (g/l)</translation>
        </message>
    </context>
    <context>
        <name>orvane::CommandesImpression</name>
        <message>
            <source>Impossible d'imprimer</source>
            <translation>Could not print</translation>
        </message>
        <message>
            <source>Impression...</source>
            <translation>Printing...</translation>
        </message>
        <message>
            <source>Impossible d'imprimer...</source>
            <translation>Could not print...</translation>
        </message>
    </context>
    <context>
        <name>orvane::Pointeur</name>
        <message>
            <source>Exp. %1</source>
            <translation>Expt %1</translation>
        </message>
        <message>
            <source>Pointeur</source>
            <translation>Pointer</translation>
        </message>
        <message>
            <source>Pente </source>
            <translation>Slope </translation>
        </message>
        <message>
            <source>Ord. origine</source>
            <translation>Intercept</translation>
        </message>
    </context>
    <context>
        <name>orvane::TableauDonnees</name>
        <message>
            <source>Expérience %1</source>
            <translation>Experiment %1</translation>
        </message>
        <message>
            <source>Exp. %1</source>
            <translation>Expt %1</translation>
        </message>
        <message>
            <source>&amp;Imprimer</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>&amp;Effacer</source>
            <translation>&amp;Clear</translation>
        </message>
    </context>
    <context>
        <name>textespointeur</name>
        <message>
            <source>Vit. init. (g/l/s)</source>
            <translation>Init. vel. (g/l/s)</translation>
        </message>
        <message>
            <source>Vitesse initiale (g/l/s)</source>
            <translation>Initial velocity (g/l/s)</translation>
        </message>
        <message>
            <source>Temps (s)</source>
            <translation>Time (s)</translation>
        </message>
        <message>
            <source>Substrat (g/l)</source>
            <translation>Substrate (g/l)</translation>
        </message>
        <message>
            <source>Enzyme (ua)</source>
            <translation>Enzyme (a.u.)</translation>
        </message>
        <message>
            <source>Temp. (°C)</source>
            <translation>Temp (°C)</translation>
        </message>
        <message>
            <source>Température (°C)</source>
            <translation>Temperature (°C)</translation>
        </message>
        <message>
            <source>Substrat (g/l)</source>
            <comment>y-axis title</comment>
            <translation>[S] (g/l)</translation>
        </message>
    </context>
    <context>
        <name>textestableau</name>
        <message>
            <source>Temp. (°C) </source>
            <translation>Temp (°C) </translation>
        </message>
        <message>
            <source>Enzyme (ua)</source>
            <translation>Enzyme (a.u.)</translation>
        </message>
        <message>
            <source>Substrat initial (g/l)</source>
            <translation>Initial [S] (g/l)</translation>
        </message>
        <message>
            <source>Autre molécule (ua)</source>
            <translation>Other mol. (a.u.)</translation>
        </message>
        <message>
            <source>vit. (g/l/s)</source>
            <translation>rate (g/l/s)</translation>
        </message>
        <message>
            <source>Temps </source>
            <translation>Time </translation>
        </message>
        <message>
            <source>Substrat (g/l)</source>
            <translation>[S] (g/l)</translation>
        </message>
        <message>
            <source>%1 : %2</source>
            <translation>%1: %2</translation>
        </message>
    </context>
</TS>
