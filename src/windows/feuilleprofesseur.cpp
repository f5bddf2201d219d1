// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/feuilleprofesseur.h"

#include "files/variantesenigme.h"
#include "model/formats.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

namespace orvane {

namespace {

// The mystery's inhibitors are named in French in its files, and in the sheet's language here,
// as the lists show them.
QString nominhibiteur(const QString& nom) {
    if (nom == inhibiteura)
        return QCoreApplication::translate("feuilleprofesseur", "Inhibiteur A");
    if (nom == inhibiteurb)
        return QCoreApplication::translate("feuilleprofesseur", "Inhibiteur B");
    return nom;
}

} // namespace

// Written in the interface's language: it is a document for the teacher, not a file the
// program reads back.
QByteArray pdffeuilleprofesseur(const QString& nomaffiche, const std::vector<ValeursVraies>& v) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&tampon);
    pdf.setTitle(QCoreApplication::translate("feuilleprofesseur", "Feuille du professeur"));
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
    texte(QCoreApplication::translate("feuilleprofesseur", "Feuille du professeur : %1")
              .arg(nomaffiche));
    texte(QCoreApplication::translate(
              "feuilleprofesseur",
              "Vm à %1 °C, au pH optimal, quantité d'enzyme %2 ; Vm arrondi au millième")
              .arg(temperaturefeuille)
              .arg(enzymeqtefeuille));
    y += ligne / 2;
    // "Km" and "Vm" are symbols, the same in every language.
    const QStringList entetes = {
        QCoreApplication::translate("feuilleprofesseur", "Code"),
        QStringLiteral("Km"),
        QStringLiteral("Vm"),
        QCoreApplication::translate("feuilleprofesseur", "pH optimal"),
        QCoreApplication::translate("feuilleprofesseur", "Dénaturation (°C)"),
        QCoreApplication::translate("feuilleprofesseur", "Inhibiteur compétitif")};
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
                QString::number(w.tdenat), nominhibiteur(w.competitif)});
    p.end();
    return octets;
}

} // namespace orvane
