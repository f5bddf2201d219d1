// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/lectures.h"

#include <QLabel>

namespace orvane {

void titrelecture(QLabel* titre, QLabel* lecture, const QString& texte) {
    titre->setText(texte);
    // Trimmed, so the spoken name drops trailing blanks such as the one in "Pente ".
    lecture->setAccessibleName(texte.trimmed());
}

} // namespace orvane
