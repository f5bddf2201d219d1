// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace orvane {

// The main window's controls that show the run engine's conditions and results.
struct ControlesPrincipaux {
    QSlider* hscrtemperature = nullptr; // temperature slider, degrees C
    QSlider* hscrph = nullptr;          // pH slider, pH x 10
    QSlider* hscrenzyme = nullptr;      // enzyme amount slider
    QSlider* hscsubstrat = nullptr;     // initial substrate slider, g/l
    QSlider* sldautremol = nullptr;     // other-molecule amount slider
    QLabel* lbltemperature = nullptr;   // the sliders' value labels
    QLabel* lblph = nullptr;
    QLabel* lblenzyme = nullptr;
    QLabel* lblsubstrat = nullptr;
    QLabel* lblautremol = nullptr;

    QComboBox* cboenzyme = nullptr;     // enzyme list
    QComboBox* cbosubstrat = nullptr;   // substrate list
    QComboBox* cboautremol = nullptr;   // other-molecule list
    QComboBox* cbocreerautre = nullptr; // custom inhibitor list, shown with a custom enzyme

    QPushButton* btnstart = nullptr;   // "&Démarrer" / "A&rrêter"
    QLabel* lblnumexp = nullptr;       // numeric values: the experiment's number
    QLabel* lbltemps = nullptr;        // numeric values: elapsed time
    QLabel* lblIPinterpolee = nullptr; // numeric values: the substrate amount

    QAction* mnutempsreel = nullptr;  // speed "Temps réel"
    QAction* mnurapide1 = nullptr;    // speed "Rapide"
    QAction* mnurapide2 = nullptr;    // speed "Très rapide"
    QAction* mnuinstantane = nullptr; // speed "Instantané"
    QAction* mnuvaleurs = nullptr;    // view "Valeurs numériques"
};

} // namespace orvane
