// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/sectionrapport.h"

#include <QObject>
#include <QTextObjectInterface>
#include <vector>

namespace orvane {

// The text object type of the report's pictures, and the property holding a picture's number.
inline constexpr int objetdessin = QTextFormat::UserObject + 1;
inline constexpr int proprietedessin = QTextFormat::UserProperty + 1;

// Draws the pictures of a document at each paint, as vectors on a PDF page.
class ObjetsDessin : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    ObjetsDessin(std::vector<DessinRapport> dessins, QObject* parent)
        : QObject(parent), dessins_(std::move(dessins)) {}
    // The size the format gives, in the document's units.
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override;
    void drawObject(QPainter* p, const QRectF& place, QTextDocument*, int,
                    const QTextFormat& format) override;

  private:
    std::vector<DessinRapport> dessins_;
};

} // namespace orvane
