// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fileimpression.h"

#include <QPrinter>

#ifdef ORVANE_CUPS
#include <cups/cups.h>
#include <memory>
#endif

namespace orvane {

EnvoiImpression::EnvoiImpression(const QPrinter& imprimante) {
    if (imprimante.outputFormat() != QPrinter::NativeFormat ||
        !imprimante.outputFileName().isEmpty())
        return;
    // The toolkit names a queue's instance "queue/instance".
    const QString nom = imprimante.printerName();
    file_ = nom.section(QLatin1Char('/'), 0, 0).toUtf8();
    instance_ = nom.section(QLatin1Char('/'), 1).toUtf8();
}

#ifdef ORVANE_CUPS

bool EnvoiImpression::fileaccepte() const {
    if (file_.isEmpty())
        return true;
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> destination(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, file_.constData(),
                         instance_.isEmpty() ? nullptr : instance_.constData()),
        [](cups_dest_t* d) { cupsFreeDests(1, d); });
    if (!destination)
        return false; // the service does not know the queue (any more)
    const char* accepte =
        cupsGetOption("printer-is-accepting-jobs", destination->num_options, destination->options);
    return !accepte || qstrcmp(accepte, "false") != 0;
}

// The toolkit hands the document to the service through this same library, in this thread,
// and drops the answer: the library keeps it as its last status. The question asked before
// sending left a success there, so a print that never reached the service is not mistaken
// for a refused one.
bool EnvoiImpression::travailcree() const {
    return file_.isEmpty() || cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

#else

bool EnvoiImpression::fileaccepte() const {
    return true;
}

bool EnvoiImpression::travailcree() const {
    return true;
}

#endif

} // namespace orvane
