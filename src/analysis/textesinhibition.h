// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/inhibition.h"

#include <QLocale>
#include <QString>

// The inhibition study as the window writes it, in French.
namespace orvane {

// "compétitive", "non compétitive", "incompétitive", "mixte", "indéterminé".
QString texteclasse(ClasseInhibition c);
// The verdict's line: "Type d'inhibition : compétitive", or why there is none.
QString texteverdict(const EtudeInhibition& e);
// What changes: "Km apparent augmente, Vm inchangée"; empty without a verdict.
QString textechangement(const EtudeInhibition& e);
// The constant shown with the verdict and its 95 % interval, named; empty without one.
QString texteconstante(const EtudeInhibition& e, const QLocale& locale = QLocale());
// "Compétitif", "Incompétitif", "Non compétitif", "Mixte".
QString textemodele(ModeleInhibition m);
// The warning when no textbook model describes the tubes; empty otherwise.
QString textetousmauvais(const EtudeInhibition& e);
// A replot's slope and its interval: "pente 1,00 (IC 99 % : 0,47 à 1,52)".
QString textepente(const Replot& r, const QLocale& locale = QLocale());
// The tubes kept and at how many quantities, those left out, and the typed or pasted lines that
// are not three numbers: "48 points retenus à 4 quantités d'inhibiteur."
QString texteretenusinhibition(const EtudeInhibition& e, int lignesillisibles = 0);
// Why the study gives no verdict at all; empty when it gives one.
QString texterefus(RefusInhibition r);

} // namespace orvane
