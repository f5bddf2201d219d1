// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/langue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <vector>

namespace orvane {

namespace {

const QString clelangue = QStringLiteral("langue");

struct Catalogues {
    Langue langue = Langue::francais;
    // Owned by the application object, as every catalogue it searches: what asks it which
    // catalogues are the program's finds them among its children.
    std::vector<QPointer<QTranslator>> installes;
};

Catalogues& catalogues() {
    static Catalogues c;
    return c;
}

void installe(const QString& fichier, const QString& dossier) {
    auto* traducteur = new QTranslator(QCoreApplication::instance());
    if (traducteur->load(fichier, dossier) && QCoreApplication::installTranslator(traducteur))
        catalogues().installes.emplace_back(traducteur);
    else
        delete traducteur;
}

} // namespace

void appliquelangue(Langue langue) {
    Catalogues& c = catalogues();
    for (const QPointer<QTranslator>& t : c.installes)
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    c.installes.clear();
    c.langue = langue;
    if (langue == Langue::francais) {
        installe(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // Installed last, so searched first: it only holds what the toolkit's catalogue lacks.
        installe(QStringLiteral("qt_complement_fr"), QStringLiteral(":/traductions"));
        // The source texts are French; only their counts' plural forms need a catalogue.
        installe(QStringLiteral("orvane_fr"), QStringLiteral(":/traductions"));
        return;
    }
    // The English catalogue may come in several files (one per part of the program); the
    // toolkit's own texts are English already.
    const QDir dossier(QStringLiteral(":/i18n"));
    for (const QString& fichier : dossier.entryList({QStringLiteral("orvane_en*.qm")}, QDir::Files))
        installe(fichier, dossier.path());
}

Langue languecourante() {
    return catalogues().langue;
}

QLocale localedesmots() {
    const QLocale::Language voulue =
        languecourante() == Langue::anglais ? QLocale::English : QLocale::French;
    const QLocale utilisateur;
    return utilisateur.language() == voulue ? utilisateur : QLocale(voulue);
}

Langue languememorisee() {
    return languedecode(QSettings().value(clelangue).toString()).value_or(Langue::francais);
}

void memoriselangue(Langue langue) {
    QSettings().setValue(clelangue, codelangue(langue));
}

Langue languededemarrage(std::optional<Langue> lignecommande) {
    if (lignecommande)
        return *lignecommande;
    if (const auto l = languedecode(qEnvironmentVariable("ORVANE_LANGUE")))
        return *l;
    return languememorisee();
}

Langue languedelenvironnement() {
    return languedecode(qEnvironmentVariable("ORVANE_LANGUE")).value_or(Langue::francais);
}

std::optional<Langue> languedecode(const QString& code) {
    if (code == QLatin1String("fr"))
        return Langue::francais;
    if (code == QLatin1String("en"))
        return Langue::anglais;
    return std::nullopt;
}

QString codelangue(Langue langue) {
    return langue == Langue::anglais ? QStringLiteral("en") : QStringLiteral("fr");
}

QStringList cataloguescharges() {
    QStringList noms;
    for (const QPointer<QTranslator>& t : catalogues().installes)
        if (t)
            noms << QFileInfo(t->filePath()).completeBaseName();
    return noms;
}

} // namespace orvane
