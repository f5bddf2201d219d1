// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runner/controles.h"
#include "windows/fenetrereglages.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace orvane {

// The main window's frames other than the graph, laid out from their twips, with the controls
// the run logic uses filled into `controles`.
struct CadresPrincipaux {
    QGroupBox* frame1 = nullptr;           // the frame of the four buttons
    QPushButton* btnRAZ = nullptr;         // "Effa&cer": clear all
    QPushButton* btnimprimer = nullptr;    // "&Imprimer": the graph print page
    QPushButton* btnExperiences = nullptr; // "&Légendes": the curve legends

    QGroupBox* frvaffich = nullptr;       // "Mesure en cours": the sample being drawn
    QLabel* titrelabelXencours = nullptr; // its x title
    QLabel* titrelabelYencours = nullptr; // its y title
    QLabel* lblptrxencours = nullptr;     // its x read-out
    QLabel* lblptryencours = nullptr;     // its y read-out

    QGroupBox* frpointeur = nullptr;       // "Pointeur": the pointer read-out
    QLabel* titrelabelXpointeur = nullptr; // its x title
    QLabel* titrelabelYpointeur = nullptr; // its y title
    QLabel* lblptrx = nullptr;             // its x read-out
    QLabel* lblptry = nullptr;             // its y read-out

    QGroupBox* frmolecules = nullptr;   // "Molécules": the three lists
    QLabel* label8 = nullptr;           // the "Enzyme" caption
    QLabel* lblcreerenzyme = nullptr;   // the custom enzyme's name, in place of its list
    QLabel* lblcreersubstrat = nullptr; // the custom substrate's name
    QLabel* legendeautremol = nullptr;  // the "Autre molécule" caption

    QGroupBox* frparametres = nullptr; // "Paramètres": the five sliders
    // Captions of the temperature, pH, enzyme and substrate sliders.
    std::array<QLabel*, 4> legendesparametres{};

    QGroupBox* frvaleurs = nullptr; // Frvaleurs, "Valeurs numériques"
    QGroupBox* frtableau = nullptr; // "Tableau des données"
};

CadresPrincipaux construitcadres(QWidget* parent, ControlesPrincipaux& controles);

// The molecules frame with the custom enzyme's names and inhibitor list in place of the
// catalogue's three lists (`creee`), or the lists again. The inhibitor list's entries are
// the engine's, named by the settings dialog.
void montremolecules(const CadresPrincipaux& f, const ControlesPrincipaux& c, bool creee,
                     const NomsEnzymeCreee& noms);

} // namespace orvane
