// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/contenurapport.h"
#include "state/mesures.h"

#include <QDate>
#include <QDialog>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace orvane {

// What the user asks of the report.
struct ChoixRapport {
    QString noms;
    QString classe;
    QDate date;
    QString titre;
    std::vector<int> experiences; // slots of shown experiments, in order
    DonneesRapport donnees = DonneesRapport::unsurdix;
    bool analyses = true;
};

// "Compte rendu": the students' names, the class, the date, the practical's title, which shown
// experiments the report holds, how much of their data and whether the analyses of this run.
// Opens on `initial` (its experiments are ignored: every shown one is ticked).
class DlgRapport : public QDialog {
    Q_OBJECT
  public:
    // `analyses`: whether this run has analyses to include; without, the box is unticked and
    // disabled.
    DlgRapport(const Mesures& mesures, const ChoixRapport& initial, bool analyses,
               QWidget* parent = nullptr);

    ChoixRapport choix() const;

    QLineEdit* txtnoms = nullptr;
    QLineEdit* txtclasse = nullptr;
    QDateEdit* dtdate = nullptr;
    QLineEdit* txttitre = nullptr;
    QListWidget* lstexperiences = nullptr; // one checkable row per shown experiment
    QRadioButton* optcompletes = nullptr;
    QRadioButton* optunsurdix = nullptr;
    QRadioButton* optaucune = nullptr;
    QCheckBox* chkanalyses = nullptr;
    QPushButton* btnok = nullptr;
    QPushButton* btnannuler = nullptr;

  private:
    std::vector<int> affichees_;
};

} // namespace orvane
