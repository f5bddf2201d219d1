// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/suitechelle.h"

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace orvane {

// The user guide, shown from its Markdown file with its pictures; links between its pages
// are followed, nothing is fetched from elsewhere. It stays open beside the main window.
class FenetreAide : public QDialog, public SuitEchelle {
    Q_OBJECT
  public:
    // `guide` is the guide's Markdown file.
    FenetreAide(const QString& guide, QWidget* parent = nullptr);
    // The pictures grow with the text.
    void definirechelle(double echelle) override;

    QTextBrowser* texte = nullptr;
    QPushButton* btnfermer = nullptr;

  private:
    void ajusteimages();

    double echelle_ = 1;
};

// The guide's file in the data folder; empty when it is missing.
QString fichierguide();

} // namespace orvane
