<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
    <context>
        <name>lignecommande</name>
        <message>
            <source>langue inconnue « %1 » : fr ou en</source>
            <translation>unknown language “%1”: fr or en</translation>
        </message>
        <message>
            <source>option inconnue « %1 »</source>
            <translation>unknown option “%1”</translation>
        </message>
        <message>
            <source>un seul fichier d'expériences peut être ouvert</source>
            <translation>only one experiment file can be opened</translation>
        </message>
        <message>
            <source>Utilisation : orvane [FICHIER.orv]
Simulateur de cinétique enzymatique pour l'enseignement.

  FICHIER.orv     ouvre ce fichier d'expériences une fois le programme démarré
  -h, --help      affiche cette aide et s'arrête
  -v, --version   affiche la version et s'arrête
  --lang fr|en    choisit la langue de l'interface pour ce lancement
</source>
            <translation>Usage: orvane [FILE.orv]
Enzyme kinetics simulator for teaching.

  FILE.orv        opens this experiment file once the program has started
  -h, --help      shows this help and exits
  -v, --version   shows the version and exits
  --lang fr|en    chooses the interface language for this run
</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Essayez « orvane --help ».</source>
            <translation>Try “orvane --help”.</translation>
        </message>
    </context>
</TS>
