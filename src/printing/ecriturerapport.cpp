// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ecriturerapport.h"

#include "printing/documentrapport.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocumentWriter>

namespace orvane {

QByteArray rapportpdf(const ContenuRapport& c) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setTitle(c.titre);
        pdf.setCreator(QStringLiteral("Orvane"));
        // The document's unit, so that it is laid out and drawn at the same scale as on screen.
        pdf.setResolution(96);
        const double marge = margerapport;
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(marge, marge, marge, marge),
                                      QPageLayout::Millimeter));
        const std::unique_ptr<QTextDocument> doc = documentrapport(c, FormeDessins::vecteurs);
        doc->documentLayout()->setPaintDevice(&pdf);
        // Laid out in pages of the printable area, which the print then draws one by one.
        doc->setPageSize(QSizeF(pdf.width(), pdf.height()));
        doc->print(&pdf);
    }
    return octets;
}

QByteArray rapportodt(const ContenuRapport& c) {
    const std::unique_ptr<QTextDocument> doc = documentrapport(c, FormeDessins::images);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QTextDocumentWriter ecrivain(&tampon, "odf");
    if (!ecrivain.write(doc.get()))
        return {};
    return octets;
}

} // namespace orvane
