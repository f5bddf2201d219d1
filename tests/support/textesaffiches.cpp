// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/textesaffiches.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QXmlStreamReader>

namespace orvane::test {

namespace {

QString sansacces(QString texte) {
    texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texte.remove(QLatin1Char('&'));
    return texte.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

QString texteclair(const QString& texte) {
    if (!Qt::mightBeRichText(texte))
        return texte;
    QTextDocument d;
    d.setHtml(texte);
    return d.toPlainText();
}

class Collecte {
  public:
    void ajoute(const QObject& o, const QString& texte) {
        const QString clair = texteclair(texte).trimmed();
        if (clair.isEmpty())
            return;
        for (const QString& ligne : clair.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lignes << QStringLiteral("%1 %2: %3")
                          .arg(o.objectName(), QString::fromLatin1(o.metaObject()->className()),
                               ligne.trimmed());
    }
    void actions(const QWidget& w) {
        for (const QAction* a : w.actions()) {
            ajoute(*a, sansacces(a->text()));
            ajoute(*a, a->toolTip() == sansacces(a->text()) ? QString() : a->toolTip());
            if (a->menu())
                actions(*a->menu());
        }
    }
    void modele(const QAbstractItemView& v) {
        const QAbstractItemModel* m = v.model();
        if (!m)
            return;
        for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
            const int n = o == Qt::Horizontal ? m->columnCount() : m->rowCount();
            for (int i = 0; i < n; ++i)
                ajoute(v, m->headerData(i, o).toString());
        }
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                ajoute(v, m->index(r, c).data().toString());
    }
    QStringList lignes;
};

void collecte(Collecte& c, const QWidget& w) {
    c.ajoute(w, w.toolTip());
    c.ajoute(w, w.accessibleName());
    c.ajoute(w, w.accessibleDescription());
    c.ajoute(w, w.statusTip());
    c.ajoute(w, w.whatsThis());
    if (auto* l = qobject_cast<const QLabel*>(&w))
        c.ajoute(w, sansacces(l->text()));
    else if (auto* b = qobject_cast<const QAbstractButton*>(&w))
        c.ajoute(w, sansacces(b->text()));
    else if (auto* g = qobject_cast<const QGroupBox*>(&w))
        c.ajoute(w, sansacces(g->title()));
    else if (auto* t = qobject_cast<const QTabBar*>(&w))
        for (int i = 0; i < t->count(); ++i) {
            c.ajoute(w, sansacces(t->tabText(i)));
            c.ajoute(w, t->tabToolTip(i));
        }
    else if (auto* cb = qobject_cast<const QComboBox*>(&w))
        for (int i = 0; i < cb->count(); ++i)
            c.ajoute(w, cb->itemText(i));
    else if (auto* e = qobject_cast<const QLineEdit*>(&w))
        c.ajoute(w, e->placeholderText());
    else if (auto* te = qobject_cast<const QTextEdit*>(&w))
        c.ajoute(w, te->toPlainText());
    else if (auto* v = qobject_cast<const QAbstractItemView*>(&w))
        c.modele(*v);
    if (!qobject_cast<const QMenu*>(&w))
        c.actions(w);
}

} // namespace

QStringList textesaffiches(const QWidget& fenetre) {
    Collecte c;
    c.ajoute(fenetre, fenetre.windowTitle());
    collecte(c, fenetre);
    for (const QWidget* w : fenetre.findChildren<QWidget*>())
        if (w->isVisibleTo(&fenetre) || qobject_cast<const QMenu*>(w))
            collecte(c, *w);
    c.lignes.removeDuplicates();
    return c.lignes;
}

std::vector<std::pair<QString, QString>> messagescatalogue() {
    std::vector<std::pair<QString, QString>> messages;
    const QDir dossier(QStringLiteral(ORVANE_CATALOGUES));
    for (const QString& nom : dossier.entryList({QStringLiteral("orvane_en*.ts")})) {
        QFile f(dossier.filePath(nom));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&f);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                messages.emplace_back(source, xml.readElementText());
        }
    }
    return messages;
}

QStringList sourcesfrancaises() {
    QStringList sources;
    for (const auto& [source, anglais] : messagescatalogue())
        sources << source;
    sources.removeDuplicates();
    return sources;
}

QStringList textesfrancais(const QStringList& textes, const QStringList& francais,
                           const std::vector<TextePermis>& permis) {
    // A source made of arguments and symbols only ("%1 %") would match anything.
    const QRegularExpression lettres(QStringLiteral("\\p{L}{3}"));
    const QRegularExpression argument(QStringLiteral("%L?\\d"));
    std::vector<QRegularExpression> sources;
    for (const QString& s : francais) {
        const QString clair = sansacces(texteclair(s)).trimmed();
        if (!QString(clair).remove(argument).contains(lettres))
            continue;
        for (const QString& ligne : clair.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QString motif = QRegularExpression::escape(ligne.trimmed());
            motif.replace(QRegularExpression(QStringLiteral("%L?\\d")), QStringLiteral(".*"));
            sources.emplace_back(QRegularExpression::anchoredPattern(motif));
        }
    }
    const QRegularExpression lettresfrancaises(QStringLiteral("[éèêëàâùûüçôîïœÉÈÊÀÇÔŒ«»]"));
    std::vector<QRegularExpression> permises;
    for (const TextePermis& p : permis)
        permises.emplace_back(QRegularExpression::anchoredPattern(QString::fromUtf8(p.motif)));
    QStringList restes;
    for (const QString& ligne : textes) {
        const QString texte = ligne.section(QStringLiteral(": "), 1);
        if (std::any_of(permises.begin(), permises.end(),
                        [&](const auto& p) { return p.match(texte).hasMatch(); }))
            continue;
        if (texte.contains(lettresfrancaises) ||
            std::any_of(sources.begin(), sources.end(),
                        [&](const auto& s) { return s.match(texte).hasMatch(); }))
            restes << ligne;
    }
    return restes;
}

} // namespace orvane::test
