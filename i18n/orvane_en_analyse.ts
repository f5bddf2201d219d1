<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
    <context>
        <name>analyse</name>
        <message>
            <source> : %1 tend vers 0.</source>
            <translation>: %1 tends to 0.</translation>
        </message>
        <message>
            <source>Les vitesses baissent quand S augmente : inhibition par le substrat, ou erreur de saisie (S, v, unités).</source>
            <translation>Velocities fall as S rises: substrate inhibition, or an entry error (S, v, units).</translation>
        </message>
        <message>
            <source> : %1 tend vers l'infini.</source>
            <translation>: %1 tends to infinity.</translation>
        </message>
        <message>
            <source> : leurs effets sur la courbe se confondent.</source>
            <translation>: their effects on the curve cannot be told apart.</translation>
        </message>
        <message>
            <source> : l'erreur type de %1 dépasse sa valeur.</source>
            <translation>: the standard error of %1 exceeds its value.</translation>
        </message>
        <message>
            <source>Trop peu de points : il en faut au moins %1 avec un substrat et une vitesse positifs.</source>
            <translation>Too few points: at least %1 are needed with a positive substrate and velocity.</translation>
        </message>
        <message>
            <source>Aucune vitesse n'est positive : il n'y a rien à ajuster.</source>
            <translation>No velocity is positive: there is nothing to fit.</translation>
        </message>
        <message>
            <source>Ces points ne déterminent pas les paramètres</source>
            <translation>These points do not determine the parameters</translation>
        </message>
        <message>
            <source>L'ajustement n'a pas convergé : ces points ne déterminent pas les paramètres.</source>
            <translation>The fit did not converge: these points do not determine the parameters.</translation>
        </message>
        <message>
            <source>K0,5</source>
            <translation>K0.5</translation>
        </message>
    </context>
    <context>
        <name>blocsrapport</name>
        <message>
            <source>Paramètre</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <source>Valeur</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Erreur type</source>
            <translation>Std. error</translation>
        </message>
        <message>
            <source>IC 95 %</source>
            <translation>95% CI</translation>
        </message>
    </context>
    <context>
        <name>commandesrapport</name>
        <message>
            <source>Compte rendu</source>
            <translation>Report</translation>
        </message>
        <message>
            <source>Document PDF|*.pdf|Texte OpenDocument|*.odt</source>
            <translation>PDF document|*.pdf|OpenDocument text|*.odt</translation>
        </message>
        <message>
            <source> (un échantillon sur dix)</source>
            <translation> (one sample in ten)</translation>
        </message>
        <message>
            <source>Expérience %1</source>
            <translation>Experiment %1</translation>
        </message>
    </context>
    <context>
        <name>contenurapport</name>
        <message>
            <source>%1 : %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>balayé</source>
            <translation>swept</translation>
        </message>
        <message>
            <source>Substrat = f(t)</source>
            <translation>Substrate = f(t)</translation>
        </message>
        <message>
            <source>Vitesse initiale=f(température)</source>
            <translation>Initial velocity=f(temperature)</translation>
        </message>
        <message>
            <source>Vitesse initiale=f(pH)</source>
            <translation>Initial velocity=f(pH)</translation>
        </message>
        <message>
            <source>Vitesse initiale=f(Enzyme)</source>
            <translation>Initial velocity=f(Enzyme)</translation>
        </message>
        <message>
            <source>Vitesse initiale=f(Substrat)</source>
            <translation>Initial velocity=f(Substrate)</translation>
        </message>
        <message>
            <source>Enzyme (ua)</source>
            <translation>Enzyme (a.u.)</translation>
        </message>
        <message>
            <source>Substrat (g/l)</source>
            <translation>Substrate (g/l)</translation>
        </message>
        <message>
            <source>Autre molécule (ua)</source>
            <translation>Other molecule (a.u.)</translation>
        </message>
        <message>
            <source>balayée</source>
            <translation>swept</translation>
        </message>
        <message>
            <source>Incertitudes de mesures simulées : amplitude %1 %</source>
            <translation>Simulated measurement uncertainty: amplitude %1 %</translation>
        </message>
        <message>
            <source>Incertitudes de mesures : non simulées</source>
            <translation>Measurement uncertainty: not simulated</translation>
        </message>
        <message>
            <source>Température de dénaturation irréversible variable : amplitude %1 °C</source>
            <translation>Irreversible denaturation temperature varies: amplitude %1 °C</translation>
        </message>
        <message>
            <source>Température de dénaturation irréversible : fixe</source>
            <translation>Irreversible denaturation temperature: fixed</translation>
        </message>
    </context>
    <context>
        <name>documentrapport</name>
        <message>
            <source>Compte rendu de travaux pratiques</source>
            <translation>Practical report</translation>
        </message>
        <message>
            <source>Élèves : </source>
            <translation>Students: </translation>
        </message>
        <message>
            <source>Classe : </source>
            <translation>Class: </translation>
        </message>
        <message>
            <source>Date : </source>
            <translation>Date: </translation>
        </message>
        <message>
            <source>Conditions des expériences</source>
            <translation>Experimental conditions</translation>
        </message>
        <message>
            <source>Graphique</source>
            <translation>Graph</translation>
        </message>
        <message>
            <source>Analyses</source>
            <translation>Analyses</translation>
        </message>
        <message>
            <source>Analyse des vitesses initiales : </source>
            <translation>Initial velocity analysis: </translation>
        </message>
        <message>
            <source>Tableaux de données</source>
            <translation>Data tables</translation>
        </message>
    </context>
    <context>
        <name>orvane::DlgRapport</name>
        <message>
            <source>Compte rendu</source>
            <translation>Report</translation>
        </message>
        <message>
            <source>&amp;Noms des élèves :</source>
            <translation>Students' &amp;names:</translation>
        </message>
        <message>
            <source>&amp;Classe :</source>
            <translation>&amp;Class:</translation>
        </message>
        <message>
            <source>&amp;Date :</source>
            <translation>&amp;Date:</translation>
        </message>
        <message>
            <source>&amp;Titre du TP :</source>
            <translation>Practical &amp;title:</translation>
        </message>
        <message>
            <source>&amp;Expériences affichées</source>
            <translation>E&amp;xperiments shown</translation>
        </message>
        <message>
            <source>Expériences du compte rendu</source>
            <translation>Experiments in the report</translation>
        </message>
        <message>
            <source>Exp. %1 : %2</source>
            <translation>Exp. %1: %2</translation>
        </message>
        <message>
            <source>Tableaux de données</source>
            <translation>Data tables</translation>
        </message>
        <message>
            <source>Co&amp;mplets</source>
            <translation>Co&amp;mplete</translation>
        </message>
        <message>
            <source>Un échantillon &amp;sur dix</source>
            <translation>One &amp;row in ten</translation>
        </message>
        <message>
            <source>Auc&amp;un</source>
            <translation>Non&amp;e</translation>
        </message>
        <message>
            <source>Inclure les ana&amp;lyses faites pendant la séance</source>
            <translation>Include the ana&amp;lyses made during the session</translation>
        </message>
        <message>
            <source>&amp;Annuler</source>
            <translation>C&amp;ancel</translation>
        </message>
    </context>
    <context>
        <name>orvane::FenetreAnalyse</name>
        <message>
            <source>Analyse des vitesses initiales</source>
            <translation>Initial velocity analysis</translation>
        </message>
        <message>
            <source>Études</source>
            <translation>Studies</translation>
        </message>
        <message>
            <source>Exporter les &amp;points...</source>
            <translation>Export &amp;points...</translation>
        </message>
        <message>
            <source>Exporter les &amp;graphiques...</source>
            <translation>Export &amp;graphs...</translation>
        </message>
        <message>
            <source>&amp;Fermer</source>
            <translation>Cl&amp;ose</translation>
        </message>
    </context>
    <context>
        <name>orvane::PageAnalyse</name>
        <message>
            <source>un point tous les</source>
            <translation>one point every</translation>
        </message>
        <message>
            <source>Un point tous les (g/l)</source>
            <translation>One point every (g/l)</translation>
        </message>
        <message>
            <source>g/l à partir de</source>
            <translation>g/l from</translation>
        </message>
        <message>
            <source>À partir de (g/l)</source>
            <translation>From (g/l)</translation>
        </message>
        <message>
            <source>Exporter les points</source>
            <translation>Export the points</translation>
        </message>
        <message>
            <source>Format CSV|*.csv</source>
            <translation>CSV format|*.csv</translation>
        </message>
        <message>
            <source>Exporter les graphiques</source>
            <translation>Export the graphs</translation>
        </message>
        <message>
            <source>Image PNG|*.png|Image SVG|*.svg|Document PDF|*.pdf</source>
            <translation>PNG image|*.png|SVG image|*.svg|PDF document|*.pdf</translation>
        </message>
    </context>
    <context>
        <name>orvane::PageBalayage</name>
        <message>
            <source>Résultats</source>
            <translation>Results</translation>
        </message>
        <message>
            <source>Graphiques de l'analyse</source>
            <translation>Analysis graphs</translation>
        </message>
        <message>
            <source>Analyse des vitesses initiales : %1</source>
            <translation>Initial velocity analysis: %1</translation>
        </message>
        <message>
            <source>Données</source>
            <translation>Data</translation>
        </message>
    </context>
    <context>
        <name>orvane::PageInhibition</name>
        <message>
            <source>Ki (u.a.)</source>
            <translation>Ki (a.u.)</translation>
        </message>
        <message>
            <source>Ki' (u.a.)</source>
            <translation>Ki' (a.u.)</translation>
        </message>
        <message>
            <source>Substrat (g/l)</source>
            <translation>Substrate (g/l)</translation>
        </message>
        <message>
            <source>Inhibiteur</source>
            <translation>Inhibitor</translation>
        </message>
        <message>
            <source>Vitesse (g/l/s)</source>
            <translation>Velocity (g/l/s)</translation>
        </message>
        <message>
            <source>Données</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>&amp;Expériences cochées du graphique :</source>
            <translation>&amp;Experiments ticked on the graph:</translation>
        </message>
        <message>
            <source>Expériences étudiées</source>
            <translation>Experiments studied</translation>
        </message>
        <message>
            <source>Points &amp;saisis ou collés :</source>
            <translation>&amp;Typed or pasted points:</translation>
        </message>
        <message>
            <source>Verdict (droites de Km et Vm apparents)</source>
            <translation>Verdict (apparent Km and Vm lines)</translation>
        </message>
        <message>
            <source>Modèles ajustés à tous les points</source>
            <translation>Models fitted to all the points</translation>
        </message>
        <message>
            <source>Modèle</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>Modèles globaux</source>
            <translation>Global models</translation>
        </message>
        <message>
            <source>Colonnes</source>
            <translation>Columns</translation>
        </message>
        <message>
            <source>Graphiques de l'inhibition</source>
            <translation>Inhibition graphs</translation>
        </message>
        <message>
            <source>Lineweaver-Burk, Dixon, Cornish-Bowden, Km et Vm apparents selon l'inhibiteur</source>
            <translation>Lineweaver-Burk, Dixon, Cornish-Bowden, apparent Km and Vm against the inhibitor</translation>
        </message>
        <message>
            <source>Km apparent : </source>
            <translation>Apparent Km: </translation>
        </message>
        <message>
            <source>Vm apparente : </source>
            <translation>Apparent Vm: </translation>
        </message>
        <message>
            <source>
SC </source>
            <translation>
RSS </translation>
        </message>
        <message>
            <source>I = %1 : %2 = %3 (IC 95 % : %4)</source>
            <translation>I = %1: %2 = %3 (95% CI: %4)</translation>
        </message>
        <message>
            <source>Km apparent</source>
            <translation>Apparent Km</translation>
        </message>
        <message>
            <source>Vm apparente</source>
            <translation>Apparent Vm</translation>
        </message>
        <message>
            <source>Étude de l'inhibition</source>
            <translation>Inhibition study</translation>
        </message>
    </context>
    <context>
        <name>orvane::PageSubstrat</name>
        <message>
            <source>Michaelis-Menten (ajustement non linéaire)</source>
            <translation>Michaelis-Menten (non-linear fit)</translation>
        </message>
        <message>
            <source>Droites</source>
            <translation>Straight lines</translation>
        </message>
        <message>
            <source>Hill (courbe sigmoïde)</source>
            <translation>Hill (sigmoid curve)</translation>
        </message>
        <message>
            <source>Graphiques de l'analyse</source>
            <translation>Analysis graphs</translation>
        </message>
        <message>
            <source>Michaelis-Menten, Lineweaver-Burk, Eadie-Hofstee et Hanes-Woolf</source>
            <translation>Michaelis-Menten, Lineweaver-Burk, Eadie-Hofstee and Hanes-Woolf</translation>
        </message>
        <message>
            <source>Données</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Droite</source>
            <translation>Line</translation>
        </message>
        <message>
            <source>Analyse des vitesses initiales</source>
            <translation>Initial velocity analysis</translation>
        </message>
        <message>
            <source>Substrat</source>
            <translation>Substrate</translation>
        </message>
    </context>
    <context>
        <name>orvane::PageTemperature</name>
        <message>
            <source>Arrhenius de</source>
            <translation>Arrhenius</translation>
        </message>
        <message>
            <source>Arrhenius de (°C)</source>
            <translation>Arrhenius from (°C)</translation>
        </message>
        <message>
            <source>à</source>
            <translation>–</translation>
        </message>
        <message>
            <source>Arrhenius à (°C)</source>
            <translation>Arrhenius to (°C)</translation>
        </message>
        <message>
            <source>Plage par &amp;défaut</source>
            <translation>&amp;Default range</translation>
        </message>
        <message>
            <source>Température</source>
            <translation>Temperature</translation>
        </message>
    </context>
    <context>
        <name>pageanalyse</name>
        <message>
            <source>Exp. %1 : %2</source>
            <translation>Exp. %1: %2</translation>
        </message>
    </context>
    <context>
        <name>pagebalayage</name>
        <message>
            <source>Température (°C)</source>
            <translation>Temperature (°C)</translation>
        </message>
        <message>
            <source>Aucune courbe v = f(T) affichée</source>
            <translation>No v = f(T) curve shown</translation>
        </message>
        <message>
            <source>Un point tous les (°C)</source>
            <translation>One point every (°C)</translation>
        </message>
        <message>
            <source>À partir de (°C)</source>
            <translation>From (°C)</translation>
        </message>
        <message>
            <source>Aucune courbe v = f(pH) affichée</source>
            <translation>No v = f(pH) curve shown</translation>
        </message>
        <message>
            <source>Un point tous les (pH)</source>
            <translation>One point every (pH)</translation>
        </message>
        <message>
            <source>À partir de (pH)</source>
            <translation>From (pH)</translation>
        </message>
        <message>
            <source>Enzyme (UA)</source>
            <translation>Enzyme (a.u.)</translation>
        </message>
        <message>
            <source>UA</source>
            <translation>a.u.</translation>
        </message>
        <message>
            <source>Aucune courbe v = f(Enzyme) affichée</source>
            <translation>No v = f(Enzyme) curve shown</translation>
        </message>
        <message>
            <source>Un point tous les (UA)</source>
            <translation>One point every (a.u.)</translation>
        </message>
        <message>
            <source>À partir de (UA)</source>
            <translation>From (a.u.)</translation>
        </message>
        <message>
            <source>Points saisis</source>
            <translation>Typed points</translation>
        </message>
        <message>
            <source>%1 ; un point tous les %2 %3 à partir de %4 %3</source>
            <translation>%1; one point every %2 %3 from %4 %3</translation>
        </message>
    </context>
    <context>
        <name>pageinhibition</name>
        <message>
            <source>Points saisis</source>
            <translation>Typed points</translation>
        </message>
        <message>
            <source>%1 ; un point tous les %2 g/l à partir de %3 g/l</source>
            <translation>%1; one point every %2 g/l from %3 g/l</translation>
        </message>
    </context>
    <context>
        <name>pagesubstrat</name>
        <message>
            <source>Valeur</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Erreur type</source>
            <translation>Std. error</translation>
        </message>
        <message>
            <source>IC 95 %</source>
            <translation>95% CI</translation>
        </message>
        <message>
            <source>Substrat (g/l)</source>
            <translation>Substrate (g/l)</translation>
        </message>
        <message>
            <source>Aucune courbe v = f(S) affichée</source>
            <translation>No v = f(S) curve shown</translation>
        </message>
        <message>
            <source>Un point tous les (g/l)</source>
            <translation>One point every (g/l)</translation>
        </message>
        <message>
            <source>À partir de (g/l)</source>
            <translation>From (g/l)</translation>
        </message>
        <message>
            <source>Points saisis</source>
            <translation>Typed points</translation>
        </message>
        <message>
            <source>%1 ; un point tous les %2 g/l à partir de %3 g/l</source>
            <translation>%1; one point every %2 g/l from %3 g/l</translation>
        </message>
        <message>
            <source>K0,5 (g/l)</source>
            <translation>K0.5 (g/l)</translation>
        </message>
    </context>
    <context>
        <name>sourcesinhibition</name>
        <message>
            <source>l'enzyme</source>
            <translation>the enzyme</translation>
        </message>
        <message>
            <source>le substrat</source>
            <translation>the substrate</translation>
        </message>
        <message>
            <source>la température</source>
            <translation>the temperature</translation>
        </message>
        <message>
            <source>le pH</source>
            <translation>the pH</translation>
        </message>
        <message>
            <source>la quantité d'enzyme</source>
            <translation>the amount of enzyme</translation>
        </message>
        <message>
            <source>Ces expériences diffèrent par %1 : Exp. %2 et Exp. %3.</source>
            <translation>These experiments differ in %1: Exp. %2 and Exp. %3.</translation>
        </message>
        <message>
            <source>l'inhibiteur</source>
            <translation>the inhibitor</translation>
        </message>
    </context>
    <context>
        <name>textesbalayages</name>
        <message>
            <source>%1 : sommet trop plat pour être situé ; activité à moins de deux écarts-types du maximum de %2 à %3%4</source>
            <translation>%1: top too flat to locate; activity within two standard deviations of the maximum from %2 to %3%4</translation>
        </message>
        <message>
            <source>Ces points ne déterminent pas Ea ni Q10 : l'erreur type de Ea dépasse sa valeur. Une plage de températures plus large les déterminerait.</source>
            <translation>These points do not determine Ea or Q10: the standard error of Ea exceeds its value. A wider range of temperatures would determine them.</translation>
        </message>
        <message>
            <source>Ces points ne déterminent pas Ea ni Q10 : leurs valeurs dépassent ce qu'un nombre peut tenir.</source>
            <translation>These points do not determine Ea or Q10: their values exceed what a number can hold.</translation>
        </message>
        <message>
            <source>Aucun point.</source>
            <translation>No points.</translation>
        </message>
        <message>
            <source>1 point.</source>
            <translation>1 point taken.</translation>
        </message>
        <message>
            <source>%1 points.</source>
            <translation>%1 points taken.</translation>
        </message>
        <message>
            <source> 1 ligne du tableau n'est pas deux nombres : ignorée.</source>
            <translation> 1 row of the table is not two numbers: ignored.</translation>
        </message>
        <message>
            <source> %1 lignes du tableau ne sont pas deux nombres : ignorées.</source>
            <translation> %1 rows of the table are not two numbers: ignored.</translation>
        </message>
        <message>
            <source> 1 ligne collée n'était pas deux nombres.</source>
            <translation> 1 pasted line was not two numbers.</translation>
        </message>
        <message>
            <source> %1 lignes collées n'étaient pas deux nombres.</source>
            <translation> %1 pasted lines were not two numbers.</translation>
        </message>
        <message>
            <source>Trop peu de points autour du maximum : il en faut au moins %1 au-dessus de %2 % de la plus grande vitesse.</source>
            <translation>Too few points around the maximum: at least %1 are needed above %2 % of the highest velocity.</translation>
        </message>
        <message>
            <source>Aucune vitesse n'est positive : il n'y a rien à ajuster.</source>
            <translation>No velocity is positive: there is nothing to fit.</translation>
        </message>
        <message>
            <source>Ces points ne déterminent pas de sommet : le maximum est au bord des points ou la courbe n'a pas de pic.</source>
            <translation>These points do not determine a peak: the maximum is at the edge of the points or the curve has no peak.</translation>
        </message>
        <message>
            <source>%1 : %2%3 ; erreur type %4 ; IC 95 % : %5</source>
            <translation>%1: %2%3; standard error %4; 95% CI: %5</translation>
        </message>
        <message>
            <source>%1 : plateau de %2 à %3%4</source>
            <translation>%1: plateau from %2 to %3%4</translation>
        </message>
        <message>
            <source>Début du plateau</source>
            <translation>Start of plateau</translation>
        </message>
        <message>
            <source>Fin du plateau</source>
            <translation>End of plateau</translation>
        </message>
        <message>
            <source>Optimum</source>
            <translation>Optimum</translation>
        </message>
        <message>
            <source>Trop peu de points de vitesse positive dans la plage d'Arrhenius : il en faut au moins %1.</source>
            <translation>Too few points of positive velocity in the Arrhenius range: at least %1 are needed.</translation>
        </message>
        <message>
            <source>Droite d'Arrhenius (ln v = f(1/T)) de %1 à %2 °C : %3 points, R² = %4</source>
            <translation>Arrhenius line (ln v = f(1/T)) from %1 to %2 °C: %3 points, R² = %4</translation>
        </message>
        <message>
            <source>pH optimal</source>
            <translation>Optimum pH</translation>
        </message>
        <message>
            <source>Activité au-dessus de la moitié du maximum : de pH %1 à pH %2</source>
            <translation>Activity above half the maximum: from pH %1 to pH %2</translation>
        </message>
        <message>
            <source>Trop peu de points : il en faut au moins %1, pour au moins deux quantités d'enzyme.</source>
            <translation>Too few points: at least %1 are needed, for at least two amounts of enzyme.</translation>
        </message>
        <message>
            <source>Pente</source>
            <translation>Slope</translation>
        </message>
        <message>
            <source> g/l/s par UA</source>
            <translation> g/l/s per a.u.</translation>
        </message>
        <message>
            <source>Ordonnée à l'origine</source>
            <translation>Intercept</translation>
        </message>
        <message>
            <source>Test des suites : %1 suites de résidus (%2 au-dessus, %3 au-dessous de la droite), p = %4</source>
            <translation>Runs test: %1 runs of residuals (%2 above, %3 below the line), p = %4</translation>
        </message>
        <message>
            <source>Vitesse compatible avec une proportionnalité à l'enzyme : l'IC 97,5 % de l'ordonnée à l'origine contient 0 et les résidus n'ont pas de tendance.</source>
            <translation>Velocity compatible with proportionality to enzyme: the 97.5% CI of the intercept contains 0 and the residuals show no trend.</translation>
        </message>
        <message>
            <source>Vitesse non proportionnelle à l'enzyme : l'IC 97,5 % de l'ordonnée à l'origine ne contient pas 0.</source>
            <translation>Velocity not proportional to enzyme: the 97.5% CI of the intercept does not contain 0.</translation>
        </message>
        <message>
            <source>Vitesse non proportionnelle à l'enzyme : les résidus restent du même côté de la droite par longues suites (p &lt; %1).</source>
            <translation>Velocity not proportional to enzyme: the residuals stay on one side of the line in long runs (p &lt; %1).</translation>
        </message>
        <message>
            <source>Vitesse non proportionnelle à l'enzyme : l'IC 97,5 % de l'ordonnée à l'origine ne contient pas 0, et les résidus restent du même côté par longues suites (p &lt; %1).</source>
            <translation>Velocity not proportional to enzyme: the 97.5% CI of the intercept does not contain 0, and the residuals stay on one side in long runs (p &lt; %1).</translation>
        </message>
    </context>
    <context>
        <name>textesinhibition</name>
        <message>
            <source>compétitive</source>
            <translation>competitive</translation>
        </message>
        <message>
            <source>non compétitive</source>
            <translation>non-competitive</translation>
        </message>
        <message>
            <source>incompétitive</source>
            <translation>uncompetitive</translation>
        </message>
        <message>
            <source>mixte</source>
            <translation>mixed</translation>
        </message>
        <message>
            <source>indéterminé</source>
            <translation>undetermined</translation>
        </message>
        <message>
            <source>Il faut au moins deux quantités d'inhibiteur, dont 0.</source>
            <translation>At least two amounts of inhibitor are needed, one of them 0.</translation>
        </message>
        <message>
            <source>Il faut une expérience sans inhibiteur (quantité 0).</source>
            <translation>An experiment without inhibitor (amount 0) is needed.</translation>
        </message>
        <message>
            <source>Courbes sigmoïdes (nH &gt; 1) : ces modèles supposent une cinétique de Michaelis-Menten.</source>
            <translation>Sigmoid curves (nH &gt; 1): these models assume Michaelis-Menten kinetics.</translation>
        </message>
        <message>
            <source>La courbe sans inhibiteur ne donne ni Km ni Vm.</source>
            <translation>The curve without inhibitor gives neither Km nor Vm.</translation>
        </message>
        <message>
            <source>Type d'inhibition : </source>
            <translation>Type of inhibition: </translation>
        </message>
        <message>
            <source>Km apparent augmente</source>
            <translation>Apparent Km rises</translation>
        </message>
        <message>
            <source>Km apparent diminue</source>
            <translation>Apparent Km falls</translation>
        </message>
        <message>
            <source>Km apparent : sans variation décelable</source>
            <translation>Apparent Km: no detectable change</translation>
        </message>
        <message>
            <source>Km apparent incertain</source>
            <translation>Apparent Km uncertain</translation>
        </message>
        <message>
            <source>Vm augmente</source>
            <translation>Vm rises</translation>
        </message>
        <message>
            <source>Vm diminue</source>
            <translation>Vm falls</translation>
        </message>
        <message>
            <source>Vm : sans variation décelable</source>
            <translation>Vm: no detectable change</translation>
        </message>
        <message>
            <source>Vm incertaine</source>
            <translation>Vm uncertain</translation>
        </message>
        <message>
            <source>, dans la même proportion</source>
            <translation>, in the same proportion</translation>
        </message>
        <message>
            <source>Quantité qui divise Vm par deux</source>
            <translation>Amount that halves Vm</translation>
        </message>
        <message>
            <source>%1 = %2 u.a. (IC 95 % : %3)</source>
            <translation>%1 = %2 a.u. (95% CI: %3)</translation>
        </message>
        <message>
            <source> (extrapolée)</source>
            <translation> (extrapolated)</translation>
        </message>
        <message>
            <source>aucune action</source>
            <translation>no effect</translation>
        </message>
        <message>
            <source>Compétitif</source>
            <translation>Competitive</translation>
        </message>
        <message>
            <source>Incompétitif</source>
            <translation>Uncompetitive</translation>
        </message>
        <message>
            <source>Non compétitif</source>
            <translation>Non-competitive</translation>
        </message>
        <message>
            <source>Mixte</source>
            <translation>Mixed</translation>
        </message>
        <message>
            <source>Aucun des quatre modèles ne décrit ces points ; le type vient des droites de Km et Vm apparents.</source>
            <translation>None of the four models describes these points; the type comes from the apparent Km and Vm lines.</translation>
        </message>
        <message numerus="yes">
            <source>%n points retenus</source>
            <translation>
                <numerusform>%n point kept</numerusform>
                <numerusform>%n points kept</numerusform>
            </translation>
        </message>
        <message>
            <source> à </source>
            <translation> at </translation>
        </message>
        <message numerus="yes">
            <source>%n quantités d'inhibiteur</source>
            <translation>
                <numerusform>%n amount of inhibitor</numerusform>
                <numerusform>%n amounts of inhibitor</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n points écartés</source>
            <translation>
                <numerusform>%n point left out</numerusform>
                <numerusform>%n points left out</numerusform>
            </translation>
        </message>
        <message>
            <source> : substrat ou vitesse nul, négatif ou hors plage.</source>
            <translation>: substrate or velocity zero, negative or out of range.</translation>
        </message>
        <message>
            <source> : quantité d'inhibiteur négative.</source>
            <translation>: negative inhibitor quantity.</translation>
        </message>
        <message numerus="yes">
            <source>%n lignes ne sont pas</source>
            <translation>
                <numerusform>%n line is not</numerusform>
                <numerusform>%n lines are not</numerusform>
            </translation>
        </message>
        <message>
            <source> trois nombres.</source>
            <translation> three numbers.</translation>
        </message>
        <message>
            <source>pente : —</source>
            <translation>slope: —</translation>
        </message>
        <message>
            <source>pente %1 %4 (IC 99 % : %2 à %3)</source>
            <translation>slope %1 %4 (99% CI: %2 to %3)</translation>
        </message>
        <message>
            <source>g/l/u.a.</source>
            <translation>g/l/a.u.</translation>
        </message>
        <message>
            <source>g/l/s/u.a.</source>
            <translation>g/l/s/a.u.</translation>
        </message>
        <message>
            <source>Aucun changement décelable de Km ni de Vm : essayez des quantités d'inhibiteur plus grandes.</source>
            <translation>No detectable change of Km or Vm: try larger inhibitor quantities.</translation>
        </message>
        <message>
            <source>Ces changements ne sont ceux d'aucun des quatre types d'inhibition.</source>
            <translation>These changes make none of the four types of inhibition.</translation>
        </message>
        <message>
            <source>Changements de Km et de Vm pas sûrs</source>
            <translation>Changes of Km and Vm not sure</translation>
        </message>
        <message>
            <source>Changement de Km pas sûr</source>
            <translation>Change of Km not sure</translation>
        </message>
        <message>
            <source>Changement de Vm pas sûr</source>
            <translation>Change of Vm not sure</translation>
        </message>
        <message>
            <source>Changement de Km/Vm pas sûr</source>
            <translation>Change of Km/Vm not sure</translation>
        </message>
        <message>
            <source> (IC %1 fois trop large)</source>
            <translation> (CI %1 times too wide)</translation>
        </message>
        <message>
            <source> : ajoutez des quantités d'inhibiteur.</source>
            <translation>: add inhibitor quantities.</translation>
        </message>
        <message>
            <source> : plus d'enzyme ou un bain plus proche de l'optimum.</source>
            <translation>: more enzyme or a bath nearer the optimum.</translation>
        </message>
        <message>
            <source> : environ %1 fois plus de tubes.</source>
            <translation>: about %1 times as many tubes.</translation>
        </message>
        <message>
            <source> : des quantités d'inhibiteur plus grandes.</source>
            <translation>: larger inhibitor quantities.</translation>
        </message>
    </context>
    <context>
        <name>textesresultats</name>
        <message>
            <source>hors de %1 à %2</source>
            <translation>outside %1 to %2</translation>
        </message>
        <message>
            <source> 1 point écarté : substrat ou vitesse nul ou négatif.</source>
            <translation> 1 point left out: substrate or velocity zero or negative.</translation>
        </message>
        <message>
            <source> %1 points écartés : substrat ou vitesse nul ou négatif.</source>
            <translation> %1 points left out: substrate or velocity zero or negative.</translation>
        </message>
        <message>
            <source> 1 point écarté : valeur </source>
            <translation> 1 point left out: value </translation>
        </message>
        <message>
            <source> %1 points écartés : valeur </source>
            <translation> %1 points left out: value </translation>
        </message>
        <message>
            <source> %1 points écartés : </source>
            <translation> %1 points left out: </translation>
        </message>
        <message>
            <source>1 nul ou négatif, </source>
            <translation>1 zero or negative, </translation>
        </message>
        <message>
            <source>%1 nuls ou négatifs, </source>
            <translation>%1 zero or negative, </translation>
        </message>
        <message>
            <source>ouvert des deux côtés</source>
            <translation>open on both sides</translation>
        </message>
        <message>
            <source>≥ %1 (ouvert)</source>
            <translation>≥ %1 (open)</translation>
        </message>
        <message>
            <source>≤ %1 (ouvert)</source>
            <translation>≤ %1 (open)</translation>
        </message>
        <message>
            <source>%1 à %2</source>
            <translation>%1 – %2</translation>
        </message>
        <message>
            <source>Aucun point retenu.</source>
            <translation>No points kept.</translation>
        </message>
        <message>
            <source>1 point retenu.</source>
            <translation>1 point kept.</translation>
        </message>
        <message>
            <source>%1 points retenus.</source>
            <translation>%1 points kept.</translation>
        </message>
        <message>
            <source> 1 ligne du tableau n'est pas deux nombres : ignorée.</source>
            <translation> 1 row of the table is not two numbers: ignored.</translation>
        </message>
        <message>
            <source> %1 lignes du tableau ne sont pas deux nombres : ignorées.</source>
            <translation> %1 rows of the table are not two numbers: ignored.</translation>
        </message>
        <message>
            <source> 1 ligne collée n'était pas deux nombres.</source>
            <translation> 1 pasted line was not two numbers.</translation>
        </message>
        <message>
            <source> %1 lignes collées n'étaient pas deux nombres.</source>
            <translation> %1 pasted lines were not two numbers.</translation>
        </message>
        <message>
            <source>Écart-type résiduel : %1 g/l/s</source>
            <translation>Residual standard deviation: %1 g/l/s</translation>
        </message>
        <message>
            <source>nH &gt; 1 : courbe sigmoïde, enzyme allostérique.</source>
            <translation>nH &gt; 1: sigmoid curve, allosteric enzyme.</translation>
        </message>
        <message>
            <source>nH &lt; 1 : coopérativité négative, ou sites non équivalents.</source>
            <translation>nH &lt; 1: negative cooperativity, or non-equivalent sites.</translation>
        </message>
        <message>
            <source>nH compatible avec 1 : pas de sigmoïde décelable.</source>
            <translation>nH compatible with 1: no sigmoid detectable.</translation>
        </message>
    </context>
    <context>
        <name>tracesanalyse</name>
        <message>
            <source>Michaelis-Menten : v = f(S)</source>
            <translation>Michaelis-Menten: v = f(S)</translation>
        </message>
        <message>
            <source>Lineweaver-Burk : 1/v = f(1/S)</source>
            <translation>Lineweaver-Burk: 1/v = f(1/S)</translation>
        </message>
        <message>
            <source>Eadie-Hofstee : v = f(v/S)</source>
            <translation>Eadie-Hofstee: v = f(v/S)</translation>
        </message>
        <message>
            <source>Hanes-Woolf : S/v = f(S)</source>
            <translation>Hanes-Woolf: S/v = f(S)</translation>
        </message>
        <message>
            <source>Km = %1 g/l ; Vm = %2 g/l/s</source>
            <translation>Km = %1 g/l; Vm = %2 g/l/s</translation>
        </message>
        <message>
            <source>Hill (pointillés) : nH = %1 ; K0,5 = %2 g/l</source>
            <translation>Hill (dotted): nH = %1; K0.5 = %2 g/l</translation>
        </message>
        <message>
            <source>pente %1 ; ordonnée à l'origine %2</source>
            <translation>slope %1; intercept %2</translation>
        </message>
        <message>
            <source>S = %1 g/l ; v = %2 g/l/s</source>
            <translation>S = %1 g/l; v = %2 g/l/s</translation>
        </message>
        <message>
            <source>%1 = %2 ; %3 = %4 (%5)</source>
            <translation>%1 = %2; %3 = %4 (%5)</translation>
        </message>
    </context>
    <context>
        <name>tracesbalayages</name>
        <message>
            <source>sommet plat de %1%2 à %3%4</source>
            <translation>flat top from %1%2 to %3%4</translation>
        </message>
        <message>
            <source>plateau de %1%2 à %3%4</source>
            <translation>plateau from %1%2 to %3%4</translation>
        </message>
        <message>
            <source>optimum %1%2%3</source>
            <translation>optimum at %1%2%3</translation>
        </message>
        <message>
            <source>Arrhenius : ln v = f(1/T)</source>
            <translation>Arrhenius: ln v = f(1/T)</translation>
        </message>
        <message>
            <source>Ea = %1 kJ/mol ; points de la droite en bleu</source>
            <translation>Ea = %1 kJ/mol; the line's points in blue</translation>
        </message>
        <message>
            <source>Vitesse initiale = f(température)</source>
            <translation>Initial velocity = f(temperature)</translation>
        </message>
        <message>
            <source>Vitesse initiale = f(pH)</source>
            <translation>Initial velocity = f(pH)</translation>
        </message>
        <message>
            <source> ; moitié du maximum de %1 à %2</source>
            <translation>; half the maximum from %1 to %2</translation>
        </message>
        <message>
            <source>Vitesse initiale = f(enzyme)</source>
            <translation>Initial velocity = f(enzyme)</translation>
        </message>
        <message>
            <source>Enzyme (UA)</source>
            <translation>Enzyme (a.u.)</translation>
        </message>
        <message>
            <source>pente %1 ; ordonnée à l'origine %2</source>
            <translation>slope %1; intercept %2</translation>
        </message>
        <message>
            <source>T = %1 °C ; v = %2 g/l/s</source>
            <translation>T = %1 °C; v = %2 g/l/s</translation>
        </message>
        <message>
            <source>pH = %1 ; v = %2 g/l/s</source>
            <translation>pH = %1; v = %2 g/l/s</translation>
        </message>
        <message>
            <source>Enzyme = %1 UA ; v = %2 g/l/s</source>
            <translation>Enzyme = %1 a.u.; v = %2 g/l/s</translation>
        </message>
    </context>
    <context>
        <name>tracesinhibition</name>
        <message>
            <source>Droites : modèle %1</source>
            <translation>Lines: %1 model</translation>
        </message>
        <message>
            <source>Droites : courbe de chaque quantité</source>
            <translation>Lines: curve of each amount</translation>
        </message>
        <message>
            <source>Droites : points de chaque substrat</source>
            <translation>Lines: points of each substrate</translation>
        </message>
        <message>
            <source>Lineweaver-Burk : 1/v = f(1/S)</source>
            <translation>Lineweaver-Burk: 1/v = f(1/S)</translation>
        </message>
        <message>
            <source>Dixon : 1/v = f(I)</source>
            <translation>Dixon: 1/v = f(I)</translation>
        </message>
        <message>
            <source>Cornish-Bowden : S/v = f(I)</source>
            <translation>Cornish-Bowden: S/v = f(I)</translation>
        </message>
        <message>
            <source>Km apparent = f(I)</source>
            <translation>Apparent Km = f(I)</translation>
        </message>
        <message>
            <source>Km app. (g/l)</source>
            <translation>App. Km (g/l)</translation>
        </message>
        <message>
            <source>Vm apparente = f(I)</source>
            <translation>Apparent Vm = f(I)</translation>
        </message>
        <message>
            <source>Vm app. (g/l/s)</source>
            <translation>App. Vm (g/l/s)</translation>
        </message>
    </context>
</TS>
