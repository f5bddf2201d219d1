// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/bufferimpression.h"

#include "graph/couleurs.h"
#include "graph/dessinsurpage.h"
#include "graph/textelegende.h"
#include "model/formats.h"
#include "platform/centrefenetre.h"
#include "platform/policeapplication.h"
#include "platform/surfaceqt.h"
#include "platform/twips.h"
#include "windows/elements.h"
#include "windows/rangeelegende.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

namespace orvane {

namespace {

// Holds the untranslated sources of the two axis captions; chargement passes them through tr when
// it shows them.
struct TitresAxes {
    const char* abscisse;
    const char* ordonnee;
};

TitresAxes titresaxes(ModeRepresentation mode) {
    // The context string matches the class name that tr uses inside the namespace, so tr finds
    // these translations. The entry used is the one at codemode(mode), so the order of these five
    // pairs follows that numbering.
    static constexpr TitresAxes titres[] = {
        {QT_TRANSLATE_NOOP("orvane::Bufferimpression", "temps"),
         QT_TRANSLATE_NOOP("orvane::Bufferimpression", "substrat (g/l)")},
        {QT_TRANSLATE_NOOP("orvane::Bufferimpression", "température (°C)"),
         QT_TRANSLATE_NOOP("orvane::Bufferimpression", "vitesse initiale (g/l/s)")},
        {QT_TRANSLATE_NOOP("orvane::Bufferimpression", "pH"),
         QT_TRANSLATE_NOOP("orvane::Bufferimpression", "vitesse initiale (g/l/s)")},
        {QT_TRANSLATE_NOOP("orvane::Bufferimpression", "enzyme"),
         QT_TRANSLATE_NOOP("orvane::Bufferimpression", "vitesse initiale (g/l/s)")},
        {QT_TRANSLATE_NOOP("orvane::Bufferimpression", "substrat (g/l)"),
         QT_TRANSLATE_NOOP("orvane::Bufferimpression", "vitesse initiale (g/l/s)")},
    };
    return titres[size_t(codemode(mode))];
}

// Creates a drawing zone with its name, place, background colour and the parent's font, and hands
// it the fixed lines it draws beside the graph.
ZoneDessin* surface(QWidget* parent, const char* nom, QRect place, QColor fond,
                    std::vector<LigneFixe> lignes) {
    auto* z = new ZoneDessin(parent);
    z->setObjectName(QString::fromLatin1(nom));
    z->setGeometry(place);
    z->surface().definircouleurfond(fond);
    z->surface().definirpolice(parent->font());
    z->definirlignesfixes(std::move(lignes));
    return z;
}

QColor couleurde(const QColor& c) {
    // Copies only red, green and blue, so the result is fully opaque whatever alpha the palette
    // colour carries.
    return QColor(c.red(), c.green(), c.blue());
}

} // namespace

Bufferimpression::Bufferimpression(const Mesures& mesures,
                                   const std::array<QColor, nbexperiences>& couleurcourbe,
                                   int16_t pasx, int16_t pasy,
                                   std::function<bool(QWidget&)> imprime, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_(mesures),
      dessin_(mesures, couleurcourbe, pasx, pasy), imprime_(std::move(imprime)) {
    setObjectName(QStringLiteral("bufferimpression"));
    setFixedSize(rectwips(0, 0, 11430, 7830).size());
    titre = etiquette(this, QStringLiteral("Orvane"), rectwips(2040, 120, 7695, 375));
    titre->setFont(policearial(12, true));
    construitgraphique();
    conditions = etiquette(this, tr("Conditions au début de l'expérience :"),
                           rectwips(960, 6240, 3135, 210));
    vitesseinit = etiquette(this, tr("Vit. init :"), rectwips(5040, 6240, 615, 210));
    vitesseinit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption stays hidden unless chargement finds the substrate-over-time mode.
    vitesseinit->hide();
    for (int k = 0; k < nbexperiences; ++k)
        construitrangee(k);
    Command1 = new QPushButton(tr("&OK"), this);
    Command1->setGeometry(rectwips(10440, 600, 855, 375));
    Command2 = new QPushButton(tr("&Annuler"), this);
    Command2->setGeometry(rectwips(10440, 1080, 855, 375));
    connect(Command1, &QPushButton::clicked, this, &Bufferimpression::ok);
    connect(Command2, &QPushButton::clicked, this, &Bufferimpression::reject);
    chargement();
}

void Bufferimpression::construitgraphique() {
    const QColor fenetre = couleurde(palette().color(QPalette::Window));
    // The plot area has a white background. Its fixed lines run along the left and bottom edges,
    // with short diagonal strokes at the top-left and bottom-right corners.
    pctzonegraphique =
        surface(this, "pctzonegraphique", rectwips(2040, 600, 7575, 4575), QColor(255, 255, 255),
                {{lignetwips(0, 0, 0, 4560), 3},
                 lignetwips(0, 4560, 8880, 4560),
                 lignetwips(7560, 4560, 7440, 4440),
                 lignetwips(120, 120, 0, 0)});
    pctzonegraphique->setAccessibleName(tr("Graphique des expériences"));
    pctoxygene = surface(this, "pctoxygene", rectwips(1440, 600, 615, 4575), fenetre,
                         {lignetwips(480, 120, 600, 0)});
    pctoxygene->setAccessibleName(tr("Axe des ordonnées"));
    pctaxetemps = surface(this, "pctaxetemps", rectwips(2040, 5160, 7575, 735), fenetre,
                          {lignetwips(7440, 120, 7560, 0)});
    pctaxetemps->setAccessibleName(tr("Axe des abscisses"));
    const ZonesGraphique zones{pctzonegraphique, pctaxetemps, pctoxygene};
    // Hands the three zones over together with a callback that draws the page's graph onto their
    // surfaces.
    relievectoriel(zones, [this](const SurfacesGraphique& s) { dessin_.dessine(s); });
    // The connection is queued, so a redraw requested while a zone is painting runs dessine later
    // rather than inside the current event.
    for (ZoneDessin* z : {pctzonegraphique, pctoxygene, pctaxetemps})
        connect(z, &ZoneDessin::redessinrequis, this, &Bufferimpression::dessine,
                Qt::QueuedConnection);

    lblordonnee = etiquette(this, QString(), rectwips(120, 600, 1215, 855));
    lblordonnee->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblordonnee->setWordWrap(true);
    lblabscisse = etiquette(this, QString(), rectwips(7200, 5880, 2535, 255));
    lblabscisse->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

void Bufferimpression::construitrangee(int k) {
    const auto s = size_t(k);
    // Each legend row takes its slot's curve colour, and its check box starts checked; chargement
    // unchecks the slots whose curve is not shown.
    const RangeeLegende r = construitrangeelegende(this, k, 6480, 5640, 15, couleurscourbes[s]);
    numeros[s] = r.numero;
    lb1[s] = r.couleur;
    chkaffiche[s] = r.affichee;
    chkaffiche[s]->setChecked(true);
    lblexp[s] = r.legende;
    // Slots 0 to 4 sit in the left column and slots 5 to 9 sit 5640 twips further right. Each slot
    // is 240 twips below the one before, so slot 7 lands at x 10800, y 6960.
    vi[s] = lecture(this, rectwips(5160 + (k >= 5 ? 5640 : 0), 6480 + 240 * (k % 5), 495, 255));
    vi[s]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    vi[s]->setAccessibleName(tr("Vitesse initiale de l'expérience %1").arg(k + 1));
    vi[s]->hide();
}

void Bufferimpression::chargement() {
    centrefenetre(*this);
    const ModeRepresentation mode = m_.moderepresentation;
    const bool temps = mode == ModeRepresentation::substrattemps;
    lblabscisse->setText(tr(titresaxes(mode).abscisse));
    lblordonnee->setText(tr(titresaxes(mode).ordonnee));
    dessine();
    // Legend texts are written for slots 0 to numexp, capped at the last slot. With numexp 2,
    // slots 0 to 2 are filled; with numexp 12, all ten are.
    for (int k = 0; k <= std::min<int>(m_.numexp, nbexperiences - 1); ++k) {
        ecritlegende(lblexp[size_t(k)], k, textelegende(m_, k));
        if (temps)
            vi[size_t(k)]->setText(
                textefixe(double(m_.tabvaleur[1][size_t(k)]) - m_.tabvaleur[0][size_t(k)], 2));
    }
    for (int k = 0; k < nbexperiences; ++k) {
        if (temps) {
            vi[size_t(k)]->show();
            vitesseinit->show();
        }
        // A slot whose curve is hidden starts unchecked, so it is left out of the print. A shown
        // curve keeps its check and gets a tooltip.
        if (m_.courbeaffichee[size_t(k)])
            chkaffiche[size_t(k)]->setToolTip(tr("la courbe est affichée"));
        else
            chkaffiche[size_t(k)]->setChecked(false);
    }
}

void Bufferimpression::dessine() {
    dessin_.dessine(
        {&pctzonegraphique->surface(), &pctaxetemps->surface(), &pctoxygene->surface()});
}

// The window manager gives the page no frame, so it would melt into the main window behind it,
// whose title bar then reads as the page's own: a raised edge, as a fixed window without a
// title bar has, shows where the sheet ends. It is printed with the page, as its frame would be.
void Bufferimpression::paintEvent(QPaintEvent* event) {
    // The base dialog paints first, so the raised panel is drawn over the whole rectangle on top
    // of it.
    QDialog::paintEvent(event);
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette());
}

// The page is printed without its two buttons. After a failure they come back, so that the
// user can try again or close the page.
void Bufferimpression::ok() {
    Command1->hide();
    Command2->hide();
    // Processing pending events lets the hidden buttons disappear from the screen before imprime_
    // takes its picture of the page.
    QApplication::processEvents();
    // An empty imprime_ counts as a failure: the page stays open and the buttons come back.
    if (imprime_ && imprime_(*this)) {
        accept();
        return;
    }
    Command1->show();
    Command2->show();
}

} // namespace orvane
