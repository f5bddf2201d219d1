// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/pointeur.h"

#include "graph/lectures.h"
#include "graph/textespointeur.h"
#include "model/formats.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

namespace orvane {

namespace {

// A snapped sample is read at the precision it is stored with, where the hover shows tenths:
// substrate to the hundredth of a g/l, a velocity to the thousandth.
QString texteechantillon(ModeRepresentation mode, double valeur) {
    // Substrate-time mode gets 2 decimals; every other mode gets 3.
    return textefixe(valeur, mode == ModeRepresentation::substrattemps ? 2 : 3);
}

} // namespace

Pointeur::Pointeur(const Mesures& mesures, EtatPointeur& etat, ZoneDessin& zone,
                   const LecturesPointeur& lectures, QObject* parent)
    : QObject(parent), m_(mesures), e_(etat), zone_(zone), l_(lectures) {
    connect(&zone, &ZoneDessin::sourisenfoncee, this, &Pointeur::enfonce);
    connect(&zone, &ZoneDessin::sourisdeplacee, this,
            [this](int bouton, double x, double y) { deplace(bouton, x, y, shift_); });
    // Qt runs the filter before the area's own handler emits sourisdeplacee, so shift_ is already
    // current when the lambda above passes it on.
    zone.installEventFilter(this);
    connect(&zone, &ZoneDessin::sourisrelachee, this, &Pointeur::relache);
}

// A mode code with no titles leaves every label as it is.
void Pointeur::choisislabelpointeur() {
    if (const auto titres = titrespointeur(m_.moderepresentation)) {
        titreslectures(*titres);
        titresaxes(*titres);
    }
}

void Pointeur::titreslectures(const TitresPointeur& titres) {
    titrelecture(l_.titrex, l_.lblptrx, titres.x);
    titrelecture(l_.titrey, l_.lblptry, titres.y);
    // Records the titles as they were shown, so retraduit can tell whether they are still the
    // pointer's.
    lecturesmontrees_ = {l_.titrex->text(), l_.titrey->text()};
}

void Pointeur::titresaxes(const TitresPointeur& titres) {
    l_.lblordonnees->setText(titres.ordonnees);
    l_.lblaxetemps->setText(titres.abscisses);
    // Kept as y then x, matching the order in which retraduit compares them.
    axesmontres_ = {titres.ordonnees, titres.abscisses};
}

bool Pointeur::eventFilter(QObject* objet, QEvent* event) {
    if (objet == &zone_ && event->type() == QEvent::MouseMove)
        shift_ = static_cast<QMouseEvent*>(event)->modifiers().testFlag(Qt::ShiftModifier);
    // The plot hears of a new language with every widget; the titles follow it.
    if (objet == &zone_ && event->type() == QEvent::LanguageChange)
        retraduit();
    // Returns false, so the area still handles every event itself.
    return false;
}

void Pointeur::retraduit() {
    // The titles are the pointer's only while they show what it set: the start-up read-out
    // titles and the mode's own axis captions, set since, follow the language through their
    // owners.
    const bool lectures = l_.titrex->text() == lecturesmontrees_.first &&
                          l_.titrey->text() == lecturesmontrees_.second;
    const bool axes = l_.lblordonnees->text() == axesmontres_.first &&
                      l_.lblaxetemps->text() == axesmontres_.second;
    // Once the captions no longer match, the record is emptied, so later calls match only empty
    // captions and leave the owners' captions alone.
    if (!axes)
        axesmontres_ = {};
    // During a drag the read-outs show slope and intercept, so those titles are renewed rather
    // than the mode's.
    if (e_.sourisdn) {
        titrespente();
    } else if (const auto titres = titrespointeur(m_.moderepresentation)) {
        if (lectures)
            titreslectures(*titres);
        if (axes)
            titresaxes(*titres);
    }
    if (accroche_ && l_.cadre)
        l_.cadre->setTitle(tr("Exp. %1").arg(accroche_->k + 1));
}

std::optional<Echantillon> Pointeur::echantillonproche(double x, double y) const {
    const Mesures& m = m_;
    const SurfaceImage& s = zone_.surface();
    // Distances are measured in logical screen units rather than user units, so an axis with large
    // values does not outweigh the other.
    const QPointF souris = s.verslogique({x, y});
    const QRectF visible(QPointF(0, 0), QSizeF(zone_.taillelogique()));
    std::optional<Echantillon> proche;
    double meilleure = 0;
    // k stops at the last experiment slot even when numexp is larger.
    for (int k = 0; k <= std::min<int>(m.numexp, nbexperiences - 1); ++k) {
        if (!m.courbeaffichee[size_t(k)])
            continue;
        for (int i = 0; i <= dernierlisible(m, k); ++i) {
            // Sample i of a curve lies at user x = i.
            const QPointF l = s.verslogique({double(i), m.tabvaleur[size_t(i)][size_t(k)]});
            // Samples outside the visible area are never chosen, so snapping cannot mark a point
            // off the plot.
            if (!visible.contains(l))
                continue;
            const QPointF ecart = l - souris;
            const double d = QPointF::dotProduct(ecart, ecart);
            // Squared distances compare the same as distances; on a tie the sample found first
            // stays.
            if (!proche || d < meilleure) {
                meilleure = d;
                proche = Echantillon{k, i};
            }
        }
    }
    return proche;
}

bool Pointeur::accroche(double x, double y) {
    const auto e = echantillonproche(x, y);
    // With no visible sample, any previous snap is dropped and false sends deplace to the plain
    // hover read-out.
    if (!e) {
        oublieaccroche();
        return false;
    }
    const ModeRepresentation mode = m_.moderepresentation;
    const double valeur = m_.tabvaleur[size_t(e->i)][size_t(e->k)];
    choisislabelpointeur();
    l_.lblptrx->setText(textexpointeur(mode, e->i));
    l_.lblptry->setText(texteechantillon(mode, valeur));
    accroche_ = e;
    // The mark goes at the sample's own position, not at the pointer.
    zone_.definirrepere(zone_.surface().verslogique({double(e->i), valeur}));
    if (l_.cadre)
        l_.cadre->setTitle(tr("Exp. %1").arg(e->k + 1));
    return true;
}

void Pointeur::oublieaccroche() {
    if (!accroche_)
        return;
    accroche_.reset();
    zone_.definirrepere(std::nullopt);
    if (l_.cadre)
        l_.cadre->setTitle(tr("Pointeur"));
}

void Pointeur::enfonce(int, double x, double y) {
    // While a run is in progress a press neither starts a band nor drops a snap.
    if (runenmarche && runenmarche())
        return;
    oublieaccroche();
    EtatPointeur& e = e_;
    e.sourisdn = true;
    // Both ends of the band start at the press point; deplace moves the second end.
    e.leXpointe = e.gardememoireX = float(x);
    e.leYpointe = e.gardememoireY = float(y);
    SurfaceDessin& s = zone_.surface();
    // In invert mode, drawing the same line twice restores the pixels, which is how ligneelastique
    // erases the previous band. The width and style are saved so relache can restore them.
    s.definirmodedessin(ModeDessin::inversion);
    e.reservewidth = int16_t(s.largeur());
    e.reservestyle = int16_t(s.style());
    s.definirlargeur(1);
    s.definirstyle(StyleTrait::plein);
}

void Pointeur::titrespente() {
    titrelecture(l_.titrex, l_.lblptrx, tr("Pente "));
    titrelecture(l_.titrey, l_.lblptry, tr("Ord. origine"));
}

void Pointeur::ligneelastique() {
    const EtatPointeur& e = e_;
    zone_.surface().ligne(e.leXpointe, e.leYpointe, e.gardememoireX, e.gardememoireY);
}

void Pointeur::deplace(int, double x, double y, bool accroche) {
    EtatPointeur& e = e_;
    const ModeRepresentation mode = m_.moderepresentation;
    // Snapping is tried only outside a drag and only with Shift held. If no sample is found, the
    // code falls through to the plain read-out.
    if (!e.sourisdn && accroche && this->accroche(x, y))
        return;
    oublieaccroche();
    if (!e.sourisdn) {
        choisislabelpointeur();
        l_.lblptry->setText(texteypointeur(y));
        // x goes through the mode's formatting (mm'ss, tenths of pH or a whole value); y is
        // rounded to a tenth.
        l_.lblptrx->setText(textexpointeur(mode, x));
        return;
    }
    titrespente();
    ligneelastique(); // in invert mode this takes away the line of the previous move
    e.gardememoireX = float(x);
    e.gardememoireY = float(y);
    // Drawn again at the new end, so exactly one band is on the picture after each move.
    ligneelastique();
    const auto droite =
        droitepointeur(mode, e.leXpointe, e.leYpointe, e.gardememoireX, e.gardememoireY);
    // A vertical band has no slope, so both read-outs are emptied.
    l_.lblptrx->setText(droite ? textefixe(droite->pente, 3) : QString());
    l_.lblptry->setText(droite ? textefixe(droite->ordonnee, 3) : QString());
}

void Pointeur::relache(int bouton, double, double) {
    EtatPointeur& e = e_;
    if (!e.sourisdn)
        return;
    e.sourisdn = false;
    SurfaceDessin& s = zone_.surface();
    // Invert mode is set again before the last band is drawn. Only a left-button release (code 1)
    // erases the band; with any other button it stays on the picture.
    s.definirmodedessin(ModeDessin::inversion);
    if (bouton == 1)
        ligneelastique();
    s.definirmodedessin(ModeDessin::copie);
    // The width and style saved at the press come back, and drawing returns to copy mode.
    s.definirlargeur(e.reservewidth);
    s.definirstyle(StyleTrait(e.reservestyle));
}

void Pointeur::effacelectures() {
    // Any snap is dropped first, so its mark and its frame caption go with the texts.
    oublieaccroche();
    l_.lblptrx->setText(QString());
    l_.lblptry->setText(QString());
}

} // namespace orvane
