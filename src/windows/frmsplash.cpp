// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmsplash.h"

#include "pictures/imagesmolecules.h"
#include "platform/centrefenetre.h"
#include "platform/policeapplication.h"
#include "platform/twips.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>

namespace orvane {

namespace {

// A bold Arial label in the given colour. Clicks on it still count as clicks on the splash,
// because the filter checks whether the splash is an ancestor.
QLabel* titre(QWidget* parent, int taille, const QColor& couleur) {
    auto* l = new QLabel(parent);
    l->setFont(policearial(taille, true));
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, couleur);
    l->setPalette(palette);
    l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return l;
}

} // namespace

FrmSplash::FrmSplash(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setModal(true);
    // The splash is fixed at 7380 by 5970 twips.
    setFixedSize(rectwips(0, 0, 7380, 5970).size());
    lblombre = titre(this, 36, Qt::black);
    lblProductName = titre(this, 36, QColor(255, 255, 0));
    lblVersion = titre(this, 12, QColor(255, 255, 0));

    centrefenetre(*this);
    lblProductName->move(pixels(2520), pixels(1260));
    // The shadow sits 30 twips right of and below the title. It was created first, so the yellow
    // title stacks above it.
    lblombre->move(lblProductName->pos() + QPoint(pixels(30), pixels(30)));
    lblVersion->move(pixels(2640), pixels(2520));
    lblVersion->setText(texteversion());
    lblProductName->setText(QStringLiteral("Orvane"));
    lblombre->setText(lblProductName->text());
    // The labels are sized only now, after their texts are set, so each one fits its text.
    for (QLabel* l : {lblombre, lblProductName, lblVersion})
        l->adjustSize();

    // The timer fires once, after 5000 ms, and accepts the dialog if nothing closed it earlier.
    timer1.setSingleShot(true);
    timer1.setInterval(5000);
    connect(&timer1, &QTimer::timeout, this, &QDialog::accept);
    timer1.start();
}

// Any of three events ends the wait: the first drawing, the end of the dialog, or one second
// passing.
void FrmSplash::montre() {
    QEventLoop attente;
    // Queued, so that the drawing reaches the screen before the wait ends.
    connect(this, &FrmSplash::dessinee, &attente, &QEventLoop::quit, Qt::QueuedConnection);
    connect(this, &QDialog::finished, &attente, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(1000, &attente, &QEventLoop::quit);
    show();
    // If the splash was already drawn or closed during show(), there is no wait.
    if (!dessinee_ && isVisible())
        attente.exec();
}

// A space-filling model of an enzyme on black.
void FrmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, imagemolecule(Molecule::ecrandemarrage, size(), devicePixelRatioF()));
    // The signal is emitted only once, on the first paint; later repaints only draw.
    if (!dessinee_) {
        dessinee_ = true;
        emit dessinee();
    }
}

// While the splash shows, any key closes it, whichever widget has the focus, and a click on
// the splash closes it too: it sees the application's events before anyone else.
void FrmSplash::showEvent(QShowEvent* event) {
    // The filter is installed on the whole application only while the splash is visible; hideEvent
    // removes it.
    qApp->installEventFilter(this);
    QDialog::showEvent(event);
}

void FrmSplash::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

bool FrmSplash::eventFilter(QObject* objet, QEvent* event) {
    // A press counts only on the splash or one of its children; clicks on other windows pass on.
    const bool clicici = event->type() == QEvent::MouseButtonPress && objet->isWidgetType() &&
                         (objet == this || isAncestorOf(static_cast<QWidget*>(objet)));
    if (event->type() == QEvent::KeyPress || clicici) {
        // The key or click is consumed, so it does not reach the widget it was aimed at.
        accept();
        return true;
    }
    return QDialog::eventFilter(objet, event);
}

} // namespace orvane
