// SPDX-License-Identifier: GPL-3.0-or-later
#include "proprietessaisie.h"

#include "analysis/csvanalyse.h"
#include "analysis/textesresultats.h"
#include "analysis/tracesanalyse.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

namespace orvane::fuzz {

namespace {

// Runs every check on the plot data and result texts for one locale. It keeps only the first fault
// it meets: later checks still run, but their faults are dropped.
class Verification {
  public:
    explicit Verification(const QLocale& locale) : locale_(locale) {}

    void texte(const QString& t, qsizetype longueur, const char* quoi) {
        static const QRegularExpression interdit(QStringLiteral("\\b(nan|inf)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        // A text too long for its place fails here, for example a 40-character label where 12 are
        // allowed.
        if (t.size() > longueur)
            faute(quoi,
                  QStringLiteral("%1 characters, more than %2: ").arg(t.size()).arg(longueur) + t);
        // The word boundaries match "nan" or "inf" as whole words in any case, so "infini" does
        // not match but "-inf" and "NaN" do.
        if (t.contains(interdit))
            faute(quoi, QStringLiteral("shows a non-finite number: ") + t);
    }

    void graduation(const Graduation& g, const char* axe) {
        // The comparisons are written negated so that a NaN bound, which makes every comparison
        // false, also counts as a fault.
        if (!std::isfinite(g.min) || !std::isfinite(g.max) || !std::isfinite(g.pas) ||
            !(g.min < g.max) || !(g.pas > 0))
            faute(axe, QStringLiteral("bounds %1 to %2 by %3").arg(g.min).arg(g.max).arg(g.pas));
        const std::vector<double> v = g.valeurs();
        // Fewer than 2 or more than 8 ticks count as a fault.
        if (v.size() < 2 || v.size() > 8)
            faute(axe, QStringLiteral("%1 ticks").arg(v.size()));
        for (double x : v) {
            // The slack is a billionth of the step, for example 5e-10 for a step of 0.5. It
            // absorbs rounding at the ends without letting a tick leave the axis.
            if (!std::isfinite(x) || x < g.min - 1e-9 * g.pas || x > g.max + 1e-9 * g.pas)
                faute(axe, QStringLiteral("tick %1").arg(x));
            // Each tick's label is checked in the verifier's locale, since decimal separators
            // change its length.
            texte(g.etiquette(x, locale_), longueurmaxetiquette, axe);
        }
    }

    void dedans(QPointF p, const DonneesTrace& d, const char* quoi) {
        // The tolerance scales with each axis span, so wide and narrow plots get the same relative
        // slack.
        const double ex = 1e-9 * (d.x.max - d.x.min);
        const double ey = 1e-9 * (d.y.max - d.y.min);
        // As in graduation, the negated form makes a NaN coordinate fail.
        if (!(p.x() >= d.x.min - ex && p.x() <= d.x.max + ex && p.y() >= d.y.min - ey &&
              p.y() <= d.y.max + ey))
            faute(quoi, QStringLiteral("(%1, %2) outside the plot").arg(p.x()).arg(p.y()));
    }

    void trace(const DonneesTrace& d, const Analyse& a) {
        graduation(d.x, "x axis");
        graduation(d.y, "y axis");
        texte(d.legende, longueurmaxlegende, "legend");
        texte(d.titrex, longueurmaxtitreaxe, "x title");
        texte(d.titrey, longueurmaxtitreaxe, "y title");
        for (const QPointF& p : d.points)
            dedans(p, d, "point");
        // Both the fitted curve and the Hill curve are checked, whether or not they hold any
        // points.
        for (const auto* courbe : {&d.courbe, &d.courbehill})
            for (const QPointF& p : *courbe)
                dedans(p, d, "curve");
        if (d.segment) {
            dedans(d.segment->p1(), d, "line");
            dedans(d.segment->p2(), d, "line");
        }
        // Builds the hover text of every kept point for this plot's type, so each plot checks all
        // kept points.
        for (const PointVitesse& p : a.retenus.points)
            texte(textepoint(d.type, p, locale_), longueurmaxpoint, "hovered point");
    }

    void estimation(const Estimation& e, const TextesEstimation& t) {
        // The interval must be finite, strictly positive at its lower end, and must hold the
        // estimate. A zero lower bound fails.
        if (!std::isfinite(e.valeur) || !std::isfinite(e.erreurtype) || !std::isfinite(e.bas) ||
            !std::isfinite(e.haut) || !(e.bas > 0) || !(e.bas <= e.valeur) ||
            !(e.valeur <= e.haut) || !(e.erreurtype >= 0))
            faute("estimate", QStringLiteral("%1 ± %2 in [%3, %4]")
                                  .arg(e.valeur)
                                  .arg(e.erreurtype)
                                  .arg(e.bas)
                                  .arg(e.haut));
        texte(t.valeur, longueurmaxnombre, "value");
        texte(t.erreur, longueurmaxnombre, "error");
        texte(t.intervalle, longueurmaxintervalle, "interval");
    }

    void resultats(const Analyse& a, int ignorees) {
        const TextesAnalyse t = textesanalyse(a, 0, ignorees, locale_);
        texte(t.retenus, longueurmaxretenus, "points kept");
        texte(t.michaelis.echec, longueurmaxmessage, "Michaelis-Menten message");
        texte(t.hill.echec, longueurmaxmessage, "Hill message");
        texte(t.ecart, longueurmaxligne, "residual deviation");
        texte(t.sigmoide, longueurmaxligne, "sigmoid");
        for (const auto& l : t.lineaires)
            for (const QString& x : l)
                texte(x, longueurmaxnombre, "straight line");
        // The estimate texts are read only when their fit succeeded; .at throws if fewer texts
        // were produced than the indices used here.
        if (a.michaelis.etat == EtatAjustement::reussi) {
            estimation(a.michaelis.Km, t.michaelis.estimations.at(0));
            estimation(a.michaelis.Vm, t.michaelis.estimations.at(1));
        }
        if (a.hill.etat == EtatAjustement::reussi) {
            estimation(a.hill.nH, t.hill.estimations.at(0));
            estimation(a.hill.K05, t.hill.estimations.at(1));
            estimation(a.hill.Vm, t.hill.estimations.at(2));
        }
    }

    // Returns an empty string while no fault has been recorded.
    std::string defaut() const { return defaut_.toStdString(); }

  private:
    // The message names the check and the locale, for example "x axis (fr_FR): 1 ticks".
    void faute(const char* quoi, const QString& detail) {
        if (defaut_.isEmpty())
            defaut_ = QStringLiteral("%1 (%2): %3")
                          .arg(QString::fromLatin1(quoi), locale_.name(), detail);
    }

    QLocale locale_;
    QString defaut_;
};

} // namespace

std::string verifiesaisie(const QByteArray& octets) {
    // The paste is parsed once, independent of locale; only writing into the cells and plotting
    // depend on it.
    const LecturePoints lecture = lispoints(QString::fromUtf8(octets));
    const std::array<QLocale, 2> locales{QLocale(QLocale::French), QLocale(QLocale::English)};
    // The paste writes each number into a cell; the window reads the cells back.
    for (const QLocale& locale : locales)
        for (const PointVitesse& p : lecture.points) {
            const QString s = textesaisie(p.s, locale);
            const QString v = textesaisie(p.v, locale);
            // The values must read back with exact equality, not within a tolerance. A cell that
            // loses a digit in either locale fails.
            if (lisnombre(s) != p.s || lisnombre(v) != p.v)
                return QStringLiteral("cells \"%1\" and \"%2\" do not read back to %3 and %4")
                    .arg(s, v)
                    .arg(p.s)
                    .arg(p.v)
                    .toStdString();
        }
    // The fit runs once and is shared by both locales' plots and texts.
    const Analyse a = analyse(lecture.points);
    for (const QLocale& locale : locales) {
        Verification v(locale);
        for (const DonneesTrace& d : donneestraces(a, locale))
            v.trace(d, a);
        v.resultats(a, lecture.lignesignorees);
        // Stops at the first locale whose verifier recorded a fault, so the French results are
        // reported before the English ones.
        if (!v.defaut().empty())
            return v.defaut();
    }
    static const QRegularExpression nonfini(QStringLiteral("\\b(nan|inf)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The CSV export is checked once, outside the locale loop, and decoded as Latin-1 before the
    // same whole-word nan/inf search.
    if (QString::fromLatin1(csvanalyse(a, QStringLiteral("Points saisis"))).contains(nonfini))
        return "the CSV shows a non-finite number";
    return {};
}

} // namespace orvane::fuzz
