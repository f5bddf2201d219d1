// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the user guide's pictures from the real windows, off-screen, so that they show the
// program as it is built, in the language ORVANE_LANGUE chooses (French when unset).
// Usage: orvane_captures OUTPUT_FOLDER
#include "fenetrehorsecran.h"
#include "model/catalogue.h"
#include "platform/horloge.h"
#include "platform/langue.h"
#include "platform/prepareapplication.h"
#include "printing/documentrapport.h"
#include "state/programme.h"
#include "windows/bufferimpression.h"
#include "windows/dlgcourbes.h"
#include "windows/dlgenigme.h"
#include "windows/dlgrapport.h"
#include "windows/fenetreanalyse.h"
#include "windows/fenetrereglages.h"
#include "windows/fprinc800.h"
#include "windows/pageinhibition.h"
#include "windows/pagesubstrat.h"
#include "windows/schemainteractif.h"
#include "windows/schemas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <cstdio>

namespace orvane {
namespace {

// Takes its main window, dialogs, clock and mode switching from FenetreHorsEcran, which it
// inherits privately.
class Captures : FenetreHorsEcran {
  public:
    explicit Captures(const QString& dossier) : dossier_(dossier) {}

    // The steps share one main window and its measurements, so each starts from what the one
    // before left; the analysis must come before the report, which includes the section it keeps.
    // A failed save does not stop the later steps.
    bool tout() {
        premiereexperience();
        valeursnumeriques();
        tableau();
        modetemperature();
        pointeur();
        legendes();
        reglages();
        enigme();
        pageimpression();
        schemas();
        analyse();
        compterendu();
        inhibition();
        analysebalayages();
        return ok_;
    }

  private:
    // The settings' largest noise for one capture, as students are asked to analyse; the
    // settings come back when the capture ends.
    class BruitMaximal {
      public:
        // The settings are copied here and put back by the destructor, so a capture's noise never
        // reaches the next one, even on an early return.
        explicit BruitMaximal(Programme& p) : p_(p), avant_(p.reglages) {
            p.reglages.simulealea = true;
            p.reglages.amplitudealea = 0.10f;
        }
        ~BruitMaximal() { p_.reglages = avant_; }
        // Copying is forbidden so the settings are restored exactly once.
        BruitMaximal(const BruitMaximal&) = delete;
        BruitMaximal& operator=(const BruitMaximal&) = delete;

      private:
        Programme& p_;
        const Reglages avant_;
    };

    // What a user types (names, a class, a title) is typed in the guide's language.
    static bool francais() { return languecourante() == Langue::francais; }

    void sauve(QWidget& w, const char* nom) {
        // Pending events are handled first so that layout and painting are up to date before the
        // grab.
        QCoreApplication::processEvents();
        const QString chemin = QDir(dossier_).filePath(QString::fromLatin1(nom) + ".png");
        if (!w.grab().save(chemin)) {
            std::fprintf(stderr, "orvane_captures: cannot write %s\n", qPrintable(chemin));
            // The failure is remembered for the exit code, and the remaining pictures are still
            // made.
            ok_ = false;
        }
    }
    const ControlesPrincipaux& c() const { return fenetre_.controles(); }
    const MenusPrincipaux& m() const { return fenetre_.menus(); }

    void premiereexperience() {
        c().btnstart->click();
        c().hscrtemperature->setValue(60);
        c().btnstart->click();
        sauve(fenetre_, "fenetre-principale");
    }

    void valeursnumeriques() {
        m().mnuvaleurs->trigger();
        c().hscrtemperature->setValue(37);
        c().btnstart->click(); // "Temps réel": the ticks are given here, not waited for
        // 150 measurements are taken at once instead of waiting for the clock, so the picture does
        // not depend on timing.
        for (int i = 0; i < 150; ++i)
            fenetre_.moteur().lancemesure();
        sauve(fenetre_, "valeurs-numeriques");
        c().btnstart->click();
    }

    void tableau() {
        m().mnutableau->trigger();
        sauve(fenetre_, "tableau");
        // The graph and instantaneous view are chosen again so the later captures start from them
        // rather than from the table.
        m().mnugraphique->trigger();
        m().mnuinstantane->trigger();
    }

    void modetemperature() {
        choisitmode(m().mnuvitemperature);
        c().btnstart->click();
        c().cboenzyme->setCurrentIndex(pepsine);
        c().cbosubstrat->setCurrentIndex(gelatine);
        c().hscrph->setValue(25);
        c().btnstart->click();
        sauve(fenetre_, "mode-temperature");
    }

    void pointeur() {
        choisitmode(m().mnusubstrattemps);
        c().cboenzyme->setCurrentIndex(amylase);
        c().cbosubstrat->setCurrentIndex(amidon);
        c().btnstart->click();
        Pointeur& pointeur = fenetre_.pointeur();
        // The drag runs from (0, 50) in steps of 5 along y = 50 - 0.66x, ending at (60, 10.4).
        pointeur.enfonce(2, 0, 50);
        for (int x = 5; x <= 60; x += 5)
            pointeur.deplace(2, x, 50 - x * 0.66);
        pointeur.relache(2, 60, 50 - 60 * 0.66);
        sauve(fenetre_, "pointeur");
    }

    void legendes() {
        c().hscrph->setValue(60);
        c().btnstart->click();
        Dlgcourbes dialogue(fenetre_.programme().mesures,
                            fenetre_.cadregraphique()->etat().couleurcourbe, &fenetre_,
                            fenetre_.placelegendes());
        dialogue.show();
        sauve(dialogue, "legendes");
    }

    void reglages() {
        Programme& p = fenetre_.programme();
        // The settings are put back after the capture, whatever the dialog changed in them, so the
        // typed enzyme does not reach later captures.
        const Reglages avant = p.reglages;
        FenetreReglages dialogue(p, {}, {}, &fenetre_);
        dialogue.chkcreer->setChecked(true);
        dialogue.txtenzyme->setText(francais() ? QStringLiteral("Enzyme mystère")
                                               : QStringLiteral("Mystery enzyme"));
        dialogue.txtsubstrat->setText(francais() ? QStringLiteral("Substrat X")
                                                 : QStringLiteral("Substrate X"));
        dialogue.chkalea->setChecked(true);
        dialogue.hscralea->setValue(5);
        dialogue.show();
        sauve(dialogue, "reglages");
        p.reglages = avant;
    }

    // The teacher's choices for the variants, and the settings dialog a student sees.
    void enigme() {
        DlgEnigme choix(&fenetre_);
        choix.show();
        sauve(choix, "enigme");
        Programme& p = fenetre_.programme();
        const Reglages avant = p.reglages;
        // The variant's text and settings are set on the program before the dialog is built, so
        // the dialog shows the student's view; both are cleared or restored after it.
        Enigme e{QStringLiteral("Enzyme X"), QStringLiteral("K7QM"), {}};
        p.enigme = texteenigme(e);
        p.reglages = reglagesenigme(e, p.reglages);
        FenetreReglages dialogue(p, {}, {}, &fenetre_);
        dialogue.show();
        sauve(dialogue, "reglages-enigme");
        p.enigme.clear();
        p.reglages = avant;
    }

    void pageimpression() {
        const TraitementGraphique& g = fenetre_.cadregraphique()->graphique();
        Bufferimpression page(fenetre_.programme().mesures,
                              fenetre_.cadregraphique()->etat().couleurcourbe, g.pasx(), g.pasy(),
                              {}, &fenetre_);
        page.show();
        sauve(page, "page-impression");
    }

    void schemas() {
        Schemas fenetre(horloge_, &fenetre_);
        fenetre.show();
        fenetre.schema->chksub->setChecked(true);
        fenetre.schema->chkinc->setChecked(true);
        sauve(fenetre, "schemas");
    }

    // A substrate sweep with the settings' largest noise, as students are asked to analyse.
    void analyse() {
        Programme& p = fenetre_.programme();
        const BruitMaximal bruit(p);
        choisitmode(m().mnuvisubstrat);
        c().cboenzyme->setCurrentIndex(amylase);
        c().cbosubstrat->setCurrentIndex(amidon);
        c().btnstart->click();
        FenetreAnalyse fenetre(p.mesures, dialogues_, &fenetre_);
        fenetre.show();
        sauve(fenetre, "analyse");
        // Keeping this section is what puts the analysis into the report made by compterendu.
        fenetre_.rapport().analyses().retiens(*fenetre.substrat->section());
    }

    // Hexokinase with glycerol at four quantities, the largest noise, seeded: the study of the
    // inhibition page as a practical runs it.
    void inhibition() {
        Programme& p = fenetre_.programme();
        const BruitMaximal bruit(p);
        // A fixed seed makes the noisy curves, and so the picture, the same from run to run.
        p.alea.initialise(4);
        choisitmode(m().mnuvisubstrat);
        c().cboenzyme->setCurrentIndex(hexokinase);
        c().cbosubstrat->setCurrentIndex(glucose);
        c().hscrph->setValue(75);
        c().hscrtemperature->setValue(45);
        c().hscrenzyme->setValue(10);
        // Four runs, the first without the other molecule, then glycerol at 3, 6 and 10.
        for (int q : {0, 3, 6, 10}) {
            c().cboautremol->setCurrentIndex(q == 0 ? aucune : glycerol);
            c().sldautremol->setValue(q);
            c().btnstart->click();
        }
        FenetreAnalyse fenetre(p.mesures, dialogues_, &fenetre_);
        fenetre.montrepage(fenetre.inhibition);
        fenetre.show();
        sauve(fenetre, "analyse-inhibition");
    }

    // A temperature, a pH and an enzyme sweep of the amylase with the largest noise: the window
    // opens on each one's page.
    void analysebalayages() {
        Programme& p = fenetre_.programme();
        const BruitMaximal bruit(p);
        const std::pair<QAction*, const char*> modes[] = {
            {m().mnuvitemperature, "analyse-temperature"},
            {m().mnuviph, "analyse-ph"},
            {m().mnuvienzyme, "analyse-enzyme"}};
        for (const auto& [mode, nom] : modes) {
            choisitmode(mode);
            c().cboenzyme->setCurrentIndex(amylase);
            c().cbosubstrat->setCurrentIndex(amidon);
            c().btnstart->click();
            // A new window per sweep, built after the run so it opens on that sweep's page; it is
            // destroyed at the end of each pass.
            FenetreAnalyse fenetre(p.mesures, dialogues_, &fenetre_);
            fenetre.show();
            sauve(fenetre, nom);
        }
    }

    // The report's dialog as a student fills it, and the first page of the report it makes, with
    // the settings the analysed sweep was run with.
    void compterendu() {
        Programme& programme = fenetre_.programme();
        const BruitMaximal bruit(programme);
        // The names, class, title and a fixed date are filled in so the picture does not change
        // from run to run.
        ChoixRapport choix;
        choix.noms = francais() ? QStringLiteral("Alice Martin, Bruno Petit")
                                : QStringLiteral("Alice Martin, Ben Taylor");
        choix.classe = francais() ? QStringLiteral("1re S2") : QStringLiteral("Year 12 Biology");
        choix.date = QDate(2026, 9, 14);
        choix.titre =
            francais() ? QStringLiteral("Km de l'amylase") : QStringLiteral("Km of amylase");
        DlgRapport dialogue(programme.mesures, choix, true, &fenetre_);
        dialogue.show();
        sauve(dialogue, "compte-rendu");
        const auto doc =
            documentrapport(fenetre_.rapport().contenu(dialogue.choix()), FormeDessins::vecteurs);
        doc->setPageSize(pagerapport());
        // An A4 page at the screen's resolution.
        const double marge = margerapport * 96 / 25.4;
        QImage page(
            QSizeF(pagerapport().width() + 2 * marge, pagerapport().height() + 2 * marge).toSize(),
            QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(marge, marge);
            doc->drawContents(&p, QRectF(QPointF(0, 0), pagerapport()));
        }
        const QString chemin = QDir(dossier_).filePath(QStringLiteral("compte-rendu-page.png"));
        if (!page.save(chemin)) {
            std::fprintf(stderr, "orvane_captures: cannot write %s\n", qPrintable(chemin));
            ok_ = false;
        }
    }

    QString dossier_;
    bool ok_ = true;
};

} // namespace
} // namespace orvane

int main(int argc, char* argv[]) {
    // The platform must be set before the application is built, since it is chosen when
    // QApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    orvane::prepareapplication(application, orvane::languedelenvironnement());
    // Each guide's pictures show its own language's number formats, whatever the build's locale.
    QLocale::setDefault(orvane::languecourante() == orvane::Langue::francais
                            ? QLocale(QLocale::French)
                            : QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The arguments are checked after the application is built, which has already taken out its
    // own options.
    if (application.arguments().size() != 2) {
        std::fprintf(stderr, "usage: orvane_captures OUTPUT_FOLDER\n");
        return 2;
    }
    // The folder and any missing parents are created; exit code 1 then means some picture could
    // not be written.
    QDir().mkpath(application.arguments()[1]);
    return orvane::Captures(application.arguments()[1]).tout() ? 0 : 1;
}
