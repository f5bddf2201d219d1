// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/cadregraphique.h"

#include "graph/bornes.h"
#include "graph/boutonborne.h"
#include "graph/dessinsurpage.h"
#include "graph/textelegende.h"
#include "platform/surfaceqt.h"
#include "platform/twips.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace orvane {

namespace {

constexpr QColor bleu(0, 0, 255);
constexpr QColor blanc(255, 255, 255);

// The window's colour, opaque, as the strips' background.
QColor couleurdepuis(const QColor& c) {
    return QColor(c.red(), c.green(), c.blue());
}

ZoneDessin* bandeaxe(QWidget* parent, QRect place) {
    auto* bande = new ZoneDessin(parent);
    bande->setGeometry(place);
    bande->surface().definircouleurfond(couleurdepuis(parent->palette().color(QPalette::Window)));
    bande->surface().definircouleuravant(bleu);
    bande->surface().definirlargeur(2);
    QFont police = parent->font();
    police.setPointSizeF(7.5);
    bande->surface().definirpolice(police);
    return bande;
}

// The eight bound buttons: where each sits and what it moves.
struct Bouton {
    QToolButton* CadreGraphique::*membre;
    bool axey; // in the y button column, else in the frame
    int gauche, haut;
    Signe signe;
    const char* nom; // the tooltip and accessible name, translated when set
    bool (*action)(Mesures&);
};
constexpr Bouton boutons[] = {
    {&CadreGraphique::btnmaxplusconco2, true, 0, 0, Signe::plus,
     QT_TRANSLATE_NOOP("orvane::CadreGraphique", "Augmenter le maximum des ordonnées"),
     augmenteymax},
    {&CadreGraphique::btnmaxmoinsconco2, true, 0, 240, Signe::moins,
     QT_TRANSLATE_NOOP("orvane::CadreGraphique", "Diminuer le maximum des ordonnées"), diminueymax},
    {&CadreGraphique::btnminplusconco2, true, 0, 4080, Signe::plus,
     QT_TRANSLATE_NOOP("orvane::CadreGraphique", "Augmenter le minimum des ordonnées"),
     augmenteymin},
    {&CadreGraphique::btnminmoinsconco2, true, 0, 4320, Signe::moins,
     QT_TRANSLATE_NOOP("orvane::CadreGraphique", "Diminuer le minimum des ordonnées"), diminueymin},
    {&CadreGraphique::btnminmoinstemps, false, 1320, 5400, Signe::moins,
     QT_TRANSLATE_NOOP("orvane::CadreGraphique", "Diminuer le minimum des abscisses"), diminuexmin},
    {&CadreGraphique::btnminplustemps, false, 1560, 5400, Signe::plus,
     QT_TRANSLATE_NOOP("orvane::CadreGraphique", "Augmenter le minimum des abscisses"),
     augmentexmin},
    {&CadreGraphique::btnmaxmoinstemps, false, 8400, 5400, Signe::moins,
     QT_TRANSLATE_NOOP("orvane::CadreGraphique", "Diminuer le maximum des abscisses"), diminuexmax},
    {&CadreGraphique::btnmaxplustemps, false, 8640, 5400, Signe::plus,
     QT_TRANSLATE_NOOP("orvane::CadreGraphique", "Augmenter le maximum des abscisses"),
     augmentexmax},
};

} // namespace

void legendebleue(QGroupBox* cadre) {
    cadre->setStyleSheet(QStringLiteral("QGroupBox::title { color: rgb(0, 0, 255); }"));
    // Frames sharing a place hide each other: the one in front must be opaque.
    cadre->setAutoFillBackground(true);
}

CadreGraphique::CadreGraphique(Mesures& mesures, QWidget* parent)
    : QGroupBox(parent), m_(mesures), graphique_(mesures, etat_.couleurcourbe) {
    legendebleue(this);
    resize(rectwips(0, 0, 9375, 6195).size());

    zone_ = new ZoneDessin(this);
    zone_->setObjectName(QStringLiteral("pctzonegraphique"));
    zone_->setGeometry(rectwips(1320, 360, 7575, 4575));
    zone_->setCursor(Qt::CrossCursor);
    zone_->surface().definircouleurfond(blanc);
    zone_->surface().definirlargeur(2);
    zone_->definirlignesfixes({lignetwips(15, 0, 15, 4560), lignetwips(0, 4560, 7560, 4560),
                               lignetwips(0, 0, 120, 120), lignetwips(7560, 4560, 7440, 4440)});

    axex_ = bandeaxe(this, rectwips(1320, 4920, 7575, 375));
    axex_->setObjectName(QStringLiteral("pctaxetemps"));
    axex_->definirlignesfixes({lignetwips(7440, 120, 7560, 0)});
    axey_ = bandeaxe(this, rectwips(960, 360, 375, 4575));
    axey_->setObjectName(QStringLiteral("pctoxygene"));
    axey_->definirlignesfixes({lignetwips(240, 120, 360, 0)});

    graphique_.definirsurfaces({&zone_->surface(), &axex_->surface(), &axey_->surface()});
    // On a page the graph module draws again through the same code, its in-progress read-outs
    // left as the screen drew them.
    relievectoriel({zone_, axex_, axey_}, [this](const SurfacesGraphique& page) {
        const SurfacesGraphique ecran = graphique_.surfaces();
        const auto lectures = std::exchange(graphique_.lecturesencours, nullptr);
        graphique_.definirsurfaces(page);
        graphique_.redessine();
        graphique_.definirsurfaces(ecran);
        graphique_.lecturesencours = lectures;
    });
    for (ZoneDessin* z : {zone_, axex_, axey_})
        connect(z, &ZoneDessin::redessinrequis, this, &CadreGraphique::redessine,
                Qt::QueuedConnection);

    conteneury_ = new QWidget(this);
    conteneury_->setObjectName(QStringLiteral("pctconteneurbtnoxygene"));
    conteneury_->setGeometry(rectwips(720, 360, 255, 4575));
    for (const Bouton& b : boutons)
        this->*b.membre =
            boutonborne(b.axey ? conteneury_ : this, b.gauche, b.haut, b.signe, b.action);

    lblordonnees_ = new QLabel(this);
    lblordonnees_->setObjectName(QStringLiteral("lblordonnees"));
    // Wider than the 585 twips of the layout by the least that holds "Substrat" in the
    // application font, into the free space before the button column.
    lblordonnees_->setGeometry(rectwips(30, 360, 615, 975));
    lblordonnees_->setWordWrap(true);
    lblordonnees_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblaxetemps_ = new QLabel(this);
    lblaxetemps_->setObjectName(QStringLiteral("lblaxetemps"));
    lblaxetemps_->setGeometry(rectwips(6840, 5760, 2055, 375));
    lblaxetemps_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    titresdepart();
    retraduit();
}

void CadreGraphique::titresdepart() {
    lblordonnees_->setText(tr("substrat (g/l)", "y-axis title"));
    lblaxetemps_->setText(tr("temps"));
    titresdepart_ = {lblordonnees_->text(), lblaxetemps_->text()};
}

// The fixed texts; the axis titles are the representation mode's and the pointer's to set.
void CadreGraphique::retraduit() {
    setTitle(tr("Représentation graphique"));
    zone_->setAccessibleName(tr("Graphique des expériences"));
    axex_->setAccessibleName(tr("Axe des abscisses"));
    axey_->setAccessibleName(tr("Axe des ordonnées"));
    for (const Bouton& b : boutons) {
        QToolButton* bouton = this->*b.membre;
        bouton->setAccessibleName(tr(b.nom));
        bouton->setToolTip(tr(b.nom));
    }
}

void CadreGraphique::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retraduit();
        // The start-up axis titles follow the language until a mode or the pointer sets its own.
        if (lblordonnees_->text() == titresdepart_.first &&
            lblaxetemps_->text() == titresdepart_.second)
            titresdepart();
        // The plot itself holds no words; what a screen reader says of it does.
        decritgraphique();
    }
    QGroupBox::changeEvent(event);
}

QToolButton* CadreGraphique::boutonborne(QWidget* parent, int gauche, int haut, Signe signe,
                                         bool (*action)(Mesures&)) {
    auto* bouton = new BoutonBorne(signe, parent);
    bouton->setGeometry(rectwips(gauche, haut, 195, 195));
    bouton->setAutoRaise(false);
    connect(bouton, &QToolButton::clicked, this, [this, action] {
        if (action(m_))
            redessine();
    });
    return bouton;
}

void CadreGraphique::redessine() {
    graphique_.redessine();
    decritgraphique();
    emit redessine_fait();
}

namespace {

constexpr int hauteurrangee = 18; // pixels per legend row of an exported graph

int courbesaffichees(const Mesures& m) {
    int n = 0;
    for (int k = 0; k <= std::min<int>(m.numexp, nbexperiences - 1); ++k)
        n += m.courbeaffichee[size_t(k)];
    return n;
}

} // namespace

// Exported at the window's scale 1, whatever its size on screen.
QSize CadreGraphique::tailleexport() const {
    const QSize base = (QSizeF(size()) / zone_->echelle()).toSize();
    return {base.width(), base.height() + hauteurrangee * courbesaffichees(m_) + 8};
}

void CadreGraphique::dessineexport(QPainter& p) {
    const double s = zone_->echelle();
    const QSize base = (QSizeF(size()) / s).toSize();
    p.fillRect(QRect(QPoint(0, 0), tailleexport()), Qt::white);
    for (ZoneDessin* z : {zone_, axex_, axey_}) {
        p.save();
        p.translate(QPointF(z->pos()) / s);
        z->dessinvectoriel(p);
        z->peintlignesfixes(p);
        p.restore();
    }
    const auto policebase = [s](QFont police) {
        police.setPointSizeF(police.pointSizeF() / s);
        return police;
    };
    p.setPen(palette().color(QPalette::WindowText));
    for (const QLabel* titre : {lblordonnees_, lblaxetemps_}) {
        p.setFont(policebase(titre->font()));
        const QRectF place(QPointF(titre->pos()) / s, QSizeF(titre->size()) / s);
        p.drawText(place, int(titre->alignment()) | Qt::TextWordWrap, titre->text());
    }
    p.setFont(policebase(font()));
    int y = base.height();
    for (int k = 0; k <= std::min<int>(m_.numexp, nbexperiences - 1); ++k) {
        if (!m_.courbeaffichee[size_t(k)])
            continue;
        p.fillRect(QRect(8, y + 3, 20, 12), etat_.couleurcourbe[size_t(k)]);
        p.setPen(Qt::black);
        p.drawRect(QRect(8, y + 3, 20, 12));
        p.drawText(QRect(36, y, base.width() - 44, hauteurrangee), Qt::AlignLeft | Qt::AlignVCenter,
                   textelegende(m_, k));
        y += hauteurrangee;
    }
}

// What a screen reader says of the plot: what is drawn against what, and how many curves.
void CadreGraphique::decritgraphique() {
    const int affichees = courbesaffichees(m_);
    const QString courbes = affichees == 0   ? tr("aucune courbe affichée")
                            : affichees == 1 ? tr("1 courbe affichée")
                                             : tr("%1 courbes affichées").arg(affichees);
    zone_->setAccessibleDescription(
        tr("%1 en fonction de %2 : %3").arg(lblordonnees_->text(), lblaxetemps_->text(), courbes));
}

} // namespace orvane
