<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The plural forms of the program's French counts ("%n"): French, the source language, takes
     the singular for 0 and 1. Only the texts written with "%n" are here. -->
<TS version="2.1" language="fr" sourcelanguage="fr">
    <context>
        <name>textesinhibition</name>
        <message numerus="yes">
            <source>%n points retenus</source>
            <translation>
                <numerusform>%n point retenu</numerusform>
                <numerusform>%n points retenus</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n quantités d'inhibiteur</source>
            <translation>
                <numerusform>%n quantité d&apos;inhibiteur</numerusform>
                <numerusform>%n quantités d&apos;inhibiteur</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n points écartés</source>
            <translation>
                <numerusform>%n point écarté</numerusform>
                <numerusform>%n points écartés</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n lignes ne sont pas</source>
            <translation>
                <numerusform>%n ligne n&apos;est pas</numerusform>
                <numerusform>%n lignes ne sont pas</numerusform>
            </translation>
        </message>
    </context>
</TS>
