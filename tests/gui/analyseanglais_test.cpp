// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window, its results and the report in English, and back in French.
#include "analysis/analyse.h"
#include "analysis/textesbalayages.h"
#include "analysis/textesinhibition.h"
#include "analysis/textesresultats.h"
#include "platform/langue.h"
#include "printing/ecriturerapport.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/textesaffiches.h"
#include "support/zip.h"
#include "windows/commandesrapport.h"
#include "windows/fenetreanalyse.h"
#include "windows/pageinhibition.h"
#include "windows/pagesubstrat.h"
#include "windows/pagetemperature.h"

#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

namespace orvane {
namespace {

class AnalyseAnglaisTest : public test::FenetreTest {
  protected:
    // The base set-up runs first, then the substrate view is chosen through its menu action, so
    // every test here starts from that view.
    void SetUp() override {
        FenetreTest::SetUp();
        m().mnuvisubstrat->trigger();
    }
    // Putting back the environment's language before the base tear-down means a test that ends in
    // English or French leaves the next test in the default language.
    void TearDown() override {
        langue(languedelenvironnement());
        FenetreTest::TearDown();
    }
    // Pending events are processed after the language is applied, so any retranslation the change
    // sets off has run before a test reads a text.
    static void langue(Langue l) {
        appliquelangue(l);
        QCoreApplication::processEvents();
    }
    // Opens the analysis window, acts on it, and closes it.
    void ouvre(std::function<void(FenetreAnalyse*)> action) { ouvreanalyse(action); }
    // The CSV export of the page in front.
    QByteArray csv(FenetreAnalyse* f) {
        // The path is fixed inside the temporary folder, so each call of csv overwrites the same
        // file.
        const QString chemin = dossier.filePath(QStringLiteral("points.csv"));
        // Removing the file first keeps the previous export's bytes from passing for this one when
        // the click writes nothing.
        QFile::remove(chemin);
        // The path is queued in the scripted dialogues before the click, so the file dialog the
        // export asks for is answered with it.
        dialogues.fichiers.push_back(chemin);
        f->btnexportcsv->click();
        QFile fichier(chemin);
        // A file that was not written reads as an empty array; the export test stops on an empty
        // French export, since two empty exports would compare equal.
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    // The folder lives as long as the fixture, so every export of a test lands in it.
    QTemporaryDir dossier;
};

TEST_F(AnalyseAnglaisTest, TheWindowSwitchedToEnglishAndBackGivesItsTextsBack) {
    demarre();
    ouvre([&](FenetreAnalyse* f) {
        // Km is read before any switch, so it can be compared with the value the window computes
        // again in English.
        const QString km = f->substrat->michaelis.lignes[0].valeur->text();
        ASSERT_FALSE(km.isEmpty());
        // The French texts are kept for two checks: that English changes at least one of them, and
        // that French brings every one of them back.
        const QStringList francais = test::textesaffiches(*f);
        langue(Langue::anglais);
        const QStringList anglais = test::textesaffiches(*f);
        EXPECT_NE(anglais, francais);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Initial velocity analysis"));
        EXPECT_EQ(f->btnfermer->text(), QStringLiteral("Cl&ose"));
        EXPECT_EQ(f->onglets->tabText(f->onglets->indexOf(f->substrat)),
                  QStringLiteral("Substrate"));
        EXPECT_EQ(f->onglets->tabText(f->onglets->indexOf(f->temperature)),
                  QStringLiteral("Temperature"));
        // The results are computed again: the same numbers, in English sentences.
        EXPECT_EQ(f->substrat->michaelis.lignes[0].valeur->text(), km);
        // The streamed text prints the actual label when the check fails.
        EXPECT_TRUE(f->substrat->lblretenus->text().endsWith(QStringLiteral("points kept.")))
            << f->substrat->lblretenus->text().toStdString();
        EXPECT_TRUE(f->temperature->lblpoints->text().startsWith(QStringLiteral("No points")))
            << f->temperature->lblpoints->text().toStdString();
        EXPECT_EQ(f->temperature->btnplagedefaut->text(), QStringLiteral("&Default range"));
        langue(Langue::francais);
        // An exact list match means no text stays English after the switch back.
        EXPECT_EQ(test::textesaffiches(*f), francais);
    });
}

// Each sentence with its numbers, in English, the numbers still in the user's locale.
TEST_F(AnalyseAnglaisTest, ResultSentencesReadEnglishWithTheLocaleNumbers) {
    // The language is set before any text is built, because the text functions read the current
    // language.
    langue(Langue::anglais);
    Analyse a;
    // Twelve points kept and two left out; texteretenus's extra arguments 1 and 3 give the ignored
    // table row and the pasted lines, and the expected sentence shows "row" for 1 but "rows" for
    // 2.
    a.retenus.points.resize(12);
    a.retenus.ecartes = 2;
    AjustementPic pic;
    pic.etat = EtatAjustement::reussi;
    // The four values appear in the expected sentence as value, standard error and interval
    // bounds, rounded to two decimals: 42.4637 reads "42,46" and 0.351 reads "0,35".
    pic.debut = {42.4637, 0.351, 41.7617, 43.1657};
    AjustementPic sanssommet;
    sanssommet.etat = EtatAjustement::nondetermine;
    EtudeInhibition e;
    e.refus = RefusInhibition::aucun;
    e.classe = ClasseInhibition::competitive;
    e.km.tendance = Tendance::hausse;
    e.vm.tendance = Tendance::inchangee;
    e.constante.genre = GenreConstante::ki;
    e.constante.valeur = {2.5, 0.25, 2.01, 2.99};
    // The expected strings use a decimal comma, so they hold only where the default locale writes
    // one.
    const QLocale locale;
    // The two flags make the interval print as open: "≥ 54,33 (open)", its lower bound alone.
    const Estimation ouverte{55.02, 0.31, 54.33, 55.72, false, true};
    struct Cas {
        QString texte;
        const char* anglais;
    };
    const std::vector<Cas> cas{
        {texteretenus(a, 1, 3),
         "12 points kept. 2 points left out: substrate or velocity zero or negative. 1 row of "
         "the table is not two numbers: ignored. 3 pasted lines were not two numbers."},
        {textepointsbalayage(12, 2, 0),
         "12 points taken. 2 rows of the table are not two numbers: ignored."},
        {textesestimation({55.02, 0.31, 54.33, 55.72}, locale).intervalle, "54,33 – 55,72"},
        {textesestimation(ouverte, locale).intervalle, "≥ 54,33 (open)"},
        {texteetat(EtatAjustement::troppeudepoints, 3),
         "Too few points: at least 3 are needed with a positive substrate and velocity."},
        {texteetat(EtatAjustement::nondetermine, 3, {Indetermination::erreurelevee, 1},
                   {QStringLiteral("Km"), QStringLiteral("Vm")}),
         "These points do not determine the parameters: the standard error of Vm exceeds its "
         "value."},
        {textespic(pic, 0.7, QStringLiteral("Optimum"), QStringLiteral(" °C"), locale).optimum,
         "Optimum: 42,46 °C; standard error 0,35; 95% CI: 41,76 – 43,17"},
        {texteechecpic(sanssommet, 0.7),
         "These points do not determine a peak: the maximum is at the edge of the points or the "
         "curve has no peak."},
        {texteverdict(e), "Type of inhibition: competitive"},
        {textechangement(e), "Apparent Km rises, Vm: no detectable change"},
        {texteconstante(e, locale), "Ki = 2,50 a.u. (95% CI: 2,01 – 2,99)"},
    };
    // EXPECT_EQ prints both strings on a mismatch, which identifies the case.
    for (const Cas& c : cas)
        EXPECT_EQ(c.texte, QString::fromUtf8(c.anglais));
    // What a file writes stays French, whatever the interface's language.
    EXPECT_EQ(texteconstante(e, QLocale::c(), Lecteur::fichier),
              QStringLiteral("Ki = 2.50 u.a. (IC 95 % : 2.01 à 2.99)"));
    EXPECT_EQ(texteverdict(e, Lecteur::fichier), QStringLiteral("Type d'inhibition : compétitive"));
    EXPECT_EQ(texteetat(EtatAjustement::vitessesnulles, 3, {}, {}, Lecteur::fichier),
              QStringLiteral("Aucune vitesse n'est positive : il n'y a rien à ajuster."));
}

// The points exported from every page are the same bytes whatever the interface's language.
TEST_F(AnalyseAnglaisTest, TheCsvExportsAreTheSameInBothLanguages) {
    demarre();
    ouvre([&](FenetreAnalyse* f) {
        // Each tab is made current in turn, because the export writes the page in front;
        // SCOPED_TRACE names the tab in any failure.
        for (int i = 0; i < f->onglets->count(); ++i) {
            f->onglets->setCurrentIndex(i);
            SCOPED_TRACE(f->onglets->currentWidget()->objectName().toStdString());
            // French is set again on each pass, since the previous pass ended in English.
            langue(Langue::francais);
            const QByteArray francais = csv(f);
            // The check stops here on an empty export, since two empty exports would compare
            // equal.
            ASSERT_FALSE(francais.isEmpty());
            langue(Langue::anglais);
            EXPECT_EQ(csv(f), francais);
        }
    });
}

// The report written in English: its headings and the analysis in English, the same numbers as
// the report written in French.
TEST_F(AnalyseAnglaisTest, AReportInEnglishHasEnglishWordsAndTheSameNumbers) {
    demarre();
    // Each call opens and closes the analysis window in the given language, then builds the report
    // content for experiment 0 with the analyses included.
    const auto texte = [&](Langue l) {
        langue(l);
        ouvre([](FenetreAnalyse*) {});
        ChoixRapport choix;
        choix.experiences = {0};
        choix.donnees = DonneesRapport::unsurdix;
        choix.analyses = true;
        // The analysis kept last, in the language it was made in.
        ContenuRapport c = fenetre->rapport().contenu(choix);
        // Erasing from the start up to end() - 1 keeps only the last analysis, so the English call
        // drops the French analysis that the first call left behind.
        c.analyses.erase(c.analyses.begin(), c.analyses.end() - 1);
        // The ODT is read as a zip; content.xml holds the report's text.
        const auto zip = test::litzip(rapportodt(c));
        // The check reports a missing content.xml, and the empty string returned then makes the
        // word checks below fail.
        EXPECT_TRUE(zip && zip->count(QStringLiteral("content.xml")));
        return zip && zip->count(QStringLiteral("content.xml"))
                   ? QString::fromUtf8(zip->at(QStringLiteral("content.xml")))
                   : QString();
    };
    // French goes first, so in the English call the kept analysis is the one made in English.
    const QString francais = texte(Langue::francais);
    const QString anglais = texte(Langue::anglais);
    for (const char* mot : {"Experimental conditions", "Initial velocity analysis: Substrate",
                            "Data tables", "Michaelis-Menten (non-linear fit)", "Straight lines",
                            "Std. error", "95% CI", "Initial velocity=f(Substrate)"})
        EXPECT_TRUE(anglais.contains(QString::fromUtf8(mot))) << mot;
    // Each French word must be in the French report and absent from the English one, which shows
    // both that the report uses it and that it was translated.
    for (const char* mot : {"Conditions des expériences", "Tableaux de données", "Erreur type"}) {
        EXPECT_TRUE(francais.contains(QString::fromUtf8(mot))) << mot;
        EXPECT_FALSE(anglais.contains(QString::fromUtf8(mot))) << mot;
    }
    // Every decimal number, in the user's decimal comma, in the same order; "K0,5" is a name.
    const QRegularExpression nombre(QStringLiteral("(?<!\\w)\\d+,\\d+"));
    const auto nombres = [&](const QString& t) {
        QStringList n;
        for (auto i = nombre.globalMatch(t); i.hasNext();)
            n << i.next().captured();
        return n;
    };
    EXPECT_FALSE(nombres(francais).isEmpty());
    // The same numbers in the same order show that only the words changed.
    EXPECT_EQ(nombres(anglais), nombres(francais));
}

} // namespace
} // namespace orvane
