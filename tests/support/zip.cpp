// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/zip.h"

#include <QtEndian>
#include <zlib.h>

namespace orvane::test {

namespace {

// Reads a little-endian value of type T at a byte position, or nothing when any of its bytes would
// lie outside the array.
template <typename T> std::optional<T> lis(const QByteArray& a, qsizetype position) {
    if (position < 0 || position + qsizetype(sizeof(T)) > a.size())
        return std::nullopt;
    return qFromLittleEndian<T>(a.constData() + position);
}

// Decompresses a raw deflate stream, without a zlib header, as zip stores it, into a buffer of
// exactly the recorded size.
std::optional<QByteArray> inflate(const QByteArray& comprime, qsizetype taille) {
    QByteArray sortie(taille, Qt::Uninitialized);
    z_stream flux{};
    if (inflateInit2(&flux, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(comprime.constData()));
    flux.avail_in = uInt(comprime.size());
    flux.next_out = reinterpret_cast<Bytef*>(sortie.data());
    flux.avail_out = uInt(sortie.size());
    // One call with Z_FINISH must end the stream: data longer than the recorded size fills the
    // buffer without reaching its end and is refused below.
    const int etat = ::inflate(&flux, Z_FINISH);
    inflateEnd(&flux);
    // Data shorter than recorded ends the stream early, which the byte count catches.
    if (etat != Z_STREAM_END || flux.total_out != uLong(taille))
        return std::nullopt;
    return sortie;
}

} // namespace

std::optional<std::map<QString, QByteArray>> litzip(const QByteArray& a) {
    // The end of central directory record, searched from the end past a comment.
    const QByteArray signaturefin("PK\x05\x06", 4);
    // The last match is taken because the record sits near the end, after the members.
    const qsizetype fin = a.lastIndexOf(signaturefin);
    // Offset 10 holds the total number of members and offset 16 where the central directory
    // starts.
    const auto membres = lis<quint16>(a, fin + 10);
    const auto debut = lis<quint32>(a, fin + 16);
    // A missing record gives fin = -1; this test is what rejects it, whatever the reads above
    // found.
    if (fin < 0 || !membres || !debut)
        return std::nullopt;
    std::map<QString, QByteArray> contenu;
    qsizetype entree = *debut;
    for (int i = 0; i < *membres; ++i) {
        const auto signature = lis<quint32>(a, entree);
        const auto methode = lis<quint16>(a, entree + 10);
        const auto crc = lis<quint32>(a, entree + 16);
        const auto taillecomprimee = lis<quint32>(a, entree + 20);
        const auto taille = lis<quint32>(a, entree + 24);
        const auto longueurnom = lis<quint16>(a, entree + 28);
        const auto longueurextra = lis<quint16>(a, entree + 30);
        const auto longueurcommentaire = lis<quint16>(a, entree + 32);
        const auto local = lis<quint32>(a, entree + 42);
        // 0x02014b50 is the central directory header's signature; each field read past the array's
        // end makes the whole archive fail.
        if (signature != 0x02014b50u || !methode || !crc || !taillecomprimee || !taille ||
            !longueurnom || !longueurextra || !longueurcommentaire || !local)
            return std::nullopt;
        // The fixed part of a central directory header is 46 bytes; the name follows it.
        const QString nom = QString::fromUtf8(a.mid(entree + 46, *longueurnom));
        // The local header repeats the name and has an extra field of its own length.
        const auto nomlocal = lis<quint16>(a, *local + 26);
        const auto extralocal = lis<quint16>(a, *local + 28);
        if (lis<quint32>(a, *local) != 0x04034b50u || !nomlocal || !extralocal)
            return std::nullopt;
        // The local header's fixed part is 30 bytes, and its own name and extra lengths, which may
        // differ from the central ones, decide where the data starts.
        const qsizetype donnees = *local + 30 + *nomlocal + *extralocal;
        if (donnees + qsizetype(*taillecomprimee) > a.size())
            return std::nullopt;
        const QByteArray brut = a.mid(donnees, *taillecomprimee);
        std::optional<QByteArray> octets;
        // Only stored and deflated members are read; any other method leaves octets empty and
        // fails the archive.
        if (*methode == 0 && *taillecomprimee == *taille)
            octets = brut;
        else if (*methode == 8)
            octets = inflate(brut, *taille);
        // The checksum is always computed on the decompressed bytes, with zlib's starting value 0.
        if (!octets || crc32(0, reinterpret_cast<const Bytef*>(octets->constData()),
                             uInt(octets->size())) != *crc)
            return std::nullopt;
        // A name that appears twice keeps the content of its last entry.
        contenu[nom] = *octets;
        entree += 46 + *longueurnom + *longueurextra + *longueurcommentaire;
    }
    return contenu;
}

} // namespace orvane::test
