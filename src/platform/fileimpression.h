// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QPrinter;

namespace orvane {

// What the system's print service says of a print sent to one of its queues, which the
// toolkit's printer does not tell: a queue that refuses jobs drops them silently. Printing to
// a file, and systems where the program is built without the service (CUPS), get today's
// answers: the queue accepts and the job is made.
class EnvoiImpression {
  public:
    explicit EnvoiImpression(const QPrinter& imprimante);

    // Before sending: whether the printer's queue takes jobs now. A stopped queue that still
    // takes them keeps the job until it starts again.
    bool fileaccepte() const;
    // After the printer's document has ended: whether the service made the job.
    bool travailcree() const;

  private:
    QByteArray file_;     // the queue's name, empty when the print does not go to a queue
    QByteArray instance_; // the queue's instance (its saved options), if any
};

} // namespace orvane
