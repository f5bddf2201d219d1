// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;
class QLabel;
class QString;
class QWidget;

namespace orvane {

// Texts that follow the interface's language while the window is open. Each setter shows the
// French source's translation (from the catalogue context `contexte`) and keeps the source on
// the widget, so that retraduittextes can show it again in another language. A text another
// piece of code has set since is left alone: it is no longer this source's.

// The text of a label, button or frame.
void textetraduit(QWidget* w, const char* contexte, const char* source);
// The name a screen reader gives the widget.
void nomtraduit(QWidget* w, const char* contexte, const char* source);
// The title over a read-out, which the read-out takes as its accessible name.
void titretraduit(QLabel* titre, QLabel* lecture, const char* contexte, const char* source);
// Sets again, in the current language, every kept text of `racine` and of the widgets in it.
void retraduittextes(QWidget* racine);

// The catalogue lists (enzymes, substrates, other molecules, custom inhibitors) show each
// entry's name in the interface's language and keep its French text, which the store and the
// files use, as the entry's data.
void ajouteentree(QComboBox* liste, const QString& francais);
// Names entry `index` from its French text `francais`: its catalogue name, or the text itself
// when it is a name the user typed (`catalogue` false), never translated.
void nommeentree(QComboBox* liste, int index, const QString& francais, bool catalogue);
// An entry's French text: its data while it shows that data's name, else the text it shows (a
// name the program or the user wrote into the list).
QString textefrancais(const QComboBox* liste, int index);
// The entry whose French text is `francais`, -1 when none.
int indexfrancais(const QComboBox* liste, const QString& francais);
// Shows every entry's name in the current language again.
void retraduitentrees(QComboBox* liste);

} // namespace orvane
