// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/nomscatalogue.h"

#include "model/catalogue.h"

#include <QCoreApplication>
#include <algorithm>

namespace orvane {

namespace {

// A run stores the enzyme's list text cut to 13 characters: the longest enzyme is kept cut.
constexpr std::array<const char*, 1> nomscoupes{QT_TRANSLATE_NOOP("catalogue", "Thréonine dés")};

template <size_t N> bool contient(const std::array<const char*, N>& textes, const QString& t) {
    return std::any_of(textes.begin(), textes.end(),
                       [&](const char* s) { return t == QString::fromUtf8(s); });
}

} // namespace

bool estnomcatalogue(const QString& texte) {
    return contient(textesenzymes, texte) || contient(textessubstrats, texte) ||
           contient(textesautresmolecules, texte) || contient(nomscoupes, texte);
}

QString nomcatalogue(const QString& francais) {
    if (!estnomcatalogue(francais))
        return francais;
    return QCoreApplication::translate("catalogue", francais.toUtf8().constData());
}

} // namespace orvane
