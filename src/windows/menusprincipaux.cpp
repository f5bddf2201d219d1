// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/menusprincipaux.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace orvane {

namespace {

// The texts come from textesmenus, in the interface's language.
QAction* article(QMenu* menu, const QKeySequence& raccourci = {}) {
    // The item starts with no text. WindowShortcut makes its shortcut work whichever widget of the
    // window has the focus.
    QAction* action = menu->addAction(QString());
    action->setShortcut(raccourci);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

// Items that behave as one choice: each checks itself and unchecks the others.
QActionGroup* choixexclusif(QObject* parent, std::initializer_list<QAction*> actions,
                            QAction* coche) {
    // The group is parented to the menu bar and lives as long as the bar does. The item passed as
    // coche starts out checked.
    auto* groupe = new QActionGroup(parent);
    groupe->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* a : actions) {
        a->setCheckable(true);
        groupe->addAction(a);
    }
    coche->setChecked(true);
    return groupe;
}

} // namespace

// Items appear in the order they are added, and the texts are filled in at the end by textesmenus.
// The shortcuts are Ctrl+O, Ctrl+S, Ctrl+P and Ctrl+Q; Shift+Del and Del; F2 to F4 for the views;
// Ctrl+F2 to Ctrl+F5 for the speeds.
MenusPrincipaux construitmenus(QMenuBar* barre) {
    MenusPrincipaux m;
    m.mnufichier = barre->addMenu(QString());
    m.mnuouvrir = article(m.mnufichier, QKeySequence(Qt::CTRL | Qt::Key_O));
    m.mnuenregistrer = article(m.mnufichier, QKeySequence(Qt::CTRL | Qt::Key_S));
    m.mnufichier->addSeparator();
    m.mnuexporter = article(m.mnufichier);
    m.mnuexportergraphique = article(m.mnufichier);
    m.mnucompterendu = article(m.mnufichier);
    m.mnufichier->addSeparator();
    m.mnuimprimergraphique = article(m.mnufichier, QKeySequence(Qt::CTRL | Qt::Key_P));
    m.mnucopieecran = article(m.mnufichier);
    m.mnuconfigurer = article(m.mnufichier);
    m.mnufichier->addSeparator();
    m.mnuquitter = article(m.mnufichier, QKeySequence(Qt::CTRL | Qt::Key_Q));

    m.mnuedition = barre->addMenu(QString());
    m.mnueffacertout = article(m.mnuedition, QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    m.mnueffacerderniere = article(m.mnuedition, QKeySequence(Qt::Key_Delete));

    m.mnuaffichage = barre->addMenu(QString());
    m.mnugraphique = article(m.mnuaffichage, QKeySequence(Qt::Key_F2));
    m.mnuvaleurs = article(m.mnuaffichage, QKeySequence(Qt::Key_F3));
    m.mnuaffichage->addSeparator();
    m.mnutableau = article(m.mnuaffichage, QKeySequence(Qt::Key_F4));
    m.mnuaffichage->addSeparator();
    m.mnulegendes = article(m.mnuaffichage);
    // The graph view is checked at start-up.
    choixexclusif(barre, {m.mnugraphique, m.mnuvaleurs, m.mnutableau}, m.mnugraphique);

    m.mnurepresentation = barre->addMenu(QString());
    m.mnusubstrattemps = article(m.mnurepresentation);
    m.mnuvitemperature = article(m.mnurepresentation);
    m.mnuviph = article(m.mnurepresentation);
    m.mnuvienzyme = article(m.mnurepresentation);
    m.mnuvisubstrat = article(m.mnurepresentation);
    choixexclusif(
        barre, {m.mnusubstrattemps, m.mnuvitemperature, m.mnuviph, m.mnuvienzyme, m.mnuvisubstrat},
        m.mnusubstrattemps);
    m.mnurepresentation->addSeparator();
    m.mnuanalyse = article(m.mnurepresentation);

    m.mnuparametrages = barre->addMenu(QString());
    m.mnutemps = m.mnuparametrages->addMenu(QString());
    m.mnutempsreel = article(m.mnutemps, QKeySequence(Qt::CTRL | Qt::Key_F2));
    m.mnurapide1 = article(m.mnutemps, QKeySequence(Qt::CTRL | Qt::Key_F3));
    m.mnurapide2 = article(m.mnutemps, QKeySequence(Qt::CTRL | Qt::Key_F4));
    m.mnuinstantane = article(m.mnutemps, QKeySequence(Qt::CTRL | Qt::Key_F5));
    // The instantané speed is checked at start-up.
    choixexclusif(barre, {m.mnutempsreel, m.mnurapide1, m.mnurapide2, m.mnuinstantane},
                  m.mnuinstantane);
    m.mnumodele = article(m.mnuparametrages);
    m.mnucouleur = article(m.mnuparametrages);
    m.mnulangue = m.mnuparametrages->addMenu(QString());
    m.mnufrancais = article(m.mnulangue);
    m.mnuanglais = article(m.mnulangue);
    // French is checked here; retraduit then checks the item of the language actually in use.
    choixexclusif(barre, {m.mnufrancais, m.mnuanglais}, m.mnufrancais);

    // Schémas, À propos and Aide are items placed directly on the menu bar, not menus.
    m.mnuschemas = barre->addAction(QString());
    m.mnuapropos = barre->addAction(QString());
    // Every letter of "Aide" is another command's access key in some view: the guide is
    // reached by F1, the mouse or the menu bar's arrow keys.
    m.mnuaide = barre->addAction(QString());
    m.mnuaide->setShortcut(QKeySequence(Qt::Key_F1));
    m.mnuaide->setShortcutContext(Qt::WindowShortcut);
    textesmenus(m);
    return m;
}

// QT_TRANSLATE_NOOP only marks the French source texts for extraction. They are translated at run
// time in the "menusprincipaux" context, which must match the context used at the marks. A text
// with no translation shows in French, and & marks the access key.
void textesmenus(const MenusPrincipaux& m) {
    const std::pair<QAction*, const char*> textes[] = {
        {m.mnufichier->menuAction(), QT_TRANSLATE_NOOP("menusprincipaux", "&Fichier")},
        {m.mnuouvrir, QT_TRANSLATE_NOOP("menusprincipaux", "Ouvrir")},
        {m.mnuenregistrer, QT_TRANSLATE_NOOP("menusprincipaux", "Enregistrer")},
        {m.mnuexporter, QT_TRANSLATE_NOOP("menusprincipaux", "Exporter CSV")},
        {m.mnuexportergraphique, QT_TRANSLATE_NOOP("menusprincipaux", "Exporter le graphique...")},
        {m.mnucompterendu, QT_TRANSLATE_NOOP("menusprincipaux", "Compte rendu...")},
        {m.mnuimprimergraphique, QT_TRANSLATE_NOOP("menusprincipaux", "Imprimer le graphique")},
        {m.mnucopieecran, QT_TRANSLATE_NOOP("menusprincipaux", "Copie d'écran")},
        {m.mnuconfigurer, QT_TRANSLATE_NOOP("menusprincipaux", "Configurer l'imprimante")},
        {m.mnuquitter, QT_TRANSLATE_NOOP("menusprincipaux", "Quitter")},
        {m.mnuedition->menuAction(), QT_TRANSLATE_NOOP("menusprincipaux", "&Edition")},
        {m.mnueffacertout, QT_TRANSLATE_NOOP("menusprincipaux", "Effacer tout")},
        {m.mnueffacerderniere, QT_TRANSLATE_NOOP("menusprincipaux", "Effacer la dernière courbe")},
        {m.mnuaffichage->menuAction(), QT_TRANSLATE_NOOP("menusprincipaux", "&Affichage")},
        {m.mnugraphique, QT_TRANSLATE_NOOP("menusprincipaux", "Graphique")},
        {m.mnuvaleurs, QT_TRANSLATE_NOOP("menusprincipaux", "Valeurs numériques")},
        {m.mnutableau, QT_TRANSLATE_NOOP("menusprincipaux", "Expériences réalisées")},
        {m.mnulegendes, QT_TRANSLATE_NOOP("menusprincipaux", "Légendes des courbes")},
        {m.mnurepresentation->menuAction(), QT_TRANSLATE_NOOP("menusprincipaux", "&Graphique")},
        {m.mnusubstrattemps, QT_TRANSLATE_NOOP("menusprincipaux", "Substrat = f(t)")},
        {m.mnuvitemperature,
         QT_TRANSLATE_NOOP("menusprincipaux", "Vitesse initiale=f(température)")},
        {m.mnuviph, QT_TRANSLATE_NOOP("menusprincipaux", "Vitesse initiale=f(pH)")},
        {m.mnuvienzyme, QT_TRANSLATE_NOOP("menusprincipaux", "Vitesse initiale=f(Enzyme)")},
        {m.mnuvisubstrat, QT_TRANSLATE_NOOP("menusprincipaux", "Vitesse initiale=f(Substrat)")},
        {m.mnuanalyse, QT_TRANSLATE_NOOP("menusprincipaux", "Analyse des vitesses initiales...")},
        {m.mnuparametrages->menuAction(), QT_TRANSLATE_NOOP("menusprincipaux", "Para&métrages")},
        {m.mnutemps->menuAction(), QT_TRANSLATE_NOOP("menusprincipaux", "Temps")},
        {m.mnutempsreel, QT_TRANSLATE_NOOP("menusprincipaux", "Temps réel")},
        {m.mnurapide1, QT_TRANSLATE_NOOP("menusprincipaux", "Rapide")},
        {m.mnurapide2, QT_TRANSLATE_NOOP("menusprincipaux", "Très rapide")},
        {m.mnuinstantane, QT_TRANSLATE_NOOP("menusprincipaux", "Instantané")},
        {m.mnumodele, QT_TRANSLATE_NOOP("menusprincipaux", "Modèle")},
        {m.mnucouleur, QT_TRANSLATE_NOOP("menusprincipaux", "Couleur")},
        {m.mnuschemas, QT_TRANSLATE_NOOP("menusprincipaux", "&Schémas")},
        {m.mnuapropos, QT_TRANSLATE_NOOP("menusprincipaux", "A-&propos")},
        {m.mnuaide, QT_TRANSLATE_NOOP("menusprincipaux", "Aide")},
    };
    for (const auto& [action, texte] : textes)
        action->setText(QCoreApplication::translate("menusprincipaux", texte));
    // Each language is named in its own words, whichever is in use: they are not translated.
    m.mnulangue->setTitle(QStringLiteral("Langue / Language"));
    m.mnufrancais->setText(QStringLiteral("Français"));
    m.mnuanglais->setText(QStringLiteral("English"));
}

// These are the items the run locks: the five top-level menus, Schémas and À propos. Aide and the
// language items under Paramétrages stay reachable.
QList<QAction*> MenusPrincipaux::menusrun() const {
    return {mnufichier->menuAction(),
            mnuedition->menuAction(),
            mnuaffichage->menuAction(),
            mnurepresentation->menuAction(),
            mnuparametrages->menuAction(),
            mnuapropos,
            mnuschemas};
}

// The call recurses into submenus. For example, activemenu(Paramétrages, false) disables Temps and
// its four speeds, Modèle, Couleur, Langue and both languages.
void activemenu(QAction* titre, bool actif) {
    titre->setEnabled(actif);
    if (QMenu* menu = titre->menu())
        for (QAction* a : menu->actions())
            activemenu(a, actif);
}

} // namespace orvane
