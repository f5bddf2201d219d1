// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/touchesacces.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QWidget>

namespace orvane::test {

namespace {

// QKeySequence::mnemonic gives Alt plus the letter after a single '&'. Text with no such letter
// gives an empty key and is not recorded; the full text is kept under its key.
void ajoute(std::map<QKeySequence, QStringList>& touches, const QString& texte) {
    const QKeySequence touche = QKeySequence::mnemonic(texte);
    if (!touche.isEmpty())
        touches[touche] << texte;
}

} // namespace

std::map<QKeySequence, QStringList> touchesacces(const QWidget& fenetre) {
    std::map<QKeySequence, QStringList> touches;
    // The search covers every descendant. A widget whose top-level window differs from the
    // window's own, such as one inside a separate dialog, is left out.
    for (const QWidget* w : fenetre.findChildren<QWidget*>()) {
        // The toolkit's own test: shown (even behind another widget) and enabled.
        if (!w->isVisible() || !w->isEnabled() || w->window() != fenetre.window())
            continue;
        // Only the menu bar's visible, enabled titles are read; the items inside the menus are
        // not.
        if (const auto* barre = qobject_cast<const QMenuBar*>(w)) {
            for (const QAction* a : barre->actions())
                if (a->isVisible() && a->isEnabled())
                    ajoute(touches, a->text());
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            ajoute(touches, b->text());
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            // A label answers its key only when it has a buddy to pass the focus to.
            if (l->buddy())
                ajoute(touches, l->text());
        } else if (const auto* t = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabEnabled(i) && t->isTabVisible(i))
                    ajoute(touches, t->tabText(i));
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            ajoute(touches, g->title());
        }
    }
    return touches;
}

QStringList touchespartagees(const QWidget& fenetre,
                             const std::vector<std::pair<QString, QString>>& permises) {
    QStringList partagees;
    // The texts are a copy, so sorting them leaves the map unchanged. A key is excused only when
    // exactly two texts claim it and they equal a permitted pair in either order. Three or more
    // texts are always reported.
    for (auto [touche, textes] : touchesacces(fenetre)) {
        textes.sort();
        const bool permise = textes.size() == 2 &&
                             std::any_of(permises.begin(), permises.end(), [&](const auto& paire) {
                                 QStringList p{paire.first, paire.second};
                                 p.sort();
                                 return p == textes;
                             });
        if (textes.size() > 1 && !permise)
            partagees << QStringLiteral("%1: %2").arg(touche.toString(), textes.join(", "));
    }
    return partagees;
}

} // namespace orvane::test
