// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogues.h"
#include "state/mesures.h"

#include <QObject>
#include <QPrinter>
#include <QTimer>
#include <functional>

namespace orvane {

// The printer of the run and the window snapshot commands: "Copie d'écran", the printer
// set-up, and the shared procedure every snapshot print uses. The printer starts as the
// system's default one; the set-up's choices (printer or PDF file, orientation) last for the
// rest of the run and apply to every later print.
class CommandesImpression : public QObject {
    Q_OBJECT
  public:
    CommandesImpression(QWidget& fenetreprincipale, Dialogues& dialogues,
                        QObject* parent = nullptr);

    QPrinter& imprimante() { return imprimante_; }
    QTimer& delaitimer() { return delaitimer_; }

    // "Copie d'écran": the window that is active one second later is printed.
    void copieecran();
    void configurerimprimante();
    // Prints the window in a box `hauteur` twips high; a failure says so. Returns whether it
    // was printed.
    bool imprime(QWidget& fenetre, double hauteur);
    // The data table's "&Imprimer": the samples of slot k; a failure says so.
    void imprimetableau(const Mesures& m, int k);

  private:
    void delaiecoule();
    // Sends one job drawn by `dessin`: to a queue only if it takes jobs, and the job must be
    // made there; to a PDF file as every save writes. Returns whether it was printed.
    bool envoie(const std::function<bool(QPrinter&)>& dessin);

    QWidget& fenetreprincipale_;
    Dialogues& dialogues_;
    QPrinter imprimante_{QPrinter::HighResolution};
    QTimer delaitimer_;
};

} // namespace orvane
