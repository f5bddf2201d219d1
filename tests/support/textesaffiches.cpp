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

// Removes access-key ampersands but keeps a doubled one as a single literal '&'. The pairs are
// first parked as \x01 so that removing single '&' cannot touch them; for example "&Save && quit"
// gives "Save & quit".
QString sansacces(QString texte) {
    texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texte.remove(QLatin1Char('&'));
    return texte.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

// Text that Qt guesses to be rich is parsed as HTML and returned as plain text; anything else is
// returned unchanged.
QString texteclair(const QString& texte) {
    if (!Qt::mightBeRichText(texte))
        return texte;
    QTextDocument d;
    d.setHtml(texte);
    return d.toPlainText();
}

// Gathers the texts as lines of the form "objectName ClassName: text".
class Collecte {
  public:
    // Blank or whitespace-only text adds nothing. A multi-line text gives one entry per non-empty
    // line, each naming the same object.
    void ajoute(const QObject& o, const QString& texte) {
        const QString clair = texteclair(texte).trimmed();
        if (clair.isEmpty())
            return;
        for (const QString& ligne : clair.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lignes << QStringLiteral("%1 %2: %3")
                          .arg(o.objectName(), QString::fromLatin1(o.metaObject()->className()),
                               ligne.trimmed());
    }
    // Goes down into each action's submenu. A tool tip equal to the action's text without its
    // access key is skipped, so the same words are not listed twice for one action.
    void actions(const QWidget& w) {
        for (const QAction* a : w.actions()) {
            ajoute(*a, sansacces(a->text()));
            ajoute(*a, a->toolTip() == sansacces(a->text()) ? QString() : a->toolTip());
            if (a->menu())
                actions(*a->menu());
        }
    }
    // A view with no model adds nothing. Otherwise it adds the column headings, then the row
    // headings, then every cell's display text, all at the top level only.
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

// Every widget gives its generic texts. The else-if chain then adds the texts of the first kind
// the widget matches, so a widget of two kinds is read as the one tested first.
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
            // Both the caption and the tool tip of every tab are added.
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
    // Menus are skipped here: their actions are reached through the actions of the widget holding
    // them, which actions() follows down into submenus.
    if (!qobject_cast<const QMenu*>(&w))
        c.actions(w);
}

} // namespace

// The window's title comes first, then its own texts, then those of each descendant that is
// visible relative to the window. Menus are taken even when hidden, since they are not shown until
// opened. removeDuplicates keeps the first occurrence of each line.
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

// Reads every orvane_en*.ts file in the ORVANE_CATALOGUES folder and skips any file that will not
// open. Each translation is paired with the last source element read before it.
Messages messagescatalogue() {
    Messages messages;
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

namespace {

// One pattern per line of a catalogue text: each argument stands for any text, the pieces
// between for themselves.
std::vector<QRegularExpression> motifslignes(const QString& texte) {
    // Matches %1 as well as the localised form %L1.
    static const QRegularExpression argument(QStringLiteral("%L?\\d"));
    std::vector<QRegularExpression> motifs;
    for (const QString& ligne :
         sansacces(texteclair(texte)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The line is split at its arguments, each piece is escaped, and the pieces are joined
        // with ".*" under a whole-text anchor. So "%1 points." matches "12 points." but not "12
        // points. Done".
        QStringList morceaux = ligne.trimmed().split(argument);
        for (QString& m : morceaux)
            m = QRegularExpression::escape(m);
        motifs.emplace_back(
            QRegularExpression::anchoredPattern(morceaux.join(QStringLiteral(".*"))));
    }
    return motifs;
}

// True when any one pattern matches the whole text; an empty list matches nothing.
bool correspond(const std::vector<QRegularExpression>& motifs, const QString& texte) {
    return std::any_of(motifs.begin(), motifs.end(),
                       [&](const auto& m) { return m.match(texte).hasMatch(); });
}

// A French source's patterns, and its English ones: a text that also reads as the English of
// the same message ("No points." for "%1 points.") is English.
struct MotifsMessage {
    // The English list is left empty when the translation is the same as the source.
    std::vector<QRegularExpression> francais, anglais;
};

} // namespace

QStringList textesfrancais(const QStringList& textes, const Messages& messages,
                           const std::vector<TextePermis>& permis) {
    // A source made of arguments and symbols only ("%1 %") would match anything.
    const QRegularExpression lettres(QStringLiteral("\\p{L}{3}"));
    const QRegularExpression argument(QStringLiteral("%L?\\d"));
    std::vector<MotifsMessage> motifs;
    for (const auto& [source, anglais] : messages) {
        // The source is reduced to its fixed words: no markup, access keys or arguments, and
        // whitespace collapsed. It needs three letters in a row to be worth a pattern.
        const QString fixe = sansacces(texteclair(source)).remove(argument).simplified();
        // One plain word around arguments ("optimum %1", "%1 points.") reads as English too.
        static const QRegularExpression motsimple(QStringLiteral("^[A-Za-z]+[.:]?$"));
        // For example, "%1 points." leaves "points.", which matches motsimple, so that message is
        // skipped.
        if (!fixe.contains(lettres) || motsimple.match(fixe).hasMatch())
            continue;
        // An English the same as the French, arguments and all, tells nothing apart: such a
        // text is French only when it has no argument, and then needs its place in `permis`.
        const bool identique = anglais == source;
        // An identical translation without an argument is kept with no English patterns. A text
        // matching it therefore always counts as French unless it is permitted.
        if (identique && source.contains(argument))
            continue;
        motifs.push_back({motifslignes(source),
                          identique ? std::vector<QRegularExpression>() : motifslignes(anglais)});
    }
    const QRegularExpression lettresfrancaises(QStringLiteral("[éèêëàâùûüçôîïœÉÈÊÀÇÔŒ«»]"));
    std::vector<QRegularExpression> permises;
    for (const TextePermis& p : permis)
        permises.emplace_back(QRegularExpression::anchoredPattern(QString::fromUtf8(p.motif)));
    QStringList restes;
    for (const QString& ligne : textes) {
        // Keeps everything after the first ": ", so any later ": " stays part of the text.
        const QString texte = ligne.section(QStringLiteral(": "), 1);
        // Permitted texts are dropped before any other test, even when they have French letters.
        if (correspond(permises, texte))
            continue;
        if (texte.contains(lettresfrancaises) ||
            std::any_of(motifs.begin(), motifs.end(), [&](const MotifsMessage& m) {
                // A text is French when it matches a message's French patterns and none of that
                // same message's English ones.
                return correspond(m.francais, texte) && !correspond(m.anglais, texte);
            }))
            restes << ligne;
    }
    return restes;
}

} // namespace orvane::test
