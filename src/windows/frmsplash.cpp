#include "windows/frmsplash.h"

#include "platform/centrefenetre.h"
#include "platform/policeapplication.h"
#include "platform/twips.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <array>

namespace orvane {

QString texteversion() {
    return QStringLiteral("Version %1.%2.%3").arg(3).arg(2).arg(0);
}

namespace {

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
    setFixedSize(rectwips(0, 0, 7380, 5970).size());
    lblombre = titre(this, 36, Qt::black);
    lblProductName = titre(this, 36, QColor(255, 255, 0));
    lblVersion = titre(this, 12, QColor(255, 255, 0));

    centrefenetre(*this);
    lblProductName->move(pixels(2520), pixels(1260));
    lblombre->move(lblProductName->pos() + QPoint(pixels(30), pixels(30)));
    lblVersion->move(pixels(2640), pixels(2520));
    lblVersion->setText(texteversion());
    lblProductName->setText(QStringLiteral("Orvane"));
    lblombre->setText(lblProductName->text());
    for (QLabel* l : {lblombre, lblProductName, lblVersion})
        l->adjustSize();

    timer1.setSingleShot(true);
    timer1.setInterval(5000);
    connect(&timer1, &QTimer::timeout, this, &QDialog::accept);
    timer1.start();
}

// A space-filling model of an enzyme: overlapping shaded atoms on a dark background.
void FrmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(20, 30, 70));
    const std::array<QColor, 4> couleurs{QColor(200, 60, 60), QColor(60, 110, 210),
                                         QColor(230, 230, 230), QColor(80, 170, 90)};
    const QPointF centre(width() * 0.62, height() * 0.58);
    for (int i = 0; i < 90; ++i) {
        const double angle = i * 2.399963;
        const double rayon = 9.0 * std::sqrt(double(i));
        const QPointF c = centre + QPointF(std::cos(angle) * rayon * 1.4, std::sin(angle) * rayon);
        const double r = 16 + (i * 7) % 9;
        QRadialGradient degrade(c - QPointF(r / 3, r / 3), r * 1.3);
        degrade.setColorAt(0, couleurs[size_t(i) % 4].lighter(160));
        degrade.setColorAt(1, couleurs[size_t(i) % 4].darker(160));
        p.setPen(Qt::NoPen);
        p.setBrush(degrade);
        p.drawEllipse(c, r, r);
    }
}

// While the splash shows, any key closes it, whichever widget has the focus, and a click on
// the splash closes it too: it sees the application's events before anyone else.
void FrmSplash::showEvent(QShowEvent* event) {
    qApp->installEventFilter(this);
    QDialog::showEvent(event);
}

void FrmSplash::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

bool FrmSplash::eventFilter(QObject* objet, QEvent* event) {
    const bool clicici = event->type() == QEvent::MouseButtonPress && objet->isWidgetType() &&
                         (objet == this || isAncestorOf(static_cast<QWidget*>(objet)));
    if (event->type() == QEvent::KeyPress || clicici) {
        accept();
        return true;
    }
    return QDialog::eventFilter(objet, event);
}

} // namespace orvane
