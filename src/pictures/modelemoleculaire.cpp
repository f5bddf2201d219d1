// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/modelemoleculaire.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string_view>
#include <unordered_map>

namespace orvane {

namespace {

struct V3 {
    float x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator-(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V3 operator*(V3 a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}
float norme2(V3 a) {
    return a.x * a.x + a.y * a.y + a.z * a.z;
}
V3 unitaire(V3 a) {
    const float n = std::sqrt(norme2(a));
    return n > 0 ? a * (1.0f / n) : V3{0, 0, 1};
}

// std::mt19937 is specified bit for bit; the conversions to floats are ours so that a plan
// gives the same atoms with any standard library.
class Hasard {
  public:
    explicit Hasard(uint32_t graine) : g_(graine) {}
    float uniforme() { return float(g_() >> 8) * (1.0f / 16777216.0f); }
    float entre(float a, float b) { return a + (b - a) * uniforme(); }
    V3 direction() {
        for (;;) {
            const V3 v{entre(-1, 1), entre(-1, 1), entre(-1, 1)};
            const float n = norme2(v);
            if (n > 0.01f && n <= 1)
                return v * (1.0f / std::sqrt(n));
        }
    }

  private:
    std::mt19937 g_;
};

// Volume of one residue in a folded protein, in cubic ångströms, and the closest two residue
// centres may come when they are packed.
constexpr float volumeresidu = 133;
constexpr float ecartresidus = 4.2f;

// The envelope: a union of bumpy ellipsoids.
class Enveloppe {
  public:
    Enveloppe(const std::vector<Lobe>& lobes, Hasard& h) : lobes_(lobes) {
        for (auto& o : ondes_)
            o = {h.direction() * h.entre(2.5f, 5.0f), h.entre(0, 6.2832f)};
    }
    // Below 1 inside, in units of the nearest lobe's radii.
    float rayonrelatif(V3 p) const {
        float g = 1e9f;
        for (const Lobe& l : lobes_) {
            const V3 d{(p.x - l.x) / l.ax, (p.y - l.y) / l.ay, (p.z - l.z) / l.az};
            g = std::min(g, norme2(d));
        }
        float bosses = 0;
        for (const auto& [k, phase] : ondes_)
            bosses += std::sin(k.x * p.x + k.y * p.y + k.z * p.z + phase);
        return std::sqrt(g) - 0.035f * bosses;
    }
    bool dedans(V3 p) const { return rayonrelatif(p) < 1; }
    // Outwards from the nearest lobe's centre.
    V3 normale(V3 p) const {
        const Lobe* proche = &lobes_.front();
        float g = 1e9f;
        for (const Lobe& l : lobes_) {
            const V3 d{(p.x - l.x) / l.ax, (p.y - l.y) / l.ay, (p.z - l.z) / l.az};
            if (norme2(d) < g) {
                g = norme2(d);
                proche = &l;
            }
        }
        return unitaire({(p.x - proche->x) / (proche->ax * proche->ax),
                         (p.y - proche->y) / (proche->ay * proche->ay),
                         (p.z - proche->z) / (proche->az * proche->az)});
    }
    void bornes(V3& mini, V3& maxi) const {
        mini = {1e9f, 1e9f, 1e9f};
        maxi = {-1e9f, -1e9f, -1e9f};
        for (const Lobe& l : lobes_) {
            mini = {std::min(mini.x, l.x - l.ax), std::min(mini.y, l.y - l.ay),
                    std::min(mini.z, l.z - l.az)};
            maxi = {std::max(maxi.x, l.x + l.ax), std::max(maxi.y, l.y + l.ay),
                    std::max(maxi.z, l.z + l.az)};
        }
        const V3 marge{0.1f, 0.1f, 0.1f};
        mini = mini - marge;
        maxi = maxi + marge;
    }
    // Volume in relative units, counted on a grid.
    float volume() const {
        V3 mini, maxi;
        bornes(mini, maxi);
        constexpr int n = 24;
        const V3 pas = (maxi - mini) * (1.0f / n);
        int dedans_ = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                for (int k = 0; k < n; ++k)
                    dedans_ += dedans({mini.x + (i + 0.5f) * pas.x, mini.y + (j + 0.5f) * pas.y,
                                       mini.z + (k + 0.5f) * pas.z});
        return float(dedans_) * pas.x * pas.y * pas.z;
    }

  private:
    std::vector<Lobe> lobes_;
    std::array<std::pair<V3, float>, 6> ondes_;
};

// Points kept apart by at least `ecart`, found through a hash of cubic cells.
class Grille {
  public:
    explicit Grille(float ecart) : ecart_(ecart) {}
    bool libre(V3 p) const {
        const auto [i, j, k] = cellule(p);
        for (int a = -1; a <= 1; ++a)
            for (int b = -1; b <= 1; ++b)
                for (int c = -1; c <= 1; ++c) {
                    const auto it = cellules_.find(cle(i + a, j + b, k + c));
                    if (it == cellules_.end())
                        continue;
                    for (const V3& q : it->second)
                        if (norme2(q - p) < ecart_ * ecart_)
                            return false;
                }
        return true;
    }
    void ajoute(V3 p) {
        const auto [i, j, k] = cellule(p);
        cellules_[cle(i, j, k)].push_back(p);
    }

  private:
    std::array<int, 3> cellule(V3 p) const {
        return {int(std::floor(p.x / ecart_)), int(std::floor(p.y / ecart_)),
                int(std::floor(p.z / ecart_))};
    }
    static int64_t cle(int i, int j, int k) {
        return (int64_t(i + 4096) << 26) | (int64_t(j + 4096) << 13) | int64_t(k + 4096);
    }
    float ecart_;
    std::unordered_map<int64_t, std::vector<V3>> cellules_;
};

// Side chains as the elements of their atoms in order: an upper-case atom bonds to the atom
// before it, a lower-case one to that atom's own parent (a branch).
constexpr std::array<std::string_view, 10> chainespolaires{
    "CCCCN", "CCCOo", "CCOo", "CCCNCNn", "CO", "COc", "CCOn", "CCCOn", "", "CCNCCN"};
constexpr std::array<std::string_view, 14> chainesapolaires{
    "CCCc", "CCc", "CCcC",     "CCCCCCc", "C",   "",  "CCSC",
    "CCC",  "CS",  "CCCCCCCO", "CCCc",    "CCc", "C", "CCCCNCCCCc"};

float rayonvdw(char element) {
    switch (element) {
    case 'O':
        return 1.52f;
    case 'N':
        return 1.55f;
    case 'S':
        return 1.80f;
    case 'H':
        return 1.10f;
    default:
        return 1.70f;
    }
}

Teinte teintede(char element) {
    switch (element) {
    case 'O':
        return Teinte::oxygene;
    case 'N':
        return Teinte::azote;
    case 'S':
        return Teinte::soufre;
    case 'H':
        return Teinte::hydrogene;
    default:
        return Teinte::carbone;
    }
}

struct Construction {
    std::vector<Atome> atomes;
    Hasard& h;
    const Enveloppe& enveloppe;
    float echelle;
    // How far outside the envelope, in its relative units, side chains may reach.
    float limite;

    size_t ajoute(V3 p, char element) {
        atomes.push_back({p.x, p.y, p.z, rayonvdw(element), teintede(element)});
        return atomes.size() - 1;
    }
    V3 position(size_t i) const { return {atomes[i].x, atomes[i].y, atomes[i].z}; }

    // A bond of about 1.5 Å from `depuis`, turned away from where the chain came from; side
    // chains lie along the surface rather than bristle out of it.
    V3 lien(V3 depuis, V3 sens, V3 biais, float longueur) {
        V3 p;
        for (int essai = 0; essai < 8; ++essai) {
            p = depuis + unitaire(unitaire(sens) * 0.6f + biais + h.direction()) * longueur;
            if (enveloppe.rayonrelatif(p * (1.0f / echelle)) < limite)
                break;
        }
        return p;
    }

    // Hydrogens where a model with polar hydrogens and some aliphatic ones shows them.
    void hydrogenes(size_t atome, V3 dehors, int nombre) {
        for (int n = 0; n < nombre; ++n)
            ajoute(lien(position(atome), dehors, {}, 1.0f), 'H');
    }

    template <size_t n> std::string_view choisit(const std::array<std::string_view, n>& chaines) {
        return chaines[std::min(n - 1, size_t(h.uniforme() * float(n)))];
    }

    void residu(V3 ca, V3 dehors, bool surface) {
        const size_t a = ajoute(ca, 'C');
        const V3 sensn = h.direction();
        const size_t n = ajoute(ca + sensn * 1.46f, 'N');
        const size_t c = ajoute(lien(ca, sensn * -1.0f, {}, 1.52f), 'C');
        ajoute(lien(position(c), position(c) - ca, {}, 1.23f), 'O');
        hydrogenes(n, position(n) - ca, 1);
        const bool polaire = h.uniforme() < (surface ? 0.72f : 0.22f);
        const std::string_view chaine =
            polaire ? choisit(chainespolaires) : choisit(chainesapolaires);
        const V3 biais = surface ? dehors * 0.35f : V3{};
        size_t precedent = a, parent = a;
        V3 sens = dehors;
        for (const char lettre : chaine) {
            const bool branche = lettre >= 'a' && lettre <= 'z';
            char element = char(branche ? lettre - 'a' + 'A' : lettre);
            // Methionine and cysteine are mostly buried: few sulphurs show.
            if (element == 'S' && surface)
                element = 'C';
            const size_t origine = branche ? parent : precedent;
            const V3 p = lien(position(origine), sens, biais, 1.5f);
            const size_t nouveau = ajoute(p, element);
            if (!branche)
                parent = precedent;
            sens = p - position(origine);
            precedent = nouveau;
            const int nbh = element == 'N' ? 2 : element == 'O' ? (h.uniforme() < 0.5f) : 0;
            hydrogenes(nouveau, sens, nbh + (element == 'C' && h.uniforme() < 0.35f));
        }
    }
};

void tourne(std::vector<Atome>& atomes, float ax, float ay, float az) {
    const float rad = 3.14159265f / 180;
    const float cx = std::cos(ax * rad), sx = std::sin(ax * rad);
    const float cy = std::cos(ay * rad), sy = std::sin(ay * rad);
    const float cz = std::cos(az * rad), sz = std::sin(az * rad);
    for (Atome& a : atomes) {
        float y = a.y * cx - a.z * sx, z = a.y * sx + a.z * cx;
        float x = a.x * cy + z * sy;
        z = -a.x * sy + z * cy;
        a.x = x * cz - y * sz;
        a.y = x * sz + y * cz;
        a.z = z;
    }
}

// A peptide along the front of the cleft between the first two lobes; enzyme atoms in its way
// make room for it.
void ajoutesubstrat(Construction& b, const std::vector<Lobe>& lobes, float echelle) {
    const Lobe& l0 = lobes[0];
    const Lobe& l1 = lobes[1];
    const float x = (l0.x + l1.x) / 2 * echelle;
    const float haut = (std::min(l0.y - l0.ay, l1.y - l1.ay) * 0.55f) * echelle;
    const float bas = (std::max(l0.y + l0.ay, l1.y + l1.ay) * 0.55f) * echelle;
    std::vector<Atome> enzyme;
    enzyme.swap(b.atomes);
    for (Atome& a : enzyme)
        a.teinte = Teinte::enzyme;
    const int residus = 9;
    for (int i = 0; i < residus; ++i) {
        const float y = haut + (bas - haut) * float(i) / float(residus - 1);
        // The front of the enzyme at this height, so the peptide sits in the groove.
        float front = -1e9f;
        for (const Atome& a : enzyme)
            if (std::abs(a.x - x) < 4 && std::abs(a.y - y) < 4)
                front = std::max(front, a.z);
        const V3 ca{x + b.h.entre(-1.2f, 1.2f), y, front - 1.0f};
        b.residu(ca, V3{b.h.entre(-0.4f, 0.4f), 0, 1}, true);
    }
    for (Atome& a : b.atomes)
        a.teinte = Teinte::substrat;
    const std::vector<Atome> substrat = b.atomes;
    b.atomes.clear();
    for (const Atome& e : enzyme) {
        const bool gene = std::any_of(substrat.begin(), substrat.end(), [&](const Atome& s) {
            const V3 d{e.x - s.x, e.y - s.y, e.z - s.z};
            return norme2(d) < 2.8f * 2.8f;
        });
        if (!gene)
            b.atomes.push_back(e);
    }
    b.atomes.insert(b.atomes.end(), substrat.begin(), substrat.end());
}

} // namespace

std::vector<Atome> construitmodele(const PlanModele& plan) {
    Hasard h(plan.graine);
    const Enveloppe enveloppe(plan.lobes, h);
    const float echelle = std::cbrt(float(plan.residus) * volumeresidu / enveloppe.volume());
    V3 mini, maxi;
    enveloppe.bornes(mini, maxi);

    // Residue centres thrown at random into the envelope, kept apart as packed residues are.
    std::vector<V3> centres;
    Grille grille(ecartresidus);
    const int essais = plan.residus * 400;
    for (int e = 0; e < essais && int(centres.size()) < plan.residus; ++e) {
        const V3 r{h.entre(mini.x, maxi.x), h.entre(mini.y, maxi.y), h.entre(mini.z, maxi.z)};
        if (!enveloppe.dedans(r))
            continue;
        const V3 p = r * echelle;
        if (!grille.libre(p))
            continue;
        grille.ajoute(p);
        centres.push_back(p);
    }

    Construction b{{}, h, enveloppe, echelle, 1 + 2.0f / (echelle * 0.6f)};
    for (const V3& p : centres) {
        const V3 dehors = enveloppe.normale(p * (1.0f / echelle));
        const bool surface = !enveloppe.dedans((p + dehors * 6.0f) * (1.0f / echelle));
        b.residu(p, dehors, surface);
    }
    if (plan.avecsubstrat && plan.lobes.size() >= 2)
        ajoutesubstrat(b, plan.lobes, echelle);
    tourne(b.atomes, plan.rotationx, plan.rotationy, plan.rotationz);
    return std::move(b.atomes);
}

} // namespace orvane
