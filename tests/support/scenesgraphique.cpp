// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scenesgraphique.h"

#include "support/dialoguesscriptes.h"
#include "windows/fprinc800.h"

#include <QAction>
#include <QCoreApplication>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <memory>

namespace orvane::test {

namespace {

using Clics = std::vector<QToolButton * CadreGraphique::*>;

Clics repete(QToolButton* CadreGraphique::*bouton, int fois, Clics avant = {}) {
    avant.insert(avant.end(), size_t(fois), bouton);
    return avant;
}

using C = CadreGraphique;

} // namespace

const std::vector<SceneGraphique>& scenesgraphique() {
    static const std::vector<SceneGraphique> scenes{
        {"mode0", 0, {}, {}, true},
        {"mode1", 1, {}, {}, true},
        {"mode2", 2, {}, {}, true},
        {"mode3", 3, {}, {}, true},
        {"mode4", 4, {}, {}, true},
        // As the runs drew them, with no redraw: in mode 2 every sample is joined.
        {"mode0-trace", 0, {}, {}, false},
        {"mode2-trace", 2, {}, {}, false},
        // A pale background; a minute less on each side and a narrower y range.
        {"mode0-fond-bornes", 0, QColor(255, 255, 192),
         repete(&C::btnminplusconco2, 3,
                repete(&C::btnmaxmoinsconco2, 5,
                       repete(&C::btnmaxmoinstemps, 1, repete(&C::btnminplustemps, 2))))},
        // A dark background; half-unit pH labels.
        {"mode2-fond-bornes", 2, QColor(0, 0, 96),
         repete(&C::btnmaxplusconco2, 2,
                repete(&C::btnmaxmoinstemps, 4, repete(&C::btnminplustemps, 3)))},
        // Steps of 10 °C and of 1 on y.
        {"mode1-bornes", 1, {}, repete(&C::btnminplusconco2, 1, repete(&C::btnmaxmoinstemps, 30))},
        {"mode3-fond", 3, QColor(200, 255, 200), repete(&C::btnminplustemps, 2)},
        // Steps of 50 g/l, the lower y bound raised.
        {"mode4-bornes",
         4,
         {},
         repete(&C::btnminplusconco2, 1,
                repete(&C::btnmaxmoinstemps, 20, repete(&C::btnminplustemps, 4)))},
    };
    return scenes;
}

QImage rendscene(const SceneGraphique& scene) {
    // The numbers under the ticks in French, as the program shows them in France.
    struct LocaleFrancaise {
        LocaleFrancaise() { QLocale::setDefault(QLocale(QLocale::French)); }
        ~LocaleFrancaise() { QLocale::setDefault(avant); }
        QLocale avant;
    } locale;
    auto programme = std::make_unique<Programme>();
    DialoguesScriptes dialogues;
    HorlogeFixe horloge;
    Fprinc800 fenetre(*programme, dialogues, horloge);
    fenetre.chargement();
    fenetre.show();
    QCoreApplication::processEvents();
    CadreGraphique& cadre = *fenetre.cadregraphique();
    if (fenetre.echelle().echelle() != 1 || cadre.devicePixelRatioF() != 1)
        return {};

    const MenusPrincipaux& m = fenetre.menus();
    const ControlesPrincipaux& c = fenetre.controles();
    QAction* const modes[] = {m.mnusubstrattemps, m.mnuvitemperature, m.mnuviph, m.mnuvienzyme,
                              m.mnuvisubstrat};
    modes[scene.mode]->trigger();
    m.mnuinstantane->trigger();
    // Each curve with its own quantities, the swept one left alone.
    for (int k = 0; k < 10; ++k) {
        if (scene.mode != 3)
            c.hscrenzyme->setValue(1 + k);
        if (scene.mode != 4)
            c.hscsubstrat->setValue(5 * (k + 1));
        c.btnstart->click();
        QCoreApplication::processEvents();
    }
    if (scene.fond.isValid()) {
        dialogues.couleurs.push_back({ChoixCouleur::Etat::choisie, scene.fond});
        m.mnucouleur->trigger();
    }
    for (QToolButton* CadreGraphique::*bouton : scene.clics)
        (cadre.*bouton)->click();
    if (scene.redessinfinal)
        cadre.redessine();
    QCoreApplication::processEvents();

    const QRect tout =
        cadre.axey()->geometry() | cadre.zone()->geometry() | cadre.axex()->geometry();
    QImage image(tout.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    for (ZoneDessin* z : {cadre.axey(), cadre.zone(), cadre.axex()})
        p.drawPixmap(z->geometry().topLeft() - tout.topLeft(), z->grab());
    return image;
}

} // namespace orvane::test
