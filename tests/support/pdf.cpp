// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvane::test {

namespace {

// Runs a poppler tool; one that does not finish in time fails the test, named.
bool execute(QProcess& p, const QString& programme, const QStringList& arguments) {
    // Each tool call may run up to 30 s; a tool still running then is killed and gets up to 5 s
    // more to end before the failure is recorded, and the caller sees false.
    constexpr int delai = 30000;
    p.start(programme, arguments);
    if (p.waitForFinished(delai))
        return true;
    p.kill();
    p.waitForFinished(5000);
    ADD_FAILURE() << programme.toStdString() << " " << arguments.join(' ').toStdString()
                  << " did not finish within " << delai / 1000 << " s: killed";
    return false;
}

QString sortie(const QString& programme, const QStringList& arguments) {
    QProcess p;
    // A tool that timed out yields an empty string, so the parsers below find nothing and return
    // their defaults, such as zero pages or no words.
    if (!execute(p, programme, arguments))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

std::optional<QString> outilspdfabsents() {
    // The tools are checked in this order, and only the first one missing is named.
    for (const char* outil : {"pdfinfo", "pdftotext", "pdfimages", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty())
            return QStringLiteral("%1 is not installed (Debian package poppler-utils)")
                .arg(QString::fromLatin1(outil));
    return std::nullopt;
}

InfosPdf infospdf(const QString& chemin) {
    InfosPdf infos;
    const QString texte = sortie(QStringLiteral("pdfinfo"), {chemin});
    // Both patterns anchor at a line start in multiline mode, so each finds its field anywhere in
    // pdfinfo's report; a field not found keeps its default.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression taille(
        QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
        QRegularExpression::MultilineOption);
    if (const auto m = pages.match(texte); m.hasMatch())
        infos.pages = m.captured(1).toInt();
    // For example "Page size: 595.276 x 841.89 pts" gives QSizeF(595.276, 841.89).
    if (const auto m = taille.match(texte); m.hasMatch())
        infos.taillepoints = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    return infos;
}

QString textepdf(const QString& chemin, bool brut) {
    // The output file "-" sends the text to standard output, which sortie reads.
    return sortie(
        QStringLiteral("pdftotext"),
        {brut ? QStringLiteral("-raw") : QStringLiteral("-layout"), chemin, QStringLiteral("-")});
}

std::vector<MotPdf> motspdf(const QString& chemin) {
    std::vector<MotPdf> mots;
    const QString html =
        sortie(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), chemin, QStringLiteral("-")});
    // The alternation also matches each page tag, so the words are counted by page: the first
    // "<page " sets page to 1 before any word of it.
    static const QRegularExpression balise(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = balise.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        // xMin/yMin is the top left corner and xMax/yMax the bottom right one, which is how QRectF
        // builds a box from two points.
        const QPointF haut(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bas(m.captured(3).toDouble(), m.captured(4).toDouble());
        mots.push_back({page, QRectF(haut, bas), m.captured(5)});
    }
    return mots;
}

std::vector<double> resolutionsimages(const QString& chemin) {
    std::vector<double> resolutions;
    const QStringList lignes =
        sortie(QStringLiteral("pdfimages"), {QStringLiteral("-list"), chemin}).split('\n');
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (qsizetype i = 2; i < lignes.size(); ++i) {
        // Counting from 2 skips pdfimages' header and rule lines; simplified() collapses the
        // column padding, so fields 12 and 13 are x-ppi and y-ppi, and shorter lines, such as the
        // empty last one, are skipped.
        const QStringList champs = lignes[i].simplified().split(' ');
        if (champs.size() >= 14)
            resolutions.push_back(std::min(champs[12].toDouble(), champs[13].toDouble()));
    }
    return resolutions;
}

QImage pagepdf(const QString& chemin, int ppp, int page) {
    QTemporaryDir dossier;
    const QString prefixe = dossier.filePath(QStringLiteral("page"));
    QProcess p;
    execute(p, QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-f"),
             QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-singlefile"), QStringLiteral("-png"), chemin, prefixe});
    // With -singlefile the image is the prefix plus ".png", with no page number; if pdftoppm
    // failed, the QImage is null. It is loaded before the temporary folder is removed on return.
    return QImage(prefixe + QStringLiteral(".png"));
}

// Every pixel is compared, alpha included, with opaque white; a fully white page gives an empty
// QRect.
QRect zoneencree(const QImage& page) {
    QRect zone;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                zone |= QRect(x, y, 1, 1);
    return zone;
}

} // namespace orvane::test
