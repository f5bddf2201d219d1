// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/inhibition.h"
#include "analysis/lecteur.h"

#include <QLocale>
#include <QString>

// The inhibition study as the window writes it, in the interface's language, and as the CSV
// export writes it, in French.
namespace orvane {

// "compétitive", "non compétitive", "incompétitive", "mixte", "indéterminé".
QString texteclasse(ClasseInhibition c, Lecteur l = Lecteur::utilisateur);
// The verdict's line: "Type d'inhibition : compétitive", or why there is none.
QString texteverdict(const EtudeInhibition& e, Lecteur l = Lecteur::utilisateur);
// What changes: "Km apparent augmente, Vm inchangée"; empty without a verdict.
QString textechangement(const EtudeInhibition& e, Lecteur l = Lecteur::utilisateur);
// The constant shown with the verdict and its 95 % interval, named; for an undetermined verdict,
// which change is in doubt and what would decide it; empty otherwise.
QString texteconstante(const EtudeInhibition& e, const QLocale& locale = QLocale(),
                       Lecteur l = Lecteur::utilisateur);
// "Compétitif", "Incompétitif", "Non compétitif", "Mixte".
QString textemodele(ModeleInhibition m, Lecteur l = Lecteur::utilisateur);
// The warning when no textbook model describes the tubes; empty otherwise.
QString textetousmauvais(const EtudeInhibition& e, Lecteur l = Lecteur::utilisateur);
// A replot's slope and its interval: "pente 1,00 (IC 99 % : 0,47 à 1,52)".
QString textepente(const Replot& r, const QLocale& locale = QLocale());
// The tubes kept and at how many quantities, those left out, and the typed or pasted lines that
// are not three numbers: "48 points retenus à 4 quantités d'inhibiteur."
QString texteretenusinhibition(const EtudeInhibition& e, int lignesillisibles = 0);
// Why the study gives no verdict at all; empty when it gives one.
QString texterefus(RefusInhibition r, Lecteur l = Lecteur::utilisateur);

} // namespace orvane
