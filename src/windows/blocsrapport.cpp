// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/blocsrapport.h"

#include "graph/graphiquesanalyse.h"
#include "model/formats.h"
#include "windows/zoneanalyse.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>

namespace orvane {

BlocRapport blocajustement(const QString& titre, const TextesAjustement& t, const QStringList& noms,
                           const QString& verdict) {
    BlocRapport b{titre, {}, {}};
    // A fit with a non-empty failure message gives that message as a line and no table at all.
    if (!t.echec.isEmpty())
        b.lignes << t.echec;
    else {
        b.tableau.entetes = QStringList{QCoreApplication::translate("blocsrapport", "Paramètre"),
                                        QCoreApplication::translate("blocsrapport", "Valeur"),
                                        QCoreApplication::translate("blocsrapport", "Erreur type"),
                                        QCoreApplication::translate("blocsrapport", "IC 95 %")};
        size_t i = 0;
        for (const QString& nom : noms) {
            // A name without a matching estimate still gets a row, with empty value, error and
            // interval cells. Estimates beyond the names are dropped. With three names and two
            // estimates, the third row holds only its name.
            const TextesEstimation e =
                i < t.estimations.size() ? t.estimations[i] : TextesEstimation{};
            b.tableau.lignes.push_back({nom, e.valeur, e.erreur, e.intervalle});
            ++i;
        }
    }
    if (!verdict.isEmpty())
        b.lignes << verdict;
    return b;
}

DessinRapport dessinrapport(const ZoneAnalyse& zone) {
    const QSizeF taille = zone.taillelogique();
    // The lambda captures the size, traces, font and locale by value, so it can keep drawing after
    // the zone is gone.
    return {taille, [taille, traces = zone.traces(), police = zone.policelogique(),
                     locale = localeaffichage()](QPainter& p, const QRectF& place) {
                p.save();
                p.translate(place.topLeft());
                // Stretches the logical size onto the given place: a zone 400 wide drawn into a
                // place 200 wide is scaled by 0.5.
                p.scale(place.width() / taille.width(), place.height() / taille.height());
                dessinetraces(p, taille, traces, police, locale);
                p.restore();
            }};
}

QStringList textesmontres(const std::vector<const QLabel*>& etiquettes) {
    QStringList textes;
    for (const QLabel* l : etiquettes)
        if (l && !l->isHidden() && !l->text().trimmed().isEmpty())
            textes << l->text().trimmed();
    return textes;
}

TableauRapport tableaurapport(const QTableWidget& table) {
    TableauRapport t;
    // A missing header or cell item reads as empty text, so every row has exactly columnCount
    // entries, aligned with the headings.
    const auto texte = [](const QTableWidgetItem* item) { return item ? item->text() : QString(); };
    for (int c = 0; c < table.columnCount(); ++c)
        t.entetes << texte(table.horizontalHeaderItem(c));
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList ligne;
        for (int c = 0; c < table.columnCount(); ++c)
            ligne << texte(table.item(r, c));
        t.lignes.push_back(ligne);
    }
    return t;
}

} // namespace orvane
