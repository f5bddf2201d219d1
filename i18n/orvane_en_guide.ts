<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
    <context>
        <name>commandesenigme</name>
        <message>
            <source>Feuille du professeur</source>
            <translation>Teacher's sheet</translation>
        </message>
        <message>
            <source>Document PDF|*.pdf</source>
            <translation>PDF document|*.pdf</translation>
        </message>
        <message>
            <source>Enregistrer comme énigme</source>
            <translation>Save as mystery enzyme</translation>
        </message>
        <message>
            <source>Énigme Orvane|*.orvx</source>
            <translation>Orvane mystery enzyme|*.orvx</translation>
        </message>
    </context>
    <context>
        <name>feuilleprofesseur</name>
        <message>
            <source>Inhibiteur A</source>
            <translation>Inhibitor A</translation>
        </message>
        <message>
            <source>Inhibiteur B</source>
            <translation>Inhibitor B</translation>
        </message>
        <message>
            <source>Feuille du professeur</source>
            <translation>Teacher's sheet</translation>
        </message>
        <message>
            <source>Feuille du professeur : %1</source>
            <translation>Teacher's sheet: %1</translation>
        </message>
        <message>
            <source>Vm à %1 °C, au pH optimal, quantité d'enzyme %2 ; Vm arrondi au millième</source>
            <translation>Vm at %1 °C and the optimum pH, with enzyme quantity %2; Vm rounded to the nearest 0.001</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Variant</translation>
        </message>
        <message>
            <source>pH optimal</source>
            <translation>Optimum pH</translation>
        </message>
        <message>
            <source>Dénaturation (°C)</source>
            <translation>Denaturation (°C)</translation>
        </message>
        <message>
            <source>Inhibiteur compétitif</source>
            <translation>Competitive inhibitor</translation>
        </message>
    </context>
    <context>
        <name>orvane::DlgEnigme</name>
        <message>
            <source>de</source>
            <translation>from</translation>
        </message>
        <message>
            <source>à</source>
            <translation>to</translation>
        </message>
        <message>
            <source>minimum</source>
            <translation>lower bound</translation>
        </message>
        <message>
            <source>maximum</source>
            <translation>upper bound</translation>
        </message>
        <message>
            <source>Énigme</source>
            <translation>Mystery enzyme</translation>
        </message>
        <message>
            <source>&amp;Nom affiché</source>
            <translation>&amp;Name shown</translation>
        </message>
        <message>
            <source>&amp;Température de dénaturation (°C)</source>
            <translation>&amp;Denaturation temperature (°C)</translation>
        </message>
        <message>
            <source>No&amp;mbre de variantes</source>
            <translation>N&amp;umber of variants</translation>
        </message>
        <message>
            <source>&amp;Graine</source>
            <translation>&amp;Seed</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Annuler</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>orvane::FenetreAide</name>
        <message>
            <source>Aide d'Orvane</source>
            <translation>Orvane Help</translation>
        </message>
        <message>
            <source>Guide de l'utilisateur</source>
            <translation>User guide</translation>
        </message>
        <message>
            <source>&amp;Fermer</source>
            <translation>&amp;Close</translation>
        </message>
    </context>
    <context>
        <name>orvane::FrmAbout</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;Infos système...</source>
            <translation>&amp;System info...</translation>
        </message>
        <message>
            <source>À propos de %1</source>
            <translation>About %1</translation>
        </message>
        <message>
            <source>Catalyse enzymatique</source>
            <translation>Enzyme catalysis</translation>
        </message>
        <message>
            <source>Les informations système ne sont pas disponibles actuellement</source>
            <translation>System information is not available at the moment</translation>
        </message>
    </context>
    <context>
        <name>orvane::SchemaInteractif</name>
        <message>
            <source>le site actif est occupé par l'inhibiteur compétitif. Fixation impossible du substrat</source>
            <translation>The competitive inhibitor holds the active site: the substrate cannot bind</translation>
        </message>
        <message>
            <source>le site actif est occupé par le substrat. Fixation impossible de l'inhibiteur compétitif</source>
            <translation>The substrate holds the active site: the competitive inhibitor cannot bind</translation>
        </message>
        <message>
            <source>L'inhibiteur non compétitif gène la fixation du substrat mais ne l'empêche pas</source>
            <translation>The non-competitive inhibitor hinders substrate binding but does not prevent it</translation>
        </message>
        <message>
            <source>Enzyme</source>
            <translation>Enzyme</translation>
        </message>
        <message>
            <source>Placer le substrat</source>
            <translation>Bind substrate</translation>
        </message>
        <message>
            <source>Placer l'INC</source>
            <translation>Bind NCI</translation>
        </message>
        <message>
            <source>Placer l'IC</source>
            <translation>Bind CI</translation>
        </message>
    </context>
    <context>
        <name>orvane::Schemas</name>
        <message>
            <source>Amylase</source>
            <translation>Amylase</translation>
        </message>
        <message>
            <source>Pepsine</source>
            <translation>Pepsin</translation>
        </message>
        <message>
            <source>Trypsine</source>
            <translation>Trypsin</translation>
        </message>
        <message>
            <source>&amp;Thréonine déaminase</source>
            <translation>&amp;Threonine deaminase</translation>
        </message>
        <message>
            <source>Maltase</source>
            <translation>Maltase</translation>
        </message>
        <message>
            <source>Hexokinase</source>
            <translation>Hexokinase</translation>
        </message>
        <message>
            <source>Schémas et images</source>
            <translation>Diagrams and pictures</translation>
        </message>
        <message>
            <source>Schéma</source>
            <translation>Diagram</translation>
        </message>
        <message>
            <source>pepsine</source>
            <translation>pepsin</translation>
        </message>
        <message>
            <source>substrat </source>
            <translation>substrate</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
    </context>
</TS>
