// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/enigmeexemple.h"
#include "files/feuilleenigme.h"
#include "files/fichierenigme.h"
#include "files/fixtures.h"
#include "model/formats.h"
#include "support/fenetrefichiers.h"
#include "support/modal.h"
#include "support/pdf.h"
#include "windows/dlgenigme.h"
#include "windows/fenetrereglages.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>

namespace orvane {
namespace {

// Without the variation, so that the denaturation temperature in use is the mystery's.
Enigme mystere() {
    Enigme e = test::enigmeexemple();
    // Keeping the variation off is what lets the first test expect the mystery's own denaturation
    // temperature, 81, at indextdenatcree.
    e.reglages.tdenatvariable = false;
    return e;
}

// What a student could read in a file: none of the hidden names or of the settings' keys.
void sanssecret(const QByteArray& octets) {
    // Each hidden word is checked both as UTF-8 and as Latin-1 bytes, so a file written in either
    // encoding is caught; each literal is split after its hex escape because otherwise the escape
    // would also take the hex letter "a" that follows it.
    for (const char* texte : {"Uréase",
                              "Ur\xe9"
                              "ase",
                              "secrète",
                              "secr\xe8"
                              "e",
                              "km="})
        EXPECT_FALSE(octets.contains(texte)) << texte;
}

class EnigmeTest : public test::FenetreFichiersTest {
  protected:
    // Writes the mystery encoded by ecritenigme to x.orvx and loads it through the open command,
    // requiring that no message box came up.
    void ouvremystere() {
        ecrit(chemin("x.orvx"), ecritenigme(mystere()));
        ouvre(chemin("x.orvx"));
        ASSERT_TRUE(dialogues.messages().empty());
    }
};

// Checks that the open dialog offers both formats and that the loaded mystery shows its display
// name, Km 37 and temperature 81. A saved run must carry neither that name nor any secret, yet
// reopening it must restore them all.
TEST_F(EnigmeTest, AMysteryRunsUnderItsDisplayNameAndItsExperimentsStayProtected) {
    ouvremystere();
    // Each filter is a label and its pattern separated by '|', so this dialog offers both the
    // plain and the mystery format.
    EXPECT_EQ(dialogues.appels.back().filtre, QStringLiteral("Orvane|*.orv|Énigme Orvane|*.orvx"));
    EXPECT_TRUE(f().lblcreerenzyme->isVisible());
    EXPECT_EQ(f().lblcreerenzyme->text(), QStringLiteral("Enzyme X"));
    EXPECT_EQ(f().lblcreersubstrat->text(), QStringLiteral("Urée"));
    EXPECT_EQ(p->reglages.kmcree, 37);
    EXPECT_EQ(p->reglages.tdenat[indextdenatcree], 81);
    // The list order says nothing: the first one is competitive in this mystery.
    EXPECT_EQ(c().cbocreerautre->itemText(1), QStringLiteral("Inhibiteur A"));
    EXPECT_EQ(c().cbocreerautre->itemText(2), QStringLiteral("Inhibiteur B"));
    // The flag that records the swap in the list order.
    EXPECT_TRUE(p->reglages.inhibiteursinverses);

    // A substrate sweep gives a curve to save; its values are kept for comparison after reloading.
    m().mnuvisubstrat->trigger();
    demarre();
    EXPECT_EQ(mesures().nomenzyme[0], QStringLiteral("Enzyme X"));
    const auto avant = mesures().tabvaleur;

    // While a mystery is loaded, saving offers only the mystery format, with an initial name
    // pattern of *.orvx.
    enregistre(chemin("tp.orvx"));
    EXPECT_EQ(dialogues.appels.back().filtre, QStringLiteral("Énigme Orvane|*.orvx"));
    EXPECT_EQ(dialogues.appels.back().nominitial, QStringLiteral("*.orvx"));
    const QByteArray sauve = lit(chemin("tp.orvx"));
    EXPECT_TRUE(sauve.startsWith("ORVX"));
    sanssecret(sauve);
    // The display name is absent as plain text, yet reopening brings it back, so the file holds it
    // only in encoded form.
    EXPECT_FALSE(sauve.contains("Enzyme X"));

    // The pushed path is the answer the next file dialog gives. The CSV shows the display name in
    // plain text but still no secret.
    dialogues.fichiers.push_back(chemin("tp.csv"));
    m().mnuexporter->trigger();
    const QByteArray csv = lit(chemin("tp.csv"));
    EXPECT_TRUE(csv.contains("Enzyme X"));
    sanssecret(csv);

    // An ordinary file ends the mystery; the saved experiment brings it back with its runs.
    ecrit(chemin("ordinaire.orv"), test::FichierMain().octets());
    // Loading an ordinary file clears every part of the mystery state: the mystery itself, the
    // created enzyme, the inhibitor swap and the label.
    ouvre(chemin("ordinaire.orv"));
    ASSERT_TRUE(dialogues.messages().empty());
    EXPECT_TRUE(p->enigme.isEmpty());
    EXPECT_FALSE(p->reglages.enzymecreee);
    EXPECT_FALSE(p->reglages.inhibiteursinverses);
    EXPECT_FALSE(f().lblcreerenzyme->isVisible());
    ouvre(chemin("tp.orvx"));
    EXPECT_TRUE(dialogues.messages().empty());
    EXPECT_FALSE(p->enigme.isEmpty());
    EXPECT_EQ(f().lblcreerenzyme->text(), QStringLiteral("Enzyme X"));
    EXPECT_EQ(p->reglages.kmcree, 37);
    EXPECT_TRUE(p->reglages.inhibiteursinverses);
    EXPECT_EQ(mesures().nomenzyme[0], QStringLiteral("Enzyme X"));
    // Only whether sample 100 of curve 0 is nonzero is compared, not its value.
    EXPECT_EQ(mesures().tabvaleur[100][0] != 0, avant[100][0] != 0);
}

// The handler given to test::quand runs on the settings window that the menu command opens; vu
// proves that it ran.
TEST_F(EnigmeTest, TheSettingsDialogShowsNoValueAndChangesNone) {
    ouvremystere();
    bool vu = false;
    test::quand<FenetreReglages>([&](FenetreReglages* d) {
        vu = true;
        EXPECT_FALSE(d->chkcreer->isEnabled());
        for (QSlider* s :
             {d->hscroll1, d->hscroll2, d->Slider2, d->hscroll4, d->Slider1, d->hscroll3})
            EXPECT_FALSE(s->isEnabled());
        for (QLabel* valeur : d->valeurscreer)
            EXPECT_EQ(valeur->text(), QString());
        for (QLineEdit* t : {d->txtenzyme, d->txtsubstrat, d->txtic, d->txtinc}) {
            EXPECT_FALSE(t->isEnabled());
            EXPECT_EQ(t->text(), QString());
        }
        for (QRadioButton* o : d->Opttype)
            EXPECT_FALSE(o->isChecked());
        // Even a reset followed by OK must leave the mystery's values in place, as the checks
        // after the dialog show.
        d->btnreinitialisation->click();
        d->btnok->click();
    });
    m().mnumodele->trigger();
    EXPECT_TRUE(vu);
    const Reglages& r = p->reglages;
    EXPECT_TRUE(r.enzymecreee);
    EXPECT_EQ(r.kmcree, 37);
    EXPECT_EQ(r.vmcree, 2.3);
    EXPECT_EQ(r.phoptimal, 3);
    EXPECT_EQ(r.nomenzymecreee, QStringLiteral("Enzyme X"));
    EXPECT_EQ(r.nomic, QStringLiteral("Inhibiteur B"));
    EXPECT_EQ(f().lblcreerenzyme->text(), QStringLiteral("Enzyme X"));
}

TEST_F(EnigmeTest, DamagedMysteryFilesShowTheLoadMessageAndChangeNothing) {
    // There are four damaged forms: the last byte dropped, the low bit of byte 20 flipped with the
    // size unchanged, one extra byte added, and the bare "ORVX" header alone.
    const QByteArray juste = ecritenigme(mystere());
    QByteArray abime = juste;
    abime[20] = char(abime[20] ^ 1);
    const std::pair<const char*, QByteArray> fichiers[] = {
        {"tronque.orvx", juste.left(juste.size() - 1)},
        {"abime.orvx", abime},
        {"suite.orvx", juste + "x"},
        {"entete.orvx", QByteArray("ORVX")}};
    for (const auto& [nom, octets] : fichiers) {
        SCOPED_TRACE(nom);
        ouvrerefuse(nom, octets);
        // Stops the loop when ouvrerefuse has had an assertion fail, rather than checking the
        // state of a file that was never refused.
        if (HasFatalFailure())
            return;
        // After each refusal, no mystery and no created enzyme may be left.
        EXPECT_TRUE(p->enigme.isEmpty());
        EXPECT_FALSE(p->reglages.enzymecreee);
        EXPECT_FALSE(f().lblcreerenzyme->isVisible());
    }
}

// The teacher makes three variants and their sheet; a student opens each variant and the
// sheet gives its values.
TEST_F(EnigmeTest, ATeacherMakesThreeVariantsAndTheirSheet) {
    // Fills the variants dialog: Km from 20 to 30, temperature from 70 to 80, three variants and
    // seed 42.
    const auto choisit = [](DlgEnigme* d) {
        d->txtnom->setText(QStringLiteral("Enzyme Z"));
        d->kmmin->setValue(20);
        d->kmmax->setValue(30);
        d->tdenatmin->setValue(70);
        d->tdenatmax->setValue(80);
        d->nombre->setValue(3);
        d->graine->setValue(42);
        d->accept();
    };
    // Opens the settings, ticks "create" only if it is unticked (a click would toggle it off),
    // sets pH 5, arms choisit for the next DlgEnigme, then clicks the sheet or the variants
    // button.
    const auto commande = [&](bool feuille) {
        test::quand<FenetreReglages>([&](FenetreReglages* d) {
            if (!d->chkcreer->isChecked())
                d->chkcreer->click();
            EXPECT_TRUE(d->btnenigme->isEnabled());
            d->Slider1->setValue(5);
            // The handler must be armed before the click that opens the dialog.
            test::quand<DlgEnigme>(choisit);
            (feuille ? d->btnfeuille : d->btnenigme)->click();
            d->close();
        });
        m().mnumodele->trigger();
    };
    dialogues.fichiers.push_back(chemin("tp.orvx"));
    commande(false);
    EXPECT_EQ(dialogues.appels.back().filtre, QStringLiteral("Énigme Orvane|*.orvx"));
    // The variants are written beside tp.orvx under names matching tp-*.orvx, one per variant: 3
    // here.
    const QStringList fichiers =
        QDir(dossier.path()).entryList({QStringLiteral("tp-*.orvx")}, QDir::Files);
    ASSERT_EQ(fichiers.size(), 3);
    dialogues.fichiers.push_back(chemin("feuille.pdf"));
    commande(true);
    ASSERT_TRUE(dialogues.messages().empty());
    ASSERT_TRUE(QFile::exists(chemin("feuille.pdf")));
    // The checks per variant below read the sheet's text, so they are skipped along with it.
    if (const auto absents = test::outilspdfabsents())
        GTEST_SKIP() << absents->toStdString();
    const QString feuille = test::textepdf(chemin("feuille.pdf"));
    EXPECT_TRUE(feuille.contains(QStringLiteral("Enzyme Z"))) << feuille.toStdString();
    for (const QString& nom : fichiers) {
        const auto e = litenigme(lit(dossier.filePath(nom)));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->nomaffiche, QStringLiteral("Enzyme Z"));
        EXPECT_GE(e->reglages.kmcree, 20);
        EXPECT_LE(e->reglages.kmcree, 30);
        EXPECT_EQ(e->reglages.phoptimal, 5);
        EXPECT_TRUE(nom.contains(e->code));
        // The sheet's line for this code: its Km, its denaturation temperature, its
        // competitive inhibitor.
        const QStringList lignes = feuille.split(u'\n');
        const auto ligne = std::find_if(lignes.begin(), lignes.end(), [&](const QString& l) {
            return l.trimmed().startsWith(e->code);
        });
        ASSERT_NE(ligne, lignes.end()) << e->code.toStdString();
        // After whitespace is collapsed, a line splits into seven fields: code, Km, Vm with a
        // comma and three decimals (matching e.g. "2,300"), pH 5, temperature, and the competitive
        // inhibitor's two-word name.
        const QStringList champs = ligne->simplified().split(u' ');
        ASSERT_EQ(champs.size(), 7) << feuille.toStdString();
        EXPECT_EQ(champs[1], QString::number(e->reglages.kmcree));
        EXPECT_TRUE(champs[2].contains(QRegularExpression(QStringLiteral("^\\d,\\d{3}$"))))
            << champs[2].toStdString();
        EXPECT_EQ(champs[3], QStringLiteral("5"));
        EXPECT_EQ(champs[4], QString::number(e->reglages.tdenatcree));
        // Vm is not stored in the file; the sheet's figure must match the one valeursvraies
        // derives, formatted to three decimals.
        EXPECT_EQ(champs[2], textefixe(valeursvraies(*e, p->tableph).vm, 3));
        EXPECT_EQ(champs[5] + u' ' + champs[6], nomcompetitif(e->reglages));
    }
}

// The teacher cannot reverse a range: each bound holds the other back.
TEST_F(EnigmeTest, TheVariantsDialogKeepsItsRangesInOrder) {
    DlgEnigme d(fenetre.get());
    // Raising kmmin to 40 above kmmax 30 pushes kmmax up to 40. In the other two pairs, a min set
    // above its max is held down to the max.
    d.kmmin->setValue(40);
    d.kmmax->setValue(30);
    EXPECT_EQ(d.kmmax->value(), 40);
    d.vmmax->setValue(1.0);
    d.vmmin->setValue(2.0);
    EXPECT_DOUBLE_EQ(d.vmmin->value(), 1.0);
    d.tdenatmax->setValue(70);
    d.tdenatmin->setValue(80);
    EXPECT_EQ(d.tdenatmin->value(), 70);
    EXPECT_TRUE(plagesvalides(d.plages()));
    // The Vm maximum of 1.0 comes back as 10 in plages().vmdixiememax.
    EXPECT_EQ(d.plages().vmdixiememax, 10);
}

} // namespace
} // namespace orvane
