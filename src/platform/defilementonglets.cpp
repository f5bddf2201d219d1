// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/defilementonglets.h"

#include <QApplication>
#include <QEvent>
#include <QTabBar>
#include <QToolButton>
#include <utility>

namespace orvane {

namespace {

class DefilementOnglets final : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Installed on the application, the filter sees every object's events, but only a tab bar's
    // language change renames its buttons.
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            if (auto* barre = qobject_cast<QTabBar*>(objet))
                nomme(barre);
        // The base result lets the event go on to the bar, so the bar still handles it as usual.
        return QObject::eventFilter(objet, event);
    }

  private:
    // The toolkit's own texts, from its catalogue, under its own object names.
    static void nomme(QTabBar* barre) {
        // The names are looked up again at each change, so they follow whichever translator is
        // installed at that moment.
        const std::pair<const char*, QString> boutons[] = {
            {"ScrollLeftButton", QTabBar::tr("Scroll Left")},
            {"ScrollRightButton", QTabBar::tr("Scroll Right")}};
        for (const auto& [nom, texte] : boutons)
            if (auto* bouton = barre->findChild<QToolButton*>(QString::fromLatin1(nom),
                                                              Qt::FindDirectChildrenOnly))
                bouton->setAccessibleName(texte);
    }
};

} // namespace

void installedefilementonglets() {
    // The application is the filter's parent, so the filter lives as long as the application does.
    qApp->installEventFilter(new DefilementOnglets(qApp));
}

} // namespace orvane
