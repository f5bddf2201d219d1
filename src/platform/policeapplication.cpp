#include "platform/policeapplication.h"

#include <QApplication>

namespace orvane {

namespace {

const QStringList famillesetroites{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed"),
                                   QStringLiteral("Helvetica")};

} // namespace

QFont policearial(double points, bool gras) {
    QFont police;
    police.setFamilies(famillesetroites);
    police.setPointSizeF(points);
    police.setBold(gras);
    police.setStyleHint(QFont::SansSerif);
    return police;
}

QFont policeapplication() {
    return policearial(8, false);
}

void installepoliceapplication(QApplication& application) {
    application.setFont(policeapplication());
}

} // namespace orvane
