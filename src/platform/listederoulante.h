// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

class QAccessibleInterface;

namespace orvane {

// A drop-down list that a screen reader names after the caption standing by it (its buddy
// label, or its accessible name) and reads its current entry as its value. The toolkit's own
// list, on Linux, takes its current entry for its name: "Amylase", never "Enzyme".
class ListeDeroulante : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;
};

// Gives the lists above their screen reader interface; done once, before any window shows.
void installeaccessibilitelistes();

} // namespace orvane
