#pragma once

#include "model/etatmodele.h"
#include "state/calcul.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace orvane {

// The main window's controls that the run logic reads and writes.
struct ControlesPrincipaux {
    QSlider* hscrtemperature = nullptr;
    QSlider* hscrph = nullptr;
    QSlider* hscrenzyme = nullptr;
    QSlider* hscsubstrat = nullptr;
    QSlider* sldautremol = nullptr;
    QLabel* lbltemperature = nullptr;
    QLabel* lblph = nullptr;
    QLabel* lblenzyme = nullptr;
    QLabel* lblsubstrat = nullptr;
    QLabel* lblautremol = nullptr;

    QComboBox* cboenzyme = nullptr;
    QComboBox* cbosubstrat = nullptr;
    QComboBox* cboautremol = nullptr;
    QComboBox* cbocreerautre = nullptr;

    QPushButton* btnstart = nullptr;
    QLabel* lblnumexp = nullptr;
    QLabel* lbltemps = nullptr;
    QLabel* lblIPinterpolee = nullptr;

    QAction* mnutempsreel = nullptr;
    QAction* mnurapide1 = nullptr;
    QAction* mnurapide2 = nullptr;
    QAction* mnuinstantane = nullptr;
    QAction* mnuvaleurs = nullptr;
};

// What vmphtemp reads, taken from the lists and sliders at the moment of the call.
EntreesModele entreesmodele(const ControlesPrincipaux& c);
Curseurs curseurs(const ControlesPrincipaux& c);

} // namespace orvane
