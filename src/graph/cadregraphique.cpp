#include "graph/cadregraphique.h"

#include "graph/bornes.h"
#include "platform/twips.h"

namespace orvane {

namespace {

constexpr Couleur bleu = 0x00FF0000;
constexpr Couleur blanc = 0x00FFFFFF;

Couleur couleurdepuis(const QColor& c) {
    return couleurrvb(c.red(), c.green(), c.blue());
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

} // namespace

void legendebleue(QGroupBox* cadre) {
    cadre->setStyleSheet(QStringLiteral("QGroupBox::title { color: rgb(0, 0, 255); }"));
    // Frames sharing a place hide each other: the one in front must be opaque.
    cadre->setAutoFillBackground(true);
}

CadreGraphique::CadreGraphique(Mesures& mesures, QWidget* parent)
    : QGroupBox(QStringLiteral("Représentation graphique"), parent), m_(mesures),
      graphique_(mesures) {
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
    for (ZoneDessin* z : {zone_, axex_, axey_})
        connect(z, &ZoneDessin::redessinrequis, this, &CadreGraphique::redessine,
                Qt::QueuedConnection);

    conteneury_ = new QWidget(this);
    conteneury_->setObjectName(QStringLiteral("pctconteneurbtnoxygene"));
    conteneury_->setGeometry(rectwips(720, 360, 255, 4575));
    btnmaxplusconco2 = boutonborne(conteneury_, 0, 0, QStringLiteral("+"), augmenteymax);
    btnmaxmoinsconco2 = boutonborne(conteneury_, 0, 240, QStringLiteral("-"), diminueymax);
    btnminplusconco2 = boutonborne(conteneury_, 0, 4080, QStringLiteral("+"), augmenteymin);
    btnminmoinsconco2 = boutonborne(conteneury_, 0, 4320, QStringLiteral("-"), diminueymin);
    btnminmoinstemps = boutonborne(this, 1320, 5400, QStringLiteral("-"), diminuexmin);
    btnminplustemps = boutonborne(this, 1560, 5400, QStringLiteral("+"), augmentexmin);
    btnmaxmoinstemps = boutonborne(this, 8400, 5400, QStringLiteral("-"), diminuexmax);
    btnmaxplustemps = boutonborne(this, 8640, 5400, QStringLiteral("+"), augmentexmax);

    lblordonnees_ = new QLabel(QStringLiteral("substrat (g/l)"), this);
    lblordonnees_->setObjectName(QStringLiteral("lblordonnees"));
    lblordonnees_->setGeometry(rectwips(30, 360, 585, 975));
    lblordonnees_->setWordWrap(true);
    lblordonnees_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblaxetemps_ = new QLabel(QStringLiteral("temps"), this);
    lblaxetemps_->setObjectName(QStringLiteral("lblaxetemps"));
    lblaxetemps_->setGeometry(rectwips(6840, 5760, 2055, 375));
    lblaxetemps_->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

QToolButton* CadreGraphique::boutonborne(QWidget* parent, int gauche, int haut,
                                         const QString& texte, bool (*action)(Mesures&)) {
    auto* bouton = new QToolButton(parent);
    bouton->setGeometry(rectwips(gauche, haut, 195, 195));
    bouton->setText(texte);
    bouton->setAutoRaise(false);
    QFont police = bouton->font();
    police.setPixelSize(11);
    police.setBold(true);
    bouton->setFont(police);
    connect(bouton, &QToolButton::clicked, this, [this, action] {
        if (action(m_))
            redessine();
    });
    return bouton;
}

void CadreGraphique::redessine() {
    graphique_.redessine();
    emit redessine_fait();
}

} // namespace orvane
