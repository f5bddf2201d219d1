// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QString;

namespace orvane {

// Sets the title over a read-out; the read-out takes it as its accessible name, so a screen
// reader says which value it reads.
void titrelecture(QLabel* titre, QLabel* lecture, const QString& texte);

} // namespace orvane
