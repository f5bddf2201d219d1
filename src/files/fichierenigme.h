// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/fichierexperiences.h"
#include "model/reglages.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace orvane {

// A mystery enzyme: the custom enzyme's settings shown to students only under a display name,
// and the short code that the teacher's sheet lists.
struct Enigme {
    QString nomaffiche;
    QString code;
    // The custom enzyme, its names and the settings that shape the experiment (noise, variation
    // of the denaturation temperature); the denaturation temperatures in use are not carried.
    Reglages reglages;
};

inline constexpr char extensionenigme[] = "orvx";
inline constexpr int longueurmaxcode = 8;

bool codevalide(const QString& code);

// The definition as text (one `key=value` line per field), and back. The reader takes only
// what the writer gives: the same keys in the same order, each value in its canonical form and
// within the settings dialog's range; anything else gives nothing.
QByteArray texteenigme(const Enigme& e);
std::optional<Enigme> analyseenigme(const QByteArray& texte);

// The mystery file: the definition in its protected form.
QByteArray ecritenigme(const Enigme& e);
std::optional<Enigme> litenigme(const QByteArray& octets);

// The settings a mystery makes active: its own, the custom enzyme named by the display name,
// the denaturation temperatures in use kept from `actuels` (to be recomputed).
Reglages reglagesenigme(const Enigme& e, const Reglages& actuels);

// The competitive inhibitor's name.
QString nomcompetitif(const Reglages& r);

// What a protected file holds: a mystery's definition alone (the teacher's file), or an
// experiment saved while the mystery was active, whose settings hold the hidden values.
struct LectureEnigme {
    Enigme enigme;
    QByteArray definition; // the definition's text, as texteenigme gives it
    std::unique_ptr<ContenuFichier> contenu;
};

// An experiment file saved while the mystery `definition` is active, in the protected form.
QByteArray ecritexperienceenigme(const QByteArray& definition, const QByteArray& fichier);

// Either kind of protected file; nothing when anything in it is wrong.
std::optional<LectureEnigme> litfichierenigme(const QByteArray& octets);

} // namespace orvane
