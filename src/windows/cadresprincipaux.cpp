// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/cadresprincipaux.h"

#include "graph/cadregraphique.h"
#include "model/catalogue.h"
#include "platform/listederoulante.h"
#include "platform/twips.h"
#include "runner/textestraduits.h"
#include "windows/elements.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace orvane {

namespace {

// The translation context for every caption in this file; it must stay equal to the context
// written in each QT_TRANSLATE_NOOP marker, or the marked texts are not found when translated.
constexpr char contexte[] = "cadresprincipaux";

// Stacks the buttons of the buttons frame 315 twips apart from 240 down, each 300 high, leaving 15
// twips between them: rang 1 sits at 555 and rang 3 at 1185, under the start button placed by hand
// at the rang 0 spot.
QPushButton* bouton(QWidget* parent, const char* texte, int rang) {
    auto* b = new QPushButton(parent);
    textetraduit(b, contexte, texte);
    b->setGeometry(rectwips(120, 240 + 315 * rang, 1935, 300));
    return b;
}

// The frame is made untitled and gets its caption from textetraduit with the untranslated key, the
// same way as every other caption here.
QGroupBox* cadretraduit(QWidget* parent, const char* legende, QRect place) {
    QGroupBox* c = cadre(parent, QString(), place);
    textetraduit(c, contexte, legende);
    return c;
}

// Same pattern for a caption tied to `controle`: made blank by legendede, then given its text
// through the translation context.
QLabel* legendetraduite(QWidget* parent, const char* texte, QRect place, QWidget* controle) {
    QLabel* l = legendede(parent, QString(), place, controle);
    textetraduit(l, contexte, texte);
    return l;
}

// The lists are 150 twips wider than the layout's 1935, taken from the frame's margins, so that
// "Thréonine désaminase" shows whole in the application font.
QRect placeliste(int haut) {
    // Compared with the layout's x 120 and width 1935, the list starts 75 twips further left and
    // ends at 2130 instead of 2055, so it grows 75 twips on each side.
    return rectwips(45, haut, 2085, 315);
}

// Reads the first `nombre` entries of `textes` as UTF-8, so `textes` must hold at least that many.
QComboBox* liste(QWidget* parent, int haut, const auto& textes, int nombre) {
    // Named after its caption for screen readers, its entry read as its value.
    auto* l = new ListeDeroulante(parent);
    l->setGeometry(placeliste(haut));
    for (int i = 0; i < nombre; ++i)
        ajouteentree(l, QString::fromUtf8(textes[i]));
    return l;
}

// Two rows at 360 and 720 twips, each a title 1095 wide on the left and a read-out at 1200, 855
// wide; the four labels are handed back through the references.
void lecturesdeux(QGroupBox* c, const char* titrex, const char* titrey, QLabel*& tx, QLabel*& ty,
                  QLabel*& lx, QLabel*& ly) {
    tx = etiquette(c, QString(), rectwips(120, 360, 1095, 300));
    ty = etiquette(c, QString(), rectwips(120, 720, 1095, 255));
    lx = lecture(c, rectwips(1200, 360, 855, 300));
    ly = lecture(c, rectwips(1200, 720, 855, 300));
    titretraduit(tx, lx, contexte, titrex);
    titretraduit(ty, ly, contexte, titrey);
}

// The other-molecule list and the inhibitor list share the place at 1680; the inhibitor list and
// both name labels start hidden, and montremolecules swaps them in and out.
void construitmolecules(CadresPrincipaux& f, ControlesPrincipaux& c, QWidget* parent) {
    f.frmolecules = cadretraduit(parent, QT_TRANSLATE_NOOP("cadresprincipaux", "Molécules"),
                                 rectwips(9600, 4080, 2175, 2115));
    c.cboenzyme = liste(f.frmolecules, 480, textesenzymes, 7);
    // The substrate list holds only the nbsubstratspermanents first texts.
    c.cbosubstrat = liste(f.frmolecules, 1080, textessubstrats, nbsubstratspermanents);
    c.cboautremol = liste(f.frmolecules, 1680, textesautresmolecules, 7);
    c.cbocreerautre = liste(f.frmolecules, 1680, textesinhibiteurscrees, 3);
    c.cbocreerautre->hide();
    const char* enzyme = QT_TRANSLATE_NOOP("cadresprincipaux", "Enzyme");
    const char* substrat = QT_TRANSLATE_NOOP("cadresprincipaux", "Substrat");
    const char* autremol = QT_TRANSLATE_NOOP("cadresprincipaux", "Autre molécule");
    // Each caption sits 240 twips above its list: 240, 840 and 1440 over 480, 1080 and 1680.
    f.label8 = legendetraduite(f.frmolecules, enzyme, rectwips(120, 240, 1935, 255), c.cboenzyme);
    legendetraduite(f.frmolecules, substrat, rectwips(120, 840, 1935, 255), c.cbosubstrat);
    f.legendeautremol =
        legendetraduite(f.frmolecules, autremol, rectwips(120, 1440, 1935, 255), c.cboautremol);
    // The custom enzyme's controls take the places, and the names, of the lists they replace.
    nomtraduit(c.cbocreerautre, contexte, autremol);
    // The name labels take the exact places of the enzyme and substrate lists they stand in for.
    f.lblcreerenzyme = lecture(f.frmolecules, placeliste(480));
    nomtraduit(f.lblcreerenzyme, contexte, enzyme);
    f.lblcreersubstrat = lecture(f.frmolecules, placeliste(1080));
    nomtraduit(f.lblcreersubstrat, contexte, substrat);
    f.lblcreerenzyme->hide();
    f.lblcreersubstrat->hide();
}

// Five sliders in equal columns of 11655 / 5 = 2331 twips: slider i starts at 120 + 2331 × i, so
// the last starts at 9444, and each is 2331 − 240 = 2091 wide.
void construitparametres(CadresPrincipaux& f, ControlesPrincipaux& c, QWidget* parent) {
    f.frparametres = cadretraduit(parent, QT_TRANSLATE_NOOP("cadresprincipaux", "Paramètres"),
                                  rectwips(120, 6240, 11655, 1635));
    struct Curseur {
        const char* legende;
        int min, max, valeur, graduation;
        QSlider** curseur;
        QLabel** valeurlbl;
    };
    // Each row gives the range, the value at opening and a step used both for the ticks and for
    // page steps; the pH slider counts tenths, 0 to 140, opening at 70.
    const Curseur curseurs[] = {
        {QT_TRANSLATE_NOOP("cadresprincipaux", "Température (°C)"), 0, 90, 37, 5,
         &c.hscrtemperature, &c.lbltemperature},
        {QT_TRANSLATE_NOOP("cadresprincipaux", "pH"), 0, 140, 70, 10, &c.hscrph, &c.lblph},
        {QT_TRANSLATE_NOOP("cadresprincipaux", "Enzyme"), 0, 10, 5, 1, &c.hscrenzyme, &c.lblenzyme},
        {QT_TRANSLATE_NOOP("cadresprincipaux", "Substrat (g/l)"), 0, 100, 50, 10, &c.hscsubstrat,
         &c.lblsubstrat},
        {QT_TRANSLATE_NOOP("cadresprincipaux", "Autre molécule"), 0, 10, 0, 1, &c.sldautremol,
         &c.lblautremol},
    };
    const int colonne = 11655 / 5;
    for (int i = 0; i < 5; ++i) {
        const Curseur& d = curseurs[i];
        const int gauche = 120 + i * colonne;
        auto* s = new QSlider(Qt::Horizontal, f.frparametres);
        QLabel* legende = legendetraduite(f.frparametres, d.legende,
                                          rectwips(gauche, 240, colonne - 240, 255), s);
        legende->setAlignment(Qt::AlignHCenter);
        // Only the first four captions are kept; the array has no slot for the other-molecule
        // caption.
        if (i < 4)
            f.legendesparametres[size_t(i)] = legende;
        s->setGeometry(rectwips(gauche, 600, colonne - 240, 450));
        s->setRange(d.min, d.max);
        s->setValue(d.valeur);
        s->setTickInterval(d.graduation);
        s->setTickPosition(QSlider::TicksBelow);
        s->setSingleStep(1);
        s->setPageStep(d.graduation);
        *d.curseur = s;
        // Centres a 720-wide read-out under its slider: for i = 0 the slider's middle is 120 +
        // 2091 / 2 = 1165, less 360 gives 805.
        QLabel* v =
            lecture(f.frparametres, rectwips(gauche + (colonne - 240) / 2 - 360, 1140, 720, 300));
        v->setAlignment(Qt::AlignCenter);
        // Integer division turns the pH slider's 70 into "7"; the other sliders show their raw
        // value, such as 37 for the temperature.
        v->setText(QString::number(i == 1 ? d.valeur / 10 : d.valeur));
        // The read-out is named with its slider's caption, so both read the same.
        nomtraduit(v, contexte, d.legende);
        *d.valeurlbl = v;
    }
}

// A large read-out: 24-point, bold only when asked, written in pure blue through the palette's
// WindowText colour.
QLabel* grandelecture(QWidget* parent, QRect place, bool gras) {
    QLabel* l = etiquette(parent, QString(), place);
    QFont police = l->font();
    police.setPointSize(24);
    police.setBold(gras);
    l->setFont(police);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(palette);
    return l;
}

// Three large read-outs at 1000, 2600 and 4200 twips, each with a 375-high title 400 twips above
// it; the "g/l" unit beside the substrate quantity is not translated.
void construitvaleurs(CadresPrincipaux& f, ControlesPrincipaux& c, QWidget* parent) {
    f.frvaleurs = cadretraduit(parent, QT_TRANSLATE_NOOP("cadresprincipaux", "Valeurs numériques"),
                               rectwips(120, 0, 9375, 6195));
    c.lblnumexp = grandelecture(f.frvaleurs, rectwips(600, 1000, 3000, 800), false);
    titretraduit(etiquette(f.frvaleurs, QString(), rectwips(600, 600, 3000, 375)), c.lblnumexp,
                 contexte, QT_TRANSLATE_NOOP("cadresprincipaux", "Expérience"));
    c.lbltemps = grandelecture(f.frvaleurs, rectwips(600, 2600, 3000, 800), true);
    titretraduit(etiquette(f.frvaleurs, QString(), rectwips(600, 2200, 3000, 375)), c.lbltemps,
                 contexte, QT_TRANSLATE_NOOP("cadresprincipaux", "Temps"));
    c.lblIPinterpolee = grandelecture(f.frvaleurs, rectwips(600, 4200, 3000, 800), false);
    titretraduit(etiquette(f.frvaleurs, QString(), rectwips(600, 3800, 3000, 375)),
                 c.lblIPinterpolee, contexte,
                 QT_TRANSLATE_NOOP("cadresprincipaux", "Quantité de substrat"));
    etiquette(f.frvaleurs, QStringLiteral("g/l"), rectwips(3700, 4500, 1000, 375));
}

} // namespace

// Builds the frames in this order: values, buttons, current sample, pointer, molecules, parameters
// and table. The run controls go into `c`, and the frames and the labels the run logic does not
// hold are returned.
CadresPrincipaux construitcadres(QWidget* parent, ControlesPrincipaux& c) {
    CadresPrincipaux f;
    construitvaleurs(f, c, parent);

    f.frame1 = cadre(parent, QString(), rectwips(9600, 30, 2175, 1545));
    // The start button's text is the run controller's: it reads "A&rrêter" during a run.
    c.btnstart = new QPushButton(f.frame1);
    // Same place as bouton would give rang 0, but with no text set here.
    c.btnstart->setGeometry(rectwips(120, 240, 1935, 300));
    f.btnRAZ = bouton(f.frame1, QT_TRANSLATE_NOOP("cadresprincipaux", "Effa&cer"), 1);
    f.btnimprimer = bouton(f.frame1, QT_TRANSLATE_NOOP("cadresprincipaux", "&Imprimer"), 2);
    f.btnExperiences = bouton(f.frame1, QT_TRANSLATE_NOOP("cadresprincipaux", "&Légendes"), 3);

    f.frvaffich = cadretraduit(parent, QT_TRANSLATE_NOOP("cadresprincipaux", "Mesure en cours"),
                               rectwips(9600, 1680, 2175, 1215));
    lecturesdeux(f.frvaffich, QT_TRANSLATE_NOOP("cadresprincipaux", "Temps"),
                 QT_TRANSLATE_NOOP("cadresprincipaux", "Substrat"), f.titrelabelXencours,
                 f.titrelabelYencours, f.lblptrxencours, f.lblptryencours);

    f.frpointeur = cadretraduit(parent, QT_TRANSLATE_NOOP("cadresprincipaux", "Pointeur"),
                                rectwips(9600, 2880, 2175, 1215));
    lecturesdeux(f.frpointeur, QT_TRANSLATE_NOOP("cadresprincipaux", "Temps"),
                 QT_TRANSLATE_NOOP("cadresprincipaux", "substrat"), f.titrelabelXpointeur,
                 f.titrelabelYpointeur, f.lblptrx, f.lblptry);

    construitmolecules(f, c, parent);
    construitparametres(f, c, parent);

    // The layout puts the table's frame 360 twips above the working area, where its caption is
    // cut off; it starts at the top of the area instead, with the same bottom edge.
    f.frtableau = cadretraduit(parent, QT_TRANSLATE_NOOP("cadresprincipaux", "Tableau des données"),
                               rectwips(120, 0, 11655, 7875));
    // The table frame starts hidden.
    f.frtableau->hide();
    return f;
}

void montremolecules(const CadresPrincipaux& f, const ControlesPrincipaux& c, bool creee,
                     const NomsEnzymeCreee& noms) {
    c.cboenzyme->setVisible(!creee);
    c.cbosubstrat->setVisible(!creee);
    c.cboautremol->setVisible(!creee);
    f.lblcreerenzyme->setVisible(creee);
    f.lblcreersubstrat->setVisible(creee);
    c.cbocreerautre->setVisible(creee);
    // The caption's shortcut moves to whichever control is shown.
    f.legendeautremol->setBuddy(creee ? c.cbocreerautre : c.cboautremol);
    // Going back to the lists leaves the hidden name labels with their last text.
    if (!creee)
        return;
    f.lblcreerenzyme->setText(noms.enzyme);
    f.lblcreersubstrat->setText(noms.substrat);
}

} // namespace orvane
