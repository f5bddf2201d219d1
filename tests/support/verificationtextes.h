// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace orvane::test {

// Walks every visible widget of a window and lists, one line each naming the widget and its
// text, every text that does not fit its box: labels (wrapped or not), buttons, check boxes,
// options, combo boxes with their longest entry, tab captions (and tabs hidden behind scroll
// arrows), frame captions and the texts of table cells.
QStringList textescoupes(const QWidget& fenetre);

// Lists every visible control a screen reader would announce without a name: buttons,
// sliders, lists, text boxes, tab bars, tables, drawing areas and boxed value labels.
QStringList controlessansnom(const QWidget& fenetre);

} // namespace orvane::test
