// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/dlgrapport.h"

#include "graph/textelegende.h"
#include "platform/langue.h"
#include "platform/twips.h"
#include "windows/elements.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace orvane {

namespace {

// Laid out in twips, 15 to a pixel.
constexpr int largeur = 6720;
// The fields start at 1800 twips, which is 120 px at 15 twips to a pixel.
constexpr int gauchechamp = 1800;
// 6720 − 1800 − 120 = 4800, leaving a 120-twip right margin that matches the left one.
constexpr int largeurchamp = largeur - gauchechamp - 120;
// 6720 − 240 = 6480, the width inside a 120-twip margin on each side.
constexpr int interieur = largeur - 240;

QLineEdit* champ(QWidget* parent, const QString& legende, int haut, const QString& texte) {
    auto* l = new QLineEdit(texte, parent);
    l->setGeometry(rectwips(gauchechamp, haut, largeurchamp, 330));
    // The caption sits 30 twips lower than its field so their texts line up. It is 1650 wide, so
    // it ends 150 short of the field, and as buddy its mnemonic focuses the field.
    legendede(parent, legende, rectwips(120, haut + 30, gauchechamp - 150, 300), l);
    return l;
}

} // namespace

DlgRapport::DlgRapport(const Mesures& mesures, const ChoixRapport& initial, bool analyses,
                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dlgrapport"));
    setWindowTitle(tr("Compte rendu"));
    // The rows step down by 390 twips: 120, 510, 900, 1290.
    txtnoms = champ(this, tr("&Noms des élèves :"), 120, initial.noms);
    txtclasse = champ(this, tr("&Classe :"), 510, initial.classe);
    dtdate = new QDateEdit(initial.date, this);
    dtdate->setGeometry(rectwips(gauchechamp, 900, 1800, 330));
    dtdate->setCalendarPopup(true);
    // The box keeps the format of the locale it was made with.
    dtdate->setLocale(localedesmots());
    // The format is read back from the locale set just above, so the short date follows that
    // locale.
    dtdate->setDisplayFormat(dtdate->locale().dateFormat(QLocale::ShortFormat));
    dtdate->setAccessibleName(QStringLiteral("Date"));
    // A screen reader reaches the text box inside the date box on its own.
    if (auto* texte = dtdate->findChild<QLineEdit*>())
        texte->setAccessibleName(dtdate->accessibleName());
    legendede(this, tr("&Date :"), rectwips(120, 930, gauchechamp - 150, 300), dtdate);
    txttitre = champ(this, tr("&Titre du TP :"), 1290, initial.titre);

    QGroupBox* g = groupe(this, tr("&Expériences affichées"), rectwips(120, 1740, interieur, 1860));
    lstexperiences = new QListWidget(g);
    lstexperiences->setGeometry(rectwips(150, 270, interieur - 300, 1440));
    lstexperiences->setAccessibleName(tr("Expériences du compte rendu"));
    // The focus proxy sends the group's "&E" mnemonic to the list.
    g->setFocusProxy(lstexperiences);
    // Only shown curves get a row, and `affichees_` records each row's slot. With curves 0 and 2
    // shown and 1 hidden, rows 0 and 1 stand for slots 0 and 2.
    for (int k = 0; k <= std::min<int>(mesures.numexp, nbexperiences - 1); ++k) {
        if (!mesures.courbeaffichee[size_t(k)])
            continue;
        affichees_.push_back(k);
        auto* item = new QListWidgetItem(
            tr("Exp. %1 : %2").arg(k + 1).arg(textelegende(mesures, k)), lstexperiences);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Every row starts ticked, whatever the experiments in `initial`.
        item->setCheckState(Qt::Checked);
    }

    QGroupBox* d = groupe(this, tr("Tableaux de données"), rectwips(120, 3690, interieur, 1080));
    optcompletes = new QRadioButton(tr("Co&mplets"), d);
    optcompletes->setGeometry(rectwips(150, 270, interieur - 300, 240));
    optunsurdix = new QRadioButton(tr("Un échantillon &sur dix"), d);
    optunsurdix->setGeometry(rectwips(150, 510, interieur - 300, 240));
    optaucune = new QRadioButton(tr("Auc&un"), d);
    optaucune->setGeometry(rectwips(150, 750, interieur - 300, 240));
    switch (initial.donnees) {
    case DonneesRapport::completes:
        optcompletes->setChecked(true);
        break;
    case DonneesRapport::unsurdix:
        optunsurdix->setChecked(true);
        break;
    case DonneesRapport::aucune:
        optaucune->setChecked(true);
        break;
    }

    chkanalyses = new QCheckBox(tr("Inclure les ana&lyses faites pendant la séance"), this);
    chkanalyses->setGeometry(rectwips(120, 4860, interieur, 300));
    // The box is ticked only when analyses exist and were wanted last time; it is disabled when
    // there are none.
    chkanalyses->setChecked(analyses && initial.analyses);
    chkanalyses->setEnabled(analyses);

    btnok = new QPushButton(QStringLiteral("&OK"), this);
    // The buttons are 1080 wide: OK at 6720 − 2160 − 240 = 4320 and Annuler at 6720 − 1080 − 120 =
    // 5520, with 120 between them.
    btnok->setGeometry(rectwips(largeur - 2 * 1080 - 240, 5310, 1080, 375));
    btnok->setDefault(true);
    btnannuler = new QPushButton(tr("&Annuler"), this);
    btnannuler->setGeometry(rectwips(largeur - 1080 - 120, 5310, 1080, 375));
    connect(btnok, &QPushButton::clicked, this, &DlgRapport::accept);
    connect(btnannuler, &QPushButton::clicked, this, &DlgRapport::reject);
    setFixedSize(rectwips(0, 0, largeur, 5805).size());
    // Focus starts on the first field, the names.
    txtnoms->setFocus();
}

ChoixRapport DlgRapport::choix() const {
    ChoixRapport c;
    c.noms = txtnoms->text().trimmed();
    c.classe = txtclasse->text().trimmed();
    c.date = dtdate->date();
    c.titre = txttitre->text().trimmed();
    // Row i maps through `affichees_` to its slot, so the ticked slots come out in list order.
    for (int i = 0; i < lstexperiences->count(); ++i)
        if (lstexperiences->item(i)->checkState() == Qt::Checked)
            c.experiences.push_back(affichees_[size_t(i)]);
    // With neither "Co&mplets" nor "Auc&un" checked, the result is one sample in ten.
    c.donnees = optcompletes->isChecked() ? DonneesRapport::completes
                : optaucune->isChecked()  ? DonneesRapport::aucune
                                          : DonneesRapport::unsurdix;
    c.analyses = chkanalyses->isChecked();
    return c;
}

} // namespace orvane
