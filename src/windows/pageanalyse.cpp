// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/pageanalyse.h"

#include "files/ecritureatomique.h"
#include "graph/graphiquesanalyse.h"
#include "model/formats.h"
#include "printing/exportimage.h"
#include "windows/zoneanalyse.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

namespace orvane {

PageAnalyse::PageAnalyse(Dialogues& dialogues, QWidget* parent)
    : QWidget(parent), dialogues_(dialogues) {}

void PageAnalyse::enregistrecsv(const QByteArray& octets) {
    const auto chemin =
        dialogues_.fichierenregistrer(QStringLiteral("Exporter les points"),
                                      QStringLiteral("Format CSV|*.csv"), QStringLiteral("*.csv"));
    if (chemin && !ecritatomique(*chemin, octets))
        dialogues_.message(QStringLiteral("Impossible de sauvegarder le fichier"));
}

void PageAnalyse::enregistregraphiques(const ZoneAnalyse& zone, const QString& titre) {
    const auto chemin = dialogues_.fichierenregistrer(
        QStringLiteral("Exporter les graphiques"),
        QStringLiteral("Image PNG|*.png|Image SVG|*.svg|Document PDF|*.pdf"),
        QStringLiteral("*.png"));
    if (!chemin)
        return;
    const QSize taille = zone.taillelogique().toSize();
    const auto traces = zone.traces();
    const QFont police = zone.policelogique();
    const QByteArray octets = exporteimage(
        formatexport(*chemin).value_or(FormatExport::png), taille,
        [&](QPainter& p) { dessinetraces(p, taille, traces, police, localeaffichage()); }, titre);
    if (!ecritatomique(*chemin, octets))
        dialogues_.message(QStringLiteral("Impossible de sauvegarder le fichier"));
}

QSpinBox* compteuranalyse(QWidget* parent, QRect place, int min, int max, int valeur,
                          const char* nom) {
    auto* s = new QSpinBox(parent);
    s->setGeometry(place);
    s->setRange(min, max);
    s->setValue(valeur);
    s->setAccessibleName(QString::fromUtf8(nom));
    // A screen reader reaches the text box inside the spin box on its own.
    if (auto* texte = s->findChild<QLineEdit*>())
        texte->setAccessibleName(s->accessibleName());
    return s;
}

QPushButton* boutonanalyse(QWidget* parent, const QString& texte, QRect place) {
    auto* b = new QPushButton(texte, parent);
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

} // namespace orvane
