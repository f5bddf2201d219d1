// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/formesschema.h"
#include "platform/twips.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/verificationtextes.h"
#include "windows/schemas.h"

#include <QCheckBox>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

namespace orvane {
namespace {

const QString refussubstrat = QStringLiteral(
    "le site actif est occupé par l'inhibiteur compétitif. Fixation impossible du substrat");
const QString refusic = QStringLiteral(
    "le site actif est occupé par le substrat. Fixation impossible de l'inhibiteur compétitif");
const QString gene = QStringLiteral(
    "L'inhibiteur non compétitif gène la fixation du substrat mais ne l'empêche pas");
// The sequences that place the INC before the substrate expect this spaced variant, while
// SubstrateThenInc expects gene alone, so the two orders must stay distinct texts.
const QString geneespace = gene + QLatin1Char(' ');

// The test clock, noting what the explanation line shows each time a pause reads the clock.
class HorlogeTemoin : public test::HorlogeFixe {
  public:
    using HorlogeFixe::HorlogeFixe;
    // Calls the hook before returning the fixed time; the hook is empty until SetUp sets it, so
    // reads made before that record nothing.
    int64_t millisecondes() const override {
        if (pendantpause)
            pendantpause();
        return HorlogeFixe::millisecondes();
    }
    // Installed by SetUp and replaced by tests that need to act during a pause.
    std::function<void()> pendantpause;
};

class SchemasTest : public ::testing::Test {
  protected:
    // The clock is set up before the window takes it, and the hook is installed only after the
    // window is shown and its first events are handled, so the texts shown during construction are
    // not recorded.
    void SetUp() override {
        horloge.immediat = true;
        fenetre = std::make_unique<Schemas>(horloge);
        fenetre->show();
        QCoreApplication::processEvents();
        horloge.pendantpause = [this] {
            const QString texte = s().lblexplic->text();
            // Records a text only when it differs from the last one recorded, so a pause that
            // reads the clock many times adds one entry; reads showing A, A, B give [A, B].
            if (montres.isEmpty() || montres.back() != texte)
                montres << texte;
        };
    }
    // Every check on the interactive diagram goes through fenetre->schema.
    SchemaInteractif& s() { return *fenetre->schema; }
    // 's' picks the substrate box and 'n' the INC box; any other character, such as the 'i' in the
    // sequences, picks the IC box.
    QCheckBox* boite(char b) { return b == 's' ? s().chksub : b == 'n' ? s().chkinc : s().chkic; }
    // Clicks a box on its caption, as a user does.
    void clic(QCheckBox* b) {
        // x = 20 lands on the caption, halfway down the box, rather than on the box's centre.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, b->height() / 2));
    }
    // Lets the pauses run out and the clicks they kept be handled.
    void finpauses() {
        // ASSERT ends the test if enpause() still holds after the limit of 5000.
        ASSERT_TRUE(test::attends([this] { return !s().enpause(); }, 5000))
            << "the schema's pauses did not end";
    }
    // Flushes events first, so layout is settled; each check compares with an empty list so that a
    // failure prints the offending widgets.
    void verifie(const char* etat) {
        SCOPED_TRACE(etat);
        QCoreApplication::processEvents();
        EXPECT_EQ(test::textescoupes(*fenetre), QStringList()) << "cut-off texts";
        EXPECT_EQ(test::controlessansnom(*fenetre), QStringList()) << "controls without a name";
    }

    HorlogeTemoin horloge;
    std::unique_ptr<Schemas> fenetre;
    QStringList montres; // the texts seen during pauses, in order
};

// Converts each coordinate separately with pixels(), as the expected positions are given in twips.
QPoint enpixels(QPoint twips) {
    return {pixels(twips.x()), pixels(twips.y())};
}

TEST_F(SchemasTest, OpensOnTheSchemaWithEverythingInPlace) {
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Schémas et images"));
    EXPECT_EQ(fenetre->size(), QSize(800, 580));
    QStringList legendes;
    for (int i = 0; i < fenetre->SSTab1->count(); ++i)
        legendes << fenetre->SSTab1->tabText(i);
    EXPECT_EQ(legendes, (QStringList{"Schéma", "Amylase", "Pepsine", "Trypsine",
                                     "&Thréonine déaminase", "Maltase", "Hexokinase"}));
    EXPECT_EQ(fenetre->SSTab1->currentIndex(), 0);
    EXPECT_EQ(fenetre->btnOK->text(), QStringLiteral("&OK"));
    // rectwips turns a twips rectangle into the pixel geometry compared here.
    EXPECT_EQ(fenetre->btnOK->geometry(), rectwips(10440, 7200, 975, 735));
    // Positions inside the tab control count from its corner, tabs included.
    EXPECT_EQ(s().mapTo(fenetre.get(), QPoint()), enpixels({240, 840}));
    EXPECT_EQ(s().size(), rectwips(0, 0, 11415, 7215).size());

    EXPECT_EQ(s().lblexplic->text(), QString());
    EXPECT_EQ(s().lblexplic->geometry(), rectwips(120, 120, 6855, 375));
    EXPECT_EQ(s().label3->text(), QStringLiteral("Enzyme"));
    EXPECT_EQ(s().label3->geometry(), rectwips(4440, 6720, 2055, 375));
    // All three boxes start unticked, each with its own caption.
    const std::pair<QCheckBox*, const char*> boites[] = {{s().chksub, "Placer le substrat"},
                                                         {s().chkinc, "Placer l'INC"},
                                                         {s().chkic, "Placer l'IC"}};
    for (const auto& [b, texte] : boites) {
        EXPECT_EQ(b->text(), QString::fromUtf8(texte));
        EXPECT_FALSE(b->isChecked());
    }
    EXPECT_EQ(s().chksub->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(s().chkinc->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(s().chkic->palette().color(QPalette::WindowText), QColor(192, 192, 0));

    // Each shape starts at a fixed twips rectangle inside the schema.
    const std::pair<FormeSchema*, QRect> formes[] = {
        {s().substrat, rectwips(7440, 0, 3405, 3510)},
        {s().enzyme, rectwips(2880, 3840, 4755, 2805)},
        {s().inc, rectwips(0, 360, 2145, 2250)},
        {s().ic, rectwips(8640, 3840, 1215, 2010)},
    };
    for (const auto& [f, place] : formes)
        EXPECT_EQ(f->geometry(), place);
    // No shape is in place when the window opens.
    EXPECT_FALSE(s().subenplace);
    EXPECT_FALSE(s().incenplace);
    EXPECT_FALSE(s().icenplace);
}

// On each of the six picture tabs there must be exactly one ImageMolecule, named by the translated
// caption without its '&', placed as listed, with texts that fit and a picture that is not mostly
// black.
TEST_F(SchemasTest, EveryTabShowsItsPictureWithTextsThatFit) {
    struct Image {
        const char* nom;
        QRect place; // twips from the tab control's corner
    };
    // The captions as written in French; the window shows them in the interface's language.
    const Image images[] = {
        {"Amylase", {1320, 720, 8835, 7365}},  {"Pepsine", {1800, 720, 8220, 7425}},
        {"Trypsine", {2160, 600, 7410, 7335}}, {"&Thréonine déaminase", {1320, 960, 9165, 6060}},
        {"Maltase", {1800, 1080, 8745, 5835}}, {"Hexokinase", {1200, 1200, 9030, 5340}}};
    // Looks the French text up in the given translation context, so the expectations hold in
    // whatever interface language is loaded.
    const auto traduit = [](const char* contexte, const QString& francais) {
        return QCoreApplication::translate(contexte, francais.toUtf8().constData());
    };
    verifie("schema");
    test::sauveimage(*fenetre, QStringLiteral("schemas-onglet0"));
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        fenetre->SSTab1->setCurrentIndex(i);
        QWidget* page = fenetre->SSTab1->currentWidget();
        const auto pictures = page->findChildren<ImageMolecule*>();
        ASSERT_EQ(pictures.size(), 1);
        const Image& attendu = images[i - 1];
        EXPECT_EQ(pictures[0]->accessibleName(),
                  traduit("orvane::Schemas", QString::fromUtf8(attendu.nom)).remove(u'&'));
        const QRect place = rectwips(attendu.place.x(), attendu.place.y(), attendu.place.width(),
                                     attendu.place.height());
        // The position is mapped to SSTab1 rather than to the page, matching the origin of
        // Image::place.
        EXPECT_EQ(QRect(pictures[0]->mapTo(fenetre->SSTab1, QPoint()), pictures[0]->size()), place);
        verifie(attendu.nom);
        // What shows is the model on black, not an empty page.
        const QImage vu = pictures[0]->grab().toImage();
        // A black corner shows the background, and fewer than two thirds of black pixels shows a
        // model drawn on it; a 300 by 200 picture must have under 40000 black pixels.
        EXPECT_EQ(vu.pixelColor(1, 1), QColor(Qt::black));
        int noirs = 0;
        for (int y = 0; y < vu.height(); ++y)
            for (int x = 0; x < vu.width(); ++x)
                noirs += vu.pixel(x, y) == qRgb(0, 0, 0);
        EXPECT_LT(noirs, vu.width() * vu.height() * 2 / 3);
        test::sauveimage(*fenetre, QStringLiteral("schemas-onglet%1").arg(i));
    }

    // The Pepsine tab has exactly two labels; sorting them makes the check independent of
    // findChildren's order, and the trailing space of "substrat " is part of the expected text.
    fenetre->SSTab1->setCurrentIndex(2);
    QStringList cles;
    for (const QLabel* l : fenetre->SSTab1->currentWidget()->findChildren<QLabel*>())
        cles << l->text();
    cles.sort();
    EXPECT_EQ(cles, (QStringList{traduit("orvane::Schemas", QStringLiteral("pepsine")),
                                 traduit("orvane::Schemas", QStringLiteral("substrat "))}));

    // Puts every explanation, the spaced variant included, into lblexplic on the schema tab and
    // checks that each one fits.
    fenetre->SSTab1->setCurrentIndex(0);
    const QString genetraduit = traduit("orvane::SchemaInteractif", gene);
    for (const QString& texte : {traduit("orvane::SchemaInteractif", refussubstrat),
                                 traduit("orvane::SchemaInteractif", refusic), genetraduit,
                                 genetraduit + QLatin1Char(' ')}) {
        s().lblexplic->setText(texte);
        verifie(qPrintable(texte));
    }
}

// Where each shape ends up after a sequence of clicks.
enum class Lieu { depart, placee, retiree };

// One parameter row: the clicks to play, the texts recorded during pauses in order, the final
// explanation, where each shape should end up, and the expected in-place flags.
struct Sequence {
    const char* nom;
    const char* clics; // s: "Placer le substrat", n: "Placer l'INC", i: "Placer l'IC"
    // Consecutive distinct texts only, as recorded by the clock hook.
    std::vector<QString> montres;
    // What lblexplic shows once every pause is over; empty when a refusal's text has gone.
    QString texte;
    Lieu substrat, inc, ic;
    bool subenplace, incenplace, icenplace;
};

// Lets GoogleTest print a row by its name instead of by its bytes.
void PrintTo(const Sequence& q, std::ostream* os) {
    *os << q.nom;
}

class ClicsSchema : public SchemasTest, public ::testing::WithParamInterface<Sequence> {};

// Plays each click in order, waits out the pauses, then compares the recorded texts, the final
// text, the shape positions, the flags and the box states with the row.
TEST_P(ClicsSchema, MoveTheShapesAndExplain) {
    const Sequence& q = GetParam();
    // The clicks string ends at its null character, so "" plays nothing.
    for (const char* c = q.clics; *c; ++c)
        clic(boite(*c));
    finpauses();
    // Copies the recorded list into a std::vector so that it compares with the row's type.
    EXPECT_EQ(std::vector<QString>(montres.begin(), montres.end()), q.montres);
    EXPECT_EQ(s().lblexplic->text(), q.texte);
    const std::tuple<FormeSchema*, Forme, Lieu> formes[] = {
        {s().substrat, Forme::substrat, q.substrat},
        {s().inc, Forme::inc, q.inc},
        {s().ic, Forme::ic, q.ic}};
    for (const auto& [w, f, lieu] : formes) {
        const PlaceForme& p = placeforme(f);
        const QPoint attendu = lieu == Lieu::depart   ? p.depart
                               : lieu == Lieu::placee ? p.placee
                                                      : p.retiree;
        EXPECT_EQ(w->pos(), enpixels(attendu)) << int(f);
    }
    EXPECT_EQ(s().subenplace, q.subenplace);
    EXPECT_EQ(s().incenplace, q.incenplace);
    EXPECT_EQ(s().icenplace, q.icenplace);
    // A refused box unticks itself; the others show what is in place.
    EXPECT_EQ(s().chksub->isChecked(), q.subenplace);
    EXPECT_EQ(s().chkinc->isChecked(), q.incenplace);
    EXPECT_EQ(s().chkic->isChecked(), q.icenplace);
}

using L = Lieu;
// The name generator uses nom, so each name must be unique and a valid test name. In
// SubstrateThenIc, for example, the IC click is refused: the refusal is the only text recorded,
// the final text is empty, the IC ends at retiree with its box unticked, and the substrate stays
// placee.
INSTANTIATE_TEST_SUITE_P(Sequences, ClicsSchema,
                         ::testing::Values(Sequence{"SubstrateOnAndOff",
                                                    "ss",
                                                    {},
                                                    {},
                                                    L::retiree,
                                                    L::depart,
                                                    L::depart,
                                                    false,
                                                    false,
                                                    false},
                                           Sequence{"SubstrateThenIc",
                                                    "si",
                                                    {refusic},
                                                    {},
                                                    L::placee,
                                                    L::depart,
                                                    L::retiree,
                                                    true,
                                                    false,
                                                    false},
                                           Sequence{"IcThenSubstrate",
                                                    "is",
                                                    {refussubstrat},
                                                    {},
                                                    L::retiree,
                                                    L::depart,
                                                    L::placee,
                                                    false,
                                                    false,
                                                    true},
                                           Sequence{"IcIncThenSubstrate",
                                                    "ins",
                                                    {refussubstrat, geneespace},
                                                    geneespace,
                                                    L::retiree,
                                                    L::placee,
                                                    L::placee,
                                                    false,
                                                    true,
                                                    true},
                                           Sequence{"SubstrateThenInc",
                                                    "sn",
                                                    {gene},
                                                    gene,
                                                    L::placee,
                                                    L::placee,
                                                    L::depart,
                                                    true,
                                                    true,
                                                    false},
                                           Sequence{"IncThenSubstrate",
                                                    "ns",
                                                    {geneespace},
                                                    geneespace,
                                                    L::placee,
                                                    L::placee,
                                                    L::depart,
                                                    true,
                                                    true,
                                                    false},
                                           Sequence{"RemovingTheSubstrateClearsTheText",
                                                    "sns",
                                                    {gene},
                                                    {},
                                                    L::retiree,
                                                    L::placee,
                                                    L::depart,
                                                    false,
                                                    true,
                                                    false},
                                           Sequence{"RemovingTheIncClearsTheText",
                                                    "snn",
                                                    {gene},
                                                    {},
                                                    L::placee,
                                                    L::retiree,
                                                    L::depart,
                                                    true,
                                                    false,
                                                    false},
                                           Sequence{"IcAndIncTogetherSayNothing",
                                                    "in",
                                                    {},
                                                    {},
                                                    L::depart,
                                                    L::placee,
                                                    L::placee,
                                                    false,
                                                    true,
                                                    true},
                                           Sequence{"IcOnceTheSubstrateIsGone",
                                                    "ssi",
                                                    {},
                                                    {},
                                                    L::retiree,
                                                    L::depart,
                                                    L::placee,
                                                    false,
                                                    false,
                                                    true}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Each explanation stays two seconds on the monotonic clock: a pause that starts one second
// before midnight ends when that clock has moved on two seconds, though the time of day went
// back to zero meanwhile.
TEST(SchemasPause, LastsTwoSecondsAcrossMidnight) {
    test::HorlogeFixe horloge(86399);
    // The end check below lets ecoule() pass 2000 by at most two pas, so with pas at 250 the pause
    // must end between 2000 and 2500.
    horloge.pas = 250;
    horloge.immediat = true;
    SchemaInteractif schema(horloge);
    // Starts a pause; enpause() stays true until the clock shows two seconds gone.
    schema.boucleattente();
    // A timer times it: the call returns at once, the event loop runs meanwhile.
    EXPECT_TRUE(schema.enpause());
    EXPECT_LT(horloge.ecoule(), 2000);
    ASSERT_TRUE(test::attends([&] { return !schema.enpause(); }, 5000)) << "the pause's end";
    // It ends at the first read two seconds after its start.
    EXPECT_GE(horloge.ecoule(), 2000);
    EXPECT_LE(horloge.ecoule(), 2000 + 2 * horloge.pas);
    // The time of day started at 86399; two seconds later it reaches 86401, which wraps past 86400
    // to 1.
    EXPECT_EQ(horloge.secondesdepuisminuit(), 1u);
}

// A click that arrives while a refusal shows is handled once the pause is over.
TEST_F(SchemasTest, InputDuringAPauseWaitsForItsEnd) {
    // With the substrate in place, the IC click below is refused and starts a pause.
    clic(s().chksub);
    bool poste = false;
    bool pendant = false;
    // On the first clock read during the pause, this posts one press and one release to the INC
    // box; on every read it notes whether the INC has been placed.
    horloge.pendantpause = [&] {
        if (!poste) {
            poste = true;
            // A click on "Placer l'INC" comes from the window system while the refusal shows.
            QCheckBox* b = s().chkinc;
            const QPointF centre(20, b->height() / 2);
            // Posted events wait in the queue until the event loop delivers them, as input from
            // the window system would.
            for (const auto& [type, boutons] :
                 {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                  std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}})
                QCoreApplication::postEvent(b, new QMouseEvent(type, centre, b->mapToGlobal(centre),
                                                               Qt::LeftButton, boutons,
                                                               Qt::NoModifier));
        }
        pendant = pendant || s().incenplace;
    };
    // The refused click returns while its pause is still running.
    clic(s().chkic);
    EXPECT_TRUE(poste);
    // The INC was never in place at any clock read during the pause, so the posted click was held
    // back while the loop ran.
    EXPECT_FALSE(pendant);
    EXPECT_FALSE(s().incenplace);
    finpauses();
    // Once the pauses are over, the held click is handled and the INC is placed.
    EXPECT_TRUE(s().incenplace);
}

// Renders one shape alone where it stands in the schema, and keeps the pixels it covers.
QImage masque(const SchemaInteractif& schema, FormeSchema* forme) {
    QImage image(schema.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Drawing at the shape's own position in a schema-sized transparent image lets the masks of
    // different shapes be compared pixel by pixel.
    forme->render(&image, forme->pos(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage masquesite(const SchemaInteractif& schema, const QPainterPath& site) {
    QImage image(schema.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.translate(schema.enzyme->pos());
    // The notch path is in twips, measured from the enzyme, so the painter moves to the enzyme's
    // position and scales twips down to pixels.
    p.scale(1 / twipsparpixel, 1 / twipsparpixel);
    p.fillPath(site, Qt::black);
    return image;
}

// Pixels covered by both, and by the first, counting a pixel covered when it is at least half
// opaque.
std::pair<int, int> recouvrement(const QImage& a, const QImage& b) {
    int commun = 0, total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool dansa = qAlpha(a.pixel(x, y)) >= 128;
            total += dansa;
            // A pixel counts as common only when it is covered in both images; total counts
            // coverage in a alone.
            commun += dansa && qAlpha(b.pixel(x, y)) >= 128;
        }
    return {commun, total};
}

// With the substrate and the INC placed, no two shapes overlap, and each fills more than 70% of
// its notch; with a 1000-pixel notch, more than 700 pixels must be covered. The INC must stay out
// of the active site.
TEST_F(SchemasTest, PlacedShapesFillTheirNotchesWithoutOverlapping) {
    clic(s().chksub);
    clic(s().chkinc);
    QCoreApplication::processEvents();
    test::sauveimage(*fenetre, QStringLiteral("schemas-substrat-inc"));
    const QImage enzyme = masque(s(), s().enzyme);
    const QImage substrat = masque(s(), s().substrat);
    const QImage inc = masque(s(), s().inc);
    const QImage actif = masquesite(s(), siteactif());
    const QImage siteinc_ = masquesite(s(), siteinc());

    EXPECT_EQ(recouvrement(substrat, enzyme).first, 0);
    EXPECT_EQ(recouvrement(inc, enzyme).first, 0);
    EXPECT_EQ(recouvrement(substrat, inc).first, 0);
    // Each key fills most of its notch: only the thin gap along the sides stays empty.
    const auto [substratdanssite, sitetotal] = recouvrement(actif, substrat);
    EXPECT_GT(substratdanssite, sitetotal * 7 / 10);
    const auto [incdanssite, siteinctotal] = recouvrement(siteinc_, inc);
    EXPECT_GT(incdanssite, siteinctotal * 7 / 10);
    EXPECT_EQ(recouvrement(actif, inc).first, 0);

    // Removing the substrate first lets the IC be placed without a refusal; finpauses() still
    // waits for any pause before the IC is measured.
    clic(s().chksub);
    clic(s().chkic);
    finpauses();
    QCoreApplication::processEvents();
    test::sauveimage(*fenetre, QStringLiteral("schemas-ic-inc"));
    const QImage ic = masque(s(), s().ic);
    EXPECT_EQ(recouvrement(ic, enzyme).first, 0);
    EXPECT_EQ(recouvrement(ic, inc).first, 0);
    const auto [icdanssite, total] = recouvrement(actif, ic);
    EXPECT_GT(icdanssite, total * 7 / 10);
}

// "&Schémas" opens the window modally; "&OK" closes it, and the next opening starts afresh.
using test::FenetreTest;

// The window opens twice; each time the modal hook checks the fresh state, then ticks a box,
// changes the tab and presses OK, so the second opening proves none of this was kept.
TEST_F(FenetreTest, SchemasMenuOpensTheDiagramsWindow) {
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
        bool vu = false;
        test::surlemodal([&](QWidget* w) {
            auto* schemas = qobject_cast<Schemas*>(w);
            // Inside the hook, ASSERT leaves only the lambda, so vu stays false and the check
            // below reports it.
            ASSERT_NE(schemas, nullptr);
            vu = true;
            EXPECT_FALSE(schemas->schema->chksub->isChecked());
            EXPECT_FALSE(schemas->schema->subenplace);
            EXPECT_EQ(schemas->SSTab1->currentIndex(), 0);
            schemas->schema->chksub->click();
            schemas->SSTab1->setCurrentIndex(3);
            QTest::mouseClick(schemas->btnOK, Qt::LeftButton);
        });
        m().mnuschemas->trigger();
        EXPECT_TRUE(vu);
        // No modal window is left open once OK has closed it.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
} // namespace orvane
