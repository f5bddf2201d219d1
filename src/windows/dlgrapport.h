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
    QString noms;                                      // the students' names
    QString classe;                                    // the class
    QDate date;                                        // the practical's date
    QString titre;                                     // the practical's title
    std::vector<int> experiences;                      // slots of shown experiments, in order
    DonneesRapport donnees = DonneesRapport::unsurdix; // how much of their data
    bool analyses = true;                              // whether the run's analyses go in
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

    QLineEdit* txtnoms = nullptr;          // "&Noms des élèves :"
    QLineEdit* txtclasse = nullptr;        // "&Classe :"
    QDateEdit* dtdate = nullptr;           // "&Date :"
    QLineEdit* txttitre = nullptr;         // "&Titre du TP :"
    QListWidget* lstexperiences = nullptr; // one checkable row per shown experiment
    QRadioButton* optcompletes = nullptr;  // "Co&mplets": every row of the data tables
    QRadioButton* optunsurdix = nullptr;   // "Un échantillon &sur dix"
    QRadioButton* optaucune = nullptr;     // "Auc&un": no data table
    QCheckBox* chkanalyses = nullptr;      // "Inclure les ana&lyses faites pendant la séance"
    QPushButton* btnok = nullptr;          // "&OK": the file is asked for next
    QPushButton* btnannuler = nullptr;     // "&Annuler"

  private:
    std::vector<int> affichees_; // the slots of the list's rows
};

} // namespace orvane
