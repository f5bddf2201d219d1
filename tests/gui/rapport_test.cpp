// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/formats.h"
#include "platform/langue.h"
#include "printing/documentrapport.h"
#include "printing/ecriturerapport.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/pdf.h"
#include "support/traductionsmanquantes.h"
#include "support/verificationtextes.h"
#include "support/zip.h"
#include "windows/dlgrapport.h"
#include "windows/fenetreanalyse.h"
#include "windows/pagesubstrat.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <set>

namespace orvane {
namespace {

QByteArray lis(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ecrit(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// Whether an XML text parses to its end.
bool xmlvalide(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        r.readNext();
    return !r.hasError();
}

// A report's members, read as an office suite reads the file; fails the test when malformed.
std::map<QString, QByteArray> membres(const QByteArray& odt) {
    const auto zip = test::litzip(odt);
    EXPECT_TRUE(zip.has_value());
    return zip.value_or(std::map<QString, QByteArray>{});
}

// The words of a PDF by page.
std::map<int, QStringList> motsparpage(const QString& chemin) {
    std::map<int, QStringList> r;
    for (const test::MotPdf& m : test::motspdf(chemin))
        r[m.page] << m.texte;
    return r;
}

// A report with a picture that names its top and bottom, and a data table of `lignes` rows
// whose first cells are "L0", "L1"...; `conditions` rows push the picture down the page.
ContenuRapport contenuessai(int lignes, int conditions = 1) {
    ContenuRapport c;
    c.titre = QStringLiteral("Cinétique de l'amylase");
    c.noms = QStringLiteral("Alice Martin, Bruno Petit");
    c.classe = QStringLiteral("1re S2");
    c.date = QDate(2026, 12, 14);
    c.conditions.entetes = QStringList{QStringLiteral("Exp."), QStringLiteral("Enzyme (ua)")};
    for (int i = 0; i < conditions; ++i)
        c.conditions.lignes.push_back({QString::number(i + 1), QStringLiteral("Amylase : 5")});
    c.graphique.taille = QSizeF(600, 450);
    c.graphique.dessine = [](QPainter& p, const QRectF& r) {
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawText(r.topLeft() + QPointF(20, 30), QStringLiteral("HAUTDESSIN"));
        p.drawText(r.bottomLeft() + QPointF(20, -20), QStringLiteral("BASDESSIN"));
    };
    TableauRapport t;
    t.entetes = QStringList{QStringLiteral("Temps"), QStringLiteral("Valeur")};
    for (int i = 0; i < lignes; ++i)
        t.lignes.push_back({QStringLiteral("L%1").arg(i), QStringLiteral("%1,25").arg(i)});
    c.donnees.emplace_back(QStringLiteral("Expérience 1"), t);
    return c;
}

class RapportDocumentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::French));
        if (const auto absents = test::outilspdfabsents())
            GTEST_SKIP() << absents->toStdString();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    QString pdf(const ContenuRapport& c, const QString& nom) {
        const QString chemin = dossier.filePath(nom);
        EXPECT_TRUE(ecrit(chemin, rapportpdf(c)));
        return chemin;
    }
    QTemporaryDir dossier;
};

// An A4 page within 2 cm margins; a table over several pages has its heading row on each; the
// picture is drawn as vectors.
TEST_F(RapportDocumentTest, PdfOnA4WithTheHeadingRowOnEachPageAndVectorPictures) {
    const QString chemin = pdf(contenuessai(150), QStringLiteral("rapport.pdf"));
    const test::InfosPdf infos = test::infospdf(chemin);
    EXPECT_NEAR(infos.taillepoints.width(), 595.3, 1);
    EXPECT_NEAR(infos.taillepoints.height(), 841.9, 1);
    EXPECT_GE(infos.pages, 4);
    EXPECT_TRUE(test::resolutionsimages(chemin).empty());
    const double marge = 20 * 72 / 25.4;
    std::set<int> lignesvues;
    int pagesdutableau = 0;
    const QRegularExpression ligne(QStringLiteral("^L(\\d+)$"));
    for (const auto& [page, mots] : motsparpage(chemin)) {
        const bool tableau = std::any_of(
            mots.begin(), mots.end(), [&](const QString& m) { return ligne.match(m).hasMatch(); });
        if (!tableau)
            continue;
        ++pagesdutableau;
        EXPECT_TRUE(mots.contains(QStringLiteral("Temps"))) << "page " << page;
        for (const QString& m : mots)
            if (const auto r = ligne.match(m); r.hasMatch())
                lignesvues.insert(r.captured(1).toInt());
    }
    EXPECT_GE(pagesdutableau, 3);
    EXPECT_EQ(lignesvues.size(), 150u);
    for (const test::MotPdf& m : test::motspdf(chemin)) {
        EXPECT_GE(m.boite.left(), marge - 1) << m.texte.toStdString();
        EXPECT_LE(m.boite.right(), 595.3 - marge + 1) << m.texte.toStdString();
        EXPECT_GE(m.boite.top(), marge - 1) << m.texte.toStdString();
        EXPECT_LE(m.boite.bottom(), 841.9 - marge + 1) << m.texte.toStdString();
    }
    const QString texte = test::textepdf(chemin);
    for (const char* t : {"Cinétique de l'amylase", "Alice Martin, Bruno Petit", "1re S2",
                          "14 décembre 2026", "Conditions des expériences", "Graphique",
                          "Tableaux de données", "Expérience 1", "L149", "149,25", "Conclusion"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
}

// However far down the page the picture comes, it is drawn whole on one page.
TEST_F(RapportDocumentTest, APictureIsNeverSplitAcrossPages) {
    bool suivante = false;
    for (int conditions = 0; conditions <= 48; conditions += 6) {
        const QString chemin =
            pdf(contenuessai(0, conditions), QStringLiteral("decoupe%1.pdf").arg(conditions));
        int haut = 0, bas = 0;
        double y = 0;
        for (const test::MotPdf& m : test::motspdf(chemin)) {
            if (m.texte == QStringLiteral("HAUTDESSIN"))
                haut = m.page, y = m.boite.top();
            if (m.texte == QStringLiteral("BASDESSIN")) {
                bas = m.page;
                EXPECT_GT(m.boite.top(), y + 250) << conditions;
            }
        }
        EXPECT_GT(haut, 0);
        EXPECT_EQ(haut, bas) << conditions << " rows of conditions";
        suivante = suivante || haut > 1;
    }
    // Some of the cases did push it to the next page.
    EXPECT_TRUE(suivante);
}

// The text document is a zip whose manifest and content parse; it holds the texts, the table's
// cells and the picture at 300 pixels per inch, as wide as the page's text.
TEST(RapportOdtTest, TheOdtIsAZipOfParsingXmlWithThePictureAtPrintResolution) {
    const auto m = membres(rapportodt(contenuessai(20)));
    ASSERT_TRUE(m.count(QStringLiteral("META-INF/manifest.xml")));
    ASSERT_TRUE(m.count(QStringLiteral("content.xml")));
    EXPECT_EQ(m.at(QStringLiteral("mimetype")), "application/vnd.oasis.opendocument.text");
    EXPECT_TRUE(xmlvalide(m.at(QStringLiteral("META-INF/manifest.xml"))));
    const QByteArray contenu = m.at(QStringLiteral("content.xml"));
    EXPECT_TRUE(xmlvalide(contenu));
    const QString texte = QString::fromUtf8(contenu);
    for (const char* t : {"Cinétique de l'amylase", "Conditions des expériences", ">L19<",
                          ">19,25<", "Conclusion", "<table:table-row"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
    int images = 0;
    for (const auto& [nom, octets] : m) {
        if (!nom.startsWith(QStringLiteral("Pictures/")))
            continue;
        ++images;
        const QImage image = QImage::fromData(octets);
        ASSERT_FALSE(image.isNull()) << nom.toStdString();
        // 17 cm wide at 300 pixels per inch.
        EXPECT_NEAR(image.width(), 170 / 25.4 * 300, 3);
        EXPECT_NEAR(image.dotsPerMeterX(), 300 / 0.0254, 1);
        EXPECT_TRUE(texte.contains(nom)) << nom.toStdString();
    }
    EXPECT_EQ(images, 1);
}

class RapportTest : public test::FenetreTest {
  protected:
    void SetUp() override {
        FenetreTest::SetUp();
        m().mnuvisubstrat->trigger();
    }
    // Opens the analysis, reads its Km, closes it.
    QString analyse() {
        QString km;
        ouvreanalyse(
            [&](FenetreAnalyse* f) { km = f->substrat->michaelis.lignes[0].valeur->text(); });
        return km;
    }
    // "Compte rendu...", acting on its dialog; the file to save to is queued.
    void compterendu(std::function<void(DlgRapport*)> action, std::optional<QString> fichier) {
        dialogues.fichiers.push_back(fichier);
        bool vu = false;
        test::quand<DlgRapport>([&](DlgRapport* d) {
            vu = true;
            action(d);
        });
        m().mnucompterendu->trigger();
        EXPECT_TRUE(vu);
    }
    QTemporaryDir dossier;
};

TEST_F(RapportTest, TheCommandFollowsTheExportsInTheFileMenu) {
    const QList<QAction*> items = m().mnufichier->actions();
    const auto i = items.indexOf(m().mnucompterendu);
    ASSERT_GT(i, 0);
    EXPECT_EQ(items[i - 1], m().mnuexportergraphique);
    EXPECT_EQ(m().mnucompterendu->text(), QStringLiteral("Compte rendu..."));
}

// Today's date, every shown experiment ticked, the hidden ones absent; the analyses box waits
// for an analysis of this run.
TEST_F(RapportTest, TheDialogOpensOnTodayAndTheShownExperiments) {
    demarre();
    demarre();
    demarre();
    mesures().courbeaffichee[1] = false;
    compterendu(
        [&](DlgRapport* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Compte rendu"));
            EXPECT_EQ(d->dtdate->date(), QDate::currentDate());
            ASSERT_EQ(d->lstexperiences->count(), 2);
            EXPECT_TRUE(d->lstexperiences->item(0)->text().startsWith(QStringLiteral("Exp. 1 :")));
            EXPECT_TRUE(d->lstexperiences->item(1)->text().startsWith(QStringLiteral("Exp. 3 :")));
            EXPECT_EQ(d->lstexperiences->item(1)->checkState(), Qt::Checked);
            EXPECT_TRUE(d->optunsurdix->isChecked());
            EXPECT_FALSE(d->chkanalyses->isEnabled());
            EXPECT_FALSE(d->chkanalyses->isChecked());
            EXPECT_EQ(test::textescoupes(*d), QStringList());
            EXPECT_EQ(test::controlessansnom(*d), QStringList());
            test::sauveimage(*d, QStringLiteral("dialogue-rapport"));
            d->lstexperiences->item(0)->setCheckState(Qt::Unchecked);
            EXPECT_EQ(d->choix().experiences, std::vector<int>{2});
            d->btnannuler->click();
        },
        std::nullopt);
    // Cancelled: no file asked for.
    for (const auto& a : dialogues.appels)
        EXPECT_NE(a.genre, QStringLiteral("enregistrer"));
    analyse();
    compterendu(
        [](DlgRapport* d) {
            EXPECT_TRUE(d->chkanalyses->isEnabled());
            EXPECT_TRUE(d->chkanalyses->isChecked());
            d->btnannuler->click();
        },
        std::nullopt);
}

// Two experiments, the analysis, then the report in both formats, with what the student typed.
TEST_F(RapportTest, AStudentsReportAsPdfAndOdt) {
    demarre();
    c().hscrenzyme->setValue(8);
    demarre();
    const QString km = analyse();
    ASSERT_FALSE(km.isEmpty());
    ASSERT_TRUE(km.contains(QLatin1Char(','))) << km.toStdString();
    const auto remplit = [](DlgRapport* d) {
        d->txtnoms->setText(QStringLiteral("Alice Martin, Bruno Petit"));
        d->txtclasse->setText(QStringLiteral("1re S2"));
        d->txttitre->setText(QStringLiteral("Km de l'amylase"));
        d->optcompletes->setChecked(true);
        d->btnok->click();
    };
    const QString pdf = dossier.filePath(QStringLiteral("rapport.pdf"));
    compterendu(remplit, pdf);
    EXPECT_EQ(dialogues.appels.back().filtre,
              QStringLiteral("Document PDF|*.pdf|Texte OpenDocument|*.odt"));
    const QString odt = dossier.filePath(QStringLiteral("rapport.odt"));
    // The dialog opens again on what was typed.
    compterendu(
        [](DlgRapport* d) {
            EXPECT_EQ(d->txttitre->text(), QStringLiteral("Km de l'amylase"));
            EXPECT_TRUE(d->optcompletes->isChecked());
            d->btnok->click();
        },
        odt);
    EXPECT_TRUE(dialogues.messages().empty());
    // Kept under the test output folder, with the Km shown, for the office suite's check.
    const QDir sortie(qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath()));
    QDir().mkpath(sortie.path());
    for (const QString& f : {pdf, odt}) {
        const QString copie =
            sortie.filePath(QStringLiteral("rapport-eleve.") + QFileInfo(f).suffix());
        QFile::remove(copie);
        EXPECT_TRUE(QFile::copy(f, copie));
    }
    EXPECT_TRUE(ecrit(sortie.filePath(QStringLiteral("rapport-eleve-km.txt")), km.toUtf8()));

    // What both show: the conditions in the user's numbers, the results, a row of data.
    const QStringList attendus{QStringLiteral("Km de l'amylase"),
                               QStringLiteral("Alice Martin, Bruno Petit"),
                               QStringLiteral("Amylase : 8"),
                               QStringLiteral("Vitesse initiale=f(Substrat)"),
                               QStringLiteral("Analyse des vitesses initiales : Substrat"),
                               QStringLiteral("Km (g/l)"),
                               km,
                               QStringLiteral("Lineweaver-Burk"),
                               QStringLiteral("Expérience 2"),
                               QStringLiteral("Substrat initial (g/l)"),
                               QStringLiteral("Conclusion")};
    const auto contenu = membres(lis(odt));
    ASSERT_TRUE(contenu.count(QStringLiteral("content.xml")));
    const QString xml = QString::fromUtf8(contenu.at(QStringLiteral("content.xml")));
    EXPECT_TRUE(xmlvalide(contenu.at(QStringLiteral("content.xml"))));
    for (const QString& t : attendus)
        EXPECT_TRUE(
            xml.contains(t.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&apos;"))) ||
            xml.contains(t))
            << t.toStdString();
    // The graph and the plots.
    EXPECT_EQ(std::count_if(contenu.begin(), contenu.end(),
                            [](const auto& m) { return m.first.startsWith("Pictures/"); }),
              2);

    if (const auto absents = test::outilspdfabsents())
        GTEST_SKIP() << absents->toStdString();
    const QString texte = test::textepdf(pdf);
    for (const QString& t : attendus)
        EXPECT_TRUE(texte.contains(t)) << t.toStdString();
    // Graph and plots as drawn: their axis titles, and no picture.
    for (const char* t : {"Lineweaver-Burk : 1/v = f(1/S)", "substrat (g/l)"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(test::resolutionsimages(pdf).empty());
    // The velocity at 100 g/l in the user's decimal comma, as the data table writes it.
    const QString vitesse = textefixe(mesures().tabvaleur[100][0], 2);
    EXPECT_TRUE(texte.contains(vitesse)) << vitesse.toStdString();
}

// The calendar the date box opens shows French texts only, the toolkit's included.
TEST_F(RapportTest, TheDatesCalendarIsFrench) {
    test::TraductionsManquantes manquantes;
    QStringList textes;
    compterendu(
        [&](DlgRapport* d) {
            // A click on the box's arrow opens the calendar.
            QTest::mouseClick(d->dtdate, Qt::LeftButton, {},
                              QPoint(d->dtdate->width() - 6, d->dtdate->height() / 2));
            QCalendarWidget* calendrier = d->dtdate->calendarWidget();
            if (calendrier->isVisible()) {
                textes = test::textesvisibles(*calendrier->window());
                calendrier->window()->close();
            }
            d->btnannuler->click();
        },
        std::nullopt);
    ASSERT_FALSE(textes.isEmpty()) << "the calendar did not open";
    EXPECT_EQ(manquantes.parmi(textes), QStringList());
    // The month and the days' names.
    const QLocale francais(QLocale::French);
    for (const QString& nom : {francais.standaloneMonthName(QDate::currentDate().month()),
                               francais.dayName(1, QLocale::ShortFormat)})
        EXPECT_TRUE(textes.contains(nom, Qt::CaseInsensitive))
            << nom.toStdString() << " in " << textes.join(QLatin1Char('|')).toStdString();
}

// On a system in another language the date still reads in the interface's: the date box and
// the report write French months in French, English ones in English.
TEST_F(RapportTest, TheDateIsWrittenInTheInterfacesLanguage) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDate jour(2026, 12, 14);
    QString boite;
    compterendu(
        [&](DlgRapport* d) {
            d->dtdate->setDate(jour);
            boite = d->dtdate->text();
            d->btnannuler->click();
        },
        std::nullopt);
    EXPECT_EQ(boite, QLocale(QLocale::French).toString(jour, QLocale::ShortFormat));
    ContenuRapport c = contenuessai(1);
    c.date = jour;
    EXPECT_TRUE(documentrapport(c, FormeDessins::images)
                    ->toPlainText()
                    .contains(QStringLiteral("décembre")));

    appliquelangue(Langue::anglais);
    const QString anglais = documentrapport(c, FormeDessins::images)->toPlainText();
    appliquelangue(languedelenvironnement());
    EXPECT_TRUE(anglais.contains(QStringLiteral("Date: Monday, December 14, 2026")))
        << anglais.toStdString();
}

// The dialog's choices decide what the report holds: the ticked experiments' conditions and
// tables, at the chosen sampling, and the analyses kept only when asked for.
TEST_F(RapportTest, TheChoicesShapeTheReportsContent) {
    demarre();
    demarre();
    analyse();
    ChoixRapport choix;
    choix.experiences = {1};
    choix.donnees = DonneesRapport::unsurdix;
    choix.analyses = false;
    ContenuRapport c = fenetre->rapport().contenu(choix);
    ASSERT_EQ(c.conditions.lignes.size(), 1u);
    EXPECT_EQ(c.conditions.lignes[0][0], QStringLiteral("2"));
    ASSERT_EQ(c.donnees.size(), 1u);
    EXPECT_EQ(c.donnees[0].first, QStringLiteral("Expérience 2 (un échantillon sur dix)"));
    EXPECT_EQ(c.donnees[0].second.lignes.size(), 13u); // 601 samples, a row in 50
    EXPECT_TRUE(c.analyses.empty());
    EXPECT_EQ(c.graphique.taille, QSizeF(fenetre->cadregraphique()->tailleexport()));

    choix.donnees = DonneesRapport::completes;
    choix.analyses = true;
    c = fenetre->rapport().contenu(choix);
    EXPECT_EQ(c.donnees.at(0).first, QStringLiteral("Expérience 2"));
    EXPECT_EQ(c.donnees.at(0).second.lignes.size(), 121u);
    ASSERT_EQ(c.analyses.size(), 1u);
    EXPECT_EQ(c.analyses[0].titre, QStringLiteral("Substrat"));

    choix.donnees = DonneesRapport::aucune;
    EXPECT_TRUE(fenetre->rapport().contenu(choix).donnees.empty());
}

TEST_F(RapportTest, AReportThatCannotBeSavedSaysSo) {
    demarre();
    compterendu([](DlgRapport* d) { d->btnok->click(); },
                dossier.filePath(QStringLiteral("absent/rapport.pdf")));
    ASSERT_EQ(dialogues.messages().size(), 1u);
    EXPECT_EQ(dialogues.messages()[0].texte,
              QStringLiteral("Impossible de sauvegarder le fichier « %1 » : son dossier n'existe "
                             "pas.")
                  .arg(dossier.filePath(QStringLiteral("absent/rapport.pdf"))));
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("absent/rapport.pdf"))));
}

} // namespace
} // namespace orvane
