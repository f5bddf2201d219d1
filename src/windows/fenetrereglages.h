// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/fichierenigme.h"
#include "state/programme.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace orvane {

// The four names of the custom enzyme as the settings dialog's text boxes hold them.
struct NomsEnzymeCreee {
    QString enzyme;
    QString substrat;
    QString inc;
    QString ic;
};

// "Réglages de la simulation": the custom enzyme, the measurement noise and the variation of
// the denaturation temperatures. Its check boxes and pH option act on the settings at once;
// its sliders and names only on "&OK"; "&Annuler" (or Escape) undoes the first kind and
// discards the second; the close box keeps the first kind and discards the second.
class FenetreReglages : public QDialog {
    Q_OBJECT
  public:
    // `surok` shows the custom enzyme (or the catalogue) in the main window; `imprime` prints
    // a snapshot of the dialog.
    FenetreReglages(Programme& p, std::function<void(bool, const NomsEnzymeCreee&)> surok,
                    std::function<void(QWidget&)> imprime, QWidget* parent = nullptr);

    // The custom-enzyme sliders, in the order they are stacked: Km, Vm, denaturation,
    // action on temperature, optimal pH, action on pH.
    QSlider* hscroll1 = nullptr;            // Km
    QSlider* hscroll2 = nullptr;            // Vm, in tenths
    QSlider* Slider2 = nullptr;             // irreversible denaturation temperature
    QSlider* hscroll4 = nullptr;            // "Action température"
    QSlider* Slider1 = nullptr;             // "pH optimal"
    QSlider* hscroll3 = nullptr;            // "Action pH"
    std::array<QLabel*, 6> valeurscreer{};  // lblampliip, lblampliT, Label10, lblampliradiations,
                                            // Label9, lblampliHR
    QCheckBox* chkcreer = nullptr;          // "Créér une enzyme"
    QLineEdit* txtenzyme = nullptr;         // the custom enzyme's name
    QLineEdit* txtsubstrat = nullptr;       // its substrate's name
    QLineEdit* txtinc = nullptr;            // its non-competitive inhibitor's name
    QLineEdit* txtic = nullptr;             // its competitive inhibitor's name
    QGroupBox* frph = nullptr;              // the "pH" frame
    std::array<QRadioButton*, 2> Opttype{}; // "peu sensible", "très sensible "

    QCheckBox* chkalea = nullptr;       // "Simuler des incertitudes de mesures"
    QLabel* lblamplitudealea = nullptr; // its slider's caption
    QSlider* hscralea = nullptr;        // the noise amplitude, percent
    QLabel* lblamplalea = nullptr;      // its value

    QCheckBox* Check1 = nullptr;          // the variable denaturation temperature box
    QLabel* lblamplitudetdenat = nullptr; // its slider's caption
    QSlider* Slider3 = nullptr;           // the variation's width, degrees C
    QLabel* Label14 = nullptr;            // its value

    QPushButton* btnok = nullptr;               // "&OK"
    QPushButton* btnannuler = nullptr;          // "&Annuler"
    QPushButton* btnreinitialisation = nullptr; // "&Réinitialisation"
    QPushButton* btnimprimer = nullptr;         // "&Imprimer": a snapshot of the dialog
    QPushButton* btnenigme = nullptr;           // "Enregistrer comme énigme..."
    QPushButton* btnfeuille = nullptr;          // "Feuille du professeur..."
    // Called by the two mystery commands with the custom enzyme the controls hold; true for
    // the teacher's sheet.
    std::function<void(QWidget&, const Enigme&, bool)> surenigme;

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void construitcreer();
    void construitnoms();
    void construitbas();
    void chargement();
    void cacheenigme();
    Enigme enigmedudialogue() const;
    void cliccreer(bool coche);
    void clicalea(bool coche);
    void clictdenat(bool coche);
    void ok();
    void reinitialisation();

    Programme& p_;
    std::function<void(bool, const NomsEnzymeCreee&)> surok_;
    std::function<void(QWidget&)> imprime_;
    std::vector<QWidget*> groupecreer_; // what the custom-enzyme box enables
    bool souveniralea_ = false;
    bool souvenircreer_ = false;
    bool souvenirtemperaure_ = false;
    bool souvenirph_ = false;
    bool fermeture_ = false;
};

} // namespace orvane
