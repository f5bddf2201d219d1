#include "runner/modesrepresentation.h"

#include "graph/lectures.h"
#include "model/catalogue.h"
#include "model/loisvitesse.h"
#include "runner/controleurrun.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <algorithm>

namespace orvane {

BornesDefaut bornesdefaut(int mode) {
    static constexpr std::array<BornesDefaut, 5> bornes{
        {{0, 360, 0, 50}, {5, 90, 0, 4}, {0, 140, 0, 4}, {0, 10, 0, 5}, {0, 600, 0, 4}}};
    return bornes[size_t(std::clamp(mode, 0, 4))];
}

int dernierindexbalayage(int mode) {
    static constexpr std::array<int, 5> derniers{0, 90, 140, 10, 600};
    return derniers[size_t(std::clamp(mode, 0, 4))];
}

ModesRepresentation::ModesRepresentation(Programme& p, const ControlesPrincipaux& c,
                                         const ControlesModes& cm, Parametres& parametres,
                                         CadreGraphique& graphique, Pointeur& pointeur,
                                         Dialogues& dialogues, std::function<void()> effacetout,
                                         QObject* parent)
    : QObject(parent), p_(p), c_(c), cm_(cm), parametres_(parametres), graphique_(graphique),
      pointeur_(pointeur), dialogues_(dialogues), effacetout_(std::move(effacetout)) {
    for (int mode = 0; mode < 5; ++mode)
        connect(cm_.mnumodes[size_t(mode)], &QAction::triggered, this,
                [this, mode] { changemode(mode); });
}

void ModesRepresentation::listesubstrats(int mode) {
    QComboBox* liste = c_.cbosubstrat;
    if (mode == 4) {
        if (liste->count() < 10)
            liste->addItem(QString::fromUtf8(textessubstrats[threonine]));
        threopossible_ = -1;
    } else if (threopossible_ == -1) {
        if (liste->currentIndex() == threonine)
            liste->setCurrentIndex(amidon);
        liste->removeItem(threonine);
        threopossible_ = 0;
    }
}

void ModesRepresentation::changemode(int mode) {
    listesubstrats(mode);
    Mesures& m = p_.mesures;
    m.moderepresentation = uint8_t(mode);
    const BornesDefaut b = bornesdefaut(mode);
    m.xmin = b.xmin;
    m.xmax = b.xmax;
    m.ymin = b.ymin;
    m.ymax = b.ymax;
    pointeur_.choisislabelpointeur();
    cm_.mnumodes[size_t(mode)]->setChecked(true);
    effacetout_();

    static const std::array<std::pair<const char*, const char*>, 5> legendesaxes{{
        {"temps", "Substrat (g/l)"},
        {"température (°C)", "vitesse initiale"},
        {"pH", "vitesse initiale"},
        {"Enzyme (UA)", "vitesse initiale"},
        {"substrat (g/l)", "vitesse initiale"},
    }};
    graphique_.lblaxetemps()->setText(QString::fromUtf8(legendesaxes[size_t(mode)].first));
    graphique_.lblordonnees()->setText(QString::fromUtf8(legendesaxes[size_t(mode)].second));
    if (mode == 0)
        titrelecture(cm_.titrelabelXencours, cm_.lblptrxencours, QStringLiteral("temps"));
    else
        cm_.lblptrxencours->setText(QString());
    grisedegriseparametres();
    graphique_.redessine();
}

void ModesRepresentation::grisedegriseparametres() {
    const int mode = p_.mesures.moderepresentation;
    if (mode > 4)
        return;
    const std::array<std::pair<QSlider*, QLabel*>, 4> groupes{{
        {c_.hscrtemperature, c_.lbltemperature},
        {c_.hscrph, c_.lblph},
        {c_.hscrenzyme, c_.lblenzyme},
        {c_.hscsubstrat, c_.lblsubstrat},
    }};
    for (size_t g = 0; g < groupes.size(); ++g) {
        const bool actif = int(g) + 1 != mode;
        groupes[g].first->setEnabled(actif);
        groupes[g].second->setEnabled(actif);
        cm_.legendes[g]->setEnabled(actif);
    }
}

QSlider* ModesRepresentation::curseurbalaye() const {
    switch (p_.mesures.moderepresentation) {
    case 1:
        return c_.hscrtemperature;
    case 2:
        return c_.hscrph;
    case 3:
        return c_.hscrenzyme;
    default:
        return c_.hscsubstrat;
    }
}

void ModesRepresentation::pressebalayage(const QStringList& etiquettes) {
    Mesures& m = p_.mesures;
    if (c_.mnuvaleurs->isChecked()) {
        dialogues_.message(QStringLiteral("Sélectionner substrat=f(temps) dans le menu Graphique"));
        return;
    }
    if (m.numexp + 1 >= nbexperiences) {
        dialogues_.message(messagelimite(), QStringLiteral("Orvane"));
        return;
    }
    ++m.numexp;
    const int k = m.numexp;
    m.nomenzyme[size_t(k)] = etiquettes[0];
    m.nomsubstrat[size_t(k)] = etiquettes[1];
    m.nomautremol[size_t(k)] = etiquettes[2];
    const int dernier = dernierindexbalayage(m.moderepresentation);
    m.dernierpoint[size_t(k)] = int16_t(dernier);
    // The custom enzyme has no allosteric constants: it follows Michaelis-Menten even while
    // the hidden lists still name the allosteric pair.
    if (m.moderepresentation == 4 && p_.modele.allosterie == -1 && p_.reglages.enzymecreee == 0)
        balayageallosterique();
    else
        balaye(dernier);
}

void ModesRepresentation::trace(int i, float vitesse) {
    SurfaceDessin& zone = *graphique_.graphique().surfaces().zone;
    const Couleur couleur = p_.mesures.couleurcourbe[size_t(p_.mesures.numexp)];
    if (i == 0)
        zone.point(0, vitesse, couleur);
    else
        zone.ligneversa(i, vitesse, couleur);
}

void ModesRepresentation::balaye(int dernier) {
    const int mode = p_.mesures.moderepresentation;
    QSlider* curseur = curseurbalaye();
    for (int i = 0; i <= dernier; ++i) {
        if (mode == 1 && i == 0)
            p_.modele.temperature = 0;
        curseur->setValue(i);
        parametres_.vmphtemp();
        Curseurs conditions = curseurs(c_);
        const double s0 = mode == 4 ? i : conditions.substrat;
        if (mode == 4)
            conditions.substrat = int16_t(i);
        trace(i, stockevitesse(p_, i, vitesseinitiale(s0, p_.modele), conditions));
    }
}

void ModesRepresentation::balayageallosterique() {
    c_.hscsubstrat->setValue(0);
    parametres_.vmphtemp();
    Curseurs conditions = curseurs(c_);
    for (int i = 0; i <= dernierindexbalayage(4); ++i) {
        conditions.substrat = int16_t(i);
        trace(i, stockevitesse(p_, i, vitesseallosterique(i, p_.modele), conditions));
    }
}

} // namespace orvane
