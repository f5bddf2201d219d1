// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/sectionrapport.h"

#include <algorithm>

namespace orvane {

// Each section is keyed by the page it came from, or by its title when that is empty, so a section
// that has no page matches only another with the same title.
void SectionsRapport::retiens(SectionRapport section) {
    const auto page = [](const SectionRapport& s) { return s.page.isEmpty() ? s.titre : s.page; };
    const auto meme = std::find_if(sections_.begin(), sections_.end(),
                                   [&](const auto& s) { return page(s) == page(section); });
    // A match is overwritten where it stands and keeps its first position in the list; a new key
    // is appended at the end.
    if (meme != sections_.end())
        *meme = std::move(section);
    else
        sections_.push_back(std::move(section));
}

} // namespace orvane
