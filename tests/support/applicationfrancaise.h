// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/langue.h"

#include <QCoreApplication>

namespace orvane::test {

// For a core test that reads French counts: an application with the program's French
// catalogues installed, as the program has them, since the counts' French plural forms come
// from one of them.
class ApplicationFrancaise {
  public:
    ApplicationFrancaise() { appliquelangue(Langue::francais); }
    ApplicationFrancaise(const ApplicationFrancaise&) = delete;
    ApplicationFrancaise& operator=(const ApplicationFrancaise&) = delete;

  private:
    int argc_ = 1;
    char nom_[7] = "orvane";
    char* argv_[1] = {nom_};
    QCoreApplication application_{argc_, argv_};
};

} // namespace orvane::test
