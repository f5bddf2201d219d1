// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formats.h"
#include "platform/surfacedessin.h"
#include "support/imprimeqt.h"

#include <QLocale>
#include <QStringList>

namespace orvane::test {

// A drawing surface that records what is drawn, in user units, for exact checks.
class SurfaceEnregistreuse : public SurfaceDessin {
  public:
    // One recorded stroke, with the colour, style and width in force when it was drawn; a point is
    // kept the same way, with both ends equal.
    struct Ligne {
        QPointF de, a;
        QColor couleur;
        StyleTrait style;
        int largeur;
    };
    struct Texte {
        QPointF coin;
        QString texte;
    };

    explicit SurfaceEnregistreuse(QLocale locale = QLocale(QLocale::French))
        : locale_(std::move(locale)) {}

    // Only stores the four bounds: nothing recorded is converted, so every coordinate stays in the
    // user units the caller passed. The first bound is also the left margin that imprime returns
    // to.
    void echelle(double x1, double y1, double x2, double y2) override {
        echelle_ = {x1, y1, x2, y2};
    }
    // Also puts the pen back at (0, 0), so a ligneversa right after a clear starts from the
    // origin.
    void efface() override {
        lignes.clear();
        textes.clear();
        points.clear();
        courant_ = {};
    }
    void point(double x, double y, QColor c) override {
        points.push_back({{x, y}, {x, y}, c, style_, largeur_});
        courant_ = {x, y};
    }
    void ligne(double x1, double y1, double x2, double y2) override {
        // Takes its colour from avant_ rather than from an argument, unlike point and ligneversa.
        lignes.push_back({{x1, y1}, {x2, y2}, avant_, style_, largeur_});
        courant_ = {x2, y2};
    }
    // Starts from wherever the last point, line or printed text left the pen.
    void ligneversa(double x, double y, QColor c) override {
        lignes.push_back({courant_, {x, y}, c, style_, largeur_});
        courant_ = {x, y};
    }
    // Numbers are formatted with texteimpression in this surface's locale, and strings are kept as
    // given. The text is recorded at the pen, then the pen goes back to the left bound on the same
    // y. For example, after echelle(0, 0, 100, 50) and point(30, 10), the text is recorded at (30,
    // 10) and the pen is left at (0, 10).
    void imprime(const std::vector<ElementImpression>& elements) override {
        QString t;
        for (const auto& e : elements)
            t += std::holds_alternative<double>(e) ? texteimpression(std::get<double>(e), locale_)
                                                   : std::get<QString>(e);
        textes.push_back({courant_, t});
        courant_ = {echelle_[0], courant_.y()};
    }

    QStringList textesimprimes() const {
        QStringList l;
        for (const auto& t : textes)
            l << t.texte;
        return l;
    }

    // Public, so a test reads what was drawn directly.
    std::vector<Ligne> lignes;
    std::vector<Ligne> points;
    std::vector<Texte> textes;
    std::array<double, 4> echelle_{0, 0, 1, 1};

  private:
    QLocale locale_;
};

} // namespace orvane::test
