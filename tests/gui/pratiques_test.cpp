// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/sourcesinhibition.h"
#include "analysis/textesbalayages.h"
#include "files/fichierexperiences.h"
#include "model/catalogue.h"
#include "model/formats.h"
#include "model/loisvitesse.h"
#include "model/tablesph.h"
#include "model/vmphtemp.h"
#include "platform/dossierdonnees.h"
#include "support/imprimeqt.h"
#include "support/pdf.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace orvane {
namespace {

// The practicals of the "Exemples" folder, checked against the model itself: each file holds
// the experiments its worksheet describes, and each number of the teacher's page is what the
// model gives for the worksheet's protocol.
class PratiquesTest : public ::testing::Test {
  protected:
    // Every test reads from the Exemples folder, so a missing folder stops the test at once. The
    // pH tables are filled here because etat passes them to vmphtemp.
    void SetUp() override {
        dossier = dossierexemples();
        ASSERT_FALSE(dossier.isEmpty())
            << "no Exemples folder in " << dossierdonnees().toStdString();
        initialisetablesph(tables);
    }
    // Reads tp plus ".orv" from the Exemples folder and parses it. A file that fails to open is
    // reported but reading goes on, and each test asserts the returned pointer before using it.
    std::unique_ptr<ContenuFichier> charge(const QString& tp) {
        QFile f(QDir(dossier).filePath(tp + QStringLiteral(".orv")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << tp.toStdString();
        return litfichier(f.readAll());
    }
    // The teacher's page results: each table row's quantity and its number, unit left out.
    std::map<QString, QString> resultats(const QString& tp) {
        QFile f(QDir(dossier).filePath(tp + QStringLiteral("-professeur.md")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        std::map<QString, QString> r;
        static const QRegularExpression ligne(
            QStringLiteral("^\\| ([^|]+) \\| (-?[\\d,]+)[^|]* \\|$"),
            QRegularExpression::MultilineOption);
        for (auto it = ligne.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();) {
            const auto m = it.next();
            r[m.captured(1)] = m.captured(2);
        }
        return r;
    }
    // pH is given in tenths, so 70 is pH 7.0. Specificity comes from the enzyme and substrate
    // pair. vmphtemp then fills the state from these inputs with default settings.
    EtatModele etat(int enzyme, int substrat, int ph = 70, int t = 37, int autremol = aucune,
                    int quantite = 0) {
        EntreesModele e;
        e.enzyme = enzyme;
        e.substrat = substrat;
        e.autremol = autremol;
        e.autremolqte = quantite;
        e.ph = ph;
        e.temperature = t;
        EtatModele m;
        m.specificite = specificite(enzyme, substrat, false);
        vmphtemp(e, Reglages{}, tables, m);
        return m;
    }
    // Substrate left after 360 steps from 50 g/l, the enzyme working until step `arret`.
    static float reste(const EtatModele& e, int arret = 360) {
        float s = 50;
        for (int i = 1; i <= 360; ++i)
            if (i < arret)
                s = float(regledepas(s, e));
        return s;
    }
    // Formats with a French decimal comma, as the teacher's pages write numbers.
    static QString n(double v, int decimales) {
        return textefixe(v, decimales, QLocale(QLocale::French));
    }
    static QStringList etiquettes(const Mesures& m, int k) {
        return {m.nomenzyme[size_t(k)], m.nomsubstrat[size_t(k)], m.nomautremol[size_t(k)]};
    }

    // The teacher's page as written.
    QString page(const QString& tp) {
        QFile f(QDir(dossier).filePath(tp + QStringLiteral("-professeur.md")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
    // The noiseless sweep of one factor as the model gives it, velocities stored as floats.
    std::vector<PointBalayage> balayage(int enzyme, int substrat, bool temperature) {
        std::vector<PointBalayage> p;
        for (int i = 0; i <= (temperature ? 90 : 140); ++i) {
            const EtatModele e =
                temperature ? etat(enzyme, substrat, 70, i) : etat(enzyme, substrat, i);
            p.push_back({temperature ? double(i) : i / 10.0, float(vitesseinitiale(50, e))});
        }
        return p;
    }

    QString dossier;
    TablesPh tables{};
};

TEST_F(PratiquesTest, TemperatureOptimumAndDenaturation) {
    const auto fichier = charge(QStringLiteral("TP1-temperature"));
    ASSERT_TRUE(fichier);
    const Mesures& m = fichier->mesures;
    EXPECT_EQ(m.moderepresentation, ModeRepresentation::substrattemps);
    EXPECT_EQ(m.numexp, 1);
    // At sample 70, curve 2 is held at 80 °C, and by sample 100 it is back at 37 °C.
    EXPECT_EQ(m.tabtemperature[70][1], 80); // the heat shock is in the file
    EXPECT_EQ(m.tabtemperature[100][1], 37);
    const auto r = resultats(QStringLiteral("TP1-temperature"));
    int optimum = 0;
    // The strict comparison keeps the lowest temperature among equal maxima of Vm.
    for (int t = 0; t <= 90; ++t)
        if (etat(amylase, amidon, 70, t).Vm > etat(amylase, amidon, 70, optimum).Vm)
            optimum = t;
    // Starting from the optimum, the temperature is raised one degree at a time until Vm is no
    // longer positive.
    int nulle = optimum;
    while (etat(amylase, amidon, 70, nulle).Vm > 0)
        ++nulle;
    EXPECT_EQ(r.at(QStringLiteral("Température optimale")), QString::number(optimum));
    EXPECT_EQ(r.at(QStringLiteral("Vitesse initiale à l'optimum")),
              n(float(vitesseinitiale(50, etat(amylase, amidon, 70, optimum))), 2));
    EXPECT_EQ(r.at(QStringLiteral("Première température sans activité")), QString::number(nulle));
    EXPECT_EQ(r.at(QStringLiteral("Température de dénaturation irréversible de l'amylase")),
              QString::number(tdenatdemarrage[amylase]));
    EXPECT_EQ(r.at(QStringLiteral("Substrat restant après 6 min, courbe 1 (37 °C)")),
              n(reste(etat(amylase, amidon)), 2));
    // Curve 2 is modelled as the enzyme working only up to step 60.
    EXPECT_EQ(r.at(QStringLiteral("Substrat restant après 6 min, courbe 2 (choc à 80 °C)")),
              n(reste(etat(amylase, amidon), 60), 2));
    // The analysis window's results for the sweep of the protocol, quoted.
    const TextesTemperature t = textestemperature(
        analysetemperature(balayage(amylase, amidon, true)), 0, 0, QLocale(QLocale::French));
    const QString texte = page(QStringLiteral("TP1-temperature"));
    for (const QString& resultat : {t.pic.optimum, t.plage, t.Ea, t.Q10}) {
        EXPECT_FALSE(resultat.isEmpty());
        EXPECT_TRUE(texte.contains(QStringLiteral("- ") + resultat)) << resultat.toStdString();
    }
}

TEST_F(PratiquesTest, PhProfilesOfThreeEnzymes) {
    const auto fichier = charge(QStringLiteral("TP2-ph"));
    ASSERT_TRUE(fichier);
    EXPECT_EQ(fichier->mesures.moderepresentation, ModeRepresentation::vitesseph);
    // numexp holds the last experiment index, so 2 means three curves: one for each enzyme below.
    EXPECT_EQ(fichier->mesures.numexp, 2);
    const auto r = resultats(QStringLiteral("TP2-ph"));
    const std::tuple<int, int, const char*, const char*> enzymes[] = {
        {pepsine, gelatine, "pH optimal de la pepsine", "Vitesse initiale maximale de la pepsine"},
        {amylase, amidon, "pH optimal de l'amylase", "Vitesse initiale maximale de l'amylase"},
        {trypsine, gelatine, "pH optimal de la trypsine",
         "Vitesse initiale maximale de la trypsine"}};
    int k = 0;
    for (const auto& [enzyme, substrat, ph, vitesse] : enzymes) {
        // The first label of curve k, its enzyme name, must match the enzyme in the same place of
        // the table.
        EXPECT_EQ(etiquettes(fichier->mesures, k++).first(),
                  QString::fromUtf8(textesenzymes[enzyme]));
        int meilleur = 0;
        // Runs over pH 0.0 to 14.0 in tenths and keeps the lowest pH where Vm is highest. For
        // example, 20 is written "2".
        for (int p = 0; p <= 140; ++p)
            if (etat(enzyme, substrat, p).Vm > etat(enzyme, substrat, meilleur).Vm)
                meilleur = p;
        EXPECT_EQ(r.at(QString::fromUtf8(ph)), textedecimal(meilleur / 10.0, QLocale::French));
        EXPECT_EQ(r.at(QString::fromUtf8(vitesse)),
                  n(float(vitesseinitiale(50, etat(enzyme, substrat, meilleur))), 2));
        // The analysis window's results for this enzyme's sweep, quoted.
        const TextesPh t =
            textesph(analyseph(balayage(enzyme, substrat, false)), 0, 0, QLocale(QLocale::French));
        EXPECT_FALSE(t.demiactivite.isEmpty());
        // The teacher's page gives the optimum and the half-activity range together, as " :
        // optimum. range.".
        EXPECT_TRUE(page(QStringLiteral("TP2-ph"))
                        .contains(QStringLiteral(" : %1. %2.").arg(t.pic.optimum, t.demiactivite)))
            << t.pic.optimum.toStdString();
    }
}

TEST_F(PratiquesTest, SubstrateSpecificity) {
    const auto fichier = charge(QStringLiteral("TP3-specificite"));
    ASSERT_TRUE(fichier);
    EXPECT_EQ(fichier->mesures.numexp, 5);
    const auto r = resultats(QStringLiteral("TP3-specificite"));
    // Each pair is run at its own pH, given in tenths. For example, 45 stands for 4.5, which must
    // also be the value stored in that curve's first pH cell.
    const std::tuple<int, int, int, const char*> couples[] = {
        {amylase, amidon, 70, "Amylase et amidon"},
        {amylase, saccharose, 70, "Amylase et saccharose"},
        {invertase, saccharose, 45, "Invertase et saccharose"},
        {maltase, maltose, 65, "Maltase et maltose"},
        {maltase, amidon, 65, "Maltase et amidon"},
        {hexokinase, glucose, 75, "Hexokinase et glucose"}};
    int k = 0;
    for (const auto& [enzyme, substrat, ph, nom] : couples) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(etiquettes(fichier->mesures, k).mid(0, 2),
                  (QStringList{QString::fromUtf8(textesenzymes[enzyme]),
                               QString::fromUtf8(textessubstrats[substrat])}));
        EXPECT_FLOAT_EQ(fichier->mesures.tabph[0][size_t(k++)], ph / 10.0f);
        // The expected value is the substrate left after a full run at that pair's pH.
        EXPECT_EQ(r.at(QString::fromUtf8(nom)), n(reste(etat(enzyme, substrat, ph)), 2));
    }
}

// A control and three quantities of each inhibitor; the teacher's verdicts and constants are
// those the inhibition page computes from the file's sweeps.
TEST_F(PratiquesTest, CompetitiveAndNonCompetitiveInhibition) {
    const auto fichier = charge(QStringLiteral("TP4-inhibition"));
    ASSERT_TRUE(fichier);
    const Mesures& m = fichier->mesures;
    EXPECT_EQ(m.moderepresentation, ModeRepresentation::vitessesubstrat);
    ASSERT_EQ(m.numexp, 6);
    // The seven experiments are one control, then glycerol at quantities 3, 6 and 10, then glucose
    // 6P at quantities 3, 6 and 10. Every one uses enzyme 10 at 45 °C.
    const std::pair<const char*, int> experiences[] = {
        {"Aucune", 0},     {"Glycérol", 3},   {"Glycérol", 6},   {"Glycérol", 10},
        {"Glucose 6P", 3}, {"Glucose 6P", 6}, {"Glucose 6P", 10}};
    for (size_t k = 0; k < std::size(experiences); ++k) {
        EXPECT_EQ(m.nomautremol[k], QString::fromUtf8(experiences[k].first));
        EXPECT_EQ(m.tabautremol[0][k], experiences[k].second);
        EXPECT_EQ(m.tabenzyme[0][k], 10);
        EXPECT_EQ(m.tabtemperature[0][k], 45);
    }
    const auto r = resultats(QStringLiteral("TP4-inhibition"));
    EntreesModele entrees{hexokinase, glucose, aucune, 0, 75, 45, 10, 0};
    EtatModele e;
    // Specificity is set to 1 directly instead of being derived from the pair.
    e.specificite = 1;
    vmphtemp(entrees, Reglages{}, tables, e);
    EXPECT_EQ(r.at(QStringLiteral("Km sans inhibiteur")), n(e.Km, 1));
    EXPECT_EQ(r.at(QStringLiteral("Vm sans inhibiteur")), n(e.Vm, 3));

    // The glycerol study uses experiments 0 to 3, and the glucose 6P study uses the control with
    // experiments 4 to 6.
    const EtudeInhibition glycerol =
        etudieinhibition(sourceinhibition(m, {0, 1, 2, 3}, 50, 50).points);
    const EtudeInhibition glucose6p =
        etudieinhibition(sourceinhibition(m, {0, 4, 5, 6}, 50, 50).points);
    EXPECT_EQ(glycerol.classe, ClasseInhibition::competitive);
    EXPECT_EQ(glucose6p.classe, ClasseInhibition::noncompetitive);
    EXPECT_EQ(r.at(QStringLiteral("Ki du glycérol")), n(glycerol.constante.valeur.valeur, 2));
    EXPECT_EQ(r.at(QStringLiteral("Quantité de glucose 6P qui divise Vm par deux")),
              n(glucose6p.constante.valeur.valeur, 2));
    // Km + 3 I: Ki = Km / 3; Vm - I/12: halved at 6 Vm.
    EXPECT_NEAR(glycerol.constante.valeur.valeur, e.Km / 3, 0.01);
    EXPECT_NEAR(glucose6p.constante.valeur.valeur, 6 * e.Vm, 0.05);
    QFile page(QDir(dossier).filePath(QStringLiteral("TP4-inhibition-professeur.md")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(texte.contains(QStringLiteral("Glycérol : inhibition compétitive")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Glucose 6P :\n   inhibition non compétitive")));
    EXPECT_TRUE(
        texte.contains(QStringLiteral("Km apparent augmente, Vm : sans variation décelable")));
    // Every study of the file but the two inhibitors together.
    EXPECT_EQ(sourceinhibition(m, {0, 1, 2, 3, 4, 5, 6}, 50, 50).incoherence,
              QStringLiteral("Ces expériences diffèrent par l'inhibiteur : Exp. 2 et Exp. 5."));
}

TEST_F(PratiquesTest, AllostericRegulation) {
    const auto fichier = charge(QStringLiteral("TP5-allosterie"));
    ASSERT_TRUE(fichier);
    EXPECT_EQ(fichier->mesures.nomsubstrat[0], QStringLiteral("Thréonine"));
    const auto r = resultats(QStringLiteral("TP5-allosterie"));
    const std::tuple<int, const char*, const char*> cas[] = {
        {aucune, "Vitesse à 600 g/l sans effecteur", "S½ sans effecteur"},
        {valine, "Vitesse à 600 g/l avec la valine", "S½ avec la valine"},
        {isoleucine, "Vitesse à 600 g/l avec l'isoleucine", "S½ avec l'isoleucine"}};
    for (const auto& [autremol, vitesse, demi] : cas) {
        SCOPED_TRACE(vitesse);
        // An effector is given at quantity 5. Without one, the quantity is 0.
        const EtatModele e =
            etat(threoninedesaminase, threonine, 70, 37, autremol, autremol == aucune ? 0 : 5);
        const float v600 = float(vitesseallosterique(600, e));
        int s = 0;
        // S½ is the smallest whole substrate amount whose velocity, as a float, reaches half the
        // velocity at 600 g/l.
        while (float(vitesseallosterique(s, e)) < v600 / 2)
            ++s;
        EXPECT_EQ(r.at(QString::fromUtf8(vitesse)), n(v600, 3));
        EXPECT_EQ(r.at(QString::fromUtf8(demi)), QString::number(s));
    }
}

// A run lasts six minutes on the time axis and in the numeric values: every sheet, in every
// language, counts it in minutes and never in hours.
TEST_F(PratiquesTest, SheetsCountARunInMinutes) {
    // The pattern rejects any word for hour in either language, including "-hour", and a digit
    // followed by " h".
    static const QRegularExpression heures(
        QStringLiteral("\\bheures?\\b|\\bhours?\\b|-hour\\b|\\d h\\b"),
        QRegularExpression::CaseInsensitiveOption);
    int lues = 0;
    // The empty subfolder name reads the Exemples folder itself, and "en" reads its English
    // sheets. 20 Markdown files must be read from the two together.
    for (const QString& sousdossier : {QString(), QStringLiteral("en")}) {
        const QDir d(QDir(dossier).filePath(sousdossier));
        for (const QString& nom : d.entryList({QStringLiteral("*.md")})) {
            QFile f(d.filePath(nom));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
            const QString texte = QString::fromUtf8(f.readAll());
            const auto m = heures.match(texte);
            EXPECT_FALSE(m.hasMatch()) << (sousdossier + u'/' + nom).toStdString() << ": \""
                                       << m.captured().toStdString() << '"';
            ++lues;
        }
    }
    EXPECT_EQ(lues, 20);
    // The sheets that give a run's length give it in minutes.
    EXPECT_TRUE(page(QStringLiteral("TP1-temperature")).contains(QStringLiteral("après 6 min")));
    QFile tp3(QDir(dossier).filePath(QStringLiteral("TP3-specificite.md")));
    ASSERT_TRUE(tp3.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(tp3.readAll()).contains(QStringLiteral("de six minutes")));
}

// Each worksheet and each teacher's page prints on one page.
TEST_F(PratiquesTest, EverySheetIsOnePage) {
    // The test is skipped with the returned text when the PDF tools are missing. Otherwise the
    // folder must hold 10 PDF sheets, each with one page.
    if (const auto absents = test::outilspdfabsents())
        GTEST_SKIP() << absents->toStdString();
    const QStringList feuilles = QDir(dossier).entryList({QStringLiteral("*.pdf")});
    EXPECT_EQ(feuilles.size(), 10);
    for (const QString& f : feuilles)
        EXPECT_EQ(test::infospdf(QDir(dossier).filePath(f)).pages, 1) << f.toStdString();
}

} // namespace
} // namespace orvane
