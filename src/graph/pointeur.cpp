#include "graph/pointeur.h"

#include "graph/lectures.h"
#include "graph/textespointeur.h"
#include "model/formats.h"

#include <QLabel>

namespace orvane {

Pointeur::Pointeur(Programme& p, ZoneDessin& zone, const LecturesPointeur& lectures,
                   QObject* parent)
    : QObject(parent), p_(p), zone_(zone), l_(lectures) {
    connect(&zone, &ZoneDessin::sourisenfoncee, this, &Pointeur::enfonce);
    connect(&zone, &ZoneDessin::sourisdeplacee, this, &Pointeur::deplace);
    connect(&zone, &ZoneDessin::sourisrelachee, this, &Pointeur::relache);
}

void Pointeur::choisislabelpointeur() {
    const auto titres = titrespointeur(p_.mesures.moderepresentation);
    if (!titres)
        return;
    titrelecture(l_.titrex, l_.lblptrx, titres->x);
    titrelecture(l_.titrey, l_.lblptry, titres->y);
    l_.lblordonnees->setText(titres->ordonnees);
    l_.lblaxetemps->setText(titres->abscisses);
}

void Pointeur::enfonce(int, double x, double y) {
    if (runenmarche && runenmarche())
        return;
    EtatPointeur& e = p_.pointeur;
    e.sourisdn = -1;
    e.leXpointe = e.gardememoireX = float(x);
    e.leYpointe = e.gardememoireY = float(y);
    SurfaceDessin& s = zone_.surface();
    s.definirmodedessin(ModeDessin::inversion);
    e.reservewidth = int16_t(s.largeur());
    e.reservestyle = int16_t(s.style());
    s.definirlargeur(1);
    s.definirstyle(StyleTrait::plein);
}

void Pointeur::ligneelastique() {
    const EtatPointeur& e = p_.pointeur;
    zone_.surface().ligne(e.leXpointe, e.leYpointe, e.gardememoireX, e.gardememoireY);
}

void Pointeur::deplace(int, double x, double y) {
    EtatPointeur& e = p_.pointeur;
    const int mode = p_.mesures.moderepresentation;
    if (e.sourisdn == 0) {
        choisislabelpointeur();
        l_.lblptry->setText(texteypointeur(y));
        l_.lblptrx->setText(textexpointeur(mode, x));
        return;
    }
    titrelecture(l_.titrex, l_.lblptrx, QStringLiteral("Pente "));
    titrelecture(l_.titrey, l_.lblptry, QStringLiteral("Ord. origine"));
    ligneelastique(); // in invert mode this takes away the line of the previous move
    e.gardememoireX = float(x);
    e.gardememoireY = float(y);
    ligneelastique();
    const auto droite =
        droitepointeur(mode, e.leXpointe, e.leYpointe, e.gardememoireX, e.gardememoireY);
    l_.lblptrx->setText(droite ? textefixe(droite->pente, 3) : QString());
    l_.lblptry->setText(droite ? textefixe(droite->ordonnee, 3) : QString());
}

void Pointeur::relache(int bouton, double, double) {
    EtatPointeur& e = p_.pointeur;
    if (e.sourisdn != -1)
        return;
    e.sourisdn = 0;
    SurfaceDessin& s = zone_.surface();
    s.definirmodedessin(ModeDessin::inversion);
    if (bouton == 1)
        ligneelastique();
    s.definirmodedessin(ModeDessin::copie);
    s.definirlargeur(e.reservewidth);
    s.definirstyle(StyleTrait(e.reservestyle));
}

void Pointeur::effacelectures() {
    l_.lblptrx->setText(QString());
    l_.lblptry->setText(QString());
}

} // namespace orvane
