// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/attente.h"
#include "support/dialoguesscriptes.h"
#include "support/modal.h"
#include "windows/fenetreanalyse.h"
#include "windows/fprinc800.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace orvane::test {

// Saves what a window shows under the build's test output folder, to be looked at.
inline void sauveimage(QWidget& fenetre, const QString& nom) {
    const QString dossier = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(dossier);
    fenetre.grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

// The real main window, started offscreen without its splash, with scripted dialogs.
class FenetreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::French));
        fenetre = std::make_unique<Fprinc800>(*p, dialogues, horloge);
        fenetre->chargement();
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        fenetre.reset();
        QLocale::setDefault(QLocale::c());
    }

    const ControlesPrincipaux& c() const { return fenetre->controles(); }
    const MenusPrincipaux& m() const { return fenetre->menus(); }
    const CadresPrincipaux& f() const { return fenetre->cadres(); }
    Mesures& mesures() { return p->mesures; }
    std::array<QColor, nbexperiences>& couleurs() {
        return fenetre->cadregraphique()->etat().couleurcourbe;
    }

    void vitesse(QAction* action) { action->trigger(); }
    // Chooses a mode from its menu item as a user who lets it erase the experiments shown:
    // "Oui" to the question it asks over experiments not saved, should it ask.
    void choisitmode(QAction* mode) {
        ASSERT_TRUE(dialogues.reponses.empty()) << "an answer is already queued";
        dialogues.reponses.push_back(ReponseMessage::oui);
        mode->trigger();
        dialogues.reponses.clear();
    }
    void demarre() { QTest::mouseClick(c().btnstart, Qt::LeftButton); }
    void tick() { fenetre->moteur().lancemesure(); }
    // Sends a key to the window as a user would, shortcuts included; the window is made the
    // active one first, as a closed dialog leaves no active window on the offscreen platform.
    void touche(QKeyCombination k) {
        QApplication::setActiveWindow(fenetre.get());
        QTest::keyClick(fenetre.get(), k.key(), k.keyboardModifiers());
    }

    // Opens the analysis window from its menu item, acts on it, and closes it.
    void ouvreanalyse(const std::function<void(FenetreAnalyse*)>& action) {
        bool vu = false;
        quand<FenetreAnalyse>([&](FenetreAnalyse* f) {
            vu = true;
            action(f);
            f->btnfermer->click();
        });
        m().mnuanalyse->trigger();
        EXPECT_TRUE(vu) << "the analysis window did not open";
    }

    // Saves what the window shows under the build's test output folder, to be looked at.
    void sauve(const QString& nom) { sauveimage(*fenetre, nom); }
    // Grows the window `s` times as on a larger screen, its menu bar included, so that its
    // content takes `s` times its start-up size. The height leaves a menu bar's room to spare:
    // the bar's text grows in proportion, not always its margins.
    void agrandit(double s) {
        const QSize taille = fenetre->size();
        fenetre->resize(int(std::lround(taille.width() * s)),
                        int(std::lround(taille.height() * s)) + fenetre->menuBar()->height());
        QCoreApplication::processEvents();
    }

    std::unique_ptr<Programme> p = std::make_unique<Programme>();
    DialoguesScriptes dialogues;
    HorlogeFixe horloge;
    std::unique_ptr<Fprinc800> fenetre;
};

} // namespace orvane::test
