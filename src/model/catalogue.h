// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>

// The fixed catalogue: list texts in index order (UTF-8), and the index names the model uses.
// The model addresses everything by list index, never by text. The texts are French wherever
// they are stored or written; the "catalogue" translation context gives the shown names.
namespace orvane {

enum IndexEnzyme : int {
    amylase = 0,
    pepsine = 1,
    trypsine = 2,
    threoninedesaminase = 3,
    invertase = 4,
    maltase = 5,
    hexokinase = 6,
};

enum IndexSubstrat : int {
    amidon = 0,
    gelatine = 1,
    cellulose = 2,
    ovalbumine = 3,
    phenylalanine = 4,
    cholesterol = 5,
    glucose = 6,
    maltose = 7,
    saccharose = 8,
    threonine = 9,
};

enum IndexAutreMolecule : int {
    aucune = 0,
    tlcc = 1,
    isoleucine = 2,
    valine = 3,
    glycerol = 4,
    ribose = 5,
    glucose6p = 6,
};

enum IndexInhibiteurCree : int {
    inhibiteurcreeaucun = 0,
    inhibiteurnoncompetitif = 1,
    inhibiteurcompetitif = 2,
};

inline constexpr std::array<const char*, 7> textesenzymes{
    QT_TRANSLATE_NOOP("catalogue", "Amylase"),
    QT_TRANSLATE_NOOP("catalogue", "Pepsine"),
    QT_TRANSLATE_NOOP("catalogue", "Trypsine"),
    QT_TRANSLATE_NOOP("catalogue", "Thréonine désaminase"),
    QT_TRANSLATE_NOOP("catalogue", "Invertase"),
    QT_TRANSLATE_NOOP("catalogue", "Maltase"),
    QT_TRANSLATE_NOOP("catalogue", "Hexokinase")};

// The tenth substrate is listed only in the initial velocity = f(substrate) mode.
inline constexpr std::array<const char*, 10> textessubstrats{
    QT_TRANSLATE_NOOP("catalogue", "Amidon"),        QT_TRANSLATE_NOOP("catalogue", "Gélatine"),
    QT_TRANSLATE_NOOP("catalogue", "Cellulose"),     QT_TRANSLATE_NOOP("catalogue", "Ovalbumine"),
    QT_TRANSLATE_NOOP("catalogue", "Phénylalanine"), QT_TRANSLATE_NOOP("catalogue", "Cholestérol"),
    QT_TRANSLATE_NOOP("catalogue", "Glucose"),       QT_TRANSLATE_NOOP("catalogue", "Maltose"),
    QT_TRANSLATE_NOOP("catalogue", "Saccharose"),    QT_TRANSLATE_NOOP("catalogue", "Thréonine")};
inline constexpr int nbsubstratspermanents = 9;

inline constexpr std::array<const char*, 7> textesautresmolecules{
    QT_TRANSLATE_NOOP("catalogue", "Aucune"),     QT_TRANSLATE_NOOP("catalogue", "TLCC"),
    QT_TRANSLATE_NOOP("catalogue", "Isoleucine"), QT_TRANSLATE_NOOP("catalogue", "Valine"),
    QT_TRANSLATE_NOOP("catalogue", "Glycérol"),   QT_TRANSLATE_NOOP("catalogue", "Ribose"),
    QT_TRANSLATE_NOOP("catalogue", "Glucose 6P")};

inline constexpr std::array<const char*, 3> textesinhibiteurscrees{"Aucune", "INC", "IC"};

// 1 when the enzyme attacks the substrate, else 0; the custom enzyme always does.
int specificite(int enzyme, int substrat, bool enzymecreee);

// Denaturation temperatures: one entry per catalogue enzyme plus the custom enzyme, which sits
// between "Maltase" and "Hexokinase".
inline constexpr int indextdenatcree = 6;
inline constexpr std::array<int16_t, 8> tdenatdemarrage{72, 70, 79, 65, 71, 68, 72, 67};
// Bases the settings dialog recomputes from; the custom entry's base is `tdenatcree`.
inline constexpr std::array<int16_t, 8> tdenatbases{72, 70, 79, 65, 71, 69, 72, 69};

// Entry of `tdenat` that belongs to an enzyme list index (0 to 6), or -1 for none.
int indextdenat(int enzyme);

} // namespace orvane
