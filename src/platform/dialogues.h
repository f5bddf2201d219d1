// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/surfacedessin.h"

#include <QString>

class QPrinter;
#include <optional>

namespace orvane {

enum class BoutonsMessage { ok, ouinon };
enum class ReponseMessage { ok, oui, non };

// The colour dialog's answer: a colour, a cancel, or a failure to give one.
struct ChoixCouleur {
    enum class Etat { choisie, annulee, echec } etat = Etat::annulee;
    QColor couleur;
};

// Message boxes and common dialogs. A cancelled dialog answers std::nullopt (or false, or
// a cancelled choice), which callers ignore silently; it is never an error.
class Dialogues {
  public:
    virtual ~Dialogues() = default;

    // An empty title shows the application title.
    virtual ReponseMessage message(const QString& texte, const QString& titre = {},
                                   BoutonsMessage boutons = BoutonsMessage::ok) = 0;
    // `filtre` is "Description|*.ext", with one pair per file type. The save dialog adds the
    // chosen type's extension to a name typed without any of the filter's extensions (a typed
    // one chooses the format) and confirms the overwrite of the final name itself. Both dialogs
    // start in the folder last used, except that a save starts in the user's own folder when the
    // user may not write in that one.
    virtual std::optional<QString> fichierouvrir(const QString& titre, const QString& filtre,
                                                 const QString& nominitial) = 0;
    virtual std::optional<QString> fichierenregistrer(const QString& titre, const QString& filtre,
                                                      const QString& nominitial) = 0;
    // Fully expanded, preset to `initiale`.
    virtual ChoixCouleur couleur(QColor initiale) = 0;
    // The printer set-up: the user picks a printer or a PDF file and the orientation, which
    // the printer keeps. False when cancelled; the printer is then unchanged.
    virtual bool configurerimprimante(QPrinter& imprimante) = 0;

    void definirtitreapplication(const QString& titre) { titreapplication_ = titre; }
    const QString& titreapplication() const { return titreapplication_; }

  private:
    QString titreapplication_;
};

} // namespace orvane
