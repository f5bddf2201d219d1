// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/dlgenigme.h"

#include "model/bornesreglages.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

namespace orvane {

namespace {

// The range is set before the value, so a value above the default 0–99 range, such as the seed's,
// is not clamped.
QSpinBox* entier(QWidget* parent, int min, int max, int valeur) {
    auto* s = new QSpinBox(parent);
    s->setRange(min, max);
    s->setValue(valeur);
    return s;
}

// Vm is typed in units with one decimal. The upper bound is the tenths limit divided by ten, so
// `plages` can turn it back into whole tenths.
QDoubleSpinBox* dixiemes(QWidget* parent, double valeur) {
    auto* s = new QDoubleSpinBox(parent);
    s->setDecimals(1);
    s->setSingleStep(0.1);
    s->setRange(0.1, vmcreedixiemesmax / 10.0);
    s->setValue(valeur);
    return s;
}

// "de [min] à [max]" on one line.
QWidget* plage(QWidget* parent, QWidget* min, QWidget* max) {
    // Zero margins keep the pair aligned with the form's other fields.
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(DlgEnigme::tr("de"), w));
    l->addWidget(min);
    l->addWidget(new QLabel(DlgEnigme::tr("à"), w));
    l->addWidget(max);
    // The "de" and "à" captions are not buddies, so each box gets its own accessible name.
    min->setAccessibleName(DlgEnigme::tr("minimum"));
    max->setAccessibleName(DlgEnigme::tr("maximum"));
    return w;
}

} // namespace

DlgEnigme::DlgEnigme(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("enigme"));
    setWindowTitle(tr("Énigme"));
    auto* forme = new QFormLayout(this);
    // The name the students will see, written in the mystery files as it is typed: the same
    // in every language.
    txtnom = new QLineEdit(QStringLiteral("Enzyme X"), this);
    txtnom->setMaxLength(longueurmaxnom);
    kmmin = entier(this, kmcreemin, kmcreemax, 5);
    kmmax = entier(this, kmcreemin, kmcreemax, 50);
    vmmin = dixiemes(this, 0.5);
    vmmax = dixiemes(this, 2.5);
    tdenatmin = entier(this, tdenatcreemin, tdenatcreemax, 64);
    tdenatmax = entier(this, tdenatcreemin, tdenatcreemax, 90);
    nombre = entier(this, 1, nombremaxvariantes, 3);
    graine = entier(this, 0, 999999, 1);
    // A range is never reversed: each bound holds the other back.
    const auto lie = [](auto* min, auto* max) {
        using Valeur = decltype(min->value());
        // Raising `kmmin` to 60 makes 60 the minimum of `kmmax`, which lifts its value to 60; that
        // change in turn caps `kmmin` at 60. The limits apply only after a first change, and the
        // starting values are already in order.
        QObject::connect(min,
                         qOverload<Valeur>(&std::remove_pointer_t<decltype(min)>::valueChanged),
                         max, [max](Valeur v) { max->setMinimum(v); });
        QObject::connect(max,
                         qOverload<Valeur>(&std::remove_pointer_t<decltype(max)>::valueChanged),
                         min, [min](Valeur v) { min->setMaximum(v); });
    };
    lie(kmmin, kmmax);
    lie(vmmin, vmmax);
    lie(tdenatmin, tdenatmax);
    forme->addRow(tr("&Nom affiché"), txtnom);
    // The constants' symbols read the same in every language.
    forme->addRow(QStringLiteral("&Km"), plage(this, kmmin, kmmax));
    forme->addRow(QStringLiteral("&Vm"), plage(this, vmmin, vmmax));
    forme->addRow(tr("&Température de dénaturation (°C)"), plage(this, tdenatmin, tdenatmax));
    forme->addRow(tr("No&mbre de variantes"), nombre);
    forme->addRow(tr("&Graine"), graine);
    auto* boutons = new QDialogButtonBox(this);
    boutons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    boutons->addButton(tr("&Annuler"), QDialogButtonBox::RejectRole);
    forme->addRow(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, [this] {
        // An invalid range or a blank name leaves the dialog open, with no message shown.
        if (plagesvalides(plages()) && !nomaffiche().isEmpty())
            accept();
    });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString DlgEnigme::nomaffiche() const {
    return txtnom->text().trimmed();
}

PlagesVariantes DlgEnigme::plages() const {
    PlagesVariantes p;
    p.kmmin = kmmin->value();
    p.kmmax = kmmax->value();
    // Rounding rather than truncating keeps a binary inexactness from losing a tenth: 2.5 becomes
    // 25, even if stored as 2.4999….
    p.vmdixiememin = int(std::lround(vmmin->value() * 10));
    p.vmdixiememax = int(std::lround(vmmax->value() * 10));
    p.tdenatmin = tdenatmin->value();
    p.tdenatmax = tdenatmax->value();
    p.nombre = nombre->value();
    // The seed box never goes below 0, so the cast keeps its value.
    p.graine = uint32_t(graine->value());
    return p;
}

} // namespace orvane
