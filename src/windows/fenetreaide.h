// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/langue.h"
#include "platform/suitechelle.h"

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace orvane {

// The user guide, shown from its Markdown file with its pictures; links between its pages
// are followed, nothing is fetched from elsewhere. It stays open beside the main window and
// shows the guide of the interface's language, switching when the language does.
class FenetreAide : public QDialog, public SuitEchelle {
    Q_OBJECT
  public:
    // `guide` is the guide's Markdown file.
    FenetreAide(const QString& guide, QWidget* parent = nullptr);
    // The pictures grow with the text.
    void definirechelle(double echelle) override;
    // The guide's file being shown.
    QString guide() const { return guide_; }

    QTextBrowser* texte = nullptr;
    QPushButton* btnfermer = nullptr;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ajusteimages();
    void montreguide(const QString& guide);
    void retraduit();

    QString guide_;
    double echelle_ = 1;
};

// The guide's file in the data folder for a language (guide/<code>/guide.md, the French one
// guide/guide.md when the language has none), or for the interface's language; empty when
// no guide is there.
QString fichierguide(Langue langue);
QString fichierguide();

} // namespace orvane
