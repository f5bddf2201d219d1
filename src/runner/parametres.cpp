#include "runner/parametres.h"

#include "model/catalogue.h"
#include "model/formats.h"
#include "model/vmphtemp.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace orvane {

namespace {

// Calls `gestion(position, change)`: Change for a committed or programmatic position (also at
// the end of a drag), Scroll while the thumb is held.
template <typename Gestion> void relie(QSlider* curseur, QObject* contexte, Gestion gestion) {
    QObject::connect(curseur, &QSlider::valueChanged, contexte,
                     [curseur, gestion](int v) { gestion(v, !curseur->isSliderDown()); });
    QObject::connect(curseur, &QSlider::sliderReleased, contexte,
                     [curseur, gestion] { gestion(curseur->value(), true); });
}

} // namespace

Parametres::Parametres(Programme& p, const ControlesPrincipaux& c, QObject* parent)
    : QObject(parent), p_(p), c_(c) {
    relie(c.hscrtemperature, this, [this](int v, bool change) { temperature(v, change); });
    relie(c.hscrph, this, [this](int v, bool) { ph(v); });
    relie(c.hscrenzyme, this, [this](int v, bool) { enzyme(v); });
    relie(c.hscsubstrat, this, [this](int v, bool) { substrat(v); });
    relie(c.sldautremol, this, [this](int v, bool) { autremol(v); });
}

void Parametres::vmphtemp() {
    orvane::vmphtemp(entreesmodele(c_), p_.reglages, p_.tableph, p_.modele);
}

void Parametres::temperature(int position, bool change) {
    c_.lbltemperature->setText(QString::number(position));
    p_.modele.temperature = int16_t(position);
    if (change)
        testedenaturation();
    vmphtemp();
}

void Parametres::testedenaturation() {
    const int entree =
        p_.reglages.enzymecreee != 0 ? indextdenatcree : indextdenat(c_.cboenzyme->currentIndex());
    if (entree < 0)
        return;
    if (p_.reglages.tdenat[entree] < p_.modele.temperature)
        p_.modele.denaturee = -1;
}

void Parametres::ph(int position) {
    const QString texte = textedecimal(position / 10.0);
    c_.lblph->setText(texte);
    c_.hscrph->setToolTip(texte);
    vmphtemp();
}

void Parametres::enzyme(int position) {
    const QString texte = QString::number(position);
    c_.lblenzyme->setText(texte);
    c_.hscrenzyme->setToolTip(texte);
    vmphtemp();
}

void Parametres::substrat(int position) {
    c_.lblsubstrat->setText(QString::number(position));
    c_.lblIPinterpolee->setText(QString::number(position));
}

void Parametres::autremol(int position) {
    c_.lblautremol->setText(QString::number(position));
    vmphtemp();
}

} // namespace orvane
