// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/listederoulante.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace orvane {

namespace {

// What the toolkit's list interface does, but for the name: the caption, not the entry. The
// entry is its value, and its text for a screen reader that reads a list's text.
class ListeAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    // Reports the ComboBox role for the wrapped list widget.
    explicit ListeAccessible(QComboBox* liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Answers as a text interface so that a screen reader can read the entry as text. Every
        // other interface is the widget base's.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        // The value is always the current entry. The name falls back to the entry only when the
        // widget base gives no caption.
        if (t == QAccessible::Value)
            return entree();
        const QString texte = QAccessibleWidget::text(t);
        return t == QAccessible::Name && texte.isEmpty() ? entree() : texte;
    }
    // The popup view is the only child, and only while the list has a view.
    int childCount() const override { return liste()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && liste()->view()
                   ? QAccessible::queryAccessibleInterface(liste()->view())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        return enfant && liste()->view() && enfant->object() == liste()->view() ? 0 : -1;
    }
    // No child is reported at any point.
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // The show-menu and press actions both toggle the popup. Any other action name is ignored.
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (liste()->view()->isVisible())
            liste()->hidePopup();
        else
            liste()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The entry as a read-only text, never selected.
    QString text(int debut, int fin) const override { return entree().mid(debut, fin - debut); }
    int characterCount() const override { return int(entree().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    // No selection exists, so both ends are 0.
    void selection(int, int* debut, int* fin) const override { *debut = *fin = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    // -1: no character lies under any point.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No attributes: an empty run at the position asked.
    QString attributes(int position, int* debut, int* fin) const override {
        *debut = *fin = position;
        return {};
    }

  private:
    QComboBox* liste() const { return static_cast<QComboBox*>(widget()); }
    QString entree() const { return liste()->currentText(); }
};

QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
    // Matches on the exact class name, so only ListeDeroulante widgets get this interface, not
    // plain combo boxes. Anything else gets null and is left to the toolkit's own factories.
    if (classe == QLatin1String(ListeDeroulante::staticMetaObject.className()) && objet &&
        objet->isWidgetType())
        return new ListeAccessible(static_cast<QComboBox*>(objet));
    return nullptr;
}

} // namespace

void installeaccessibilitelistes() {
    // Removed first, so that a second call does not register the factory twice.
    QAccessible::removeFactory(fabrique);
    QAccessible::installFactory(fabrique);
}

} // namespace orvane
