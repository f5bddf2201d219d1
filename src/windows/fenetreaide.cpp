// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/fenetreaide.h"

#include "platform/dossierdonnees.h"
#include "platform/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <algorithm>

namespace orvane {

QString fichierguide() {
    const QString donnees = dossierdonnees();
    const QString guide = QDir(donnees).filePath(QStringLiteral("guide/guide.md"));
    return !donnees.isEmpty() && QFileInfo(guide).isFile() ? guide : QString();
}

FenetreAide::FenetreAide(const QString& guide, QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("aide"));
    setWindowTitle(QStringLiteral("Aide d'Orvane"));
    resize(rectwips(0, 0, 11250, 10500).size());
    texte = new QTextBrowser(this);
    texte->setObjectName(QStringLiteral("guide"));
    texte->setAccessibleName(QStringLiteral("Guide de l'utilisateur"));
    texte->setGeometry(rectwips(120, 120, 11010, 9660));
    // The guide's own pages only: a link elsewhere is not followed, no browser is started.
    texte->setOpenLinks(true);
    texte->setOpenExternalLinks(false);
    texte->setSearchPaths({QFileInfo(guide).absolutePath()});
    connect(texte, &QTextBrowser::sourceChanged, this, [this] { ajusteimages(); });
    texte->setSource(QUrl::fromLocalFile(guide), QTextDocument::MarkdownResource);
    btnfermer = new QPushButton(QStringLiteral("&Fermer"), this);
    btnfermer->setGeometry(rectwips(9810, 9900, 1320, 420));
    connect(btnfermer, &QPushButton::clicked, this, &QDialog::close);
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
