// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/pagesubstrat.h"

#include "analysis/csvanalyse.h"
#include "analysis/nombreslisibles.h"
#include "graph/textelegende.h"
#include "model/formats.h"
#include "platform/twips.h"
#include "windows/blocsrapport.h"
#include "windows/elements.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolTip>
#include <cmath>

namespace orvane {

namespace {

// The columns of a fit's results, within its frame: parameter, value, standard error, interval.
constexpr std::array<int, 4> colonnes{150, 1020, 2160, 3060};
// The right edge of the last column, where the value, error and interval cells end.
constexpr int finlignes = PageAnalyse::largeurgauche - 150;
constexpr int hauteurligne = 270;
constexpr int hautentete = 240; // the headings, below the frame's caption

// A fit's results in its frame: headings, then a row per parameter; over them, the message of a
// fit without numbers, on two lines.
ResultatsAjustement resultats(QGroupBox* cadre, std::initializer_list<const char*> noms) {
    // The failure message and the grid start at the same height and overlap. montreajustement
    // shows one and hides the other.
    ResultatsAjustement r;
    r.echec =
        etiquette(cadre, QString(),
                  rectwips(colonnes[0], hautentete, PageAnalyse::interieur, 2 * hauteurligne));
    r.echec->setWordWrap(true);
    r.echec->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // One row for the headings plus one per parameter: two names give 3 × 270 = 810 twips.
    const int hauteur = hauteurligne * int(noms.size() + 1);
    r.grille = new QWidget(cadre);
    r.grille->setGeometry(rectwips(0, hautentete, finlignes, hauteur));
    // Gives the left edge and width of column c. Each column stops 30 twips before the next, and
    // the last stops at finlignes. Column 1 is x = 1020, width 2160 - 30 - 1020 = 1110.
    const auto colonne = [](size_t c) {
        const int fin = c + 1 < colonnes.size() ? colonnes[c + 1] - 30 : finlignes;
        return std::pair{colonnes[c], fin - colonnes[c]};
    };
    // Headings start at column 1, so none sits above the parameter names, and column c fills
    // entetes[c - 1].
    for (size_t c = 1; c < colonnes.size(); ++c) {
        const auto [x, l] = colonne(c);
        r.entetes[c - 1] = etiquette(r.grille, QString(), rectwips(x, 0, l, hauteurligne));
    }
    int y = hauteurligne;
    for (const char* nom : noms) {
        LigneResultat ligne;
        // Pointers to the row's four label members, so one loop fills them column by column.
        std::array<QLabel**, 4> cellules{&ligne.nom, &ligne.valeur, &ligne.erreur,
                                         &ligne.intervalle};
        for (size_t c = 0; c < cellules.size(); ++c) {
            const auto [x, l] = colonne(c);
            *cellules[c] = etiquette(r.grille, QString(), rectwips(x, y, l, hauteurligne));
        }
        // Names are kept as source strings so nomsparametres can translate them again after each
        // language change.
        r.noms.push_back(nom);
        r.lignes.push_back(ligne);
        y += hauteurligne;
    }
    return r;
}

// The parameters of a fit, in the interface's language.
QStringList nomsparametres(const ResultatsAjustement& r) {
    QStringList noms;
    // Translated in the "pagesubstrat" context. A name with no translation comes back as written.
    for (const char* nom : r.noms)
        noms << QCoreApplication::translate("pagesubstrat", nom);
    return noms;
}

// The headings and the parameters of a fit's results, in the interface's language.
void nommecolonnes(const ResultatsAjustement& r) {
    const std::array<QString, 3> entetes{QCoreApplication::translate("pagesubstrat", "Valeur"),
                                         QCoreApplication::translate("pagesubstrat", "Erreur type"),
                                         QCoreApplication::translate("pagesubstrat", "IC 95 %")};
    for (size_t c = 0; c < entetes.size(); ++c)
        r.entetes[c]->setText(entetes[c]);
    const QStringList noms = nomsparametres(r);
    // r.noms and r.lignes were filled together in resultats, so index i matches in both.
    for (size_t i = 0; i < r.lignes.size(); ++i)
        r.lignes[i].nom->setText(noms[int(i)]);
}

FormeDonnees forme() {
    // One tube every so many g/l of the 601-point sweep, as a practical would measure.
    return {QCoreApplication::translate("pagesubstrat", "Substrat (g/l)"),
            QStringLiteral("g/l"),
            QCoreApplication::translate("pagesubstrat", "Aucune courbe v = f(S) affichée"),
            QCoreApplication::translate("pagesubstrat", "Un point tous les (g/l)"),
            QCoreApplication::translate("pagesubstrat", "À partir de (g/l)"),
            0,
            1,
            600,
            50,
            50};
}

// A fit with a failure message hides the grid. Rows beyond the estimations given are set to empty
// texts, which clears values from an earlier fit.
void montreajustement(const ResultatsAjustement& r, const TextesAjustement& t) {
    r.echec->setText(t.echec);
    r.echec->setVisible(!t.echec.isEmpty());
    r.grille->setVisible(t.echec.isEmpty());
    for (size_t i = 0; i < r.lignes.size(); ++i) {
        const TextesEstimation e = i < t.estimations.size() ? t.estimations[i] : TextesEstimation{};
        r.lignes[i].valeur->setText(e.valeur);
        r.lignes[i].erreur->setText(e.erreur);
        r.lignes[i].intervalle->setText(e.intervalle);
    }
}

} // namespace

// Every widget exists before recalcule, which reads the frame and writes every label.
PageSubstrat::PageSubstrat(const Mesures& mesures, Dialogues& dialogues, QWidget* parent)
    : PageAnalyse(dialogues, parent), m_(mesures) {
    setObjectName(QStringLiteral("substrat"));
    construitdonnees();
    construitresultats();
    construitgraphiques();
    recalcule();
}

QWidget* PageSubstrat::premiercontrole() {
    return donnees->premiercontrole();
}

void PageSubstrat::construitdonnees() {
    // Combo entry i shows experiences_[i]; points(), source() and retraduitdonnees rely on that
    // order.
    experiences_ = experiencesanalysables(m_);
    QStringList textes;
    for (int k : experiences_)
        textes << texteexperience(m_, k);
    donnees = new CadreDonnees(this, rectwips(120, 60, largeurgauche, 3900), forme(), textes);
    fixe([this] { retraduitcadre(*donnees, forme(), experiences_.empty()); });
    // Any change in the frame reruns the analysis.
    connect(donnees, &CadreDonnees::change, this, &PageSubstrat::recalcule);
}

void PageSubstrat::construitresultats() {
    // Up to four lines: the points kept, those left out and why, the rows that are not numbers.
    lblretenus = etiquette(this, QString(), rectwips(150, 4020, largeurgauche - 30, 780));
    lblretenus->setWordWrap(true);
    lblretenus->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // lblecart goes below the two-parameter grid, at 240 + 3 × 270 = 1050 twips.
    QGroupBox* mm = groupe(this, QString(), rectwips(120, 4830, largeurgauche, 1380));
    michaelis = resultats(mm, {"Km (g/l)", "Vm (g/l/s)"});
    lblecart = etiquette(mm, QString(),
                         rectwips(150, hautentete + 3 * hauteurligne, interieur, hauteurligne));

    QGroupBox* droites = groupe(this, QString(), rectwips(120, 6270, largeurgauche, 1410));
    // These column headings are the same in every language and are never retranslated.
    etiquette(droites, QStringLiteral("Km (g/l)"), rectwips(2160, 240, 1350, 270));
    etiquette(droites, QStringLiteral("Vm (g/l/s)"), rectwips(3600, 240, 1350, 270));
    static constexpr std::array<const char*, 3> noms{"Lineweaver-Burk", "Eadie-Hofstee",
                                                     "Hanes-Woolf"};
    for (size_t l = 0; l < noms.size(); ++l) {
        // The method rows sit at 510, 780 and 1050, below the headings at 240.
        const int haut = 510 + 270 * int(l);
        etiquette(droites, QString::fromUtf8(noms[l]), rectwips(150, haut, 1950, 270));
        lblkmlineaire[l] = etiquette(droites, QString(), rectwips(2160, haut, 1350, 270));
        lblvmlineaire[l] = etiquette(droites, QString(), rectwips(3600, haut, 1350, 270));
    }

    QGroupBox* h = groupe(this, QString(), rectwips(120, 7740, largeurgauche, 1650));
    // Three parameters, so lblsigmoide goes below the four-row grid at 240 + 4 × 270 = 1320.
    hill = resultats(h, {"nH", QT_TRANSLATE_NOOP("pagesubstrat", "K0,5 (g/l)"), "Vm (g/l/s)"});
    lblsigmoide = etiquette(h, QString(),
                            rectwips(150, hautentete + 4 * hauteurligne, interieur, hauteurligne));
    // Titles, headings and parameter names are set again on each language change.
    fixe([this, mm, droites, h] {
        mm->setTitle(tr("Michaelis-Menten (ajustement non linéaire)"));
        droites->setTitle(tr("Droites"));
        h->setTitle(tr("Hill (courbe sigmoïde)"));
        nommecolonnes(michaelis);
        nommecolonnes(hill);
    });
}

void PageSubstrat::construitgraphiques() {
    placegraphiques(120, 8280, 8430, [this](const PointTrace& p) {
        // p.trace is read as a TypeTrace, and p.point indexes the points kept by the current
        // analysis.
        return textepoint(TypeTrace(p.trace), analyse_.retenus.points[size_t(p.point)],
                          localeaffichage());
    });
    fixe([this] {
        zone->setAccessibleName(tr("Graphiques de l'analyse"));
        zone->setAccessibleDescription(
            tr("Michaelis-Menten, Lineweaver-Burk, Eadie-Hofstee et Hanes-Woolf"));
    });
}

std::vector<PointVitesse> PageSubstrat::points() {
    lignesignorees_ = 0;
    if (donnees->optexperience->isChecked()) {
        const int choix = donnees->experience();
        // No selection, or an index past the list, gives no points.
        if (choix < 0 || choix >= int(experiences_.size()))
            return {};
        // The step and start are rounded to whole g/l and passed as they are. Unlike the sweep
        // pages, the step is not clamped to at least 1.
        return pointsexperience(m_, experiences_[size_t(choix)],
                                int(std::lround(donnees->spnpas->value())),
                                int(std::lround(donnees->spndebut->value())));
    }
    const CadreDonnees::Saisie s = donnees->saisie();
    lignesignorees_ = s.lignesignorees;
    std::vector<PointVitesse> p;
    for (const auto& [x, v] : s.points)
        p.push_back({x, v});
    return p;
}

void PageSubstrat::recalcule() {
    analyse_ = orvane::analyse(points());
    const QLocale locale = localeaffichage();
    zone->definirtraces(donneestraces(analyse_, locale));
    // The read-out refers to the previous analysis's points.
    lblpoint->clear();
    // The ignored count adds unreadable table rows to those the paste left out.
    montre(textesanalyse(analyse_, lignesignorees_, donnees->collageignore(), locale));
}

void PageSubstrat::montre(const TextesAnalyse& t) {
    lblretenus->setText(t.retenus);
    montreajustement(michaelis, t.michaelis);
    lblecart->setText(t.ecart);
    // Walks t.lineaires, writing each method's Km and Vm into the labels of the same row.
    for (size_t l = 0; l < t.lineaires.size(); ++l) {
        lblkmlineaire[l]->setText(t.lineaires[l][0]);
        lblvmlineaire[l]->setText(t.lineaires[l][1]);
    }
    montreajustement(hill, t.hill);
    lblsigmoide->setText(t.sigmoide);
}

void PageSubstrat::colle(const QString& texte) {
    donnees->colle(texte);
}

void PageSubstrat::retraduitdonnees() {
    for (size_t i = 0; i < experiences_.size(); ++i)
        donnees->cboexperience->setItemText(int(i), texteexperience(m_, experiences_[i]));
}

QString PageSubstrat::source(Lecteur l) const {
    if (!donnees->optexperience->isChecked())
        return pour(l, "pagesubstrat", QT_TRANSLATE_NOOP("pagesubstrat", "Points saisis"));
    const int choix = donnees->experience();
    // An index outside the list leaves the experiment name empty.
    const QString experience = choix >= 0 && choix < int(experiences_.size())
                                   ? texteexperience(m_, experiences_[size_t(choix)], l)
                                   : QString();
    return pour(l, "pagesubstrat",
                QT_TRANSLATE_NOOP("pagesubstrat",
                                  "%1 ; un point tous les %2 g/l à partir de %3 g/l"))
        .arg(experience)
        .arg(std::lround(donnees->spnpas->value()))
        .arg(std::lround(donnees->spndebut->value()));
}

void PageSubstrat::definirechelle(double echelle) {
    donnees->definirechelle(echelle);
}

std::optional<SectionRapport> PageSubstrat::section() const {
    // Returns no section when the analysis had no points.
    if (analyse_.points.empty())
        return std::nullopt;
    const QLocale locale = localeaffichage();
    // The texts are rebuilt from analyse_ rather than read from the labels, so the report holds
    // the full result texts.
    const TextesAnalyse t =
        textesanalyse(analyse_, lignesignorees_, donnees->collageignore(), locale);
    SectionRapport s;
    s.titre = titre();
    s.page = objectName();
    s.blocs.push_back({tr("Données"), {source(), t.retenus}, {}});
    s.blocs.push_back(blocajustement(tr("Michaelis-Menten (ajustement non linéaire)"), t.michaelis,
                                     nomsparametres(michaelis), t.ecart));
    BlocRapport droites{tr("Droites"), {}, {}};
    droites.tableau.entetes =
        QStringList{tr("Droite"), QStringLiteral("Km (g/l)"), QStringLiteral("Vm (g/l/s)")};
    static constexpr std::array<const char*, 3> noms{"Lineweaver-Burk", "Eadie-Hofstee",
                                                     "Hanes-Woolf"};
    // The three methods become table rows, with the names as they are and Km and Vm in the same
    // order as on the page.
    for (size_t l = 0; l < noms.size(); ++l)
        droites.tableau.lignes.push_back(
            {QString::fromUtf8(noms[l]), t.lineaires[l][0], t.lineaires[l][1]});
    s.blocs.push_back(droites);
    s.blocs.push_back(
        blocajustement(tr("Hill (courbe sigmoïde)"), t.hill, nomsparametres(hill), t.sigmoide));
    s.traces = dessinrapport(*zone);
    return s;
}

void PageSubstrat::exportecsv() {
    enregistrecsv(csvanalyse(analyse_, source(Lecteur::fichier)));
}

void PageSubstrat::exportegraphiques() {
    enregistregraphiques(*zone, tr("Analyse des vitesses initiales"));
}

} // namespace orvane
