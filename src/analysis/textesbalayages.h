// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analyseenzyme.h"
#include "analysis/analyseph.h"
#include "analysis/analysetemperature.h"
#include "analysis/lecteur.h"

#include <QLocale>
#include <QString>

// The results of the sweep pages as they write them, in the interface's language and the user's
// locale, with the readable numbers of the substrate page: a value and its interval to the
// precision of its error.
namespace orvane {

// How many points the page takes, how many rows of the typed table it could not read, and how
// many lines of the last paste were not two numbers.
QString textepointsbalayage(int points, int lignesignorees, int collageignore = 0);

// Why the peak gives no optimum; empty for a peak fitted. `fraction` is the share of the largest
// velocity the fit's points stay above.
QString texteechecpic(const AjustementPic& a, double fraction, Lecteur l = Lecteur::utilisateur);

// Why the Arrhenius line gives no Ea; empty for a line that determines it.
QString texteechecarrhenius(const Arrhenius& a, Lecteur l = Lecteur::utilisateur);

// One result with its error and interval: "Optimum : 42,46 °C ; erreur type 0,35 ; IC 95 % :
// 41,71 à 43,27".
QString texteresultat(const QString& nom, const Estimation& e, const QString& unite,
                      const QLocale& locale);

// The optimum, or the plateau's ends, of a fitted peak: one line each; a top too flat for the
// noise gives only the stretch where the activity stays within the noise of its top.
struct TextesPic {
    QString echec;
    QString optimum; // or the plateau's range
    QString debut;   // a plateau's start with its interval, else empty
    QString fin;     // a plateau's end with its interval, else empty
};
TextesPic textespic(const AjustementPic& a, double fraction, const QString& grandeur,
                    const QString& unite, const QLocale& locale);

struct TextesTemperature {
    QString points;
    TextesPic pic;
    QString plage; // the Arrhenius line's range and points, or why there is none
    QString Ea;    // or why the points do not determine it
    QString Q10;
};
TextesTemperature textestemperature(const AnalyseTemperature& a, int lignesignorees,
                                    int collageignore, const QLocale& locale = QLocale());

struct TextesPh {
    QString points;
    TextesPic pic;
    QString demiactivite;
};
TextesPh textesph(const AnalysePh& a, int lignesignorees, int collageignore,
                  const QLocale& locale = QLocale());

struct TextesEnzyme {
    QString points;
    QString echec;
    QString pente;
    QString ordonnee;
    QString r2;
    QString suites;
    // "compatible avec une proportionnalité" (the tests only failed to reject it) or "non
    // proportionnelle", with the reason.
    QString verdict;
};
TextesEnzyme textesenzyme(const AnalyseEnzyme& a, int lignesignorees, int collageignore,
                          const QLocale& locale = QLocale());

} // namespace orvane
