// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/zonedessin.h"
#include "platform/dossierdonnees.h"
#include "support/fenetrefichiers.h"

#include <QGroupBox>

namespace orvane {
namespace {

// The practicals of the "Exemples" folder as a student opens them in the main window.
class OuverturePratiquesTest : public test::FenetreFichiersTest {
  protected:
    void SetUp() override {
        FenetreFichiersTest::SetUp();
        ASSERT_FALSE(dossierexemples().isEmpty())
            << "no Exemples folder in " << dossierdonnees().toStdString();
    }
    QString pratique(const char* nom) {
        return QDir(dossierexemples()).filePath(QString::fromUtf8(nom) + QStringLiteral(".orv"));
    }
    void ouvrepratique(const char* nom) {
        dialogues.appels.clear();
        ouvre(pratique(nom));
        ASSERT_TRUE(dialogues.messages().empty()) << nom;
        ASSERT_GE(mesures().numexp, 0) << nom;
    }
    // A move of the mouse over the plot, where the pointer reads its coordinates.
    void survole(QPointF pixel) {
        ZoneDessin* zone = fenetre->cadregraphique()->zone();
        QMouseEvent e(QEvent::MouseMove, pixel, zone->mapToGlobal(pixel), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(zone, &e);
    }
};

// A file opens with its mode's bounds; every point of every shown curve is inside them, even
// where a curve rises past the mode's default y maximum (the inhibition practical's control).
TEST_F(OuverturePratiquesTest, EveryPracticalOpensWithAllItsCurvesInTheGraph) {
    for (const char* nom :
         {"TP1-temperature", "TP2-ph", "TP3-specificite", "TP4-inhibition", "TP5-allosterie"}) {
        SCOPED_TRACE(nom);
        ouvrepratique(nom);
        const Mesures& m = mesures();
        int points = 0;
        for (int k = 0; k <= m.numexp; ++k) {
            if (!m.courbeaffichee[size_t(k)])
                continue;
            for (int i = 0; i <= dernierlisible(m, k); ++i) {
                const float y = m.tabvaleur[size_t(i)][size_t(k)];
                EXPECT_TRUE(i >= m.xmin && i <= m.xmax) << "curve " << k + 1 << ", x " << i;
                ASSERT_TRUE(y >= m.ymin && y <= m.ymax)
                    << "curve " << k + 1 << ", x " << i << ": " << y << " outside " << m.ymin
                    << " to " << m.ymax;
                ++points;
            }
        }
        EXPECT_GT(points, 0);
    }
}

// The pointer read-outs speak of the curves under the mouse: a file opened after another
// leaves nothing of what was read on the first one, whichever mode each file is in.
TEST_F(OuverturePratiquesTest, OpeningAFileClearsThePointerReadOuts) {
    const std::pair<const char*, const char*> suites[] = {{"TP1-temperature", "TP2-ph"},
                                                          {"TP1-temperature", "TP5-allosterie"},
                                                          {"TP4-inhibition", "TP5-allosterie"}};
    for (const auto& [premier, second] : suites) {
        SCOPED_TRACE(std::string(premier) + " then " + second);
        ouvrepratique(premier);
        ZoneDessin* zone = fenetre->cadregraphique()->zone();
        survole(QPointF(zone->width() / 2.0, zone->height() / 2.0));
        ASSERT_FALSE(f().lblptrx->text().isEmpty());
        ASSERT_FALSE(f().lblptry->text().isEmpty());
        ouvrepratique(second);
        EXPECT_EQ(f().lblptrx->text(), QString());
        EXPECT_EQ(f().lblptry->text(), QString());
    }
}

} // namespace
} // namespace orvane
