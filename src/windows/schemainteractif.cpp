#include "windows/schemainteractif.h"

#include "platform/twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <thread>

namespace orvane {

namespace {

const QString refussubstrat = QStringLiteral(
    "le site actif est occupé par l'inhibiteur compétitif. Fixation impossible du substrat");
const QString refusic = QStringLiteral(
    "le site actif est occupé par le substrat. Fixation impossible de l'inhibiteur compétitif");
const QString genesubstrat = QStringLiteral(
    "L'inhibiteur non compétitif gène la fixation du substrat mais ne l'empêche pas");

QLabel* etiquettecentree(QWidget* parent, const QString& texte, QRect place) {
    auto* l = new QLabel(texte, parent);
    l->setGeometry(place);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

QCheckBox* caseacocher(QWidget* parent, const QString& texte, QRect place, const QColor& couleur) {
    auto* c = new QCheckBox(texte, parent);
    c->setGeometry(place);
    QPalette palette = c->palette();
    palette.setColor(QPalette::WindowText, couleur);
    palette.setColor(QPalette::ButtonText, couleur);
    c->setPalette(palette);
    return c;
}

FormeSchema* forme(QWidget* parent, Forme f) {
    auto* w = new FormeSchema(f, parent);
    const QPoint depart = placeforme(f).depart;
    w->move(pixels(depart.x()), pixels(depart.y()));
    return w;
}

} // namespace

SchemaInteractif::SchemaInteractif(const Horloge& horloge, QWidget* parent)
    : QWidget(parent), horloge_(horloge) {
    resize(rectwips(0, 0, 11415, 7215).size());
    // The enzyme lies under the shapes that bind to it, the text over them all.
    enzyme = forme(this, Forme::enzyme);
    substrat = forme(this, Forme::substrat);
    inc = forme(this, Forme::inc);
    ic = forme(this, Forme::ic);
    lblexplic = etiquettecentree(this, QString(), rectwips(120, 120, 6855, 375));
    label3 = etiquettecentree(this, QStringLiteral("Enzyme"), rectwips(4440, 6720, 2055, 375));
    chksub = caseacocher(this, QStringLiteral("Placer le substrat"), rectwips(120, 6000, 1695, 375),
                         QColor(0, 128, 0));
    chkinc = caseacocher(this, QStringLiteral("Placer l'INC"), rectwips(120, 6360, 2775, 375),
                         QColor(255, 0, 0));
    chkic = caseacocher(this, QStringLiteral("Placer l'IC"), rectwips(120, 6720, 1335, 375),
                        QColor(192, 192, 0));
    // A box ticked or unticked by the program runs the same handling as a click.
    connect(chksub, &QCheckBox::toggled, this, &SchemaInteractif::chksubclic);
    connect(chkinc, &QCheckBox::toggled, this, &SchemaInteractif::chkincclic);
    connect(chkic, &QCheckBox::toggled, this, &SchemaInteractif::chkicclic);
}

void SchemaInteractif::deplace(FormeSchema* w, QPoint twips) {
    w->move(QPointF(QPointF(pixels(twips.x()), pixels(twips.y())) * echelle_).toPoint());
}

void SchemaInteractif::boucleattente() {
    const int64_t debut = horloge_.millisecondes();
    while (horloge_.millisecondes() - debut < 2000)
        std::this_thread::yield();
}

// Input that arrives meanwhile waits for the end of the pause; only painting goes on.
void SchemaInteractif::montreexplication(const QString& texte) {
    lblexplic->setText(texte);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    boucleattente();
}

void SchemaInteractif::chksubclic() {
    lblexplic->clear();
    if (!chksub->isChecked()) {
        deplace(substrat, placeforme(Forme::substrat).retiree);
        subenplace = 0;
        return;
    }
    if (icenplace) {
        montreexplication(refussubstrat);
        chksub->setChecked(false);
    } else {
        deplace(substrat, placeforme(Forme::substrat).placee);
        subenplace = -1;
    }
    if (incenplace)
        montreexplication(genesubstrat + QLatin1Char(' '));
}

void SchemaInteractif::chkincclic() {
    lblexplic->clear();
    if (chkinc->isChecked()) {
        deplace(inc, placeforme(Forme::inc).placee);
        incenplace = -1;
        if (subenplace)
            montreexplication(genesubstrat);
    } else {
        deplace(inc, placeforme(Forme::inc).retiree);
        incenplace = 0;
    }
}

void SchemaInteractif::chkicclic() {
    lblexplic->clear();
    if (!chkic->isChecked()) {
        deplace(ic, placeforme(Forme::ic).retiree);
        icenplace = 0;
        return;
    }
    if (subenplace) {
        montreexplication(refusic);
        chkic->setChecked(false);
        return;
    }
    deplace(ic, placeforme(Forme::ic).placee);
    icenplace = -1;
}

} // namespace orvane
