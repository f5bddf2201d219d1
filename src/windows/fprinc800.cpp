// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/fprinc800.h"

#include "graph/couleurs.h"
#include "platform/centrefenetre.h"
#include "platform/langue.h"
#include "platform/twips.h"
#include "runner/textestraduits.h"
#include "windows/fenetreaide.h"
#include "windows/fenetreanalyse.h"
#include "windows/filtresouris.h"
#include "windows/frmabout.h"
#include "windows/miseaechelle.h"
#include "windows/schemas.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <set>

namespace orvane {

// The order of construction matters: the menus and frames come first, then the graph, then the
// modules that bind to them, then the wiring. The scaling is set up once every child exists, and
// the texts are set last, because retraduit calls on the controller and the parameters modules.
Fprinc800::Fprinc800(Programme& programme, Dialogues& dialogues, const Horloge& horloge,
                     QWidget* parent)
    : QMainWindow(parent), p_(programme), dialogues_(dialogues), horloge_(horloge) {
    setWindowTitle(QStringLiteral("Orvane"));
    setAcceptDrops(true);
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    m_ = construitmenus(menuBar());
    // The frames are laid out in twips in one content widget, which the window scales: it
    // fills the working area of the window at its start-up size.
    contenu_ = new QWidget(centre);
    // The content is 12000 by 8700 twips less twice the menu bar's height, while chargement gives
    // the whole window 8700 twips less the menu bar's height once.
    contenu_->resize(pixels(12000), pixels(8700) - 2 * menuBar()->sizeHint().height());
    // The speed items and the values view are copied into c_, so the modules that take only the
    // controls still reach these menu items.
    c_.mnutempsreel = m_.mnutempsreel;
    c_.mnurapide1 = m_.mnurapide1;
    c_.mnurapide2 = m_.mnurapide2;
    c_.mnuinstantane = m_.mnuinstantane;
    c_.mnuvaleurs = m_.mnuvaleurs;
    f_ = construitcadres(contenu_, c_);
    graphique_ = new CadreGraphique(p_.mesures, contenu_);
    graphique_->move(pixels(120), 0);
    // The graph hands over the coordinates of the current reading as text, and they go straight
    // into the two "en cours" labels; menusautorises enables those labels only while the run menus
    // are disabled.
    graphique_->graphique().lecturesencours = [this](const QString& x, const QString& y) {
        f_.lblptrxencours->setText(x);
        f_.lblptryencours->setText(y);
    };
    // The graph frame was created after the table frame, so it would stack above it; raising the
    // table frame puts it back on top.
    f_.frtableau->raise();

    construitmodules();
    relieactions();
    reliepointeur();
    echelle_ = new MiseAEchelle(*centre, *contenu_, menuBar(), this);
    // The table follows the scale on its own, through this callback, besides what MiseAEchelle
    // does to the content widget.
    echelle_->surechelle = [this](double s) { tableau_->appliqueechelle(s); };
    echelle_->enregistre();
    retraduit();
}

// Every text the window sets itself, in the interface's language: at construction and when the
// language changes. What the modules set as the run goes (the pointer's titles, the legends)
// they set again themselves.
void Fprinc800::retraduit() {
    textesmenus(m_);
    (languecourante() == Langue::anglais ? m_.mnuanglais : m_.mnufrancais)->setChecked(true);
    retraduittextes(this);
    controleur_->retraduit();
    parametres_->retraduit();
}

void Fprinc800::changeEvent(QEvent* event) {
    // Qt sends LanguageChange to every widget when the translators change, so each language switch
    // rebuilds the texts here before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retraduit();
    QMainWindow::changeEvent(event);
}

void Fprinc800::choisitlangue(Langue langue) {
    // The choice is remembered every time, but it is applied only when it differs from the current
    // language, so picking the language already in use sends no LanguageChange.
    memoriselangue(langue);
    if (langue != languecourante())
        appliquelangue(langue);
}

// The legends stand 120 and 7020 twips from the window's corner at scale 1: the same point of
// the content, scaled, whatever the window's size.
QPoint Fprinc800::placelegendes() const {
    // bord is the offset from the outer corner of the frame to the central widget: the window
    // border, the title bar and the menu bar. For example, if pixels(120) is 8, pixels(7020) is
    // 468 and bord is (8, 53), then at scale 1.5 the point inside the content is ((8-8)*1.5,
    // (468-53)*1.5) = (0, 622.5) before it is mapped to the screen.
    const QPoint bord(geometry().left() - frameGeometry().left(),
                      geometry().top() - frameGeometry().top() + centralWidget()->y());
    const QPointF place =
        (QPointF(pixels(120), pixels(7020)) - QPointF(bord)) * echelle_->echelle();
    return contenu_->mapToGlobal(place.toPoint());
}

Fprinc800::~Fprinc800() = default;

// The run engine holds the conditions and runs the experiments; the modules bind the window's
// controls to it.
void Fprinc800::construitmodules() {
    // The table lives inside frtableau and covers the whole of its rectangle.
    tableau_ = new TableauDonnees(p_.mesures, f_.frtableau);
    tableau_->setGeometry(f_.frtableau->rect());
    moteur_ = new MoteurRun(p_, horloge_, this);
    parametres_ = new Parametres(*moteur_, c_, this);
    controleur_ = new ControleurRun(*moteur_, c_, graphique_->graphique(), dialogues_, this);
    // The controller reports when the run menus should be enabled or disabled; this window decides
    // which widgets follow.
    controleur_->menusautorises = [this](bool v) { menusautorises(v); };
    // After a clear-all, the effacements module calls back for the screen part of a reset, the
    // same part that reinitialisation runs.
    effacements_ = new Effacements(
        *moteur_, c_, *graphique_, *tableau_, [this] { apresreinitialisation(); }, this);
    pointeur_ =
        new Pointeur(p_.mesures, graphique_->etat().pointeur, *graphique_->zone(),
                     {f_.titrelabelXpointeur, f_.titrelabelYpointeur, f_.lblptrx, f_.lblptry,
                      graphique_->lblordonnees(), graphique_->lblaxetemps(), f_.frpointeur},
                     this);
    // A redraw may take away the sample the pointer was snapped to.
    connect(graphique_, &CadreGraphique::redessine_fait, pointeur_, &Pointeur::oublieaccroche);
    // The pointer asks the engine, at the moment it needs to know, whether a run is going, through
    // the engine's timer.
    pointeur_->runenmarche = [this] { return moteur_->minuterieactive(); };
    ControlesModes cm;
    cm.mnumodes = {m_.mnusubstrattemps, m_.mnuvitemperature, m_.mnuviph, m_.mnuvienzyme,
                   m_.mnuvisubstrat};
    cm.legendes = f_.legendesparametres;
    cm.titrelabelXencours = f_.titrelabelXencours;
    cm.lblptrxencours = f_.lblptrxencours;
    modes_ = new ModesRepresentation(*moteur_, c_, cm, *graphique_, *pointeur_, dialogues_, this);
    // fichiers_ is built before relieactions, but its callbacks only run after a file has been
    // loaded, when every connection already exists.
    fichiers_ = std::make_unique<CommandesFichier>(
        *moteur_, c_, dialogues_, *graphique_,
        [this] {
            // What the pointer read of the curves a file replaces is no longer on the graph.
            pointeur_->effacelectures();
            // Triggering emits triggered, which relieactions connected to choisitvue, so the graph
            // view is checked and raised.
            m_.mnugraphique->trigger();
        },
        [this] {
            const Reglages& r = p_.reglages;
            // The names of the created molecules are shown from the settings just read. The
            // inhibitor names go to the engine only when the file holds a created enzyme.
            montremolecules(f_, c_, r.enzymecreee,
                            {r.nomenzymecreee, r.nomsubstratcree, r.nominc, r.nomic});
            if (r.enzymecreee)
                moteur_->nommeinhibiteurscrees(r.nominc, r.nomic);
        });
    impression_ = new CommandesImpression(*this, dialogues_, this);
    affichage_ = std::make_unique<CommandesAffichage>(
        *this, *moteur_, c_, f_, *graphique_, dialogues_, *impression_,
        [this] { return placelegendes(); }, [this] { return echelle_->echelle(); });
    rapport_ = std::make_unique<CommandesRapport>(p_, dialogues_, *graphique_, *this,
                                                  [this] { return echelle_->echelle(); });
}

// Moving over the window's background or the frames around the plot, or clicking the y axis,
// empties the pointer read-outs; the "Enzyme" caption shows the hover read-out of (120, 240).
void Fprinc800::reliepointeur() {
    // One filter watches all six widgets. It runs the same action on every mouse move over any of
    // them.
    auto* deplacement = new FiltreSouris(
        QEvent::MouseMove, [this] { pointeur_->effacelectures(); }, this);
    for (QWidget* w :
         std::initializer_list<QWidget*>{centralWidget(), contenu_, f_.frparametres, graphique_,
                                         f_.frpointeur, graphique_->axex()})
        deplacement->surveille(w);
    auto* clic = new FiltreSouris(
        QEvent::MouseButtonPress, [this] { pointeur_->effacelectures(); }, this);
    clic->surveille(graphique_->axey());
    clic->surveille(graphique_->conteneurboutonsy());
    auto* legende = new FiltreSouris(
        QEvent::MouseMove, [this] { pointeur_->deplace(0, 120, 240); }, this);
    legende->surveille(f_.label8);
}

void Fprinc800::relieactions() {
    // vue is captured by value, so each of the three view items passes itself to choisitvue.
    for (QAction* vue : {m_.mnugraphique, m_.mnuvaleurs, m_.mnutableau})
        connect(vue, &QAction::triggered, this, [this, vue] { choisitvue(vue); });
    connect(f_.btnRAZ, &QPushButton::clicked, this, [this] { effacements_->effacetout(); });
    connect(m_.mnueffacertout, &QAction::triggered, this, [this] { effacements_->effacetout(); });
    connect(m_.mnueffacerderniere, &QAction::triggered, this,
            [this] { effacements_->effacederniere(); });
    connect(tableau_->btneffacerbis, &QPushButton::clicked, this,
            [this] { effacements_->effacetableau(); });
    connect(m_.mnuenregistrer, &QAction::triggered, this, [this] { fichiers_->enregistrer(); });
    connect(m_.mnuouvrir, &QAction::triggered, this, [this] { fichiers_->ouvrir(); });
    connect(m_.mnuexporter, &QAction::triggered, this, [this] { fichiers_->exportercsv(); });
    connect(m_.mnuexportergraphique, &QAction::triggered, this,
            [this] { fichiers_->exportergraphique(); });
    // The slot is connected on impression_ itself, so the connection goes away if that object is
    // destroyed.
    connect(m_.mnucopieecran, &QAction::triggered, impression_, &CommandesImpression::copieecran);
    connect(m_.mnuconfigurer, &QAction::triggered, impression_,
            &CommandesImpression::configurerimprimante);
    connect(m_.mnumodele, &QAction::triggered, this, [this] { affichage_->reglages(); });
    connect(m_.mnucouleur, &QAction::triggered, this, [this] { affichage_->couleur(); });
    connect(m_.mnulegendes, &QAction::triggered, this, [this] { affichage_->legendes(); });
    connect(f_.btnExperiences, &QPushButton::clicked, this, [this] { affichage_->legendes(); });
    connect(m_.mnuimprimergraphique, &QAction::triggered, this,
            [this] { affichage_->pageimpression(); });
    connect(f_.btnimprimer, &QPushButton::clicked, this, [this] { affichage_->pageimpression(); });
    connect(tableau_->btnimprtableau, &QPushButton::clicked, this, [this] {
        // The printed sheet is the one showing in the table's tab widget.
        impression_->imprimetableau(p_.mesures, tableau_->sstab1()->currentIndex());
    });
    connect(m_.mnuanalyse, &QAction::triggered, this, [this] {
        FenetreAnalyse analyse(p_.mesures, dialogues_, this);
        suitechelle(analyse, echelle_->echelle(), false);
        // The report keeps what each page the user opened shows when the window closes.
        std::set<QWidget*> ouvertes{analyse.onglets->currentWidget()};
        connect(analyse.onglets, &QTabWidget::currentChanged, &analyse,
                [&](int i) { ouvertes.insert(analyse.onglets->widget(i)); });
        analyse.exec();
        // Pages are read in tab order, and every tab's widget is taken to be a PageAnalyse. A page
        // the user never opened adds nothing, and neither does one whose section() is empty.
        for (int i = 0; i < analyse.onglets->count(); ++i)
            if (ouvertes.count(analyse.onglets->widget(i)))
                if (auto s = static_cast<PageAnalyse*>(analyse.onglets->widget(i))->section())
                    rapport_->analyses().retiens(std::move(*s));
    });
    connect(m_.mnucompterendu, &QAction::triggered, this, [this] { rapport_->compterendu(); });
    connect(m_.mnuschemas, &QAction::triggered, this, [this] {
        Schemas schemas(horloge_, this);
        suitechelle(schemas, echelle_->echelle(), true);
        schemas.exec();
    });
    connect(m_.mnuapropos, &QAction::triggered, this, [this] {
        FrmAbout apropos(dialogues_, this);
        suitechelle(apropos, echelle_->echelle(), true);
        apropos.exec();
    });
    connect(m_.mnuaide, &QAction::triggered, this, &Fprinc800::aide);
    connect(m_.mnufrancais, &QAction::triggered, this, [this] { choisitlangue(Langue::francais); });
    connect(m_.mnuanglais, &QAction::triggered, this, [this] { choisitlangue(Langue::anglais); });
    connect(m_.mnuquitter, &QAction::triggered, this, [this] {
        if (confirmequitter()) {
            // The flag lets closeEvent pass without asking the same question a second time.
            quitteconfirme_ = true;
            close();
        }
    });
}

void Fprinc800::chargement(const std::function<void()>& splash) {
    initialiseaffichecourbe();
    // The window is resized before it is centred, because centring works from the window's size.
    resize(pixels(12000), pixels(8700) - menuBar()->sizeHint().height());
    centrefenetre(*this);
    // The lists were filled in catalogue order when the frames were built.
    for (void (MoteurRun::*choisit)(int) :
         {&MoteurRun::choisitenzyme, &MoteurRun::choisitsubstrat, &MoteurRun::choisitautremol,
          &MoteurRun::choisitinhibiteurcree})
        (moteur_->*choisit)(0);
    p_.alea.initialise(horloge_.secondesdepuisminuit());
    p_.mesures.moderepresentation = ModeRepresentation::substrattemps;
    p_.mesures.numexp = -1;
    dialogues_.definirtitreapplication(QStringLiteral("Orvane V3"));
    p_.reglages = Reglages{};
    // The splash shows modally once the settings are reset; the axis limits and the first view are
    // set after it has closed.
    if (splash)
        splash();
    // The starting axes run from 0 to 360 on x and from 0 to 50 on y.
    p_.mesures.xmin = 0;
    p_.mesures.xmax = 360;
    p_.mesures.ymax = 50;
    p_.mesures.ymin = 0;
    controleur_->traitetemps();
    m_.mnugraphique->trigger();
    // The reset comes last, so the graph is redrawn with the axes and the view that were just set.
    reinitialisation();
}

void Fprinc800::prepareaffichage() {
    // winId creates the native window. The pixmap grab returns is thrown away: only the polishing
    // and the layouts it forces are wanted.
    winId();
    grab();
}

void Fprinc800::initialiseaffichecourbe() {
    // Every curve starts out shown.
    p_.mesures.courbeaffichee.fill(true);
}

void Fprinc800::reinitialisation() {
    moteur_->reinitialise();
    apresreinitialisation();
}

void Fprinc800::apresreinitialisation() {
    // The redraw comes first, then the menus are enabled again, then every curve gets its default
    // colour back.
    graphique_->redessine();
    menusautorises(true);
    toutescouleursdefaut(graphique_->etat());
}

void Fprinc800::choisitvue(QAction* vue) {
    vue->setChecked(true);
    // The start button is usable in the graph and values views, but not in the table view.
    c_.btnstart->setEnabled(vue != m_.mnutableau);
    if (vue == m_.mnuvaleurs)
        moteur_->choisitvitesse(Vitesse::tempsreel);
    traiteaffichage();
    if (vue == m_.mnutableau)
        tableau_->affichelecontenudutableau();
}

void Fprinc800::traiteaffichage() {
    // Only one of the three view items can be checked, so only one frame is raised.
    if (m_.mnuvaleurs->isChecked())
        f_.frvaleurs->raise();
    if (m_.mnugraphique->isChecked())
        graphique_->raise();
    const bool tableau = m_.mnutableau->isChecked();
    f_.frtableau->setVisible(tableau);
    if (tableau)
        f_.frtableau->raise();
    // The table covers the whole working area. What lies under it is hidden too: a covered
    // button would still answer its access key ("&Imprimer" twice, "Effa&cer").
    for (QWidget* w : contenu_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != f_.frtableau)
            w->setVisible(!tableau);
    const bool graphe = m_.mnugraphique->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{
             f_.frpointeur, f_.lblptrx, f_.titrelabelXpointeur, f_.titrelabelYpointeur})
        w->setEnabled(graphe);
}

void Fprinc800::menusautorises(bool valeur) {
    // With valeur true (no run going), the run menus, the buttons and the molecules frame are
    // enabled and the run's read-outs disabled; with false it is the other way round.
    for (QAction* menu : m_.menusrun())
        activemenu(menu, valeur);
    for (QWidget* w : std::initializer_list<QWidget*>{f_.btnRAZ, f_.btnimprimer, f_.btnExperiences,
                                                      f_.frmolecules})
        w->setEnabled(valeur);
    for (QWidget* w :
         std::initializer_list<QWidget*>{f_.frvaffich, f_.lblptrxencours, f_.lblptryencours,
                                         f_.titrelabelXencours, f_.titrelabelYencours})
        w->setEnabled(!valeur);
}

// The guide opens beside the window, once; F1 brings it back to the front.
void Fprinc800::aide() {
    // The guide window is created on the first successful call only. If the guide file cannot be
    // found, the user gets a message and the next call tries again.
    if (!aide_) {
        const QString guide = fichierguide();
        if (guide.isEmpty()) {
            dialogues_.message(tr("Le guide de l'utilisateur est introuvable."));
            return;
        }
        aide_ = new FenetreAide(guide, this);
        echelleaide_ = std::make_unique<EchelleFenetre>(*aide_);
    }
    // At the main window's scale now, which may have changed since the guide last showed.
    echelleaide_->applique(echelle_->echelle(), false);
    aide_->show();
    aide_->raise();
    aide_->activateWindow();
}

QString Fprinc800::fichierdepose(const QMimeData* donnees) const {
    // A timed run leaves "Ouvrir" out of use: it refuses drops as well.
    if (!donnees || !m_.mnuouvrir->isEnabled() || donnees->urls().size() != 1)
        return {};
    const QUrl url = donnees->urls().constFirst();
    // The file must be local and end in ".orv" or ".orvx", in any case: for example "Essai.ORVX"
    // is accepted.
    if (!url.isLocalFile() ||
        !(url.toLocalFile().endsWith(QStringLiteral(".orv"), Qt::CaseInsensitive) ||
          url.toLocalFile().endsWith(QStringLiteral(".orvx"), Qt::CaseInsensitive)))
        return {};
    return url.toLocalFile();
}

void Fprinc800::dragEnterEvent(QDragEnterEvent* event) {
    // When the drag is not accepted, the window never receives the drop.
    if (!fichierdepose(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Fprinc800::dropEvent(QDropEvent* event) {
    // The check is made again at the drop, because a run may have started since the drag entered.
    const QString chemin = fichierdepose(event->mimeData());
    if (chemin.isEmpty())
        return;
    event->acceptProposedAction();
    fichiers_->ouvrefichier(chemin);
}

bool Fprinc800::confirmequitter() {
    // Only the "oui" answer confirms; any other answer keeps the program open.
    return dialogues_.message(tr("Voulez vous vraîment quitter?"), QStringLiteral("Orvane"),
                              BoutonsMessage::ouinon) == ReponseMessage::oui;
}

void Fprinc800::closeEvent(QCloseEvent* event) {
    if (quitteconfirme_ || confirmequitter()) {
        // The flag is kept, so any later close event is accepted without asking again.
        quitteconfirme_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace orvane
