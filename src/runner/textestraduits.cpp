// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/textestraduits.h"

#include "model/nomscatalogue.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

namespace orvane {

namespace {

// Where a kept text lives on its widget: its context, its source and what was shown from it.
struct Proprietes {
    const char* contexte;
    const char* source;
    const char* montre;
};
// Names of the dynamic properties that keep a translated text on its widget; the visible text and
// the accessible name each have their own set, so a widget can keep both.
constexpr Proprietes proprietestexte{"orvane_contextetexte", "orvane_sourcetexte",
                                     "orvane_montretexte"};
constexpr Proprietes proprietesnom{"orvane_contextenom", "orvane_sourcenom", "orvane_montrenom"};

// Labels, buttons and group boxes have their own text; any other widget uses its window title.
QString texte(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return w->windowTitle();
}

void ecrittexte(QWidget* w, const QString& t) {
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(t);
    else
        w->setWindowTitle(t);
}

// nom selects the accessible name instead of the visible text; ecrit makes the same choice when
// writing.
QString lu(const QWidget* w, bool nom) {
    return nom ? w->accessibleName() : texte(w);
}

void ecrit(QWidget* w, bool nom, const QString& t) {
    if (nom)
        w->setAccessibleName(t);
    else
        ecrittexte(w, t);
}

void garde(QWidget* w, bool nom, const char* contexte, const char* source) {
    const Proprietes& p = nom ? proprietesnom : proprietestexte;
    // The translation is written first, and montre then stores what the widget reads back, which
    // is the value retraduit later compares against.
    const QString traduit = QCoreApplication::translate(contexte, source);
    ecrit(w, nom, traduit);
    w->setProperty(p.contexte, QByteArray(contexte));
    w->setProperty(p.source, QByteArray(source));
    w->setProperty(p.montre, lu(w, nom));
}

void retraduit(QWidget* w, bool nom) {
    const Proprietes& p = nom ? proprietesnom : proprietestexte;
    const QVariant source = w->property(p.source);
    // A widget that was never given a kept text, or whose source was dropped, has no valid source
    // and is skipped.
    if (!source.isValid())
        return;
    // When the widget no longer shows what was last written, other code has set it since then.
    if (lu(w, nom) != w->property(p.montre).toString()) {
        // Set since by other code: the text is no longer this source's.
        w->setProperty(p.source, QVariant());
        return;
    }
    // Keeping the same context and source again translates them into the current language and
    // records the new shown text.
    garde(w, nom, w->property(p.contexte).toByteArray().constData(),
          source.toByteArray().constData());
}

} // namespace

void textetraduit(QWidget* w, const char* contexte, const char* source) {
    garde(w, false, contexte, source);
}

void nomtraduit(QWidget* w, const char* contexte, const char* source) {
    garde(w, true, contexte, source);
}

void titretraduit(QLabel* titre, QLabel* lecture, const char* contexte, const char* source) {
    textetraduit(titre, contexte, source);
    nomtraduit(lecture, contexte, source);
    // The read-out's name is trimmed, and montre is updated to the trimmed name; otherwise the
    // next retraduit would find a difference and drop the source.
    lecture->setAccessibleName(lecture->accessibleName().trimmed());
    lecture->setProperty(proprietesnom.montre, lecture->accessibleName());
}

void retraduittextes(QWidget* racine) {
    QList<QWidget*> widgets = racine->findChildren<QWidget*>();
    // The root is included because findChildren returns only descendants.
    widgets.prepend(racine);
    for (QWidget* w : widgets) {
        retraduit(w, false);
        retraduit(w, true);
    }
}

// An entry keeps its French text and the name it was given from it: a name shown since by
// other code is that code's, kept as it is.
constexpr int rolefrancais = Qt::UserRole;
// rolemontre holds the name last written from the French text; if it differs from the shown text,
// the entry has been renamed since.
constexpr int rolemontre = Qt::UserRole + 1;
constexpr int rolecatalogue = Qt::UserRole + 2;

void nommeentree(QComboBox* liste, int index, const QString& francais, bool catalogue) {
    // An entry that is not from the catalogue shows its French text unchanged.
    const QString nom = catalogue ? nomcatalogue(francais) : francais;
    liste->setItemData(index, francais, rolefrancais);
    liste->setItemData(index, nom, rolemontre);
    liste->setItemData(index, catalogue, rolecatalogue);
    liste->setItemText(index, nom);
}

void ajouteentree(QComboBox* liste, const QString& francais) {
    // The new entry is added empty and then named, so its roles are set exactly as for an existing
    // entry.
    liste->addItem(QString());
    nommeentree(liste, liste->count() - 1, francais, true);
}

QString textefrancais(const QComboBox* liste, int index) {
    const QString montre = liste->itemText(index);
    // An entry named from "Thréonine" that still shows that name returns "Thréonine"; if the user
    // has typed over it, the typed text is returned.
    if (liste->itemData(index, rolemontre).toString() == montre)
        return liste->itemData(index, rolefrancais).toString();
    return montre;
}

int indexfrancais(const QComboBox* liste, const QString& francais) {
    for (int i = 0; i < liste->count(); ++i)
        if (textefrancais(liste, i) == francais)
            return i;
    // The first matching entry wins, so a duplicate French text further down the list is never
    // found.
    return -1;
}

void retraduitentrees(QComboBox* liste) {
    for (int i = 0; i < liste->count(); ++i)
        if (liste->itemData(i, rolecatalogue).toBool() &&
            liste->itemData(i, rolemontre).toString() == liste->itemText(i))
            nommeentree(liste, i, liste->itemData(i, rolefrancais).toString(), true);
}

} // namespace orvane
