// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <optional>

namespace orvane::test {

// A virtual X server of the test's own, on the first free display, stopped with the object.
class XvfbPrive {
  public:
    XvfbPrive();
    ~XvfbPrive(); // stops the server by its process id
    XvfbPrive(const XvfbPrive&) = delete;
    XvfbPrive& operator=(const XvfbPrive&) = delete;

    // Why the server could not start; nothing when it runs.
    const std::optional<QString>& echec() const { return echec_; }
    // For DISPLAY, such as ":91".
    const QString& affichage() const { return affichage_; }

  private:
    QProcess serveur_;
    std::optional<QString> echec_;
    QString affichage_;
};

} // namespace orvane::test
