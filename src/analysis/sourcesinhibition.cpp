// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/sourcesinhibition.h"

#include "analysis/pointsvitesse.h"
#include "model/catalogue.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>
#include <functional>

namespace orvane {

namespace {

// A slot has no inhibitor when its molecule is the catalogue's `aucune` entry or its recorded
// quantity is 0.
bool sansinhibiteur(const Mesures& m, int k) {
    // The store keeps the catalogue's French name, whatever the interface's language.
    return m.nomautremol[size_t(k)] == QLatin1String(textesautresmolecules[aucune]) ||
           m.tabautremol[0][size_t(k)] == 0;
}

// A condition two sweeps of one study share, read from the store.
struct Condition {
    const char* nom; // as the message names it, marked for translation
    // Each condition reads its value as text, so one comparison serves names and numbers alike.
    std::function<QString(const Mesures&, int)> valeur;
};

const std::array<Condition, 5>& conditions() {
    // Built once on first use. The array's order decides which difference is reported when several
    // conditions differ: the enzyme before the substrate, then temperature, pH and enzyme
    // quantity.
    static const std::array<Condition, 5> c{{
        {QT_TRANSLATE_NOOP("sourcesinhibition", "l'enzyme"),
         [](const Mesures& m, int k) { return m.nomenzyme[size_t(k)]; }},
        {QT_TRANSLATE_NOOP("sourcesinhibition", "le substrat"),
         [](const Mesures& m, int k) { return m.nomsubstrat[size_t(k)]; }},
        {QT_TRANSLATE_NOOP("sourcesinhibition", "la température"),
         [](const Mesures& m, int k) { return QString::number(m.tabtemperature[0][size_t(k)]); }},
        {QT_TRANSLATE_NOOP("sourcesinhibition", "le pH"),
         [](const Mesures& m, int k) { return QString::number(double(m.tabph[0][size_t(k)])); }},
        {QT_TRANSLATE_NOOP("sourcesinhibition", "la quantité d'enzyme"),
         [](const Mesures& m, int k) { return QString::number(m.tabenzyme[0][size_t(k)]); }},
    }};
    return c;
}

QString difference(const char* condition, int a, int b) {
    // The condition name is translated here, since QT_TRANSLATE_NOOP only marks it. Slots are
    // shown one-based, so slots 0 and 3 read "Exp. 1 et Exp. 3".
    return QCoreApplication::translate("sourcesinhibition",
                                       "Ces expériences diffèrent par %1 : Exp. %2 et Exp. %3.")
        .arg(QCoreApplication::translate("sourcesinhibition", condition))
        .arg(a + 1)
        .arg(b + 1);
}

QString incoherence(const Mesures& m, const std::vector<int>& experiences) {
    if (experiences.empty())
        return {};
    const int premiere = experiences.front();
    // Each slot is compared with the first one. The first condition in list order that differs, at
    // the first slot where it differs, is the one reported.
    for (const Condition& c : conditions())
        for (int k : experiences)
            if (c.valeur(m, k) != c.valeur(m, premiere))
                return difference(c.nom, premiere, k);
    // Slots without an inhibitor are skipped, so sweeps at quantity 0 may join sweeps with one
    // inhibitor. Only two differently named inhibitors conflict.
    int inhibee = -1;
    for (int k : experiences) {
        if (sansinhibiteur(m, k))
            continue;
        if (inhibee < 0)
            inhibee = k;
        else if (m.nomautremol[size_t(k)] != m.nomautremol[size_t(inhibee)])
            return difference(QT_TRANSLATE_NOOP("sourcesinhibition", "l'inhibiteur"), inhibee, k);
    }
    return {};
}

} // namespace

double quantiteinhibiteur(const Mesures& m, int k) {
    // A slot whose molecule is the `aucune` entry reads 0, whatever its recorded quantity.
    return sansinhibiteur(m, k) ? 0 : double(m.tabautremol[0][size_t(k)]);
}

SourceInhibition sourceinhibition(const Mesures& m, const std::vector<int>& experiences, int pas,
                                  int debut) {
    SourceInhibition s;
    // The incoherence is only recorded. The points of every slot are still gathered below.
    s.incoherence = incoherence(m, experiences);
    for (int k : experiences) {
        const double i = quantiteinhibiteur(m, k);
        // Every tube of a slot carries that slot's inhibitor quantity as its i.
        for (const PointVitesse& p : pointsexperience(m, k, pas, debut))
            s.points.push_back({p.s, i, p.v});
    }
    return s;
}

} // namespace orvane
