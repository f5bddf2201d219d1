#include "platform/listederoulante.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace orvane {

namespace {

// What the toolkit's list interface does, but for the name: the caption, not the entry.
class ListeAccessible : public QAccessibleWidget {
  public:
    explicit ListeAccessible(QComboBox* liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return liste()->currentText();
        const QString texte = QAccessibleWidget::text(t);
        return t == QAccessible::Name && texte.isEmpty() ? liste()->currentText() : texte;
    }
    int childCount() const override { return liste()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && liste()->view()
                   ? QAccessible::queryAccessibleInterface(liste()->view())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        return enfant && liste()->view() && enfant->object() == liste()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (liste()->view()->isVisible())
            liste()->hidePopup();
        else
            liste()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QComboBox* liste() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
    if (classe == QLatin1String(ListeDeroulante::staticMetaObject.className()) && objet &&
        objet->isWidgetType())
        return new ListeAccessible(static_cast<QComboBox*>(objet));
    return nullptr;
}

} // namespace

void installeaccessibilitelistes() {
    QAccessible::removeFactory(fabrique);
    QAccessible::installFactory(fabrique);
}

} // namespace orvane
