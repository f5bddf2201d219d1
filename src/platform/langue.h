// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

// The language of the interface. French is the source language of every text; English comes
// from the program's catalogue. Numbers follow the user's locale in both.
enum class Langue { francais, anglais };

// Swaps the installed catalogues for the language's: in French the toolkit's French texts and
// the program's complement to them, in English the program's English catalogue (the toolkit's
// own texts are English already). The toolkit then tells every widget the language changed.
void appliquelangue(Langue langue);
Langue languecourante();
// The locale that writes words such as the names of months: the user's when it speaks the
// interface's language, else that language's own, so that a French window on an English
// system shows French dates. Numbers keep the user's locale.
QLocale localedesmots();

// The choice kept in the program's settings; French when none was made.
Langue languememorisee();
void memoriselangue(Langue langue);

// The language a run starts in: the command line's, else ORVANE_LANGUE's (how the tests and
// the tools that render the guide choose one), else the remembered one.
Langue languededemarrage(std::optional<Langue> lignecommande);
// ORVANE_LANGUE's alone, French when unset: a test never starts in a language a previous run
// remembered.
Langue languedelenvironnement();

// "fr" and "en", as the command line and the settings write them.
std::optional<Langue> languedecode(const QString& code);
QString codelangue(Langue langue);

// The catalogues loaded for the language: the toolkit's first, then the program's. Empty when
// a language needs none (English has no toolkit catalogue).
QStringList cataloguescharges();

} // namespace orvane
