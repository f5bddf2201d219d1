// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmabout.h"

#include "platform/centrefenetre.h"
#include "platform/infosysteme.h"
#include "platform/policeapplication.h"
#include "platform/twips.h"
#include "windows/images.h"
#include "windows/version.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace orvane {

namespace {

// The label has its geometry set and its text aligned to the top left, so a short text keeps the
// top of its box.
QLabel* etiquette(QWidget* parent, QRect place) {
    auto* l = new QLabel(parent);
    l->setGeometry(place);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

FrmAbout::FrmAbout(Dialogues& dialogues, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialogues_(dialogues) {
    // The dialog cannot be resized; its size is the 5730 by 4050 twips rectangle.
    setFixedSize(rectwips(0, 0, 5730, 4050).size());
    Picture1 = new ImageMolecule(Molecule::apropos, this);
    Picture1->setGeometry(rectwips(240, 240, 1215, 975));
    lblTitle = etiquette(this, rectwips(1650, 240, 3885, 480));
    // The title uses the application's font at 9.75 points, in bold, and a blue palette.
    QFont titre = policeapplication();
    titre.setPointSizeF(9.75);
    titre.setBold(true);
    lblTitle->setFont(titre);
    QPalette bleu = lblTitle->palette();
    bleu.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblTitle->setPalette(bleu);
    lblVersion = etiquette(this, rectwips(1650, 780, 3885, 225));
    lblDescription = etiquette(this, rectwips(1650, 1125, 3885, 1170));
    lblDescription->setWordWrap(true);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setGeometry(rectwips(4245, 3000, 1260, 345));
    // As the default button, OK answers Enter.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdSysInfo = new QPushButton(tr("&Infos système..."), this);
    cmdSysInfo->setGeometry(rectwips(4260, 3435, 1245, 345));
    // autoDefault is off, so giving this button the focus does not make it take Enter from OK.
    cmdSysInfo->setAutoDefault(false);
    connect(cmdSysInfo, &QPushButton::clicked, this, &FrmAbout::cmdsysinfoclic);

    centrefenetre(*this);
    setWindowTitle(tr("À propos de %1").arg(dialogues_.titreapplication()));
    lblVersion->setText(texteversion());
    lblTitle->setText(QStringLiteral("Orvane"));
    lblDescription->setText(tr("Catalyse enzymatique"));
}

// The etched separator: a grey line over a white one twice as thick.
void FrmAbout::paintEvent(QPaintEvent* event) {
    // The base class paints first. The line is then drawn in coordinates at scale 1 and scaled by
    // echelle_, the value definirechelle sets, so it keeps its place when the dialog is scaled.
    QDialog::paintEvent(event);
    QPainter p(this);
    p.scale(echelle_, echelle_);
    const int gauche = pixels(90), droite = pixels(5669), haut = pixels(2797);
    // The white band is 2 pixels high and the grey one covers its top row, so the white shows only
    // below the grey.
    p.fillRect(QRect(gauche, haut, droite - gauche, 2), Qt::white);
    p.fillRect(QRect(gauche, haut, droite - gauche, 1), QColor(128, 128, 128));
}

void FrmAbout::cmdsysinfoclic() {
    // The message is shown only when the tool could not be started.
    if (!lanceinfosysteme())
        dialogues_.message(tr("Les informations système ne sont pas disponibles actuellement"));
}

} // namespace orvane
