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
    QGroupBox* frame1 = nullptr;
    QPushButton* btnRAZ = nullptr;
    QPushButton* btnimprimer = nullptr;
    QPushButton* btnExperiences = nullptr;

    QGroupBox* frvaffich = nullptr;
    QLabel* titrelabelXencours = nullptr;
    QLabel* titrelabelYencours = nullptr;
    QLabel* lblptrxencours = nullptr;
    QLabel* lblptryencours = nullptr;

    QGroupBox* frpointeur = nullptr;
    QLabel* titrelabelXpointeur = nullptr;
    QLabel* titrelabelYpointeur = nullptr;
    QLabel* lblptrx = nullptr;
    QLabel* lblptry = nullptr;

    QGroupBox* frmolecules = nullptr;
    QLabel* label8 = nullptr; // the "Enzyme" caption
    QLabel* lblcreerenzyme = nullptr;
    QLabel* lblcreersubstrat = nullptr;
    QLabel* legendeautremol = nullptr; // the "Autre molécule" caption

    QGroupBox* frparametres = nullptr;
    // Captions of the temperature, pH, enzyme and substrate sliders.
    std::array<QLabel*, 4> legendesparametres{};

    QGroupBox* frvaleurs = nullptr;
    QGroupBox* frtableau = nullptr;
};

CadresPrincipaux construitcadres(QWidget* parent, ControlesPrincipaux& controles);

// The molecules frame with the custom enzyme's names and inhibitor list in place of the
// catalogue's three lists (`creee`), or the lists again.
void montremolecules(const CadresPrincipaux& f, const ControlesPrincipaux& c, bool creee,
                     const NomsEnzymeCreee& noms);

} // namespace orvane
