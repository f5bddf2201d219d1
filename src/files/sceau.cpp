// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/sceau.h"

#include <cstdint>
#include <cstring>

namespace orvane {

namespace {

// A 4-byte magic, one version byte, then the plain text's length in 4 bytes.
constexpr int tailleentete = 4 + 1 + 4; // magic, version, length
constexpr int taillesomme = 8;

// FNV-1a, 64 bits: catches damaged and edited bytes, not a forger.
uint64_t somme(const char* d, qsizetype n) {
    // The standard 64-bit FNV offset basis; the multiplier is the FNV prime.
    uint64_t h = 14695981039346656037ull;
    for (qsizetype i = 0; i < n; ++i) {
        h ^= uint8_t(d[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// Writes the most significant byte first; with 4 bytes only the low 32 bits of v are kept.
void ecritentier(QByteArray& o, uint64_t v, int octets) {
    for (int i = octets - 1; i >= 0; --i)
        o.append(char((v >> (8 * i)) & 0xff));
}

uint64_t litentier(const char* d, int octets) {
    uint64_t v = 0;
    for (int i = 0; i < octets; ++i)
        v = (v << 8) | uint8_t(d[i]);
    return v;
}

} // namespace

void masque(QByteArray& octets) {
    // xorshift64* from the built-in key.
    uint64_t etat = 0x4f7276616e65e9a7ull;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        etat ^= etat >> 12;
        etat ^= etat << 25;
        etat ^= etat >> 27;
        // Each byte is XORed with the top byte of the scrambled state. The stream depends only on
        // the byte's position, so calling masque a second time restores the input.
        octets[i] = char(uint8_t(octets[i]) ^ uint8_t((etat * 2685821657736338717ull) >> 56));
    }
}

QByteArray scelle(const QByteArray& texte) {
    QByteArray corps = texte;
    // The checksum is computed over the plain text and appended before masking, so it is masked
    // along with the text.
    ecritentier(corps, somme(texte.constData(), texte.size()), taillesomme);
    masque(corps);
    QByteArray o(magicsceau, 4);
    o.append(char(versionsceau));
    // The length is written unmasked, after the magic and the version byte.
    ecritentier(o, uint64_t(texte.size()), 4);
    return o + corps;
}

std::optional<QByteArray> descelle(const QByteArray& octets) {
    if (octets.size() < tailleentete + taillesomme ||
        std::memcmp(octets.constData(), magicsceau, 4) != 0 || uint8_t(octets[4]) != versionsceau)
        return std::nullopt;
    const uint64_t longueur = litentier(octets.constData() + 5, 4);
    // The length must not exceed taillemaximaletexte, and the size must equal header plus text
    // plus checksum exactly, so missing or extra bytes are refused.
    if (longueur > uint64_t(taillemaximaletexte) ||
        uint64_t(octets.size()) != tailleentete + longueur + taillesomme)
        return std::nullopt;
    QByteArray corps = octets.mid(tailleentete);
    masque(corps);
    const QByteArray texte = corps.left(qsizetype(longueur));
    // Once unmasked, the 8 bytes after the text must equal the checksum of the text, or nothing is
    // returned.
    if (litentier(corps.constData() + longueur, taillesomme) !=
        somme(texte.constData(), texte.size()))
        return std::nullopt;
    return texte;
}

} // namespace orvane
