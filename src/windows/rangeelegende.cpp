// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/rangeelegende.h"

#include "platform/policeapplication.h"
#include "platform/surfaceqt.h"
#include "platform/twips.h"
#include "windows/elements.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

namespace orvane {

RangeeLegende construitrangeelegende(QWidget* parent, int k, int haut, int colonne, int descente,
                                     QColor couleur) {
    // k % 5 gives the row and k >= 5 the column: for k = 7, the row is haut + 480 and it is
    // shifted by colonne.
    const int y = haut + 240 * (k % 5);
    const int d = k >= 5 ? colonne : 0;
    const bool dix = k == 9; // "10" is wider and starts further left
    RangeeLegende r;
    r.numero = etiquette(parent, QString::number(k + 1),
                         rectwips(dix ? colonne : 120 + d, y + descente, dix ? 255 : 135, 255));
    r.couleur = lecture(parent, rectwips(240 + d, y, 300, 255));
    QPalette palette = r.couleur->palette();
    // The swatch's Window role carries the experiment's colour.
    palette.setColor(QPalette::Window, couleur);
    r.couleur->setPalette(palette);
    r.couleur->setAccessibleName(
        QCoreApplication::translate("rangeelegende", "Couleur de l'expérience %1").arg(k + 1));
    r.affichee = new QCheckBox(parent);
    r.affichee->setGeometry(rectwips(600 + d, y, 240, 255));
    r.affichee->setAccessibleName(QCoreApplication::translate("rangeelegende", "affichée"));
    r.legende = lecture(parent, rectwips(840 + d, y, 4455, 255));
    // Conditions run long with custom names: the narrow cut, a little smaller, holds them.
    r.legende->setFont(policeetroite(7.5));
    // Starting with empty text gives the row the accessible name "Expérience k+1".
    ecritlegende(r.legende, k, QString());
    return r;
}

void ecritlegende(QLabel* legende, int k, const QString& texte) {
    // Empty text leaves the number alone as the accessible name. Otherwise the name joins the
    // number and the text with " : ".
    legende->setText(texte);
    const QString experience =
        QCoreApplication::translate("rangeelegende", "Expérience %1").arg(k + 1);
    legende->setAccessibleName(
        texte.isEmpty()
            ? experience
            : QCoreApplication::translate("rangeelegende", "%1 : %2").arg(experience, texte));
}

} // namespace orvane
