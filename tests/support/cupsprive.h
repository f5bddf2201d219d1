// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace orvane::test {

// A CUPS scheduler of the test's own: server root, spool and socket in a temporary folder,
// never the system's (which may be running), with a cups-pdf queue as its default printer
// writing its PDF files into that folder. cups-pdf reads its settings from a fixed system
// path: the scheduler runs in a private mount namespace where the test's settings are bound
// over that path, so the system's file is never touched.
class CupsPrive {
  public:
    CupsPrive();
    ~CupsPrive(); // stops the scheduler by its process id
    CupsPrive(const CupsPrive&) = delete;
    CupsPrive& operator=(const CupsPrive&) = delete;

    // Why the scheduler or its queue could not be set up; nothing when it runs.
    const std::optional<QString>& echec() const { return echec_; }
    // For CUPS_SERVER: where the toolkit must send its jobs.
    QString socket() const { return dossier_.filePath(QStringLiteral("cups.sock")); }
    // The next PDF file the queue writes, one not returned before, waited for at most
    // `secondes`.
    std::optional<QString> attendpdf(int secondes);
    // The queue's name.
    static QString file() { return QStringLiteral("orvane-pdf"); }
    // Runs one of CUPS's commands on this scheduler's queue (cupsreject, cupsaccept,
    // cupsdisable, cupsenable); what went wrong, if anything.
    std::optional<QString> commande(const QString& programme);
    // The queue's jobs: those not yet done, or all the jobs it was given; -1 on failure.
    int travaux(bool tous);

  private:
    void demarre();
    std::optional<QString> lance(const QString& programme, const QStringList& arguments);
    QString journal() const;

    QTemporaryDir dossier_;
    QProcess ordonnanceur_;
    std::optional<QString> echec_;
    QStringList rendus_;
};

} // namespace orvane::test
