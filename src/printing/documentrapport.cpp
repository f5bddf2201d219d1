// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/documentrapport.h"

#include "model/formats.h"
#include "platform/langue.h"
#include "platform/policeapplication.h"
#include "printing/objetsdessin.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTextCursor>
#include <QTextTable>
#include <QUrl>
#include <cmath>

namespace orvane {

namespace {

// Units per millimetre: 96/25.4 ≈ 3.78, so the 20 mm margin is about 75.6.
constexpr double millimetre = 96 / 25.4; // in 1/96 inch
constexpr double marge = margerapport * millimetre;
constexpr double resolutionimages = 300; // pixels per inch
// A picture takes the page's width, and no more than this share of its height, so that it
// always fits on one page with the line before it.
constexpr double hauteurmaxdessin = 0.75;
constexpr double hauteurligne = 15; // of a table's lines, in 9-point text

// Scales up or down to the page's width and 75% of its height, keeping proportions: in a 642.5 ×
// 728.5 box, an 800 × 500 picture becomes 642.5 × 401.6. A picture with no size gives an empty
// size, which dessin skips.
QSizeF tailledessin(const DessinRapport& d) {
    const QSizeF page = pagerapport();
    if (d.taille.isEmpty())
        return {};
    return d.taille.scaled(QSizeF(page.width(), page.height() * hauteurmaxdessin),
                           Qt::KeepAspectRatio);
}

// The picture as the bytes of a PNG file at print resolution, which the OpenDocument writer
// stores as they are.
QByteArray imagedessin(const DessinRapport& d, QSizeF taille) {
    // 3.125 pixels per unit: a 642.5 × 401.6 picture becomes a 2008 × 1255 image.
    const double facteur = resolutionimages / 96;
    QImage image((taille * facteur).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // Drawn in 1/96 inch, as on the screen, so that the fonts keep their size.
    image.setDevicePixelRatio(facteur);
    {
        // The painter lives in its own block so that it ends before the ratio is reset and the
        // image written.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        d.dessine(p, QRectF(QPointF(0, 0), taille));
    }
    // The density goes into the file as dots per metre instead: 300 / 0.0254 rounds to 11811.
    image.setDevicePixelRatio(1);
    const int parmetre = int(std::lround(resolutionimages / 0.0254));
    image.setDotsPerMeterX(parmetre);
    image.setDotsPerMeterY(parmetre);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter png(&tampon, "png");
    // A light compression: a third of the default's time for a file a fifth larger.
    png.setQuality(80);
    png.write(image);
    return octets;
}

// Writes the report into a document, block after block.
class Redaction {
  public:
    Redaction(QTextDocument& doc, FormeDessins forme) : doc_(doc), c_(&doc), forme_(forme) {}

    // Levels 1 to 4 only, as they index the four sizes; level 1 is centred with no space above,
    // and the others are left-aligned with as much space above as their size, 14 points for level
    // 2.
    void titre(const QString& texte, int niveau, bool nouvellepage = false) {
        static constexpr std::array<double, 4> tailles{18, 14, 12, 10.5};
        QTextBlockFormat b;
        b.setHeadingLevel(niveau);
        b.setTopMargin(niveau == 1 ? 0 : tailles[size_t(niveau - 1)]);
        b.setBottomMargin(6);
        b.setAlignment(niveau == 1 ? Qt::AlignHCenter : Qt::AlignLeft);
        if (nouvellepage)
            b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCharFormat f;
        f.setFontPointSize(tailles[size_t(niveau - 1)]);
        f.setFontWeight(QFont::Bold);
        bloc(b, f);
        c_.insertText(texte, f);
    }

    void paragraphe(const QString& texte) {
        QTextBlockFormat b;
        b.setBottomMargin(3);
        bloc(b, QTextCharFormat());
        c_.insertText(texte, QTextCharFormat());
    }

    // A table with no headings writes nothing, not even its rows.
    void tableau(const TableauRapport& t) {
        if (t.entetes.isEmpty())
            return;
        paragraphe(QString());
        QTextTableFormat format;
        // The one header row is the one the layout repeats on each page the table runs over.
        format.setHeaderRowCount(1);
        format.setBorderCollapse(true);
        format.setBorder(0.75);
        format.setBorderBrush(Qt::black);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        // One row more than the lines, for the headings.
        QTextTable* table = c_.insertTable(int(t.lignes.size()) + 1, int(t.entetes.size()), format);
        QTextCharFormat entete;
        entete.setFontWeight(QFont::Bold);
        entete.setFontPointSize(9);
        QTextCharFormat cellule;
        cellule.setFontPointSize(9);
        // Every line of a row as high, exponents included, so that a row moves to the next page
        // whole rather than cell by cell.
        QTextBlockFormat ligne;
        ligne.setLineHeight(hauteurligne, QTextBlockFormat::FixedHeight);
        for (int col = 0; col < t.entetes.size(); ++col) {
            QTextTableCell c = table->cellAt(0, col);
            QTextTableCellFormat fond = c.format().toTableCellFormat();
            fond.setBackground(QColor(0xe6, 0xe6, 0xe6));
            c.setFormat(fond);
            QTextCursor curseur = c.firstCursorPosition();
            curseur.setBlockFormat(ligne);
            curseur.insertText(t.entetes[col], entete);
        }
        for (size_t r = 0; r < t.lignes.size(); ++r)
            for (int col = 0; col < std::min<int>(t.entetes.size(), t.lignes[r].size()); ++col) {
                QTextCursor curseur = table->cellAt(int(r) + 1, col).firstCursorPosition();
                curseur.setBlockFormat(ligne);
                curseur.insertText(t.lignes[r][col], cellule);
            }
        // Back at the document's end, past the table, so the next block follows the table instead
        // of going into its last cell.
        c_.movePosition(QTextCursor::End);
    }

    void dessin(const DessinRapport& d) {
        const QSizeF taille = tailledessin(d);
        // Nothing, not even the centred line, when the picture has no size or no drawing function.
        if (taille.isEmpty() || !d.dessine)
            return;
        QTextBlockFormat b;
        b.setAlignment(Qt::AlignHCenter);
        b.setTopMargin(6);
        b.setBottomMargin(6);
        bloc(b, QTextCharFormat());
        // The picture's index among those collected, which the vector object reads back to draw it
        // and which the image's resource name holds.
        const int numero = int(dessins_.size());
        dessins_.push_back(d);
        if (forme_ == FormeDessins::vecteurs) {
            QTextCharFormat f;
            f.setObjectType(objetdessin);
            f.setProperty(proprietedessin, numero);
            f.setProperty(QTextFormat::ImageWidth,
                          QTextLength(QTextLength::FixedLength, taille.width()));
            f.setProperty(QTextFormat::ImageHeight,
                          QTextLength(QTextLength::FixedLength, taille.height()));
            // One object character carrying the index and the size; the handler registered by fin
            // draws it at each paint.
            c_.insertText(QString(QChar::ObjectReplacementCharacter), f);
            return;
        }
        // Each image gets its own resource name from its index, so pictures never replace one
        // another.
        const QUrl nom(QStringLiteral("orvane:dessin%1.png").arg(numero));
        doc_.addResource(QTextDocument::ImageResource, nom, imagedessin(d, taille));
        QTextImageFormat f;
        f.setName(nom.toString());
        f.setWidth(taille.width());
        f.setHeight(taille.height());
        c_.insertImage(f);
    }

    void fin() {
        // The handler gets the collected pictures, moved, so fin must come after the last dessin;
        // images mode registers no handler, since its pictures are resources.
        if (forme_ == FormeDessins::vecteurs)
            doc_.documentLayout()->registerHandler(objetdessin,
                                                   new ObjetsDessin(std::move(dessins_), &doc_));
    }

  private:
    // A new document already holds one empty block: the first call formats that block rather than
    // adding one, so the report has no blank line at the top.
    void bloc(const QTextBlockFormat& b, const QTextCharFormat& f) {
        if (premier_) {
            c_.setBlockFormat(b);
            c_.setBlockCharFormat(f);
            premier_ = false;
        } else
            c_.insertBlock(b, f);
    }

    QTextDocument& doc_;
    QTextCursor c_;
    FormeDessins forme_;
    bool premier_ = true;
    std::vector<DessinRapport> dessins_;
};

} // namespace

QSizeF pagerapport() {
    // A4 less a margin on each side: 170 × 257 mm, about 642.5 × 971.3 units.
    return QSizeF(210 * millimetre - 2 * marge, 297 * millimetre - 2 * marge);
}

std::unique_ptr<QTextDocument> documentrapport(const ContenuRapport& c, FormeDessins forme) {
    auto doc = std::make_unique<QTextDocument>();
    QFont police = policearial(10, false);
    // The family found, by name: the text document keeps the name alone, without the fallbacks.
    police.setFamily(QFontInfo(police).family());
    doc->setDefaultFont(police);
    // No margin of its own: the page's margins are the ones the writers set.
    doc->setDocumentMargin(0);
    // The metadata keeps the title as given, even when empty, while the heading below falls back
    // to a default.
    doc->setMetaInformation(QTextDocument::DocumentTitle, c.titre);
    Redaction r(*doc, forme);

    r.titre(c.titre.isEmpty() ? QCoreApplication::translate("documentrapport",
                                                            "Compte rendu de travaux pratiques")
                              : c.titre,
            1);
    r.paragraphe(QCoreApplication::translate("documentrapport", "Élèves : ") + c.noms);
    r.paragraphe(QCoreApplication::translate("documentrapport", "Classe : ") + c.classe);
    r.paragraphe(QCoreApplication::translate("documentrapport", "Date : ") +
                 localedesmots().toString(c.date, QLocale::LongFormat));

    r.titre(QCoreApplication::translate("documentrapport", "Conditions des expériences"), 2);
    r.tableau(c.conditions);
    for (const QString& ligne : c.reglages)
        r.paragraphe(ligne);

    r.titre(QCoreApplication::translate("documentrapport", "Graphique"), 2);
    r.dessin(c.graphique);

    // The heading appears only when there is an analysis; each analysis then gets a level 3
    // heading, and its blocks get level 4.
    if (!c.analyses.empty())
        r.titre(QCoreApplication::translate("documentrapport", "Analyses"), 2);
    for (const SectionRapport& s : c.analyses) {
        r.titre(
            QCoreApplication::translate("documentrapport", "Analyse des vitesses initiales : ") +
                s.titre,
            3);
        for (const BlocRapport& b : s.blocs) {
            if (!b.titre.isEmpty())
                r.titre(b.titre, 4);
            r.tableau(b.tableau);
            for (const QString& ligne : b.lignes)
                r.paragraphe(ligne);
        }
        r.dessin(s.traces);
    }

    // The tables start on a page of their own, their heading with them.
    if (!c.donnees.empty())
        r.titre(QCoreApplication::translate("documentrapport", "Tableaux de données"), 2, true);
    for (const auto& [legende, tableau] : c.donnees) {
        r.titre(legende, 3);
        r.tableau(tableau);
    }

    r.titre(QStringLiteral("Conclusion"), 2);
    // Three empty paragraphs as the conclusion's body.
    for (int i = 0; i < 3; ++i)
        r.paragraphe(QString());
    // Last, after every dessin call, so that the vector handler gets all the pictures.
    r.fin();
    return doc;
}

} // namespace orvane
