// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/fenetreaide.h"

#include "platform/dossierdonnees.h"
#include "platform/twips.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <algorithm>

namespace orvane {

QString fichierguide(Langue langue) {
    const QString donnees = dossierdonnees();
    if (donnees.isEmpty())
        return {};
    const QDir dossier(QDir(donnees).filePath(QStringLiteral("guide")));
    // French is the guide's own language; another one has its folder, and a language whose
    // guide is missing falls back on the French one rather than on none.
    if (langue != Langue::francais) {
        const QString traduit = dossier.filePath(codelangue(langue) + QStringLiteral("/guide.md"));
        if (QFileInfo(traduit).isFile())
            return traduit;
    }
    const QString guide = dossier.filePath(QStringLiteral("guide.md"));
    return QFileInfo(guide).isFile() ? guide : QString();
}

QString fichierguide() {
    return fichierguide(languecourante());
}

FenetreAide::FenetreAide(const QString& guide, QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("aide"));
    resize(rectwips(0, 0, 11250, 10500).size());
    texte = new QTextBrowser(this);
    texte->setObjectName(QStringLiteral("guide"));
    texte->setGeometry(rectwips(120, 120, 11010, 9660));
    // The guide's own pages only: a link elsewhere is not followed, no browser is started.
    texte->setOpenLinks(true);
    texte->setOpenExternalLinks(false);
    connect(texte, &QTextBrowser::sourceChanged, this, [this] { ajusteimages(); });
    montreguide(guide);
    btnfermer = new QPushButton(this);
    btnfermer->setGeometry(rectwips(9810, 9900, 1320, 420));
    connect(btnfermer, &QPushButton::clicked, this, &QDialog::close);
    retraduit();
}

void FenetreAide::montreguide(const QString& guide) {
    // Another guide gets a document of its own: the pictures a document keeps are known by
    // their relative names, the same in every guide.
    // The browser deletes the document it made itself; one made here is deleted here.
    if (!guide_.isEmpty()) {
        QTextDocument* ancien = texte->document();
        const bool dici = ancien->parent() == texte;
        texte->setDocument(new QTextDocument(texte));
        if (dici)
            delete ancien;
    }
    guide_ = guide;
    texte->setSearchPaths({QFileInfo(guide).absolutePath()});
    texte->setSource(QUrl::fromLocalFile(guide), QTextDocument::MarkdownResource);
}

void FenetreAide::retraduit() {
    setWindowTitle(tr("Aide d'Orvane"));
    texte->setAccessibleName(tr("Guide de l'utilisateur"));
    btnfermer->setText(tr("&Fermer"));
}

// The window stays open across a change of language: its texts and the guide it shows
// follow, the guide from its start.
void FenetreAide::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retraduit();
        const QString guide = fichierguide();
        if (!guide.isEmpty() && guide != guide_)
            montreguide(guide);
    }
    QDialog::changeEvent(event);
}

void FenetreAide::definirechelle(double echelle) {
    echelle_ = echelle;
    ajusteimages();
}

// Pictures are shown at the window's scale, those wider than the page at its width, in their
// proportions.
void FenetreAide::ajusteimages() {
    // From the browser's own width: its viewport is not laid out before it shows.
    const double largeur = texte->width() - 2 * texte->frameWidth() -
                           texte->verticalScrollBar()->sizeHint().width() -
                           2 * texte->document()->documentMargin();
    QTextCursor curseur(texte->document());
    for (QTextBlock bloc = texte->document()->begin(); bloc.isValid(); bloc = bloc.next())
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            const QImage image = texte->document()
                                     ->resource(QTextDocument::ImageResource, QUrl(format.name()))
                                     .value<QImage>();
            if (image.isNull())
                continue;
            const double voulue = std::min(image.width() * echelle_, largeur);
            if (voulue ==
                (format.hasProperty(QTextFormat::ImageWidth) ? format.width() : image.width()))
                continue;
            format.setWidth(voulue);
            format.setHeight(voulue * image.height() / image.width());
            curseur.setPosition(fragment.position());
            curseur.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            curseur.setCharFormat(format);
        }
}

} // namespace orvane
