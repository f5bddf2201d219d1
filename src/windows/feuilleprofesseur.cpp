// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/feuilleprofesseur.h"

#include "model/formats.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace orvane {

QByteArray pdffeuilleprofesseur(const QString& nomaffiche, const std::vector<ValeursVraies>& v) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&tampon);
    pdf.setTitle(QStringLiteral("Feuille du professeur"));
    pdf.setCreator(QStringLiteral("Orvane"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    QPainter p(&pdf);
    QFont police(QStringLiteral("DejaVu Sans"), 10);
    p.setFont(police);
    const int ligne = p.fontMetrics().height() * 3 / 2;
    const int largeur = pdf.width();
    int y = ligne;
    const auto texte = [&](const QString& t) {
        p.drawText(QRect(0, y - ligne, largeur, ligne), Qt::AlignLeft | Qt::AlignVCenter, t);
        y += ligne;
    };
    texte(QStringLiteral("Feuille du professeur : %1").arg(nomaffiche));
    texte(QStringLiteral("Vm à %1 °C, au pH optimal, quantité d'enzyme %2 ; Vm arrondi au millième")
              .arg(temperaturefeuille)
              .arg(enzymeqtefeuille));
    y += ligne / 2;
    const QStringList entetes = {QStringLiteral("Code"),
                                 QStringLiteral("Km"),
                                 QStringLiteral("Vm"),
                                 QStringLiteral("pH optimal"),
                                 QStringLiteral("Dénaturation (°C)"),
                                 QStringLiteral("Inhibiteur compétitif")};
    const int colonnes[] = {0, 12, 24, 38, 54, 76, 100}; // percent of the width
    const auto rangee = [&](const QStringList& cellules) {
        if (y > pdf.height()) {
            pdf.newPage();
            y = ligne;
        }
        for (int i = 0; i < cellules.size(); ++i)
            p.drawText(QRect(largeur * colonnes[i] / 100, y - ligne,
                             largeur * (colonnes[i + 1] - colonnes[i]) / 100, ligne),
                       Qt::AlignLeft | Qt::AlignVCenter, cellules[i]);
        y += ligne;
    };
    rangee(entetes);
    for (const ValeursVraies& w : v)
        rangee({w.code, textedecimal(w.km), textefixe(w.vm, 3), textedecimal(w.phoptimum),
                QString::number(w.tdenat), w.competitif});
    p.end();
    return octets;
}

} // namespace orvane
