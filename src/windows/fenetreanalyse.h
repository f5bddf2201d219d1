// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogues.h"
#include "platform/suitechelle.h"
#include "state/mesures.h"
#include "windows/pageanalyse.h"

#include <QDialog>
#include <vector>

class QPushButton;
class QTabWidget;

namespace orvane {

class PageEnzyme;
class PageInhibition;
class PagePh;
class PageSubstrat;
class PageTemperature;

// "Analyse des vitesses initiales": a page per kind of study, each with its data, results and
// plots, and the buttons that export the page in front. Built anew at each opening, on the page
// of the graph's representation mode; it changes nothing of the store.
class FenetreAnalyse : public QDialog, public SuitEchelle {
    Q_OBJECT
  public:
    FenetreAnalyse(const Mesures& mesures, Dialogues& dialogues, QWidget* parent = nullptr);

    // The page of a given kind.
    template <typename P> P* page() const {
        for (PageAnalyse* p : pages_)
            if (auto* trouvee = qobject_cast<P*>(p))
                return trouvee;
        return nullptr;
    }
    PageAnalyse* pagecourante() const;
    // Brings a page to the front, its first control taking the keys.
    void montrepage(PageAnalyse* page);
    // The pages follow the window's scale.
    void definirechelle(double echelle) override;
    // Sets the window's texts in the interface's language; each page sets its own.
    void retraduit();

    QTabWidget* onglets = nullptr;
    PageSubstrat* substrat = nullptr;
    PageInhibition* inhibition = nullptr;
    PageTemperature* temperature = nullptr;
    PagePh* ph = nullptr;
    PageEnzyme* enzyme = nullptr;
    QPushButton* btnexportcsv = nullptr;
    QPushButton* btnexportgraphiques = nullptr;
    QPushButton* btnfermer = nullptr;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    template <typename P> P* ajoute(P* page) {
        pages_.push_back(page);
        return page;
    }
    void place();

    std::vector<PageAnalyse*> pages_;
};

} // namespace orvane
