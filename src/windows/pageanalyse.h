// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/lecteur.h"
#include "platform/dialogues.h"
#include "platform/suitechelle.h"
#include "printing/sectionrapport.h"
#include "state/mesures.h"
#include "state/modes.h"
#include "windows/cadredonnees.h"
#include "windows/zoneanalyse.h"

#include <QByteArray>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QAbstractSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace orvane {

class TableauSaisie;

// One page of the analysis window: its data, results and plots, laid out in twips within
// `taillepage`. The window's buttons export what the page in front shows.
class PageAnalyse : public QWidget, public SuitEchelle {
    Q_OBJECT
  public:
    // The room a page is laid out in, in twips.
    static constexpr int largeurpage = 14850;
    static constexpr int hauteurpage = 9450;
    // Its two columns, in twips: the data and results on the left, the plots from `gauchedroite`
    // on; `interieur` is a line's width across a frame of the left column.
    static constexpr int largeurgauche = 5640;
    static constexpr int gauchedroite = 5880;
    static constexpr int interieur = largeurgauche - 300;

    PageAnalyse(Dialogues& dialogues, QWidget* parent = nullptr);

    // The tab's text.
    virtual QString titre() const = 0;
    // The representation mode whose curves this page analyses first: the window opens on it.
    virtual std::optional<ModeRepresentation> mode() const { return std::nullopt; }
    // The control the keys go to when the window opens on this page.
    virtual QWidget* premiercontrole() = 0;
    virtual void exportecsv() = 0;
    virtual void exportegraphiques() = 0;
    // What the report keeps of this page: its current results and plots, none while it has
    // nothing to show.
    virtual std::optional<SectionRapport> section() const { return std::nullopt; }
    void definirechelle(double) override {}
    // Sets the page's fixed texts again in the interface's language and recomputes its results,
    // whose sentences are in it too.
    void retraduit();
    // "Exp. 2 : Amylase ( 5) …", as the pages list the experiments they can take.
    static QString texteexperience(const Mesures& m, int k, Lecteur l = Lecteur::utilisateur);

    ZoneAnalyse* zone = nullptr;
    QLabel* lblpoint = nullptr; // the hovered point's read-out

  protected:
    void changeEvent(QEvent* event) override;
    // Sets a fixed text now and again at each change of language: `pose` reads the translation.
    void fixe(std::function<void()> pose);
    // Sets the texts that come from the store or the data, as the experiments' names.
    virtual void retraduitdonnees() {}
    // Computes the page anew from its data.
    virtual void recalcule() = 0;
    // The line "un point tous les [pas] g/l à partir de [début] g/l" at `haut` twips, which
    // sets the tubes a sweep is taken as.
    struct CompteursTubes {
        QSpinBox* pas = nullptr;
        QSpinBox* debut = nullptr;
    };
    CompteursTubes compteurstubes(QWidget* parent, int haut);
    // Binds the page's two sources: the sweeps' controls (enabled when there are sweeps), each
    // change of them choosing the sweeps, and the typed table choosing its points; every change
    // recomputes. Returns what a change of the sweeps' own list is to call.
    std::function<void()> relie(QRadioButton* experiences, std::initializer_list<QWidget*> liste,
                                const CompteursTubes& tubes, QRadioButton* saisis,
                                TableauSaisie* saisie, bool experience);

    // Asks for a CSV file and writes `octets` into it.
    void enregistrecsv(const QByteArray& octets);
    // The plots in the right column, from `haut` twips and `hauteur` high, and the line under
    // them from `hautlecture` that reads out the point under the mouse, in a tooltip too:
    // `lecture` says what a point shows, empty for nothing. The page names the plots.
    void placegraphiques(int haut, int hauteur, int hautlecture,
                         std::function<QString(const PointTrace&)> lecture);
    // Asks for a PNG, SVG or PDF file and draws the plots of `zone` into it at scale 1.
    void enregistregraphiques(const ZoneAnalyse& zone, const QString& titre);

    Dialogues& dialogues_;

  private:
    std::vector<std::function<void()>> poses_;
};

// Building blocks shared by the pages.
// Sets a data frame's texts that come from its page again: the swept quantity's column, the
// spin boxes' names and the list's text when the page has no experiment to take.
void retraduitcadre(CadreDonnees& cadre, const FormeDonnees& forme, bool sansexperience);
QSpinBox* compteuranalyse(QWidget* parent, QRect place, int min, int max, int valeur);
// Names a spin box and the text box in it for screen readers.
void nommecompteur(QAbstractSpinBox* s, const QString& nom);
QPushButton* boutonanalyse(QWidget* parent, const QString& texte, QRect place);

} // namespace orvane
