// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTranslator>
#include <set>
#include <tuple>

class QWidget;

namespace orvane::test {

// While it lives, records every text the toolkit asks to translate that none of the
// application's catalogues translates: the English a dialog would show.
class TraductionsManquantes : public QTranslator {
  public:
    TraductionsManquantes();
    ~TraductionsManquantes() override;

    QString translate(const char* contexte, const char* source, const char* desambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

    // The texts among `textes` that are one of the untranslated texts asked for (its
    // placeholders standing for anything, access keys left aside), each with its context.
    QStringList parmi(const QStringList& textes) const;

  private:
    mutable std::set<std::tuple<QString, QString, QString>> manquantes_;
};

// Every text a window shows or holds for the user: its title, the texts of its visible labels,
// buttons, frames, tabs, list entries, spin box units, tool tips, and of the headings and rows
// of its visible lists and tables.
QStringList textesvisibles(const QWidget& fenetre);

} // namespace orvane::test
