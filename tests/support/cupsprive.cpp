// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/cupsprive.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace orvane::test {

namespace {

// This is the fixed path at which cups-pdf reads its settings; inside the scheduler's namespace
// the test's own file is bound over it.
const QString configcupspdf = QStringLiteral("/etc/cups/cups-pdf.conf");
const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

// True only when the file opens and every byte of the UTF-8 text is written. Opening for writing
// truncates any existing file.
bool ecrit(const QString& chemin, const QString& texte) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(texte.toUtf8()) == texte.toUtf8().size();
}

} // namespace

CupsPrive::CupsPrive() {
    demarre();
}

CupsPrive::~CupsPrive() {
    // There is nothing to stop when the scheduler never started or has already exited.
    if (ordonnanceur_.state() == QProcess::NotRunning)
        return;
    // terminate asks cupsd to quit; if it has not done so after 10 s it is killed, then given 5 s
    // more to exit.
    ordonnanceur_.terminate();
    if (!ordonnanceur_.waitForFinished(10000))
        ordonnanceur_.kill();
    ordonnanceur_.waitForFinished(5000);
}

void CupsPrive::demarre() {
    // Each failed check leaves its reason in `echec_` and returns before anything is started, so
    // echec() tells why no queue exists.
    for (const char* outil :
         {"unshare", "lpadmin", "lpstat", "cupsreject", "cupsaccept", "cupsdisable", "cupsenable"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty()) {
            echec_ = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(outil));
            return;
        }
    for (const QString& f : {QStringLiteral("/usr/sbin/cupsd"),
                             QStringLiteral("/usr/lib/cups/backend/cups-pdf"), ppd, configcupspdf})
        if (!QFileInfo::exists(f)) {
            echec_ = QStringLiteral("%1 is missing (Debian packages cups and "
                                    "printer-driver-cups-pdf)")
                         .arg(f);
            return;
        }
    if (!dossier_.isValid()) {
        echec_ = QStringLiteral("no temporary folder");
        return;
    }
    // QTemporaryDir makes the folder private to its owner; it is opened for reading and traversal
    // by others so the service's user can reach the files inside.
    QFile::setPermissions(dossier_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther);
    const QDir d(dossier_.path());
    for (const char* sous : {"spool", "tmp", "cache", "state", "ppd", "pdf", "cups-pdf-spool"})
        d.mkpath(QString::fromLatin1(sous));
    // The filters run as the service's own user and need the temporary folder.
    QFile::setPermissions(d.filePath(QStringLiteral("tmp")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                              QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    const QString racine = d.path();
    // The three writes are chained with &&, so the first failure skips the rest. `racine` fills
    // every %1 in the scheduler's paths and in cups-pdf's output and spool folders, and cupsd
    // listens on the socket path rather than a network port.
    const bool ecrits =
        ecrit(d.filePath(QStringLiteral("cups-files.conf")),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                             "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/error_log\n"
                             "AccessLog %1/access_log\nPageLog %1/page_log\n"
                             "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                             "SystemGroup root\nFileDevice No\n")
                  .arg(racine)) &&
        ecrit(d.filePath(QStringLiteral("cupsd.conf")),
              QStringLiteral("Listen %1\nBrowsing No\nLogLevel warn\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                             "  </Limit>\n</Policy>\n")
                  .arg(socket())) &&
        ecrit(d.filePath(QStringLiteral("cups-pdf.conf")),
              QStringLiteral("Out %1/pdf\nSpool %1/cups-pdf-spool\nAnonDirName %1/pdf\n"
                             "Grp root\nLog %1\n")
                  .arg(racine));
    if (!ecrits) {
        echec_ = QStringLiteral("cannot write the scheduler's settings");
        return;
    }
    // The paths reach the shell as arguments, never inside its script.
    ordonnanceur_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // unshare gives the shell a private mount namespace, so the bind mount is seen only by it and
    // cupsd. In the script $0 is the second "sh", $1 is the test's cups-pdf.conf bound over $2,
    // the system's, and $3 and $4 are cupsd's two settings files. exec makes cupsd the very
    // process held here, and -f keeps it in the foreground.
    ordonnanceur_.start(
        QStringLiteral("unshare"),
        {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
         QStringLiteral("sh"), QStringLiteral("-c"),
         QStringLiteral(
             "mount --bind \"$1\" \"$2\" && exec /usr/sbin/cupsd -f -c \"$3\" -s \"$4\""),
         QStringLiteral("sh"), d.filePath(QStringLiteral("cups-pdf.conf")), configcupspdf,
         d.filePath(QStringLiteral("cupsd.conf")), d.filePath(QStringLiteral("cups-files.conf"))});
    QElapsedTimer attente;
    attente.start();
    // The socket file appears once cupsd listens. It is polled every 20 ms, and setup ends with
    // the log's tail if the scheduler exits or 15 s pass without the file.
    while (!QFileInfo::exists(socket())) {
        if (ordonnanceur_.state() == QProcess::NotRunning || attente.elapsed() > 15000) {
            echec_ = QStringLiteral("the scheduler did not start (a private mount namespace "
                                    "needs root): %1")
                         .arg(journal());
            return;
        }
        QThread::msleep(20);
    }
    const QString nom = file();
    // -E enables the queue and accepts jobs, -v sends them to the cups-pdf backend and -P gives
    // its PPD; the second call makes the queue the default.
    if (auto e = lance(QStringLiteral("lpadmin"),
                       {QStringLiteral("-h"), socket(), QStringLiteral("-p"), nom,
                        QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                        QStringLiteral("-P"), ppd})) {
        echec_ = *e;
        return;
    }
    if (auto e = lance(QStringLiteral("lpadmin"),
                       {QStringLiteral("-h"), socket(), QStringLiteral("-d"), nom}))
        echec_ = *e;
}

std::optional<QString> CupsPrive::lance(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    // A command fails when it runs past 30 s, crashes or exits nonzero. The message then carries
    // its standard error and the tail of the scheduler's log.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("%1 failed: %2 %3")
            .arg(programme, QString::fromUtf8(p.readAllStandardError()), journal());
    return std::nullopt;
}

std::optional<QString> CupsPrive::commande(const QString& programme) {
    // Example: commande("cupsreject") runs cupsreject -h with the socket path and then orvane-pdf.
    return lance(programme, {QStringLiteral("-h"), socket(), file()});
}

int CupsPrive::travaux(bool tous) {
    QProcess p;
    p.start(QStringLiteral("lpstat"),
            {QStringLiteral("-h"), socket(), QStringLiteral("-W"),
             tous ? QStringLiteral("all") : QStringLiteral("not-completed"), QStringLiteral("-o"),
             file()});
    // Only a run past 30 s or a crash gives -1; the exit code is not looked at.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    // lpstat -o prints one line per job, so the newlines are counted: two pending jobs give 2.
    return int(p.readAllStandardOutput().count('\n'));
}

QString CupsPrive::journal() const {
    QFile f(dossier_.filePath(QStringLiteral("error_log")));
    // Messages keep only the log's last 2000 bytes; the result is empty when the log cannot be
    // read.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(2000)) : QString();
}

std::optional<QString> CupsPrive::attendpdf(int secondes) {
    QElapsedTimer attente;
    attente.start();
    const QDir pdf(dossier_.filePath(QStringLiteral("pdf")));
    // Example: with `secondes` at 10 the folder is polled every 100 ms for 10000 ms.
    while (attente.elapsed() < secondes * 1000) {
        const QStringList fichiers = pdf.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        // cups-pdf writes the file in place: it is done when its trailer is there.
        for (const QString& f : fichiers) {
            QFile fichier(pdf.filePath(f));
            // Names already in `rendus_` are skipped, so across calls each file is returned at
            // most once. The first finished file in the listing's order is recorded and returned.
            if (rendus_.contains(f) || !fichier.open(QIODevice::ReadOnly) ||
                !fichier.readAll().contains("%%EOF"))
                continue;
            rendus_ << f;
            return pdf.filePath(f);
        }
        QThread::msleep(100);
    }
    return std::nullopt;
}

} // namespace orvane::test
