// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the practicals of the "Exemples" folder: each one's experiment file, made by playing
// its scenario on the real main window off-screen and saved by the program's own command, and
// its worksheet and teacher's page, whose expected results are read from those experiments
// and from the model. The worksheets are written in the language ORVANE_LANGUE chooses
// (French when unset), from that language's models; the experiment files are the same in
// every language. Usage: orvane_pratiques TEMPLATES_FOLDER OUTPUT_FOLDER
#include "analysis/sourcesinhibition.h"
#include "analysis/textesbalayages.h"
#include "analysis/textesinhibition.h"
#include "fenetrehorsecran.h"
#include "model/catalogue.h"
#include "model/formats.h"
#include "model/vmphtemp.h"
#include "platform/horloge.h"
#include "platform/langue.h"
#include "platform/policeapplication.h"
#include "platform/prepareapplication.h"
#include "state/calcul.h"
#include "state/programme.h"
#include "windows/fprinc800.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSlider>
#include <QTextDocument>
#include <cstdio>
#include <map>

namespace orvane {
namespace {

using Valeurs = std::map<QString, QString>;

// The worksheets' numbers are written as their language writes them, whatever the build's
// locale.
QLocale localefeuilles() {
    return languecourante() == Langue::francais ? QLocale(QLocale::French)
                                                : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QString nombre(double v, int decimales) {
    return textefixe(v, decimales, localefeuilles());
}

class Generateur : FenetreHorsEcran {
  public:
    Generateur(const QString& modeles, const QString& sortie)
        : modeles_(modeles), sortie_(sortie) {}

    bool tout() {
        temperature();
        ph();
        specificite();
        inhibition();
        allosterie();
        return ok_ && dialogues_.messages == 0;
    }

  private:
    const ControlesPrincipaux& c() const { return fenetre_.controles(); }
    const MenusPrincipaux& m() const { return fenetre_.menus(); }
    Mesures& mesures() { return fenetre_.programme().mesures; }

    // A new practical starts from the start-up state of a mode: no experiment, default sliders.
    void commence(QAction* mode) {
        m().mnuinstantane->trigger();
        choisitmode(mode);
    }
    void choisit(int enzyme, int substrat, int autremol = aucune, int quantite = 0) {
        c().cboenzyme->setCurrentIndex(enzyme);
        c().cbosubstrat->setCurrentIndex(substrat);
        c().cboautremol->setCurrentIndex(autremol);
        c().sldautremol->setValue(quantite);
    }
    void demarre() { c().btnstart->click(); }

    // The experiment file, through "Enregistrer".
    void enregistre(const QString& nom) {
        dialogues_.chemins << QDir(sortie_).filePath(nom + QStringLiteral(".orv"));
        m().mnuenregistrer->trigger();
    }
    // The worksheet and the teacher's page, from their models.
    void feuilles(const QString& nom, const Valeurs& valeurs) {
        for (const QString& page : {nom, nom + QStringLiteral("-professeur")})
            feuille(page, valeurs);
    }
    void termine(const QString& nom, const Valeurs& valeurs) {
        enregistre(nom);
        feuilles(nom, valeurs);
    }

    void feuille(const QString& nom, const Valeurs& valeurs) {
        QFile modele(QDir(modeles_).filePath(nom + QStringLiteral(".md")));
        if (!modele.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "orvane_pratiques: no model %s\n", qPrintable(modele.fileName()));
            ok_ = false;
            return;
        }
        QString texte = QString::fromUtf8(modele.readAll());
        for (const auto& [cle, valeur] : valeurs)
            texte.replace(QStringLiteral("{{%1}}").arg(cle), valeur);
        if (texte.contains(QStringLiteral("{{"))) {
            std::fprintf(stderr, "orvane_pratiques: %s has an unfilled value\n", qPrintable(nom));
            ok_ = false;
        }
        QFile md(QDir(sortie_).filePath(nom + QStringLiteral(".md")));
        if (!md.open(QIODevice::WriteOnly) || md.write(texte.toUtf8()) < 0)
            ok_ = false;
        pdf(nom, texte);
    }

    // The sheet to print: one A4 page, the program's font at a size to read on paper.
    void pdf(const QString& nom, const QString& texte) {
        QPdfWriter pdf(QDir(sortie_).filePath(nom + QStringLiteral(".pdf")));
        pdf.setTitle(nom);
        pdf.setCreator(QStringLiteral("Orvane"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
        // Laid out in the screen's pixels, as the document counts them.
        pdf.setResolution(96);
        QTextDocument document;
        document.setDefaultFont(policearial(11, false));
        document.setMarkdown(texte);
        const QSizeF page = pdf.pageLayout().paintRectPixels(96).size();
        document.setTextWidth(page.width());
        if (document.size().height() > page.height()) {
            std::fprintf(stderr, "orvane_pratiques: %s does not fit on one page\n",
                         qPrintable(nom));
            ok_ = false;
        }
        QPainter p(&pdf);
        document.drawContents(&p, QRectF(QPointF(0, 0), page));
    }

    // The temperature optimum of the amylase and the irreversible loss of activity after a
    // heat shock during a timed run.
    void temperature() {
        commence(m().mnusubstrattemps);
        demarre();
        const int choc = 60, retour = 90;
        m().mnurapide2->trigger();
        demarre(); // the ticks are given here, with the temperature moved between two
        for (int tick = 0; tick <= dernierechantillontemps + 1; ++tick) {
            if (tick == choc)
                c().hscrtemperature->setValue(80);
            if (tick == retour)
                c().hscrtemperature->setValue(37);
            fenetre_.moteur().lancemesure();
        }
        Valeurs v{{"choc", QString::number(choc)},
                  {"retour", QString::number(retour)},
                  {"reste1", nombre(mesures().tabvaleur[dernierechantillontemps][0], 2)},
                  {"reste2", nombre(mesures().tabvaleur[dernierechantillontemps][1], 2)},
                  {"tdenat", QString::number(fenetre_.programme().reglages.tdenat[amylase])}};
        enregistre(QStringLiteral("TP1-temperature"));
        feuilles(QStringLiteral("TP1-temperature"), optimumtemperature(v));
    }

    // Read from the sweep the students are asked to make, made once the file is saved.
    Valeurs optimumtemperature(Valeurs v) {
        commence(m().mnuvitemperature);
        demarre();
        int optimum = 0, nulle = -1;
        for (int t = 0; t <= 90; ++t) {
            if (mesures().tabvaleur[size_t(t)][0] > mesures().tabvaleur[size_t(optimum)][0])
                optimum = t;
            if (nulle < 0 && t > optimum && mesures().tabvaleur[size_t(t)][0] == 0)
                nulle = t;
        }
        v["optimum"] = QString::number(optimum);
        v["vmax"] = nombre(mesures().tabvaleur[size_t(optimum)][0], 2);
        v["nulle"] = QString::number(nulle);
        // What the analysis window's "Température" page writes of the same sweep.
        const TextesTemperature t =
            textestemperature(analysetemperature(pointsbalayage(
                                  mesures(), ModeRepresentation::vitessetemperature, 0)),
                              0, 0, localefeuilles());
        v["analyseoptimum"] = t.pic.echec.isEmpty() ? t.pic.optimum : t.pic.echec;
        v["analyseplage"] = t.plage;
        v["analyseea"] = t.Ea;
        v["analyseq10"] = t.Q10;
        return v;
    }

    void ph() {
        commence(m().mnuviph);
        const std::pair<int, int> couples[] = {
            {pepsine, gelatine}, {amylase, amidon}, {trypsine, gelatine}};
        for (const auto& [enzyme, substrat] : couples) {
            choisit(enzyme, substrat);
            demarre();
        }
        Valeurs v;
        for (int k = 0; k < 3; ++k) {
            int meilleur = 0;
            for (int i = 0; i <= 140; ++i)
                if (mesures().tabvaleur[size_t(i)][size_t(k)] >
                    mesures().tabvaleur[size_t(meilleur)][size_t(k)])
                    meilleur = i;
            v[QStringLiteral("ph%1").arg(k + 1)] = textedecimal(meilleur / 10.0, localefeuilles());
            v[QStringLiteral("v%1").arg(k + 1)] =
                nombre(mesures().tabvaleur[size_t(meilleur)][size_t(k)], 2);
            // What the analysis window's "pH" page writes of each sweep.
            const TextesPh t =
                textesph(analyseph(pointsbalayage(mesures(), ModeRepresentation::vitesseph, k)), 0,
                         0, localefeuilles());
            v[QStringLiteral("analyseph%1").arg(k + 1)] =
                t.pic.echec.isEmpty() ? t.pic.optimum : t.pic.echec;
            v[QStringLiteral("demi%1").arg(k + 1)] = t.demiactivite;
        }
        termine(QStringLiteral("TP2-ph"), v);
    }

    // Each enzyme at its own optimal pH: only the substrate decides.
    void specificite() {
        commence(m().mnusubstrattemps);
        struct Couple {
            int enzyme, substrat, ph;
        };
        const Couple couples[] = {{amylase, amidon, 70},       {amylase, saccharose, 70},
                                  {invertase, saccharose, 45}, {maltase, maltose, 65},
                                  {maltase, amidon, 65},       {hexokinase, glucose, 75}};
        Valeurs v;
        for (const Couple& couple : couples) {
            choisit(couple.enzyme, couple.substrat);
            c().hscrph->setValue(couple.ph);
            demarre();
            const int k = mesures().numexp;
            v[QStringLiteral("reste%1").arg(k + 1)] =
                nombre(mesures().tabvaleur[dernierechantillontemps][size_t(k)], 2);
        }
        termine(QStringLiteral("TP3-specificite"), v);
    }

    // A control and three quantities of each inhibitor on hexokinase in its best conditions;
    // the teacher's page gives each study's verdict and constant as the inhibition page
    // computes them from the file's sweeps, and the model's Km and Vm without inhibitor.
    void inhibition() {
        commence(m().mnuvisubstrat);
        c().hscrph->setValue(75);
        c().hscrtemperature->setValue(45);
        c().hscrenzyme->setValue(10);
        const std::pair<int, int> experiences[] = {{aucune, 0},    {glycerol, 3},  {glycerol, 6},
                                                   {glycerol, 10}, {glucose6p, 3}, {glucose6p, 6},
                                                   {glucose6p, 10}};
        Valeurs v;
        for (const auto& [autremol, quantite] : experiences) {
            choisit(hexokinase, glucose, autremol, quantite);
            demarre();
            if (autremol == aucune) {
                const EtatModele& etat = fenetre_.programme().modele;
                v[QStringLiteral("km")] = nombre(etat.Km, 1);
                v[QStringLiteral("vm")] = nombre(etat.Vm, 3);
            }
        }
        for (const auto& [cle, experiencesetude] :
             {std::pair{QStringLiteral("glycerol"), std::vector<int>{0, 1, 2, 3}},
              std::pair{QStringLiteral("glucose6p"), std::vector<int>{0, 4, 5, 6}}}) {
            const EtudeInhibition e =
                etudieinhibition(sourceinhibition(mesures(), experiencesetude, 50, 50).points);
            v[QStringLiteral("verdict-") + cle] = texteclasse(e.classe);
            v[QStringLiteral("changement-") + cle] = textechangement(e);
            v[QStringLiteral("constante-") + cle] = nombre(e.constante.valeur.valeur, 2);
        }
        termine(QStringLiteral("TP4-inhibition"), v);
    }

    void allosterie() {
        commence(m().mnuvisubstrat);
        const std::pair<int, int> effecteurs[] = {{aucune, 0}, {valine, 5}, {isoleucine, 5}};
        Valeurs v;
        for (const auto& [autremol, quantite] : effecteurs) {
            choisit(threoninedesaminase, threonine, autremol, quantite);
            demarre();
            const auto k = size_t(mesures().numexp);
            const double moitie = mesures().tabvaleur[600][k] / 2;
            int demi = 0;
            while (demi < 600 && mesures().tabvaleur[size_t(demi)][k] < moitie)
                ++demi;
            v[QStringLiteral("v%1").arg(k + 1)] = nombre(mesures().tabvaleur[600][k], 3);
            v[QStringLiteral("s%1").arg(k + 1)] = QString::number(demi);
        }
        termine(QStringLiteral("TP5-allosterie"), v);
    }

    QString modeles_;
    QString sortie_;
    bool ok_ = true;
};

} // namespace
} // namespace orvane

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    orvane::prepareapplication(application, orvane::languedelenvironnement());
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: orvane_pratiques TEMPLATES_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    QDir().mkpath(arguments[2]);
    return orvane::Generateur(arguments[1], arguments[2]).tout() ? 0 : 1;
}
