// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/variantesenigme.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QSpinBox;
class QDoubleSpinBox;

namespace orvane {

// The teacher's choices for a mystery: its display name, the variants' ranges, their number
// and the seed they are drawn from.
class DlgEnigme : public QDialog {
    Q_OBJECT

  public:
    explicit DlgEnigme(QWidget* parent = nullptr);

    QString nomaffiche() const;
    PlagesVariantes plages() const;

    QLineEdit* txtnom = nullptr;
    QSpinBox* kmmin = nullptr;
    QSpinBox* kmmax = nullptr;
    QDoubleSpinBox* vmmin = nullptr;
    QDoubleSpinBox* vmmax = nullptr;
    QSpinBox* tdenatmin = nullptr;
    QSpinBox* tdenatmax = nullptr;
    QSpinBox* nombre = nullptr;
    QSpinBox* graine = nullptr;
};

} // namespace orvane
