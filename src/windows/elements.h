// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

// The small building blocks the windows are laid out with, each placed at a rectangle of
// device-independent pixels (from twips).
namespace orvane {

// A frame with its caption in blue, opaque so that frames sharing a place hide each other.
QGroupBox* cadre(QWidget* parent, const QString& legende, QRect place);
// A plain frame, caption in the window's own colours.
QGroupBox* groupe(QWidget* parent, const QString& legende, QRect place);
QLabel* etiquette(QWidget* parent, const QString& texte, QRect place);
// A caption that names the control it stands by, for keyboard access and screen readers.
QLabel* legendede(QWidget* parent, const QString& texte, QRect place, QWidget* controle);
// A white bordered read-out.
QLabel* lecture(QWidget* parent, QRect place);

} // namespace orvane
