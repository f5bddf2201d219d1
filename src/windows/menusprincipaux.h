#pragma once

#include <QList>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace orvane {

// The main window's menus and their items, with texts, access keys and shortcut keys.
struct MenusPrincipaux {
    QMenu* mnufichier = nullptr;
    QAction* mnuouvrir = nullptr;
    QAction* mnuenregistrer = nullptr;
    QAction* mnuexporter = nullptr;
    QAction* mnuexportergraphique = nullptr;
    QAction* mnuimprimergraphique = nullptr;
    QAction* mnucopieecran = nullptr;
    QAction* mnuconfigurer = nullptr;
    QAction* mnuquitter = nullptr;

    QMenu* mnuedition = nullptr;
    QAction* mnueffacertout = nullptr;
    QAction* mnueffacerderniere = nullptr;

    QMenu* mnuaffichage = nullptr;
    QAction* mnugraphique = nullptr;
    QAction* mnuvaleurs = nullptr;
    QAction* mnutableau = nullptr;
    QAction* mnulegendes = nullptr;

    QMenu* mnurepresentation = nullptr;
    QAction* mnusubstrattemps = nullptr;
    QAction* mnuvitemperature = nullptr;
    QAction* mnuviph = nullptr;
    QAction* mnuvienzyme = nullptr;
    QAction* mnuvisubstrat = nullptr;
    // Not one of the modes: it opens the analysis window.
    QAction* mnuanalyse = nullptr;

    QMenu* mnuparametrages = nullptr;
    QMenu* mnutemps = nullptr;
    QAction* mnutempsreel = nullptr;
    QAction* mnurapide1 = nullptr;
    QAction* mnurapide2 = nullptr;
    QAction* mnuinstantane = nullptr;
    QAction* mnumodele = nullptr;
    QAction* mnucouleur = nullptr;

    // Menu titles without items that open a window when clicked.
    QAction* mnuschemas = nullptr;
    QAction* mnuapropos = nullptr;
    QAction* mnuaide = nullptr; // the user guide (F1)

    // The seven top-level menus the run state enables and disables, as their title actions.
    QList<QAction*> menusrun() const;
};

MenusPrincipaux construitmenus(QMenuBar* barre);

// Enables or disables a top-level menu together with every item under it, so that the items'
// shortcut keys are blocked too.
void activemenu(QAction* titre, bool actif);

} // namespace orvane
