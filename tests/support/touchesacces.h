// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

class QWidget;

namespace orvane::test {

// The access keys (Alt+letter) a window answers now, as the toolkit matches them: the titles
// of its menu bar and every visible, enabled button, check box, option, tab, frame caption and
// labelled caption, whether or not another widget covers it. Each key with the texts that
// claim it.
std::map<QKeySequence, QStringList> touchesacces(const QWidget& fenetre);

// The keys claimed by more than one text, one line each ("Alt+I: &Imprimer, A&ide"), leaving
// out the pairs in `permises` (each pair's two texts, in any order).
QStringList touchespartagees(const QWidget& fenetre,
                             const std::vector<std::pair<QString, QString>>& permises = {});

} // namespace orvane::test
