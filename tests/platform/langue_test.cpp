// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/langue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QWidget>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// Clears the remembered language and reapplies the environment's language, so no test leaves its
// choice for the others.
class LangueTest : public ::testing::Test {
  protected:
    void TearDown() override {
        QSettings().remove(QStringLiteral("langue"));
        appliquelangue(languedelenvironnement());
    }
};

// A widget that counts the toolkit's "language changed" events.
class Temoin : public QWidget {
  public:
    int changements = 0;

  protected:
    // Counts only LanguageChange, then forwards every event to QWidget so normal handling
    // continues.
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::LanguageChange)
            ++changements;
        QWidget::changeEvent(e);
    }
};

// Events are processed after each switch so queued language-change notices reach the widget before
// it is counted.
TEST_F(LangueTest, EachLanguageLoadsItsCataloguesAndTellsTheWidgets) {
    const char* source = "option inconnue « %1 »";
    Temoin temoin;
    appliquelangue(Langue::anglais);
    QCoreApplication::processEvents();
    EXPECT_EQ(languecourante(), Langue::anglais);
    EXPECT_EQ(QCoreApplication::translate("lignecommande", source),
              QStringLiteral("unknown option “%1”"));
    EXPECT_FALSE(cataloguescharges().contains(QStringLiteral("qtbase_fr")));
    // The toolkit's own dialogs read English, their source language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_GT(temoin.changements, 0);

    const int avant = temoin.changements;
    appliquelangue(Langue::francais);
    QCoreApplication::processEvents();
    EXPECT_EQ(languecourante(), Langue::francais);
    // French is the source language, so the lookup returns the source text unchanged.
    EXPECT_EQ(QCoreApplication::translate("lignecommande", source), QString::fromUtf8(source));
    // Expects exactly these three catalogues, in this order.
    EXPECT_EQ(cataloguescharges(),
              QStringList({QStringLiteral("qtbase_fr"), QStringLiteral("qt_complement_fr"),
                           QStringLiteral("orvane_fr")}));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_GT(temoin.changements, avant);
}

// Month names follow the interface; the user's own locale is kept when it speaks its language.
TEST_F(LangueTest, WordsOfDatesAreInTheInterfacesLanguage) {
    const struct {
        QLocale utilisateur;
        Langue interface;
        QLocale attendue;
    } cas[] = {
        {QLocale::c(), Langue::francais, QLocale(QLocale::French)},
        {QLocale(QLocale::English, QLocale::UnitedStates), Langue::francais,
         QLocale(QLocale::French)},
        {QLocale(QLocale::French, QLocale::Canada), Langue::francais,
         QLocale(QLocale::French, QLocale::Canada)},
        {QLocale(QLocale::French, QLocale::France), Langue::anglais, QLocale(QLocale::English)},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), Langue::anglais,
         QLocale(QLocale::English, QLocale::UnitedKingdom)},
    };
    for (const auto& [utilisateur, interface, attendue] : cas) {
        // The user's locale is set as the default, then the interface language is applied. C and
        // US English give plain French under a French interface. French Canada and British English
        // are kept because they speak the interface's language.
        QLocale::setDefault(utilisateur);
        appliquelangue(interface);
        EXPECT_EQ(localedesmots(), attendue) << utilisateur.name().toStdString();
    }
    // Restores the C locale so later tests see a neutral default.
    QLocale::setDefault(QLocale::c());
}

// Reads French when nothing is remembered. An explicit start language overrides the remembered
// English. With no argument, the remembered choice applies only when ORVANE_LANGUE is unset, hence
// the guard. An unrecognised stored code reads as French.
TEST_F(LangueTest, TheCommandLineWinsOverTheRememberedChoice) {
    EXPECT_EQ(languememorisee(), Langue::francais) << "French when nothing was chosen";
    memoriselangue(Langue::anglais);
    EXPECT_EQ(languememorisee(), Langue::anglais);
    EXPECT_EQ(languededemarrage(Langue::francais), Langue::francais);
    if (qEnvironmentVariableIsEmpty("ORVANE_LANGUE"))
        EXPECT_EQ(languededemarrage(std::nullopt), Langue::anglais);
    QSettings().setValue(QStringLiteral("langue"), QStringLiteral("xx"));
    EXPECT_EQ(languememorisee(), Langue::francais) << "an unknown code reads as French";
}

} // namespace
} // namespace orvane
