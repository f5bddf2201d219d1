// SPDX-License-Identifier: GPL-3.0-or-later
#include "proprietes.h"

#include "files/exportcsv.h"
#include "files/fichierexperiences.h"

namespace orvane::fuzz {

namespace {

// Writes the three parts of loaded content back through the program's own file writer, so every
// save in these checks takes the same path as a save from the window.
QByteArray sauve(const ContenuFichier& c) {
    return ecritfichier(c.reglages, c.mesures, c.listes);
}

// The CSV has one block of three headings and dernierpoint + 1 samples per experiment.
std::string verifiecsv(const Mesures& m) {
    const QByteArray csv = ecritcsv(m);
    qsizetype lignes = 0;
    // The experiment indices run from 0 to numexp inclusive, and each adds three heading lines
    // plus dernierpoint + 1 sample lines. For example, numexp 1 with dernierpoint {10, 5} expects
    // 14 + 9 = 23 lines.
    for (int k = 0; k <= m.numexp; ++k)
        lignes += 4 + m.dernierpoint[size_t(k)];
    // Requiring the CRLF count and the bare LF count to both equal the expected total also rejects
    // any line ending in a lone LF.
    if (csv.count("\r\n") != lignes || csv.count('\n') != lignes)
        return "the CSV export has the wrong number of lines";
    // An empty export passes only when the count above expected no lines at all.
    if (!csv.isEmpty() && !csv.endsWith("\r\n"))
        return "the CSV export does not end with a line end";
    return {};
}

// A saved file must load, and the loaded state save again to the same bytes.
std::string verifiestable(const QByteArray& premier) {
    // Uses the same paired count as the CSV check, so a single LF-only line end also fails here.
    if (premier.count("\r\n") != lignesfichier || premier.count('\n') != lignesfichier)
        return "the saved file does not have its 6033 lines";
    if (premier.size() > taillemaximalefichier)
        return "the saved file is larger than the reader accepts";
    const auto relu = litfichier(premier);
    if (!relu)
        return "the saved file does not load";
    // Compares the first save with the save of its reload byte for byte.
    if (sauve(*relu) != premier)
        return "saving the reloaded file gives other bytes";
    return {};
}

} // namespace

VerdictLecture verifielecture(const QByteArray& octets) {
    // A refused input is not a failure: it returns charge false with an empty defaut.
    const auto contenu = litfichier(octets);
    if (!contenu)
        return {};
    // The raw input is saved first, and only that save has to be stable. The input itself may
    // differ from its save. The CSV is checked only when the file property held, so at most one
    // fault is reported.
    std::string defaut = verifiestable(sauve(*contenu));
    if (defaut.empty())
        defaut = verifiecsv(contenu->mesures);
    return {true, defaut};
}

std::string verifieecriture(const Reglages& reglages, const Mesures& mesures,
                            const std::array<QString, 3>& listes) {
    // Starts from the writer rather than the reader, so a reached state that writes an unloadable
    // file is caught as well.
    std::string defaut = verifiestable(ecritfichier(reglages, mesures, listes));
    if (defaut.empty())
        defaut = verifiecsv(mesures);
    return defaut;
}

} // namespace orvane::fuzz
