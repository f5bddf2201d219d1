// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/pointsvitesse.h"

#include "analysis/pointsbalayage.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace orvane {

std::vector<int> experiencesanalysables(const Mesures& m) {
    // A substrate sweep is picked exactly like the other sweeps. Only the mode differs.
    return experiencesbalayage(m, ModeRepresentation::vitessesubstrat);
}

std::vector<PointVitesse> pointsexperience(const Mesures& m, int k, int pas, int debut) {
    std::vector<PointVitesse> points;
    // A slot outside the store, or a step below 1 that would never advance, gives no points.
    if (k < 0 || k >= nbexperiences || pas < 1)
        return points;
    const int fin = dernierlisible(m, k);
    for (int i = std::max(debut, 0); i <= fin; i += pas)
        points.push_back({double(i), double(m.tabvaleur[size_t(i)][size_t(k)])});
    return points;
}

std::optional<double> lisnombre(QString texte) {
    texte = texte.trimmed();
    // The comma becomes a point before the C locale parses the text, so "1,5" and "1.5" both read
    // 1.5 whatever the user's locale.
    texte.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valeur = QLocale::c().toDouble(texte, &ok);
    // Text that does not parse gives no number. So does a result that is infinite or NaN.
    if (!ok || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

LectureLignes lislignes(const QString& texte, int colonnes) {
    LectureLignes lecture;
    static const QRegularExpression blancs(QStringLiteral("\\s+"));
    for (const QString& ligne : texte.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (ligne.trimmed().isEmpty())
            continue;
        QStringList champs;
        // The separator is chosen per line: a tab first, then a semicolon, then runs of blanks. In
        // "1,5;2" the comma therefore stays a decimal comma.
        if (ligne.contains(QLatin1Char('\t')))
            champs = ligne.split(QLatin1Char('\t'));
        else if (ligne.contains(QLatin1Char(';')))
            champs = ligne.split(QLatin1Char(';'));
        else
            champs = ligne.trimmed().split(blancs);
        // A spreadsheet's copy may end its rows with empty cells.
        while (!champs.isEmpty() && champs.last().trimmed().isEmpty())
            champs.removeLast();
        std::vector<double> nombres;
        // A line is kept only when it has exactly `colonnes` fields and each one reads as a
        // number. One unreadable field leaves the count short, and the line is counted as ignored.
        if (champs.size() == colonnes)
            for (const QString& c : champs)
                if (const auto x = lisnombre(c))
                    nombres.push_back(*x);
        if (int(nombres.size()) == colonnes)
            lecture.lignes.push_back(std::move(nombres));
        else
            ++lecture.lignesignorees;
    }
    return lecture;
}

LecturePoints lispoints(const QString& texte) {
    const LectureLignes l = lislignes(texte, 2);
    LecturePoints lecture;
    lecture.lignesignorees = l.lignesignorees;
    for (const std::vector<double>& ligne : l.lignes)
        lecture.points.push_back({ligne[0], ligne[1]});
    return lecture;
}

namespace {

bool positif(const PointVitesse& p) {
    return p.s > 0 && p.v > 0;
}

bool dansplage(double x) {
    return x >= plagemin && x <= plagemax;
}

} // namespace

bool estretenu(const PointVitesse& p) {
    return positif(p) && dansplage(p.s) && dansplage(p.v);
}

PointsRetenus pointsretenus(const std::vector<PointVitesse>& points) {
    PointsRetenus r;
    for (const PointVitesse& p : points) {
        if (estretenu(p)) {
            r.points.push_back(p);
            continue;
        }
        // Every rejected point counts in `ecartes`, but only a positive one also counts in
        // `horsplage`. So (2, -0.1) is counted once, while (1e200, 3) is counted in both.
        ++r.ecartes;
        if (positif(p))
            ++r.horsplage;
    }
    return r;
}

} // namespace orvane
