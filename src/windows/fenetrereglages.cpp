// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/fenetrereglages.h"

#include "model/bornesreglages.h"
#include "model/denaturation.h"
#include "model/formats.h"
#include "platform/centrefenetre.h"
#include "platform/twips.h"
#include "windows/elements.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

namespace orvane {

namespace {

// Laid out in twips; the window's own frame and title bar come on top of this area.
constexpr int largeur = 9480;
// The bottom row holds the teacher's two mystery commands.
constexpr int hauteur = 7020;
// The right column starts at 120 + 4560 + 120 = 4800 twips. The bottom groups start at 60 + 3660 +
// 120 = 3840, below the top groups.
constexpr int largeurgroupe = 4560;
constexpr int gauchedroite = 4800;
constexpr int hautbas = 3840;

// The page step equals the tick interval, so Page Up, Page Down and clicks beside the handle move
// by exactly one graduation.
QSlider* curseur(QWidget* parent, QRect place, int min, int max, int graduation) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setGeometry(place);
    s->setRange(min, max);
    s->setTickInterval(graduation);
    s->setTickPosition(QSlider::TicksBelow);
    s->setPageStep(graduation);
    return s;
}

// Its slider's position in the label's format, whenever the slider moves.
void affichevaleur(QSlider* s, QLabel* valeur, QString (*format)(int)) {
    // The label is the connection's context, so the lambda goes away with it. The initial text is
    // set by hand because valueChanged does not fire for the value the slider already has.
    QObject::connect(s, &QSlider::valueChanged, valeur,
                     [valeur, format](int v) { valeur->setText(format(v)); });
    valeur->setText(format(s->value()));
}

QString entier(int v) {
    return QString::number(v);
}

// The Vm slider counts tenths: a position of 25 shows 2.5.
QString dixiemes(int v) {
    return textedecimal(v / 10.0);
}

// lround rounds halves away from zero (2.5 gives 3). QSlider::setValue then clamps the result into
// the slider's range.
int position(double valeur) {
    return int(std::lround(valeur));
}

// Ranks sit 1500 twips apart with buttons 1380 wide, leaving a 120-twip gap: rank 3 starts at
// 4620.
QPushButton* bouton(QWidget* parent, const QString& texte, int rang) {
    auto* b = new QPushButton(texte, parent);
    b->setGeometry(rectwips(120 + 1500 * rang, 5880, 1380, 420));
    return b;
}

} // namespace

FenetreReglages::FenetreReglages(Programme& p,
                                 std::function<void(bool, const NomsEnzymeCreee&)> surok,
                                 std::function<void(QWidget&)> imprime, QWidget* parent)
    : QDialog(parent), p_(p), surok_(std::move(surok)), imprime_(std::move(imprime)) {
    setObjectName(QStringLiteral("reglages"));
    setWindowTitle(tr("Réglages de la simulation"));
    setFixedSize(rectwips(0, 0, largeur, hauteur).size());
    // chargement() must come after the buttons, because the click handlers it calls enable
    // btnenigme and btnfeuille.
    construitcreer();
    construitnoms();
    construitbas();
    btnok = bouton(this, tr("&OK"), 0);
    btnannuler = bouton(this, tr("&Annuler"), 1);
    btnreinitialisation = bouton(this, tr("&Réinitialisation"), 2);
    btnimprimer = bouton(this, tr("&Imprimer"), 3);
    btnenigme = new QPushButton(tr("Enregistrer comme énigme..."), this);
    btnenigme->setGeometry(rectwips(120, 6420, 2940, 420));
    btnfeuille = new QPushButton(tr("Feuille du professeur..."), this);
    btnfeuille->setGeometry(rectwips(3180, 6420, 2940, 420));
    // Both buttons share one lambda; b tells the teacher's sheet from the save. The mystery is
    // read from the controls as they stand, not from the stored settings. Nothing happens while
    // surenigme is unset.
    for (QPushButton* b : {btnenigme, btnfeuille})
        connect(b, &QPushButton::clicked, this, [this, b] {
            if (surenigme)
                surenigme(*this, enigmedudialogue(), b == btnfeuille);
        });
    btnok->setDefault(true);
    connect(btnok, &QPushButton::clicked, this, &FenetreReglages::ok);
    connect(btnannuler, &QPushButton::clicked, this, &FenetreReglages::reject);
    connect(btnreinitialisation, &QPushButton::clicked, this, &FenetreReglages::reinitialisation);
    connect(btnimprimer, &QPushButton::clicked, this, [this] {
        if (imprime_)
            imprime_(*this);
    });
    chargement();
}

void FenetreReglages::construitcreer() {
    QGroupBox* g = groupe(this, {}, rectwips(120, 60, largeurgroupe, 3660));
    chkcreer = new QCheckBox(tr("Créér une enzyme"), g);
    chkcreer->setGeometry(rectwips(120, 120, 4200, 300));
    struct Ligne {
        const char* legende;
        QSlider** curseur;
        int min, max, graduation;
        QString (*format)(int);
    };
    // QT_TRANSLATE_NOOP only marks the captions for extraction under this class's context; tr()
    // below translates them at run time. The table's order gives both the stacking order and the
    // index into valeurscreer.
    const Ligne lignes[] = {
        {QT_TRANSLATE_NOOP("orvane::FenetreReglages", "Km"), &hscroll1, kmcreemin, kmcreemax, 5,
         entier},
        {QT_TRANSLATE_NOOP("orvane::FenetreReglages", "Vm"), &hscroll2, 0, vmcreedixiemesmax, 5,
         dixiemes},
        {QT_TRANSLATE_NOOP("orvane::FenetreReglages", "Température dénaturation iréversible"),
         &Slider2, tdenatcreemin, tdenatcreemax, 2, entier},
        {QT_TRANSLATE_NOOP("orvane::FenetreReglages", "Action température"), &hscroll4, actionmin,
         actionmax, 5, entier},
        {QT_TRANSLATE_NOOP("orvane::FenetreReglages", "pH optimal"), &Slider1, phoptimalmin,
         phoptimalmax, 1, entier},
        {QT_TRANSLATE_NOOP("orvane::FenetreReglages", "Action pH"), &hscroll3, actionmin, actionmax,
         5, entier},
    };
    for (size_t i = 0; i < std::size(lignes); ++i) {
        const Ligne& l = lignes[i];
        // Rows sit 510 twips apart from 540. The sixth row starts at 3090 and its 480-twip caption
        // ends at 3570, inside the 3660-twip group.
        const int haut = 540 + 510 * int(i);
        *l.curseur = curseur(g, rectwips(2400, haut + 30, 1500, 420), l.min, l.max, l.graduation);
        QLabel* legende = legendede(g, tr(l.legende), rectwips(120, haut, 2220, 480), *l.curseur);
        legende->setWordWrap(true);
        QLabel* valeur = etiquette(g, QString(), rectwips(3960, haut + 90, 480, 300));
        valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The value label takes the caption's text as its accessible name, so a screen reader
        // names the number it reads.
        valeur->setAccessibleName(legende->text());
        affichevaleur(*l.curseur, valeur, l.format);
        valeurscreer[i] = valeur;
        // Each row's caption, slider and value go into groupecreer_, so the custom-enzyme box
        // enables or disables them together.
        groupecreer_.insert(groupecreer_.end(), {legende, *l.curseur, valeur});
    }
}

void FenetreReglages::construitnoms() {
    QGroupBox* g = groupe(this, {}, rectwips(gauchedroite, 60, largeurgroupe, 3660));
    const std::pair<const char*, QLineEdit**> noms[] = {
        {QT_TRANSLATE_NOOP("orvane::FenetreReglages", "Enzyme"), &txtenzyme},
        {QT_TRANSLATE_NOOP("orvane::FenetreReglages", "Substrat"), &txtsubstrat},
        {QT_TRANSLATE_NOOP("orvane::FenetreReglages", "Inhibiteur non compétitif"), &txtinc},
        {QT_TRANSLATE_NOOP("orvane::FenetreReglages", "Inhibiteur compétitif"), &txtic},
    };
    for (size_t i = 0; i < std::size(noms); ++i) {
        // Rows sit 600 twips apart: a 255-twip caption over a 315-twip box.
        const int haut = 180 + 600 * int(i);
        auto* texte = new QLineEdit(g);
        texte->setGeometry(rectwips(120, haut + 255, 4320, 315));
        texte->setMaxLength(longueurmaxnom);
        *noms[i].second = texte;
        QLabel* legende = legendede(g, tr(noms[i].first), rectwips(120, haut, 4320, 255), texte);
        groupecreer_.insert(groupecreer_.end(), {legende, texte});
    }
    frph = groupe(g, tr("pH"), rectwips(120, 2700, 4320, 780));
    Opttype[0] = new QRadioButton(tr("peu sensible"), frph);
    Opttype[0]->setGeometry(rectwips(240, 360, 1920, 300));
    Opttype[1] = new QRadioButton(tr("très sensible "), frph);
    Opttype[1]->setGeometry(rectwips(2280, 360, 1920, 300));
    // Both options write the setting at once, unlike the sliders. Each writes from Opttype[1], so
    // the pair's two toggled signals agree.
    for (QRadioButton* option : Opttype)
        connect(option, &QRadioButton::toggled, this,
                [this] { p_.reglages.tressensibleph = Opttype[1]->isChecked(); });
    // The pH frame, like the name boxes, is enabled only with the custom-enzyme box.
    groupecreer_.push_back(frph);
}

void FenetreReglages::construitbas() {
    // The lambda builds one bottom group and assigns the member pointers through its reference
    // parameters.
    const auto bas = [this](int gauche, QCheckBox*& case_, const char* texte, QLabel*& legende,
                            const char* legendetexte, QSlider*& s, int min, int max,
                            QLabel*& valeur) {
        QGroupBox* g = groupe(this, {}, rectwips(gauche, hautbas, largeurgroupe, 1860));
        case_ = new QCheckBox(tr(texte), g);
        case_->setGeometry(rectwips(120, 240, 4320, 300));
        s = curseur(g, rectwips(1680, 900, 2160, 420), min, max, 1);
        legende = legendede(g, tr(legendetexte), rectwips(120, 960, 1500, 300), s);
        valeur = etiquette(g, QString(), rectwips(3960, 960, 480, 300));
        valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The captions begin with a space, trimmed from the accessible name.
        valeur->setAccessibleName(legende->text().trimmed());
        affichevaleur(s, valeur, entier);
    };
    bas(120, chkalea,
        QT_TRANSLATE_NOOP("orvane::FenetreReglages", "Simuler des incertitudes de mesures"),
        lblamplitudealea, QT_TRANSLATE_NOOP("orvane::FenetreReglages", " Amplitude (%)"), hscralea,
        amplitudealeapourcentmin, amplitudealeapourcentmax, lblamplalea);
    bas(gauchedroite, Check1,
        QT_TRANSLATE_NOOP("orvane::FenetreReglages",
                          "La température de dénaturation irréversible peut varier"),
        lblamplitudetdenat, QT_TRANSLATE_NOOP("orvane::FenetreReglages", " Amplitude (°C)"),
        Slider3, amplitudetdenatmin, amplitudetdenatmax, Label14);
    // These connections are made only after both bottom groups exist, because each handler touches
    // widgets of its own group.
    connect(chkcreer, &QCheckBox::toggled, this, &FenetreReglages::cliccreer);
    connect(chkalea, &QCheckBox::toggled, this, &FenetreReglages::clicalea);
    connect(Check1, &QCheckBox::toggled, this, &FenetreReglages::clictdenat);
}

// Positions from the settings (clamped to each slider's range), then the boxes and the option
// with their click behaviour, then the names.
void FenetreReglages::chargement() {
    const Reglages& r = p_.reglages;
    centrefenetre(*this);
    hscroll1->setValue(position(r.kmcree));
    // The settings keep Vm as a plain value; the slider holds tenths, so 2.5 gives position 25.
    hscroll2->setValue(position(r.vmcree * 10));
    Slider2->setValue(r.tdenatcree);
    hscroll3->setValue(position(r.actionph));
    hscroll4->setValue(position(r.actiontemperature));
    Slider1->setValue(position(r.phoptimal));
    // The noise amplitude is stored as a fraction: 0.05 gives position 5, in percent.
    hscralea->setValue(position(double(r.amplitudealea) * 100));
    Slider3->setValue(position(r.amplitudetdenat));

    // The opening state of the boxes and the option is kept for reject() to restore.
    souveniralea_ = r.simulealea;
    souvenirtemperaure_ = r.tdenatvariable;
    souvenircreer_ = r.enzymecreee;
    chkalea->setChecked(souveniralea_);
    // The handler is called by hand because setChecked emits toggled only on a change; when the
    // box already holds that state, the dependent widgets would otherwise keep their enabled
    // state.
    clicalea(souveniralea_);
    Check1->setChecked(souvenirtemperaure_);
    clictdenat(souvenirtemperaure_);
    chkcreer->setChecked(souvenircreer_);
    // For a mystery, cliccreer returns at once, and cacheenigme() below handles the controls.
    cliccreer(souvenircreer_);
    souvenirph_ = r.tressensibleph;
    Opttype[souvenirph_ ? 1 : 0]->setChecked(true);

    txtenzyme->setText(r.nomenzymecreee);
    txtsubstrat->setText(r.nomsubstratcree);
    txtic->setText(r.nomic);
    txtinc->setText(r.nominc);
    // The mystery's controls are hidden only after loading, so the emptied widgets are not filled
    // again.
    if (!p_.enigme.isEmpty())
        cacheenigme();
}

// A mystery's values are neither shown nor changed: its controls are emptied and disabled.
void FenetreReglages::cacheenigme() {
    chkcreer->setEnabled(false);
    btnenigme->setEnabled(false);
    btnfeuille->setEnabled(false);
    for (QWidget* w : groupecreer_)
        w->setEnabled(false);
    for (QLabel* valeur : valeurscreer)
        valeur->clear();
    for (QLineEdit* texte : {txtenzyme, txtsubstrat, txtic, txtinc})
        texte->clear();
    for (QRadioButton* option : Opttype) {
        // Signals are blocked so unchecking the options does not write tressensibleph.
        // Auto-exclusivity is turned off because a checked auto-exclusive radio button cannot be
        // unchecked on its own.
        QSignalBlocker bloque(option);
        option->setAutoExclusive(false);
        option->setChecked(false);
    }
    for (QSlider* s : {hscroll1, hscroll2, Slider2, hscroll4, Slider1, hscroll3}) {
        // With signals blocked, the value labels stay empty instead of showing each slider's
        // minimum.
        QSignalBlocker bloque(s);
        s->setValue(s->minimum());
    }
}

void FenetreReglages::cliccreer(bool coche) {
    // For a mystery, the box's state is neither stored nor allowed to enable the hidden controls.
    if (!p_.enigme.isEmpty())
        return;
    p_.reglages.enzymecreee = coche;
    for (QWidget* w : groupecreer_)
        w->setEnabled(coche);
    btnenigme->setEnabled(coche);
    btnfeuille->setEnabled(coche);
}

// The custom enzyme as the dialog's controls hold it, before "&OK".
Enigme FenetreReglages::enigmedudialogue() const {
    Enigme e;
    Reglages& r = e.reglages;
    // Apart from the fields overwritten below, the mystery takes everything from the stored
    // settings. The inhibitors' names come from the settings, not from their text boxes.
    // enzymecreee is true whatever the box shows.
    r = p_.reglages;
    r.enzymecreee = true;
    r.kmcree = hscroll1->value();
    r.vmcree = vmcreedeposition(hscroll2->value());
    r.tdenatcree = int16_t(Slider2->value());
    r.actionph = hscroll3->value();
    r.actiontemperature = hscroll4->value();
    r.phoptimal = Slider1->value();
    r.tressensibleph = Opttype[1]->isChecked();
    r.amplitudealea = amplitudealeadeposition(hscralea->value());
    r.amplitudetdenat = float(Slider3->value());
    r.nomenzymecreee = txtenzyme->text();
    r.nomsubstratcree = txtsubstrat->text();
    return e;
}

void FenetreReglages::clicalea(bool coche) {
    p_.reglages.simulealea = coche;
    for (QWidget* w : std::initializer_list<QWidget*>{lblamplitudealea, hscralea, lblamplalea})
        w->setEnabled(coche);
}

void FenetreReglages::clictdenat(bool coche) {
    p_.reglages.tdenatvariable = coche;
    for (QWidget* w : std::initializer_list<QWidget*>{lblamplitudetdenat, Slider3, Label14})
        w->setEnabled(coche);
}

void FenetreReglages::ok() {
    Reglages& r = p_.reglages;
    // In both branches, surok_ runs before the sliders' values are stored, so while it runs the
    // settings still hold the previous values.
    if (!p_.enigme.isEmpty()) {
        // Only the noise and the variation of the denaturation temperature may change.
        if (surok_)
            surok_(true, {r.nomenzymecreee, r.nomsubstratcree, r.nominc, r.nomic});
        r.amplitudealea = amplitudealeadeposition(hscralea->value());
        r.amplitudetdenat = float(Slider3->value());
        // The denaturation temperature is drawn again only after the new variation width is
        // stored.
        recalculetdenat(r, p_.alea.tire());
        accept();
        return;
    }
    if (surok_)
        surok_(chkcreer->isChecked(),
               {txtenzyme->text(), txtsubstrat->text(), txtinc->text(), txtic->text()});
    r.kmcree = hscroll1->value();
    r.actionph = hscroll3->value();
    r.vmcree = vmcreedeposition(hscroll2->value());
    r.tdenatcree = int16_t(Slider2->value());
    r.actiontemperature = hscroll4->value();
    r.phoptimal = Slider1->value();
    r.amplitudealea = amplitudealeadeposition(hscralea->value());
    r.amplitudetdenat = float(Slider3->value());
    r.nomenzymecreee = txtenzyme->text();
    r.nomsubstratcree = txtsubstrat->text();
    r.nomic = txtic->text();
    r.nominc = txtinc->text();
    recalculetdenat(r, p_.alea.tire());
    accept();
}

// "&Annuler" and Escape: the boxes and the option go back to their state at opening, which
// restores their settings; the close box only closes.
void FenetreReglages::reject() {
    // fermeture_ is set only inside closeEvent, where QDialog's close handling calls reject(). A
    // close box therefore skips the restore. Restoring through setChecked fires toggled, which
    // writes the settings back.
    if (!fermeture_) {
        chkalea->setChecked(souveniralea_);
        Check1->setChecked(souvenirtemperaure_);
        chkcreer->setChecked(souvenircreer_);
        // A mystery's options were both unchecked by cacheenigme(), so they are left as they are.
        if (p_.enigme.isEmpty())
            Opttype[souvenirph_ ? 1 : 0]->setChecked(true);
    }
    QDialog::reject();
}

void FenetreReglages::closeEvent(QCloseEvent* event) {
    fermeture_ = true;
    QDialog::closeEvent(event);
    fermeture_ = false;
}

void FenetreReglages::reinitialisation() {
    // For a mystery, only the noise and the variation of the denaturation temperature return to
    // their defaults.
    if (!p_.enigme.isEmpty()) {
        hscralea->setValue(0);
        Slider3->setValue(1);
        chkalea->setChecked(false);
        Check1->setChecked(false);
        return;
    }
    // Defaults: Km 10, Vm 1.0 (ten tenths), denaturation at 72, pH 7, variation width 1. The
    // unchecked boxes and the first option reach the settings at once through their toggled
    // signals; the sliders wait for "&OK".
    hscroll1->setValue(10);
    hscroll2->setValue(10);
    Slider2->setValue(72);
    hscroll4->setValue(0);
    Slider1->setValue(7);
    hscroll3->setValue(0);
    hscralea->setValue(0);
    Slider3->setValue(1);
    chkalea->setChecked(false);
    chkcreer->setChecked(false);
    Check1->setChecked(false);
    Opttype[0]->setChecked(true);
}

} // namespace orvane
