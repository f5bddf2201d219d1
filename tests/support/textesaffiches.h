// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QWidget;

namespace orvane::test {

// Every text a window shows or tells a screen reader, one line each naming the widget: its
// title, labels, buttons, frame and tab captions, list entries, table headings, text areas,
// tool tips, accessible names and descriptions, and its menus' commands.
QStringList textesaffiches(const QWidget& fenetre);

// A text that reads the same in English, with the reason it does.
struct TextePermis {
    const char* motif; // matched whole, as a regular expression
    const char* raison;
};

// Each message of the program's English catalogues: its French source and its English.
using Messages = std::vector<std::pair<QString, QString>>;
Messages messagescatalogue();

// Of `textes` ("widget: text" lines), those still French: the text reads as the French source
// of one of `messages` and not as its English (access keys and %1-style arguments aside), or it
// has letters or quotes only French uses. A text matching a permitted one is left out.
QStringList textesfrancais(const QStringList& textes, const Messages& messages,
                           const std::vector<TextePermis>& permis);

} // namespace orvane::test
