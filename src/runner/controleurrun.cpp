#include "runner/controleurrun.h"

#include "model/catalogue.h"
#include "model/formats.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace orvane {

QString messagelimite() {
    return QStringLiteral("Le logiciel ne peut afficher plus de 10 expériences.");
}

ControleurRun::ControleurRun(Programme& p, const ControlesPrincipaux& c, Parametres& parametres,
                             TraitementGraphique& graphique, Dialogues& dialogues, QObject* parent)
    : QObject(parent), p_(p), c_(c), parametres_(parametres), graphique_(graphique),
      dialogues_(dialogues) {
    chrono_.setTimerType(Qt::PreciseTimer);
    connect(&chrono_, &QTimer::timeout, this, &ControleurRun::lancemesure);
}

QStringList ControleurRun::etiquettes() const {
    const Reglages& r = p_.reglages;
    if (r.enzymecreee != 0)
        return {r.nomenzymecreee.left(13), r.nomsubstratcree.left(13),
                c_.cbocreerautre->currentText()};
    return {c_.cboenzyme->currentText().left(13), c_.cbosubstrat->currentText(),
            c_.cboautremol->currentText()};
}

void ControleurRun::prepare() {
    const int enzyme = c_.cboenzyme->currentIndex();
    const int substrat = c_.cbosubstrat->currentIndex();
    p_.modele.allosterie = enzyme == threoninedesaminase && substrat == threonine ? -1 : 0;
    p_.modele.denaturee = 0;
    p_.modele.specificite = specificite(enzyme, substrat, p_.reglages.enzymecreee != 0);
    parametres_.vmphtemp();
}

// A timer interval of 0 ("Instantané") never ticks: the flag stands for the enabled state.
void ControleurRun::activechrono(bool actif) {
    actif_ = actif;
    if (actif && chrono_.interval() > 0)
        chrono_.start();
    else
        chrono_.stop();
}

void ControleurRun::arrete() {
    activechrono(false);
    c_.btnstart->setText(QStringLiteral("&Démarrer"));
    c_.hscsubstrat->setEnabled(true);
    if (menusautorises)
        menusautorises(true);
}

void ControleurRun::presse() {
    const QStringList noms = etiquettes();
    prepare();
    if (p_.mesures.moderepresentation != 0) {
        if (pressebalayage)
            pressebalayage(noms);
        return;
    }
    activechrono(!actif_);
    if (!actif_) {
        arrete();
        return;
    }
    // An instantaneous run starts and ends inside this press, with no event shown in between:
    // the running state it would enter and leave at once is skipped.
    const bool instantane = c_.mnuinstantane->isChecked();
    if (!instantane)
        entreenmarche();
    p_.run.numero = 0;
    if (p_.mesures.numexp + 1 > 9) {
        p_.mesures.numexp = 9;
        // Stopped before the modal message: its event loop must not let ticks overwrite the
        // tenth experiment.
        arrete();
        dialogues_.message(messagelimite(), QStringLiteral("Orvane"));
        return;
    }
    ++p_.mesures.numexp;
    const int k = p_.mesures.numexp;
    p_.mesures.nomenzyme[k] = noms[0];
    p_.mesures.nomsubstrat[k] = noms[1];
    p_.mesures.nomautremol[k] = noms[2];
    c_.lblnumexp->setText(QString::number(k + 1));
    p_.run.temps = 0;
    enregistreconditions(p_, 0, k, curseurs(c_));
    if (!instantane)
        return;
    activechrono(false);
    executioninstantanee(p_, curseurs(c_));
    graphique_.tracecourbes();
}

void ControleurRun::entreenmarche() {
    c_.hscsubstrat->setEnabled(false);
    c_.btnstart->setText(QStringLiteral("A&rrêter"));
    if (menusautorises)
        menusautorises(false);
}

void ControleurRun::calcule(int numeromesure) {
    const float valeur = calculeechantillon(p_, numeromesure, curseurs(c_));
    c_.lblIPinterpolee->setText(textesubstratencours(valeur));
}

void ControleurRun::lancemesure() {
    EtatRun& run = p_.run;
    if (run.numero > dernierechantillontemps) {
        run.numero = 0;
        arrete();
        return;
    }
    const int k = p_.mesures.numexp;
    run.temps += pasdetemps;
    c_.lbltemps->setText(textehhmm(run.temps));
    calcule(run.numero);
    graphique_.tracepoint(run.numero, k);
    p_.mesures.dernierpoint[k] = run.numero;
    ++run.numero;
}

void ControleurRun::traitetemps() {
    const std::pair<QAction*, int> vitesses[] = {
        {c_.mnutempsreel, 1000}, {c_.mnurapide1, 200}, {c_.mnurapide2, 1}, {c_.mnuinstantane, 0}};
    for (const auto& [action, intervalle] : vitesses)
        if (action->isChecked())
            chrono_.setInterval(intervalle);
}

} // namespace orvane
