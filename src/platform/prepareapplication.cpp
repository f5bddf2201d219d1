// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prepareapplication.h"

#include "platform/listederoulante.h"
#include "platform/policeapplication.h"
#include "platform/styleorvane.h"
#include "platform/traductions.h"

#include <QApplication>

namespace orvane {

void prepareapplication(QApplication& application) {
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setStyle(new StyleOrvane);
    installepoliceapplication(application);
    chargetraductions(application);
    installeaccessibilitelistes();
}

} // namespace orvane
