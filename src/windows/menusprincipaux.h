// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace orvane {

// The main window's menus and their items, with texts, access keys and shortcut keys.
struct MenusPrincipaux {
    QMenu* mnufichier = nullptr;             // "&Fichier"
    QAction* mnuouvrir = nullptr;            // "Ouvrir" (Ctrl+O)
    QAction* mnuenregistrer = nullptr;       // "Enregistrer" (Ctrl+S)
    QAction* mnuexporter = nullptr;          // "Exporter CSV"
    QAction* mnuexportergraphique = nullptr; // "Exporter le graphique..."
    QAction* mnucompterendu = nullptr;       // "Compte rendu...": the report, PDF or text
    QAction* mnuimprimergraphique = nullptr; // "Imprimer le graphique" (Ctrl+P)
    QAction* mnucopieecran = nullptr;        // "Copie d'écran": window snapshots
    QAction* mnuconfigurer = nullptr;        // "Configurer l'imprimante"
    QAction* mnuquitter = nullptr;           // "Quitter" (Ctrl+Q)

    QMenu* mnuedition = nullptr;           // "&Edition"
    QAction* mnueffacertout = nullptr;     // "Effacer tout" (Shift+Del)
    QAction* mnueffacerderniere = nullptr; // "Effacer la dernière courbe" (Del)

    QMenu* mnuaffichage = nullptr;   // "&Affichage": the view
    QAction* mnugraphique = nullptr; // "Graphique" (F2)
    QAction* mnuvaleurs = nullptr;   // "Valeurs numériques" (F3)
    QAction* mnutableau = nullptr;   // "Expériences réalisées" (F4): the data table
    QAction* mnulegendes = nullptr;  // "Légendes des courbes"

    QMenu* mnurepresentation = nullptr;  // "&Graphique": the representation modes
    QAction* mnusubstrattemps = nullptr; // "Substrat = f(t)"
    QAction* mnuvitemperature = nullptr; // "Vitesse initiale=f(température)"
    QAction* mnuviph = nullptr;          // "Vitesse initiale=f(pH)"
    QAction* mnuvienzyme = nullptr;      // "Vitesse initiale=f(Enzyme)"
    QAction* mnuvisubstrat = nullptr;    // "Vitesse initiale=f(Substrat)"
    // Not one of the modes: it opens the analysis window.
    QAction* mnuanalyse = nullptr;

    QMenu* mnuparametrages = nullptr; // "Para&métrages"
    QMenu* mnutemps = nullptr;        // "Temps": the speeds
    QAction* mnutempsreel = nullptr;  // "Temps réel" (Ctrl+F2)
    QAction* mnurapide1 = nullptr;    // "Rapide" (Ctrl+F3)
    QAction* mnurapide2 = nullptr;    // "Très rapide" (Ctrl+F4)
    QAction* mnuinstantane = nullptr; // "Instantané" (Ctrl+F5)
    QAction* mnumodele = nullptr;     // "Modèle": the settings dialog
    QAction* mnucouleur = nullptr;    // "Couleur": the plot's background
    QMenu* mnulangue = nullptr;       // "Langue / Language": the interface's language
    QAction* mnufrancais = nullptr;   // "Français"
    QAction* mnuanglais = nullptr;    // "English"

    // Menu titles without items that open a window when clicked.
    QAction* mnuschemas = nullptr; // "&Schémas"
    QAction* mnuapropos = nullptr; // "A-&propos"
    QAction* mnuaide = nullptr;    // the user guide (F1)

    // The seven top-level menus the run state enables and disables, as their title actions.
    QList<QAction*> menusrun() const;
};

MenusPrincipaux construitmenus(QMenuBar* barre);
// Sets every menu's and item's text in the interface's language, at construction and again
// when the language changes.
void textesmenus(const MenusPrincipaux& m);

// Enables or disables a top-level menu together with every item under it, so that the items'
// shortcut keys are blocked too.
void activemenu(QAction* titre, bool actif);

} // namespace orvane
