// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/traductionsmanquantes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>

namespace orvane::test {

// Once installed, every toolkit lookup reaches translate(). Because translate() always answers
// empty, the lookup goes on to the other translators and the shown text is unchanged.
TraductionsManquantes::TraductionsManquantes() {
    QCoreApplication::installTranslator(this);
}

// Uninstalled on destruction, so the application holds no pointer to a destroyed translator.
TraductionsManquantes::~TraductionsManquantes() {
    QCoreApplication::removeTranslator(this);
}

// A context starting with 'Q' is taken as the toolkit's. Empty or missing sources and contexts are
// ignored.
QString TraductionsManquantes::translate(const char* contexte, const char* source,
                                         const char* desambiguation, int n) const {
    // The program's own texts are French at the source; only the toolkit's need a catalogue.
    if (!source || !*source || !contexte || contexte[0] != 'Q')
        return {};
    // The catalogues the program installed belong to the application.
    for (const QTranslator* t : qApp->findChildren<QTranslator*>())
        if (t != this && !t->translate(contexte, source, desambiguation, n).isEmpty())
            return {};
    // Kept in a set, so a text asked for many times is recorded once.
    manquantes_.insert({QString::fromUtf8(contexte), QString::fromUtf8(source),
                        QString::fromUtf8(desambiguation)});
    return {};
}

namespace {

QString sansacces(QString texte) {
    texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texte.remove(QLatin1Char('&'));
    return texte.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

} // namespace

// At most one text is reported for each missing source: the first that matches it.
QStringList TraductionsManquantes::parmi(const QStringList& textes) const {
    QStringList trouves;
    for (const auto& [contexte, source, desambiguation] : manquantes_) {
        QString motif = QRegularExpression::escape(sansacces(source));
        // escape puts a backslash before '%', so that backslash is swallowed with the argument.
        // For example "%1 files" becomes ".* files", which matches "3 files".
        motif.replace(QRegularExpression(QStringLiteral("(\\\\)?%L?\\d")), QStringLiteral(".*"));
        const QRegularExpression exp(QRegularExpression::anchoredPattern(motif));
        for (const QString& texte : textes)
            if (exp.match(sansacces(texte)).hasMatch()) {
                trouves << QStringLiteral("%1 \"%2\" (%3%4)")
                               .arg(texte, source, contexte,
                                    desambiguation.isEmpty()
                                        ? QString()
                                        : QStringLiteral(", ") + desambiguation);
                break;
            }
    }
    return trouves;
}

namespace {

// A view with no model adds nothing. Only the rows directly under the view's root are read, at
// most 50 per column, with each cell's display text and tool tip.
void textesvue(const QAbstractItemView& vue, QStringList& textes) {
    const QAbstractItemModel* modele = vue.model();
    if (!modele)
        return;
    const QModelIndex racine = vue.rootIndex();
    for (int colonne = 0; colonne < modele->columnCount(racine); ++colonne) {
        textes << modele->headerData(colonne, Qt::Horizontal).toString();
        for (int rangee = 0; rangee < std::min(modele->rowCount(racine), 50); ++rangee) {
            const QModelIndex i = modele->index(rangee, colonne, racine);
            textes << i.data(Qt::DisplayRole).toString() << i.data(Qt::ToolTipRole).toString();
        }
    }
}

} // namespace

QStringList textesvisibles(const QWidget& fenetre) {
    QStringList textes{fenetre.windowTitle()};
    for (const QWidget* w : fenetre.findChildren<QWidget*>()) {
        // Uses isVisible, so only widgets actually shown are read.
        if (!w->isVisible())
            continue;
        // Tool tips and accessible names are read for every visible widget, whatever its kind.
        textes << w->toolTip() << w->accessibleName();
        if (const auto* l = qobject_cast<const QLabel*>(w))
            textes << l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            textes << b->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            textes << g->title();
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            textes << e->placeholderText();
        else if (const auto* s = qobject_cast<const QSpinBox*>(w))
            textes << s->prefix() << s->suffix().trimmed();
        else if (const auto* d = qobject_cast<const QDoubleSpinBox*>(w))
            textes << d->prefix() << d->suffix().trimmed();
        // Tab bars, combo boxes and item views are tested apart from the else-if chain above, so
        // their texts are always added.
        if (const auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                textes << t->tabText(i) << t->tabToolTip(i);
        if (const auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                textes << c->itemText(i);
        if (const auto* v = qobject_cast<const QAbstractItemView*>(w))
            textesvue(*v, textes);
    }
    // Drops the empty entries left by widgets with no tool tip, name or text.
    textes.removeAll(QString());
    return textes;
}

} // namespace orvane::test
