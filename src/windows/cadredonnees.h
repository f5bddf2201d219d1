// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace orvane {

// What tells one analysis page's data frame from another's: the swept quantity and its unit.
struct FormeDonnees {
    QString colonne; // the typed table's first column: "Substrat (g/l)"
    QString unite;   // after the step and the start: "g/l"
    QString aucune;  // the list's text when no curve of the page's mode is shown
    QString nompas;  // the step's and start's names for screen readers
    QString nomdebut;
    int decimales = 0; // of the step and start
    double pasmin = 1; // the smallest step
    double max = 600;  // the largest step and start
    double pas = 1;    // the step and start at opening
    double debut = 0;
};

// "Données", the data frame of an analysis page: a shown experiment of the page's mode, taken
// every so many units from a start, or points typed or pasted into a table.
class CadreDonnees : public QGroupBox {
    Q_OBJECT
  public:
    CadreDonnees(QWidget* parent, QRect place, const FormeDonnees& forme,
                 const QStringList& experiences);

    // The chosen experiment's place in the list, or -1 for the typed points.
    int experience() const;
    // The typed rows that hold two numbers, and how many rows do not.
    struct Saisie {
        std::vector<std::pair<double, double>> points;
        int lignesignorees = 0;
    };
    Saisie saisie() const;
    // Pastes lines of two numbers into the table from its current row.
    void colle(const QString& texte);
    int collageignore() const { return collageignore_; }
    // The table's rows follow the window's scale.
    void definirechelle(double echelle);
    // The control the keys go to first: the experiment list, or the table to type into.
    QWidget* premiercontrole();

    QRadioButton* optexperience = nullptr;
    QComboBox* cboexperience = nullptr;
    QDoubleSpinBox* spnpas = nullptr;
    QDoubleSpinBox* spndebut = nullptr;
    QRadioButton* optsaisie = nullptr;
    QTableWidget* tblpoints = nullptr;
    QPushButton* btncoller = nullptr;
    QPushButton* btnvider = nullptr;

  signals:
    // The points the frame gives may have changed.
    void change();

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    int collageignore_ = 0; // lines of the last paste that were not two numbers
};

} // namespace orvane
