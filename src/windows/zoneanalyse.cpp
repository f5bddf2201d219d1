// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zoneanalyse.h"

#include "graph/graphiquesanalyse.h"
#include "model/formats.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvane {

namespace {

// The reach is compared in unscaled coordinates, so at scale 2 it spans 12 screen pixels.
constexpr double rayonsurvol = 6; // pixels at scale 1

} // namespace

// Mouse tracking makes moves without a pressed button reach `mouseMoveEvent`; with an opaque paint
// event Qt does not clear the background before `paintEvent`.
ZoneAnalyse::ZoneAnalyse(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The hovered point is forgotten because its indices may not exist in the new plots.
void ZoneAnalyse::definirtraces(std::span<const DonneesTrace> traces) {
    traces_.assign(traces.begin(), traces.end());
    survole_.reset();
    update();
}

void ZoneAnalyse::definirechelle(double echelle) {
    echelle_ = echelle;
    update();
}

// The widget's size undone by the scale, e.g. 800 by 600 pixels at scale 2 gives 400 by 300.
QSizeF ZoneAnalyse::taillelogique() const {
    return QSizeF(size()) / echelle_;
}

// The point size is divided by the scale so that, once the painter scales it back up, the text
// shows at the widget's own font size.
QFont ZoneAnalyse::policelogique() const {
    QFont police = font();
    police.setPointSizeF(police.pointSizeF() / echelle_);
    return police;
}

// Computed at scale 1 and then multiplied; `p` must name an existing plot and point, as no index
// is checked.
QPointF ZoneAnalyse::position(PointTrace p) const {
    const DonneesTrace& d = traces_[size_t(p.trace)];
    return echelle_ *
           positiontrace(placestrace(celluletrace(taillelogique(), p.trace, int(traces_.size()))),
                         d, d.points[size_t(p.point)]);
}

// Only the plots whose cell holds the position are searched; the nearest point within the reach
// wins, and on equal distance the later one, e.g. points 3 and 5 units away give squares 9 and 25,
// both within 36, and 9 is kept.
std::optional<PointTrace> ZoneAnalyse::pointproche(QPointF pixel) const {
    const QPointF position = pixel / echelle_;
    std::optional<PointTrace> proche;
    double meilleure = rayonsurvol * rayonsurvol;
    const int n = int(traces_.size());
    for (int t = 0; t < n; ++t) {
        const QRectF cellule = celluletrace(taillelogique(), t, n);
        if (!cellule.contains(position))
            continue;
        const PlacesTrace places = placestrace(cellule);
        const DonneesTrace& d = traces_[size_t(t)];
        for (size_t i = 0; i < d.points.size(); ++i) {
            const QPointF ecart = positiontrace(places, d, d.points[i]) - position;
            const double distance = QPointF::dotProduct(ecart, ecart);
            if (distance <= meilleure) {
                meilleure = distance;
                proche = PointTrace{t, int(i)};
            }
        }
    }
    return proche;
}

void ZoneAnalyse::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on drawing uses unscaled coordinates, the same as `taillelogique` and
    // `policelogique`.
    p.scale(echelle_, echelle_);
    dessinetraces(p, taillelogique(), traces_, policelogique(), localeaffichage());
}

// A signal is emitted only when the hovered point changes, so moves within one point's reach stay
// silent.
void ZoneAnalyse::mouseMoveEvent(QMouseEvent* e) {
    const auto proche = pointproche(e->position());
    if (proche == survole_)
        return;
    survole_ = proche;
    emit survol(proche, e->globalPosition().toPoint());
}

// Leaving emits "none" only if a point was hovered, with no global position.
void ZoneAnalyse::leaveEvent(QEvent*) {
    if (!survole_)
        return;
    survole_.reset();
    emit survol(std::nullopt, {});
}

} // namespace orvane
