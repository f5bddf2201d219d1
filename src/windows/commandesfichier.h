// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/cadregraphique.h"
#include "platform/dialogues.h"
#include "runner/controles.h"
#include "state/moteurrun.h"

#include <functional>

namespace orvane {

// "Enregistrer", "Ouvrir" and "Exporter CSV".
class CommandesFichier {
  public:
    CommandesFichier(MoteurRun& moteur, const ControlesPrincipaux& c, Dialogues& dialogues,
                     CadreGraphique& graphique, std::function<void()> vuegraphique);

    void enregistrer();
    void ouvrir();
    // Loads an experiment file as "Ouvrir" does, all or nothing: from the command line or a
    // file dropped on the window.
    void ouvrefichier(const QString& chemin);
    void exportercsv();
    // "Exporter le graphique...": the graph as a PNG, SVG or PDF file, by its file type.
    void exportergraphique();

  private:
    void ecrit(const QString& titre, const QString& filtre, const QString& nominitial,
               const std::function<QByteArray(const QString& chemin)>& contenu);
    void selectionne(QComboBox* liste, const QString& texte);

    MoteurRun& moteur_;
    Programme& p_;
    const ControlesPrincipaux& c_;
    Dialogues& dialogues_;
    CadreGraphique& graphique_;
    std::function<void()> vuegraphique_;
};

} // namespace orvane
