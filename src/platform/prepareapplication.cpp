// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prepareapplication.h"

#include "platform/defilementonglets.h"
#include "platform/limitetaillefichier.h"
#include "platform/listederoulante.h"
#include "platform/nomprogramme.h"
#include "platform/policeapplication.h"
#include "platform/styleorvane.h"

#include <QApplication>

namespace orvane {

void prepareapplication(QApplication& application, Langue langue) {
    // First, so that any settings read afterwards are stored under the program's names.
    nommeprogramme();
    survitlimitetaillefichier();
    // The application takes ownership of the style object.
    QApplication::setStyle(new StyleOrvane);
    installepoliceapplication(application);
    appliquelangue(langue);
    // Installed before any window shows, as the lists' screen-reader interface requires.
    installeaccessibilitelistes();
    installedefilementonglets();
}

} // namespace orvane
