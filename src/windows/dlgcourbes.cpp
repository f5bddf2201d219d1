// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/dlgcourbes.h"

#include "graph/textelegende.h"
#include "platform/policeapplication.h"
#include "platform/surfaceqt.h"
#include "platform/twips.h"
#include "windows/elements.h"
#include "windows/rangeelegende.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace orvane {

namespace {

// The same text is set when the dialog opens and on each toggle, so the tooltip always matches the
// box.
QString infobulle(bool coche) {
    return coche ? QCoreApplication::translate("orvane::Dlgcourbes", "la courbe est affichée")
                 : QCoreApplication::translate("orvane::Dlgcourbes", "la courbe est masquée");
}

} // namespace

Dlgcourbes::Dlgcourbes(Mesures& mesures, const std::array<QColor, nbexperiences>& couleurcourbe,
                       QWidget* fenetreprincipale, QPoint place)
    : QDialog(fenetreprincipale, Qt::Tool | Qt::CustomizeWindowHint), m_(mesures),
      couleurcourbe_(couleurcourbe) {
    setObjectName(QStringLiteral("dlgcourbes"));
    setWindowTitle(QString());
    setFixedSize(rectwips(0, 0, 11625, 1470).size());
    // All ten rows are built whatever the run holds; only those up to `numexp` get a legend below.
    for (int k = 0; k < nbexperiences; ++k)
        construitrangee(k);
    Command2 = new QPushButton(tr("&OK"), this);
    Command2->setGeometry(rectwips(10800, 120, 735, 375));
    Command2->setDefault(true);
    connect(Command2, &QPushButton::clicked, this, [this] {
        // The flag is set before `accept()` so that `closeEvent` lets this close through.
        fermeok_ = true;
        accept();
    });

    move(place);
    // Slots 0 through `m_.numexp` are filled, capped at the last slot; for example, numexp 2 fills
    // slots 0, 1 and 2.
    for (int k = 0; k <= std::min<int>(m_.numexp, nbexperiences - 1); ++k) {
        ecritlegende(lblexp[size_t(k)], k, textelegende(m_, k));
        lblexp[size_t(k)]->setToolTip(lblexp[size_t(k)]->text());
    }
    for (int k = 0; k < nbexperiences; ++k) {
        const bool affichee = m_.courbeaffichee[size_t(k)];
        // Each box is checked before its signal is connected, so this first setting does not reach
        // `clicaffiche` or rewrite the store.
        chkaffiche[size_t(k)]->setChecked(affichee);
        chkaffiche[size_t(k)]->setToolTip(infobulle(affichee));
        connect(chkaffiche[size_t(k)], &QCheckBox::toggled, this,
                [this, k](bool coche) { clicaffiche(k, coche); });
    }
}

void Dlgcourbes::construitrangee(int k) {
    const auto s = size_t(k);
    const RangeeLegende r = construitrangeelegende(this, k, 120, 5400, 0, couleurcourbe_[s]);
    Label1[s] = r.numero;
    lb1[s] = r.couleur;
    chkaffiche[s] = r.affichee;
    lblexp[s] = r.legende;
    legendes_[s] = tr("affichée");
}

// This writes to the store at once, without waiting for OK. The caption becomes the box's
// accessible name, since the box is too narrow to show it.
void Dlgcourbes::clicaffiche(int k, bool coche) {
    const auto s = size_t(k);
    legendes_[s] = coche ? tr("affichée") : tr("masquée");
    chkaffiche[s]->setAccessibleName(legendes_[s]);
    chkaffiche[s]->setToolTip(infobulle(coche));
    m_.courbeaffichee[s] = coche;
}

void Dlgcourbes::closeEvent(QCloseEvent* event) {
    // Closing from the title bar or the system menu is ignored until "&OK" has set `fermeok_`.
    if (fermeok_)
        event->accept();
    else
        event->ignore();
}

} // namespace orvane
