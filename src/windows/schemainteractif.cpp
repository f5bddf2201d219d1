// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/schemainteractif.h"

#include "platform/twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace orvane {

namespace {

constexpr int64_t dureepause = 2000; // ms

// Read at the moment they show, in the language of that moment.
const char* const refussubstrat = QT_TRANSLATE_NOOP(
    "orvane::SchemaInteractif",
    "le site actif est occupé par l'inhibiteur compétitif. Fixation impossible du substrat");
const char* const refusic = QT_TRANSLATE_NOOP(
    "orvane::SchemaInteractif",
    "le site actif est occupé par le substrat. Fixation impossible de l'inhibiteur compétitif");
const char* const genesubstrat = QT_TRANSLATE_NOOP(
    "orvane::SchemaInteractif",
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

// What a person does with the mouse and the keyboard.
bool estentree(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

SchemaInteractif::SchemaInteractif(const Horloge& horloge, QWidget* parent)
    : QWidget(parent), horloge_(horloge), minuterie_(horloge.minuterie()) {
    resize(rectwips(0, 0, 11415, 7215).size());
    // The enzyme lies under the shapes that bind to it, the text over them all.
    enzyme = forme(this, Forme::enzyme);
    substrat = forme(this, Forme::substrat);
    inc = forme(this, Forme::inc);
    ic = forme(this, Forme::ic);
    lblexplic = etiquettecentree(this, QString(), rectwips(120, 120, 6855, 375));
    label3 = etiquettecentree(this, tr("Enzyme"), rectwips(4440, 6720, 2055, 375));
    chksub = caseacocher(this, tr("Placer le substrat"), rectwips(120, 6000, 1695, 375),
                         QColor(0, 128, 0));
    chkinc =
        caseacocher(this, tr("Placer l'INC"), rectwips(120, 6360, 2775, 375), QColor(255, 0, 0));
    chkic =
        caseacocher(this, tr("Placer l'IC"), rectwips(120, 6720, 1335, 375), QColor(192, 192, 0));
    // A box ticked or unticked by the program runs the same handling as a click.
    connect(chksub, &QCheckBox::toggled, this, &SchemaInteractif::chksubclic);
    connect(chkinc, &QCheckBox::toggled, this, &SchemaInteractif::chkincclic);
    connect(chkic, &QCheckBox::toggled, this, &SchemaInteractif::chkicclic);
    minuterie_->surtick = [this] { tick(); };
}

void SchemaInteractif::deplace(FormeSchema* w, QPoint twips) {
    w->move(QPointF(QPointF(pixels(twips.x()), pixels(twips.y())) * echelle_).toPoint());
}

SchemaInteractif::~SchemaInteractif() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void SchemaInteractif::boucleattente(std::function<void()> suite) {
    // A box set by the program during a pause: its own pause follows on, after what the first
    // one had still to do.
    if (enpause_ && suite_) {
        suite = [avant = std::move(suite_), apres = std::move(suite)] {
            avant();
            if (apres)
                apres();
        };
    }
    enpause_ = true;
    suite_ = std::move(suite);
    QCoreApplication::instance()->installEventFilter(this);
    debutpause_ = horloge_.millisecondes();
    minuterie_->demarre(int(dureepause), true);
}

// The pause is measured on the monotonic clock, so that neither midnight nor a timer that
// comes early shortens it.
void SchemaInteractif::tick() {
    const int64_t ecoule = horloge_.millisecondes() - debutpause_;
    if (ecoule < dureepause) {
        minuterie_->demarre(int(dureepause - ecoule), true);
        return;
    }
    enpause_ = false;
    if (auto suite = std::exchange(suite_, {}))
        suite();
    rejoue();
}

// Kept input is handled in its order until it starts another pause, which keeps the rest.
void SchemaInteractif::rejoue() {
    while (!enpause_ && !retenues_.empty()) {
        auto [destinataire, event] = std::move(retenues_.front());
        retenues_.pop_front();
        if (destinataire)
            QCoreApplication::sendEvent(destinataire, event.get());
    }
    if (!enpause())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool SchemaInteractif::eventFilter(QObject* objet, QEvent* event) {
    if (!enpause_ || !estentree(event->type()))
        return false;
    const auto* w = qobject_cast<QWidget*>(objet);
    if (!w || w->window() != window())
        return false;
    retenues_.emplace_back(objet, event->clone());
    return true;
}

void SchemaInteractif::montreexplication(const QString& texte, std::function<void()> suite) {
    lblexplic->setText(texte);
    boucleattente(std::move(suite));
}

void SchemaInteractif::chksubclic() {
    lblexplic->clear();
    if (!chksub->isChecked()) {
        deplace(substrat, placeforme(Forme::substrat).retiree);
        subenplace = false;
        return;
    }
    if (icenplace) {
        // Refused: the box unticks itself once the refusal has been read.
        montreexplication(tr(refussubstrat), [this] {
            chksub->setChecked(false);
            geneesubstrat();
        });
        return;
    }
    deplace(substrat, placeforme(Forme::substrat).placee);
    subenplace = true;
    geneesubstrat();
}

void SchemaInteractif::geneesubstrat() {
    if (incenplace)
        montreexplication(tr(genesubstrat) + QLatin1Char(' '));
}

void SchemaInteractif::chkincclic() {
    lblexplic->clear();
    if (chkinc->isChecked()) {
        deplace(inc, placeforme(Forme::inc).placee);
        incenplace = true;
        if (subenplace)
            montreexplication(tr(genesubstrat));
    } else {
        deplace(inc, placeforme(Forme::inc).retiree);
        incenplace = false;
    }
}

void SchemaInteractif::chkicclic() {
    lblexplic->clear();
    if (!chkic->isChecked()) {
        deplace(ic, placeforme(Forme::ic).retiree);
        icenplace = false;
        return;
    }
    if (subenplace) {
        montreexplication(tr(refusic), [this] { chkic->setChecked(false); });
        return;
    }
    deplace(ic, placeforme(Forme::ic).placee);
    icenplace = true;
}

} // namespace orvane
