#include "graph/lectures.h"

#include <QLabel>

namespace orvane {

void titrelecture(QLabel* titre, QLabel* lecture, const QString& texte) {
    titre->setText(texte);
    lecture->setAccessibleName(texte.trimmed());
}

} // namespace orvane
