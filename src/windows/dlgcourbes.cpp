#include "windows/dlgcourbes.h"

#include "graph/textelegende.h"
#include "platform/policeapplication.h"
#include "platform/surfaceqt.h"
#include "platform/twips.h"
#include "windows/elements.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace orvane {

namespace {

QString infobulle(bool coche) {
    return coche ? QStringLiteral("la courbe est affichée")
                 : QStringLiteral("la courbe est masquée");
}

} // namespace

Dlgcourbes::Dlgcourbes(Mesures& mesures, QWidget* fenetreprincipale)
    : QDialog(fenetreprincipale, Qt::Tool | Qt::CustomizeWindowHint), m_(mesures) {
    setObjectName(QStringLiteral("dlgcourbes"));
    setWindowTitle(QString());
    setFixedSize(rectwips(0, 0, 11625, 1470).size());
    for (int k = 0; k < nbexperiences; ++k)
        construitrangee(k);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command2->setGeometry(rectwips(10800, 120, 735, 375));
    Command2->setDefault(true);
    connect(Command2, &QPushButton::clicked, this, [this] {
        fermeok_ = true;
        accept();
    });

    // Over the lower part of the main window.
    if (fenetreprincipale)
        move(fenetreprincipale->frameGeometry().topLeft() + QPoint(pixels(120), pixels(7020)));
    for (int k = 0; k <= std::min<int>(m_.numexp, nbexperiences - 1); ++k) {
        lblexp[size_t(k)]->setText(textelegende(m_, k));
        lblexp[size_t(k)]->setToolTip(lblexp[size_t(k)]->text());
    }
    for (int k = 0; k < nbexperiences; ++k) {
        const bool affichee = m_.courbeaffichee[size_t(k)] == -1;
        chkaffiche[size_t(k)]->setChecked(affichee);
        chkaffiche[size_t(k)]->setToolTip(infobulle(affichee));
        connect(chkaffiche[size_t(k)], &QCheckBox::toggled, this,
                [this, k](bool coche) { clicaffiche(k, coche); });
    }
}

void Dlgcourbes::construitrangee(int k) {
    const auto s = size_t(k);
    const bool droite = k >= 5;
    const int haut = 120 + 240 * (k % 5);
    const int decalage = droite ? 5400 : 0;
    const bool dix = k == 9;
    Label1[s] = etiquette(this, QString::number(k + 1),
                          rectwips(dix ? 5400 : 120 + decalage, haut, dix ? 255 : 135, 255));
    lb1[s] = lecture(this, rectwips(240 + decalage, haut, 300, 255));
    QPalette palette = lb1[s]->palette();
    palette.setColor(QPalette::Window, versqcolor(m_.couleurcourbe[s]));
    lb1[s]->setPalette(palette);
    lb1[s]->setAccessibleName(QStringLiteral("Couleur de l'expérience %1").arg(k + 1));
    chkaffiche[s] = new QCheckBox(this);
    chkaffiche[s]->setGeometry(rectwips(600 + decalage, haut, 240, 255));
    legendes_[s] = QStringLiteral("affichée");
    chkaffiche[s]->setAccessibleName(legendes_[s]);
    lblexp[s] = lecture(this, rectwips(840 + decalage, haut, 4455, 255));
    // Conditions run long with custom names: the narrow cut, a little smaller, holds them.
    lblexp[s]->setFont(policeetroite(7.5));
    lblexp[s]->setAccessibleName(QStringLiteral("Expérience %1").arg(k + 1));
}

void Dlgcourbes::clicaffiche(int k, bool coche) {
    const auto s = size_t(k);
    legendes_[s] = coche ? QStringLiteral("affichée") : QStringLiteral("masquée");
    chkaffiche[s]->setAccessibleName(legendes_[s]);
    chkaffiche[s]->setToolTip(infobulle(coche));
    m_.courbeaffichee[s] = coche ? -1 : 0;
}

void Dlgcourbes::closeEvent(QCloseEvent* event) {
    if (fermeok_)
        event->accept();
    else
        event->ignore();
}

} // namespace orvane
