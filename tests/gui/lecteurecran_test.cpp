// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/textelegende.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "windows/bufferimpression.h"
#include "windows/dlgcourbes.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace orvane {
namespace {

// What a screen reader is told of a widget.
QString nom(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}
QString valeur(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Value) : QString();
}

class LecteurEcranTest : public test::FenetreTest {};

// The molecule lists are named after their captions; their entry is their value, and follows
// the choice.
TEST_F(LecteurEcranTest, ListsAreNamedAfterTheirCaptionsWithTheirEntryAsValue) {
    struct Cas {
        QComboBox* liste;
        const char* legende;
        int choix;
    };
    const Cas cas[] = {
        {c().cboenzyme, "Enzyme", 2},
        {c().cbosubstrat, "Substrat", 3},
        {c().cboautremol, "Autre molécule", 1},
        {c().cbocreerautre, "Autre molécule", 2},
    };
    for (const Cas& l : cas) {
        SCOPED_TRACE(l.legende);
        EXPECT_EQ(nom(l.liste), QString::fromUtf8(l.legende));
        EXPECT_EQ(valeur(l.liste), l.liste->currentText());
        l.liste->setCurrentIndex(l.choix);
        EXPECT_EQ(nom(l.liste), QString::fromUtf8(l.legende));
        EXPECT_EQ(valeur(l.liste), l.liste->itemText(l.choix));
        EXPECT_NE(valeur(l.liste), QString());
        // The entries stay reachable, as the toolkit's own list offers them.
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(l.liste);
        ASSERT_EQ(i->childCount(), 1);
        EXPECT_EQ(i->child(0)->object(), static_cast<QObject*>(l.liste->view()));
        EXPECT_EQ(i->indexOfChild(i->child(0)), 0);
        EXPECT_EQ(i->role(), QAccessible::ComboBox);
        // Read as a text too, as a screen reader reads a list's entry.
        QAccessibleTextInterface* texte = i->textInterface();
        ASSERT_NE(texte, nullptr);
        EXPECT_EQ(texte->text(0, texte->characterCount()), l.liste->itemText(l.choix));
    }
}

// Each legend row reads its conditions after its experiment's number; an empty row its
// number alone.
TEST_F(LecteurEcranTest, LegendRowsReadTheirText) {
    demarre();
    c().hscsubstrat->setValue(80);
    demarre();
    const auto verifie = [this](const std::array<QLabel*, nbexperiences>& lblexp) {
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(
                nom(lblexp[size_t(k)]),
                QStringLiteral("Expérience %1 : %2").arg(k + 1).arg(textelegende(mesures(), k)));
        EXPECT_EQ(nom(lblexp[2]), QStringLiteral("Expérience 3"));
    };
    EXPECT_TRUE(
        test::ouvrepar<Dlgcourbes>(m().mnulegendes, [&](Dlgcourbes* d) { verifie(d->lblexp); }));
    EXPECT_TRUE(test::ouvrepar<Bufferimpression>(
        m().mnuimprimergraphique, [&](Bufferimpression* page) { verifie(page->lblexp); }));
}

} // namespace
} // namespace orvane
