// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/elements.h"

#include "graph/cadregraphique.h"

#include <QGroupBox>
#include <QLabel>

namespace orvane {

// `legendebleue` styles the caption before the frame is placed.
QGroupBox* cadre(QWidget* parent, const QString& legende, QRect place) {
    auto* c = new QGroupBox(legende, parent);
    legendebleue(c);
    c->setGeometry(place);
    return c;
}

QGroupBox* groupe(QWidget* parent, const QString& legende, QRect place) {
    auto* g = new QGroupBox(legende, parent);
    g->setGeometry(place);
    return g;
}

QLabel* etiquette(QWidget* parent, const QString& texte, QRect place) {
    auto* l = new QLabel(texte, parent);
    l->setGeometry(place);
    return l;
}

QLabel* legendede(QWidget* parent, const QString& texte, QRect place, QWidget* controle) {
    QLabel* l = etiquette(parent, texte, place);
    // As buddy, the caption's & mnemonic moves focus to `controle`, and screen readers take the
    // caption as the control's name.
    l->setBuddy(controle);
    return l;
}

QLabel* lecture(QWidget* parent, QRect place) {
    auto* l = etiquette(parent, QString(), place);
    l->setFrameShape(QFrame::Box);
    // Without auto-fill the label is transparent, and the white Window colour set below would
    // never be painted.
    l->setAutoFillBackground(true);
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, Qt::white);
    l->setPalette(palette);
    return l;
}

} // namespace orvane
