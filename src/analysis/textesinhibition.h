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
// What changes: "Km apparent augmente, Vm : sans variation décelable"; empty without a verdict.
QString textechangement(const EtudeInhibition& e, Lecteur l = Lecteur::utilisateur);
// The constant shown with the verdict and its 95 % interval, named, with its unit; a quantity
// halving Vm beyond the quantities studied is marked as extrapolated. For an undetermined
// verdict, which change is in doubt and what would decide it; empty otherwise.
QString texteconstante(const EtudeInhibition& e, const QLocale& locale = QLocale(),
                       Lecteur l = Lecteur::utilisateur);
// "Compétitif", "Incompétitif", "Non compétitif", "Mixte".
QString textemodele(ModeleInhibition m, Lecteur l = Lecteur::utilisateur);
// The warning when no textbook model describes the tubes; empty otherwise.
QString textetousmauvais(const EtudeInhibition& e, Lecteur l = Lecteur::utilisateur);
// Whether the constant shown lies outside the quantities studied (the quantity halving Vm only:
// Ki is a constant of the rate law, not a quantity read on the line).
bool extrapolee(const EtudeInhibition& e);
// A global model's Ki or Ki' with its interval below it, as the verdict's line writes it; a
// dash where the model has none.
QString texteki(const std::optional<ConstanteKi>& k, const QLocale& locale = QLocale());
// A replot's slope with its unit and its interval: "pente 1,00 g/l/u.a. (IC 99 % : 0,47 à
// 1,52)".
enum class ConstanteApparente { km, vm };
QString textepente(const Replot& r, ConstanteApparente c, const QLocale& locale = QLocale());
// The tubes kept and at how many quantities, those left out, and the typed or pasted lines that
// are not three numbers: "48 points retenus à 4 quantités d'inhibiteur."
QString texteretenusinhibition(const EtudeInhibition& e, int lignesillisibles = 0);
// Why the study gives no verdict at all; empty when it gives one.
QString texterefus(RefusInhibition r, Lecteur l = Lecteur::utilisateur);

} // namespace orvane
