// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fichierenigme.h"

#include "files/sceau.h"
#include "model/bornesreglages.h"

#include <QByteArrayList>
#include <QUrl>
#include <cmath>

namespace orvane {

namespace {

// The keys in the order the writer gives them.
enum Cle {
    // Each enumerator indexes cles, the writer's value array and the reader's value array. The
    // three must stay in the same order, and nombrecles sizes all of them.
    nom,
    code,
    enzyme,
    substrat,
    ic,
    inc,
    km,
    vm,
    tdenat,
    actionph,
    actiontemperature,
    phoptimal,
    tressensibleph,
    simulealea,
    amplitudealea,
    tdenatvariable,
    amplitudetdenat,
    inverses,
    nombrecles
};

// The reader requires exactly these names, one per line and in this order, each followed by '='.
constexpr const char* cles[nombrecles] = {"nom",
                                          "code",
                                          "enzyme",
                                          "substrat",
                                          "ic",
                                          "inc",
                                          "km",
                                          "vm",
                                          "tdenat",
                                          "actionph",
                                          "actiontemperature",
                                          "phoptimal",
                                          "tressensibleph",
                                          "simulealea",
                                          "amplitudealea",
                                          "tdenatvariable",
                                          "amplitudetdenat",
                                          "inverses"};

// Percent-encoding the UTF-8 text keeps newlines and '=' out of a value, so every field fits on
// its own line.
QByteArray code_texte(const QString& s) {
    return QUrl::toPercentEncoding(s);
}

// A text only in the form the writer gives it.
std::optional<QString> texte(const QByteArray& v) {
    // Decoding and then re-encoding must give back the same bytes. This refuses any other spelling
    // of the same text, such as "%41" for "A", and bytes that are not valid UTF-8.
    const QString s = QString::fromUtf8(QByteArray::fromPercentEncoding(v));
    if (code_texte(s) != v)
        return std::nullopt;
    return s;
}

// An integer only in the form QByteArray::number gives it.
std::optional<int> entier(const QByteArray& v) {
    bool ok = false;
    // The round trip refuses leading zeros, a sign, blanks and values beyond int: "007" parses as
    // 7 but prints as "7".
    const int n = v.toInt(&ok);
    if (!ok || QByteArray::number(n) != v)
        return std::nullopt;
    return n;
}

// Only the exact strings "0" and "1" are accepted; "true" or "01" give nothing.
std::optional<bool> booleen(const QByteArray& v) {
    if (v == "0" || v == "1")
        return v == "1";
    return std::nullopt;
}

} // namespace

// The code must have from one to longueurmaxcode characters, all ASCII capital letters or digits:
// "AB12" passes, while "ab12" and "A-1" do not.
bool codevalide(const QString& code) {
    if (code.isEmpty() || code.size() > longueurmaxcode)
        return false;
    for (const QChar c : code)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

QByteArray texteenigme(const Enigme& e) {
    const Reglages& r = e.reglages;
    // Real settings are stored as rounded integers: Km to the nearest whole number, Vm in tenths
    // (12.34 becomes 123) and the noise amplitude in hundredths (0.05 becomes 5). Flags are
    // written as 0 or 1 through int.
    const QByteArray valeurs[nombrecles] = {
        code_texte(e.nomaffiche),
        code_texte(e.code),
        code_texte(r.nomenzymecreee),
        code_texte(r.nomsubstratcree),
        code_texte(r.nomic),
        code_texte(r.nominc),
        QByteArray::number(int(std::lround(r.kmcree))),
        QByteArray::number(int(std::lround(r.vmcree * 10))),
        QByteArray::number(int(r.tdenatcree)),
        QByteArray::number(int(std::lround(r.actionph))),
        QByteArray::number(int(std::lround(r.actiontemperature))),
        QByteArray::number(int(std::lround(r.phoptimal))),
        QByteArray::number(int(r.tressensibleph)),
        QByteArray::number(int(r.simulealea)),
        QByteArray::number(int(std::lround(r.amplitudealea * 100))),
        QByteArray::number(int(r.tdenatvariable)),
        QByteArray::number(int(std::lround(r.amplitudetdenat))),
        QByteArray::number(int(r.inhibiteursinverses))};
    QByteArray o;
    for (int i = 0; i < nombrecles; ++i)
        o += QByteArray(cles[i]) + '=' + valeurs[i] + '\n';
    return o;
}

std::optional<Enigme> analyseenigme(const QByteArray& t) {
    QByteArrayList lignes = t.split('\n');
    // Because of the trailing newline, split gives one extra, empty piece. A missing line, an
    // extra line or a missing final newline therefore changes the count and is refused.
    if (lignes.size() != nombrecles + 1 || !lignes.last().isEmpty())
        return std::nullopt;
    QByteArray v[nombrecles];
    for (int i = 0; i < nombrecles; ++i) {
        // The prefix includes '=', so the key "tdenat" does not match a line starting
        // "tdenatvariable=".
        const QByteArray prefixe = QByteArray(cles[i]) + '=';
        if (!lignes[i].startsWith(prefixe))
            return std::nullopt;
        v[i] = lignes[i].mid(prefixe.size());
    }
    const auto tnom = texte(v[nom]), tcode = texte(v[code]), tenzyme = texte(v[enzyme]),
               tsubstrat = texte(v[substrat]), tic = texte(v[ic]), tinc = texte(v[inc]);
    const auto ikm = entier(v[km]), ivm = entier(v[vm]), itdenat = entier(v[tdenat]),
               iactionph = entier(v[actionph]), iactiont = entier(v[actiontemperature]),
               iphopt = entier(v[phoptimal]), ialea = entier(v[amplitudealea]),
               iamplt = entier(v[amplitudetdenat]);
    const auto btres = booleen(v[tressensibleph]), bsimule = booleen(v[simulealea]),
               bvariable = booleen(v[tdenatvariable]), binverses = booleen(v[inverses]);
    // Every field is parsed first, and the failure of any one of them refuses the whole text.
    if (!tnom || !tcode || !tenzyme || !tsubstrat || !tic || !tinc || !ikm || !ivm || !itdenat ||
        !iactionph || !iactiont || !iphopt || !ialea || !iamplt || !btres || !bsimule ||
        !bvariable || !binverses)
        return std::nullopt;
    // These checks run on the integer forms before conversion. The display name must be non-blank
    // and pass nomvalide, the code must pass codevalide, and Vm, the noise amplitude and the
    // denaturation temperature must stay within their bounds. Other values are left to
    // reglagesvalides.
    if (tnom->trimmed().isEmpty() || !nomvalide(*tnom) || !codevalide(*tcode) || *ivm < 0 ||
        *ivm > vmcreedixiemesmax || *ialea < 0 || *ialea > amplitudealeapourcentmax ||
        *itdenat < tdenatcreemin || *itdenat > tdenatcreemax)
        return std::nullopt;
    Enigme e;
    e.nomaffiche = *tnom;
    e.code = *tcode;
    Reglages& r = e.reglages;
    r.enzymecreee = true;
    r.nomenzymecreee = *tenzyme;
    r.nomsubstratcree = *tsubstrat;
    r.nomic = *tic;
    r.nominc = *tinc;
    r.kmcree = *ikm;
    r.vmcree = vmcreedeposition(*ivm);
    r.tdenatcree = int16_t(*itdenat);
    r.actionph = *iactionph;
    r.actiontemperature = *iactiont;
    r.phoptimal = *iphopt;
    r.tressensibleph = *btres;
    r.simulealea = *bsimule;
    r.amplitudealea = amplitudealeadeposition(*ialea);
    r.tdenatvariable = *bvariable;
    r.amplitudetdenat = float(*iamplt);
    r.inhibiteursinverses = *binverses;
    // This final check covers the settings as a whole; it is the same one the experiment reader
    // applies.
    if (!reglagesvalides(r))
        return std::nullopt;
    return e;
}

QByteArray ecritenigme(const Enigme& e) {
    // The protected form adds a checksum and masks the text. litenigme reverses this through
    // descelle.
    return scelle(texteenigme(e));
}

QString nomcompetitif(const Reglages& r) {
    // The inversion flag decides which of the two named inhibitors counts as the competitive one.
    return r.inhibiteursinverses ? r.nominc : r.nomic;
}

// The display name replaces the custom enzyme's own name, and tdenat is taken from actuels because
// a definition does not carry it.
Reglages reglagesenigme(const Enigme& e, const Reglages& actuels) {
    Reglages r = e.reglages;
    r.enzymecreee = true;
    r.nomenzymecreee = e.nomaffiche;
    r.tdenat = actuels.tdenat;
    return r;
}

namespace {
// A definition on its own begins with "nom=", so its text can never start with this header line.
const QByteArray entetexperience = QByteArrayLiteral("experience\n");
} // namespace

QByteArray ecritexperienceenigme(const QByteArray& definition, const QByteArray& fichier) {
    // The sealed text is this header line, then the definition's nombrecles lines, then the
    // experiment file bytes unchanged.
    return scelle(entetexperience + definition + fichier);
}

std::optional<LectureEnigme> litfichierenigme(const QByteArray& octets) {
    const auto t = descelle(octets);
    if (!t)
        return std::nullopt;
    LectureEnigme l;
    if (!t->startsWith(entetexperience)) {
        l.definition = *t;
    } else {
        // The definition's lines, then the experiment file.
        qsizetype fin = entetexperience.size();
        // Skips nombrecles newlines after the header so that fin points at the first byte of the
        // experiment file. If a newline is missing, fin becomes -1, which ends the loop.
        for (int i = 0; i < nombrecles && fin >= 0; ++i) {
            fin = t->indexOf('\n', fin);
            if (fin >= 0)
                ++fin;
        }
        if (fin < 0)
            return std::nullopt;
        // The definition keeps its final newline, so analyseenigme sees exactly the form
        // texteenigme writes.
        l.definition = t->mid(entetexperience.size(), fin - entetexperience.size());
        l.contenu = litfichier(t->mid(fin));
        if (!l.contenu)
            return std::nullopt;
    }
    auto e = analyseenigme(l.definition);
    if (!e)
        return std::nullopt;
    l.enigme = *e;
    // The experiment file does not carry the inversion flag, so it is copied from the definition.
    if (l.contenu)
        l.contenu->reglages.inhibiteursinverses = e->reglages.inhibiteursinverses;
    return l;
}

std::optional<Enigme> litenigme(const QByteArray& octets) {
    const auto t = descelle(octets);
    // Accepts only a bare definition: a protected experiment file fails in analyseenigme because
    // its text starts with the header line.
    return t ? analyseenigme(*t) : std::nullopt;
}

} // namespace orvane
