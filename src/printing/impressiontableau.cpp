// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/impressiontableau.h"

#include "model/formats.h"
#include "platform/policeapplication.h"
#include "printing/peintreimpression.h"
#include "tables/textestableau.h"

#include <QPainter>
#include <QPrinter>
#include <array>
#include <vector>

namespace orvane {

namespace {

// Columns by twelfths of the page: time, pH, temperature, enzyme, substrate, other molecule,
// value, change; the data table's cells go in the same order.
constexpr std::array<int, colonnestableau> colonnes{0, 1, 2, 3, 5, 7, 9, 10};

using Morceau = std::pair<int, QString>; // column, text

class Page {
  public:
    explicit Page(QPrinter& imprimante) : imprimante_(imprimante) {}

    bool commence() {
        if (!commenceimpression(p_, imprimante_))
            return false;
        // Narrow enough that the headings stay in their columns on a portrait page.
        p_.setFont(policeetroite(8));
        p_.setPen(Qt::black);
        unite_ = p_.viewport().width() / 12.0;
        return true;
    }
    bool termine() { return p_.end() && imprimante_.printerState() != QPrinter::Error; }

    // One line; a line that would pass the page's bottom starts the next page.
    bool ligne(const std::vector<Morceau>& morceaux) {
        const QFontMetricsF fm(p_.font(), p_.device());
        if (y_ + fm.height() > p_.viewport().height() && y_ > 0) {
            if (!imprimante_.newPage())
                return false;
            y_ = 0;
        }
        for (const auto& [colonne, texte] : morceaux)
            p_.drawText(QPointF(colonne * unite_, y_ + fm.ascent()), texte);
        y_ += fm.lineSpacing();
        return true;
    }

  private:
    QPrinter& imprimante_;
    QPainter p_;
    double unite_ = 0;
    double y_ = 0;
};

std::vector<Morceau> entetes(ModeRepresentation mode) {
    const LigneTableau textes = entetestableau(mode);
    std::vector<Morceau> morceaux;
    for (size_t c = 0; c < textes.size(); ++c)
        if (!textes[c].isEmpty())
            morceaux.emplace_back(colonnes[c], textes[c].trimmed());
    return morceaux;
}

std::vector<Morceau> echantillon(const Mesures& m, int i, int k, const QLocale& locale) {
    LigneTableau cellules = lignetableau(m, i, k, locale);
    if (m.moderepresentation == ModeRepresentation::substrattemps)
        cellules[0] = texteimpression(i, locale);
    std::vector<Morceau> morceaux;
    for (size_t c = 0; c < cellules.size(); ++c)
        if (!cellules[c].isEmpty())
            morceaux.emplace_back(colonnes[c], cellules[c]);
    return morceaux;
}

} // namespace

bool imprimetableau(const Mesures& m, int k, QPrinter& imprimante) {
    Page page(imprimante);
    if (!page.commence())
        return false;
    const QLocale locale = localeaffichage();
    bool ok = page.ligne({{0, QStringLiteral("Orvane")}}) &&
              page.ligne({{0, QStringLiteral("    ")}}) &&
              page.ligne(entetes(m.moderepresentation)) && page.ligne({});
    for (int i = 0; ok && i <= dernierlisible(m, k); ++i)
        ok = page.ligne(echantillon(m, i, k, locale));
    return page.termine() && ok;
}

} // namespace orvane
