// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/cadregraphique.h"
#include "graph/pointeur.h"
#include "platform/dialogues.h"
#include "platform/horloge.h"
#include "platform/langue.h"
#include "printing/commandesimpression.h"
#include "runner/controles.h"
#include "runner/controleurrun.h"
#include "runner/modesrepresentation.h"
#include "runner/parametres.h"
#include "state/moteurrun.h"
#include "state/programme.h"
#include "tables/tableaudonnees.h"
#include "windows/cadresprincipaux.h"
#include "windows/commandesaffichage.h"
#include "windows/commandesfichier.h"
#include "windows/commandesrapport.h"
#include "windows/effacements.h"
#include "windows/fenetreaide.h"
#include "windows/menusprincipaux.h"
#include "windows/miseaechelle.h"

#include <QMainWindow>
#include <functional>
#include <memory>

namespace orvane {

// The main window: layout of its frames and menus, start-up, views, quitting, and the wiring
// of every command to the module that carries it out.
class Fprinc800 : public QMainWindow {
    Q_OBJECT
  public:
    Fprinc800(Programme& programme, Dialogues& dialogues, const Horloge& horloge,
              QWidget* parent = nullptr);
    ~Fprinc800() override;

    // The start-up sequence; `splash` shows the splash window modally (none in tests).
    void chargement(const std::function<void()>& splash = {});

    // Does while hidden what the first showing would do (the native window, the style's polish,
    // the layouts, the texts' glyphs), so that the window shows at once when the splash closes.
    void prepareaffichage();

    void reinitialisation();
    // reinitialisation's part on the screen: the graph, the menus, the curve colours.
    void apresreinitialisation();
    void initialiseaffichecourbe();
    void traiteaffichage();
    void menusautorises(bool valeur);

    Programme& programme() { return p_; }
    MoteurRun& moteur() { return *moteur_; }
    const ControlesPrincipaux& controles() const { return c_; }
    const CadresPrincipaux& cadres() const { return f_; }
    const MenusPrincipaux& menus() const { return m_; }
    CadreGraphique* cadregraphique() const { return graphique_; }
    ControleurRun& controleur() { return *controleur_; }
    Parametres& parametres() { return *parametres_; }
    TableauDonnees* tableau() const { return tableau_; }
    Effacements& effacements() { return *effacements_; }
    Pointeur& pointeur() { return *pointeur_; }
    ModesRepresentation& modes() { return *modes_; }
    CommandesFichier& fichiers() { return *fichiers_; }
    CommandesImpression& impression() { return *impression_; }
    CommandesAffichage& affichage() { return *affichage_; }
    CommandesRapport& rapport() { return *rapport_; }
    MiseAEchelle& echelle() { return *echelle_; }
    // Where the legends dialog opens, on the screen.
    QPoint placelegendes() const;
    // "Aide" and F1: the user guide.
    void aide();
    FenetreAide* fenetreaide() const { return aide_; }
    // The "Langue / Language" items: the language applies at once to every open window and is
    // remembered for the next start.
    void choisitlangue(Langue langue);

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void retraduit();
    void construitmodules();
    void relieactions();
    void reliepointeur();
    void choisitvue(QAction* vue);
    bool confirmequitter();
    // The experiment file a drop brings, when "Ouvrir" could take it now.
    QString fichierdepose(const QMimeData* donnees) const;

    Programme& p_;
    Dialogues& dialogues_;
    const Horloge& horloge_;
    ControlesPrincipaux c_;
    CadresPrincipaux f_;
    MenusPrincipaux m_;
    CadreGraphique* graphique_ = nullptr;
    MoteurRun* moteur_ = nullptr;
    Parametres* parametres_ = nullptr;
    ControleurRun* controleur_ = nullptr;
    TableauDonnees* tableau_ = nullptr;
    Effacements* effacements_ = nullptr;
    Pointeur* pointeur_ = nullptr;
    ModesRepresentation* modes_ = nullptr;
    std::unique_ptr<CommandesFichier> fichiers_;
    CommandesImpression* impression_ = nullptr;
    std::unique_ptr<CommandesAffichage> affichage_;
    std::unique_ptr<CommandesRapport> rapport_;
    QWidget* contenu_ = nullptr;
    MiseAEchelle* echelle_ = nullptr;
    FenetreAide* aide_ = nullptr;
    std::unique_ptr<EchelleFenetre> echelleaide_;
    bool quitteconfirme_ = false;
};

} // namespace orvane
