// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/fichierexperiences.h"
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
                     CadreGraphique& graphique, std::function<void()> vuegraphique,
                     std::function<void()> montreenigme);
    // `montreenigme` shows the enzyme of the settings in the main window, after a mystery
    // file is opened or when a file replaces the active mystery.

    void enregistrer();
    void ouvrir();
    // Loads an experiment file as "Ouvrir" does, all or nothing: from the command line or a
    // file dropped on the window.
    // A mystery file makes its enzyme the active custom enzyme under its display name.
    void ouvrefichier(const QString& chemin);
    void exportercsv();
    // "Exporter le graphique...": the graph as a PNG, SVG or PDF file, by its file type.
    void exportergraphique();

  private:
    // Whether the file was written.
    bool ecrit(const QString& titre, const QString& filtre, const QString& nominitial,
               const std::function<QByteArray(const QString& chemin)>& contenu);
    void selectionne(QComboBox* liste, const QString& texte);
    void chargeexperience(const ContenuFichier& contenu);

    MoteurRun& moteur_;
    Programme& p_;
    const ControlesPrincipaux& c_;
    Dialogues& dialogues_;
    CadreGraphique& graphique_;
    std::function<void()> vuegraphique_;
    std::function<void()> montreenigme_;
};

} // namespace orvane
