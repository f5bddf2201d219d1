#pragma once

#include <QByteArray>
#include <QString>

namespace orvane {

// Replaces the file only once the new content is wholly written; on failure the previous file
// is left untouched. Returns whether the file now holds `octets`.
bool ecritatomique(const QString& chemin, const QByteArray& octets);

} // namespace orvane
