// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/menusprincipaux.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace orvane {

namespace {

QAction* article(QMenu* menu, const char* texte, const QKeySequence& raccourci = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(texte));
    action->setShortcut(raccourci);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

// Items that behave as one choice: each checks itself and unchecks the others.
QActionGroup* choixexclusif(QObject* parent, std::initializer_list<QAction*> actions,
                            QAction* coche) {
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

MenusPrincipaux construitmenus(QMenuBar* barre) {
    MenusPrincipaux m;
    m.mnufichier = barre->addMenu(QStringLiteral("&Fichier"));
    m.mnuouvrir = article(m.mnufichier, "Ouvrir", QKeySequence(Qt::CTRL | Qt::Key_O));
    m.mnuenregistrer = article(m.mnufichier, "Enregistrer", QKeySequence(Qt::CTRL | Qt::Key_S));
    m.mnufichier->addSeparator();
    m.mnuexporter = article(m.mnufichier, "Exporter CSV");
    m.mnuexportergraphique = article(m.mnufichier, "Exporter le graphique...");
    m.mnucompterendu = article(m.mnufichier, "Compte rendu...");
    m.mnufichier->addSeparator();
    m.mnuimprimergraphique =
        article(m.mnufichier, "Imprimer le graphique", QKeySequence(Qt::CTRL | Qt::Key_P));
    m.mnucopieecran = article(m.mnufichier, "Copie d'écran");
    m.mnuconfigurer = article(m.mnufichier, "Configurer l'imprimante");
    m.mnufichier->addSeparator();
    m.mnuquitter = article(m.mnufichier, "Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q));

    m.mnuedition = barre->addMenu(QStringLiteral("&Edition"));
    m.mnueffacertout =
        article(m.mnuedition, "Effacer tout", QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    m.mnueffacerderniere =
        article(m.mnuedition, "Effacer la dernière courbe", QKeySequence(Qt::Key_Delete));

    m.mnuaffichage = barre->addMenu(QStringLiteral("&Affichage"));
    m.mnugraphique = article(m.mnuaffichage, "Graphique", QKeySequence(Qt::Key_F2));
    m.mnuvaleurs = article(m.mnuaffichage, "Valeurs numériques", QKeySequence(Qt::Key_F3));
    m.mnuaffichage->addSeparator();
    m.mnutableau = article(m.mnuaffichage, "Expériences réalisées", QKeySequence(Qt::Key_F4));
    m.mnuaffichage->addSeparator();
    m.mnulegendes = article(m.mnuaffichage, "Légendes des courbes");
    choixexclusif(barre, {m.mnugraphique, m.mnuvaleurs, m.mnutableau}, m.mnugraphique);

    m.mnurepresentation = barre->addMenu(QStringLiteral("&Graphique"));
    m.mnusubstrattemps = article(m.mnurepresentation, "Substrat = f(t)");
    m.mnuvitemperature = article(m.mnurepresentation, "Vitesse initiale=f(température)");
    m.mnuviph = article(m.mnurepresentation, "Vitesse initiale=f(pH)");
    m.mnuvienzyme = article(m.mnurepresentation, "Vitesse initiale=f(Enzyme)");
    m.mnuvisubstrat = article(m.mnurepresentation, "Vitesse initiale=f(Substrat)");
    choixexclusif(
        barre, {m.mnusubstrattemps, m.mnuvitemperature, m.mnuviph, m.mnuvienzyme, m.mnuvisubstrat},
        m.mnusubstrattemps);
    m.mnurepresentation->addSeparator();
    m.mnuanalyse = article(m.mnurepresentation, "Analyse des vitesses initiales...");

    m.mnuparametrages = barre->addMenu(QStringLiteral("Para&métrages"));
    m.mnutemps = m.mnuparametrages->addMenu(QStringLiteral("Temps"));
    m.mnutempsreel = article(m.mnutemps, "Temps réel", QKeySequence(Qt::CTRL | Qt::Key_F2));
    m.mnurapide1 = article(m.mnutemps, "Rapide", QKeySequence(Qt::CTRL | Qt::Key_F3));
    m.mnurapide2 = article(m.mnutemps, "Très rapide", QKeySequence(Qt::CTRL | Qt::Key_F4));
    m.mnuinstantane = article(m.mnutemps, "Instantané", QKeySequence(Qt::CTRL | Qt::Key_F5));
    choixexclusif(barre, {m.mnutempsreel, m.mnurapide1, m.mnurapide2, m.mnuinstantane},
                  m.mnuinstantane);
    m.mnumodele = article(m.mnuparametrages, "Modèle");
    m.mnucouleur = article(m.mnuparametrages, "Couleur");

    m.mnuschemas = barre->addAction(QStringLiteral("&Schémas"));
    m.mnuapropos = barre->addAction(QStringLiteral("A-&propos"));
    // Every letter of "Aide" is another command's access key in some view: the guide is
    // reached by F1, the mouse or the menu bar's arrow keys.
    m.mnuaide = barre->addAction(QStringLiteral("Aide"));
    m.mnuaide->setShortcut(QKeySequence(Qt::Key_F1));
    m.mnuaide->setShortcutContext(Qt::WindowShortcut);
    return m;
}

QList<QAction*> MenusPrincipaux::menusrun() const {
    return {mnufichier->menuAction(),
            mnuedition->menuAction(),
            mnuaffichage->menuAction(),
            mnurepresentation->menuAction(),
            mnuparametrages->menuAction(),
            mnuapropos,
            mnuschemas};
}

void activemenu(QAction* titre, bool actif) {
    titre->setEnabled(actif);
    if (QMenu* menu = titre->menu())
        for (QAction* a : menu->actions())
            activemenu(a, actif);
}

} // namespace orvane
