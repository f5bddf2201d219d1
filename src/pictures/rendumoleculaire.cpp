// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/rendumoleculaire.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace orvane {

namespace {

struct Rvb {
    float r, v, b;
};

// CPK colours for the elements; the molecule colours of a picture's colour key.
constexpr std::array<Rvb, 7> teintes{{
    {0.66f, 0.66f, 0.68f}, // carbon: grey
    {0.94f, 0.06f, 0.05f}, // oxygen: red
    {0.17f, 0.32f, 0.98f}, // nitrogen: blue
    {1.00f, 0.86f, 0.16f}, // sulphur: yellow
    {0.96f, 0.96f, 0.96f}, // hydrogen: white
    {0.00f, 0.00f, 0.75f}, // enzyme: 0x00C00000
    {0.00f, 0.75f, 0.00f}, // substrate: 0x0000C000
}};

// Light from the upper left, in front of the picture; the viewer looks along -z.
struct Lumiere {
    float lx, ly, lz; // towards the light
    float hx, hy, hz; // half-way between the light and the viewer
    Lumiere() {
        const float n = std::sqrt(0.45f * 0.45f + 0.55f * 0.55f + 0.70f * 0.70f);
        lx = -0.45f / n;
        ly = -0.55f / n;
        lz = 0.70f / n;
        const float m = std::sqrt(lx * lx + ly * ly + (lz + 1) * (lz + 1));
        hx = lx / m;
        hy = ly / m;
        hz = (lz + 1) / m;
    }
};

// An atom projected in sample units.
struct Disque {
    float x, y, z, r;
};

// How open each atom is: those with many neighbours lie in crevices and get less of the
// ambient light, which shows the bumps of the surface.
std::vector<float> ouvertures(const std::vector<Atome>& atomes, const std::vector<uint8_t>& vus) {
    // Neighbours within `portee`, found in cells half as wide, two cells either way.
    constexpr float portee = 7.0f;
    constexpr float cote = portee / 2;
    std::vector<float> r(atomes.size(), 1.0f);
    float mini[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::max()};
    for (const Atome& a : atomes) {
        mini[0] = std::min(mini[0], a.x);
        mini[1] = std::min(mini[1], a.y);
        mini[2] = std::min(mini[2], a.z);
    }
    auto cellule = [&](float v, int axe) { return int((v - mini[axe]) / cote); };
    int n[3] = {0, 0, 0};
    for (const Atome& a : atomes) {
        n[0] = std::max(n[0], cellule(a.x, 0) + 1);
        n[1] = std::max(n[1], cellule(a.y, 1) + 1);
        n[2] = std::max(n[2], cellule(a.z, 2) + 1);
    }
    std::vector<std::vector<int>> cellules(size_t(n[0]) * size_t(n[1]) * size_t(n[2]));
    auto indice = [&](int i, int j, int k) {
        return (size_t(k) * size_t(n[1]) + size_t(j)) * size_t(n[0]) + size_t(i);
    };
    for (size_t i = 0; i < atomes.size(); ++i)
        cellules[indice(cellule(atomes[i].x, 0), cellule(atomes[i].y, 1), cellule(atomes[i].z, 2))]
            .push_back(int(i));
    for (size_t i = 0; i < atomes.size(); ++i) {
        if (!vus[i])
            continue;
        const Atome& a = atomes[i];
        const int ci = cellule(a.x, 0), cj = cellule(a.y, 1), ck = cellule(a.z, 2);
        int voisins = 0;
        for (int k = std::max(0, ck - 2); k <= std::min(n[2] - 1, ck + 2); ++k)
            for (int j = std::max(0, cj - 2); j <= std::min(n[1] - 1, cj + 2); ++j)
                for (int c = std::max(0, ci - 2); c <= std::min(n[0] - 1, ci + 2); ++c)
                    for (int autre : cellules[indice(c, j, k)]) {
                        const Atome& b = atomes[size_t(autre)];
                        const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
                        voisins += dx * dx + dy * dy + dz * dz < portee * portee;
                    }
        // About 25 neighbours on a bump, 90 in a deep cleft.
        r[i] = 1.0f - 0.55f * std::clamp((float(voisins) - 25.0f) / 65.0f, 0.0f, 1.0f);
    }
    return r;
}

// How far a sample lies below the surfaces around it, from 0 to 1: a sample beside nearer
// atoms sits in a crevice, or at the edge of an atom that far ones pass behind, and gets less
// of the ambient light, which outlines the atoms and deepens the grooves.
float creux(const std::vector<float>& profondeur, int largeur, int hauteur, int x, int y,
            float rayon) {
    const int pas = std::max(1, int(rayon / 6));
    const float ici = profondeur[size_t(y) * size_t(largeur) + size_t(x)];
    float somme = 0;
    for (const auto& [dx, dy] : {std::pair{pas, 0}, {-pas, 0}, {0, pas}, {0, -pas}}) {
        const int xv = std::clamp(x + dx, 0, largeur - 1);
        const int yv = std::clamp(y + dy, 0, hauteur - 1);
        const float voisin = profondeur[size_t(yv) * size_t(largeur) + size_t(xv)];
        somme += std::clamp((voisin - ici) / rayon, 0.0f, 1.0f);
    }
    return std::min(somme, 1.0f);
}

// The height of a sphere over its centre at each sample around it, and each row's extent.
struct Empreinte {
    explicit Empreinte(float r) : rayon(r), cote(int(std::ceil(r))) {
        const int n = 2 * cote + 1;
        hauteurs.assign(size_t(n) * size_t(n), 0);
        debut.assign(size_t(n), 1);
        fin.assign(size_t(n), 0);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const float dx = float(i - cote), dy = float(j - cote);
                const float h2 = r * r - dx * dx - dy * dy;
                hauteurs[size_t(j) * size_t(n) + size_t(i)] = h2 >= 0 ? std::sqrt(h2) : 0;
                if (h2 >= 0) {
                    debut[size_t(j)] = std::min(debut[size_t(j)], i - cote);
                    fin[size_t(j)] = std::max(fin[size_t(j)], i - cote);
                }
            }
    }
    const float* ligne(int rang) const {
        return hauteurs.data() + size_t(rang) * size_t(2 * cote + 1);
    }
    float rayon;
    int cote;
    std::vector<float> hauteurs;
    std::vector<int> debut, fin;
};

// The farthest depth drawn in each square of samples, brought up to date when asked: an atom
// whose nearest point lies behind it everywhere under its disc cannot show.
class Tuiles {
  public:
    Tuiles(int largeur, int hauteur, const std::vector<float>& profondeur)
        : largeur_(largeur), hauteur_(hauteur), nx_((largeur + cote - 1) / cote),
          loin_(size_t(nx_) * size_t((hauteur + cote - 1) / cote),
                -std::numeric_limits<float>::max()),
          sale_(loin_.size(), 0), profondeur_(profondeur) {}

    bool cache(int xa, int ya, int xb, int yb, float devant) {
        for (int ty = ya / cote; ty <= yb / cote; ++ty)
            for (int tx = xa / cote; tx <= xb / cote; ++tx) {
                const size_t t = size_t(ty) * size_t(nx_) + size_t(tx);
                if (sale_[t])
                    recalcule(tx, ty);
                if (loin_[t] < devant)
                    return false;
            }
        return true;
    }
    void salit(int xa, int ya, int xb, int yb) {
        for (int ty = ya / cote; ty <= yb / cote; ++ty)
            for (int tx = xa / cote; tx <= xb / cote; ++tx)
                sale_[size_t(ty) * size_t(nx_) + size_t(tx)] = 1;
    }

  private:
    static constexpr int cote = 8;
    void recalcule(int tx, int ty) {
        float loin = std::numeric_limits<float>::max();
        const int xb = std::min(largeur_, (tx + 1) * cote);
        const int yb = std::min(hauteur_, (ty + 1) * cote);
        for (int y = ty * cote; y < yb; ++y) {
            const float* p = profondeur_.data() + size_t(y) * size_t(largeur_);
            for (int x = tx * cote; x < xb; ++x)
                loin = std::min(loin, p[x]);
        }
        const size_t t = size_t(ty) * size_t(nx_) + size_t(tx);
        loin_[t] = loin;
        sale_[t] = 0;
    }
    int largeur_, hauteur_, nx_;
    std::vector<float> loin_;
    std::vector<uint8_t> sale_;
    const std::vector<float>& profondeur_;
};

} // namespace

QImage rendmodele(const std::vector<Atome>& atomes, QSize taille, qreal ratio) {
    const int w = int(std::lround(taille.width() * ratio));
    const int h = int(std::lround(taille.height() * ratio));
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setDevicePixelRatio(ratio);
    if (w <= 0 || h <= 0 || atomes.empty())
        return image;

    // Two samples a pixel each way below high-density screens, for smooth outlines.
    const int s = ratio >= 2 ? 1 : 2;
    const int largeur = w * s, hauteur = h * s;

    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Atome& a : atomes) {
        x0 = std::min(x0, a.x - a.rayon);
        x1 = std::max(x1, a.x + a.rayon);
        y0 = std::min(y0, a.y - a.rayon);
        y1 = std::max(y1, a.y + a.rayon);
    }
    constexpr float marge = 0.04f;
    const float k = std::min(float(largeur) * (1 - 2 * marge) / (x1 - x0),
                             float(hauteur) * (1 - 2 * marge) / (y1 - y0));
    const float ox = float(largeur) / 2 - k * (x0 + x1) / 2;
    const float oy = float(hauteur) / 2 - k * (y0 + y1) / 2;

    // Centres on sample centres, so that all atoms of one element share one height map.
    std::vector<Disque> disques(atomes.size());
    for (size_t i = 0; i < atomes.size(); ++i)
        disques[i] = {std::floor(ox + k * atomes[i].x) + 0.5f,
                      std::floor(oy + k * atomes[i].y) + 0.5f, k * atomes[i].z,
                      k * atomes[i].rayon};
    std::vector<Empreinte> empreintes;
    std::vector<uint32_t> empreinte(atomes.size());
    for (size_t i = 0; i < atomes.size(); ++i) {
        auto it = std::find_if(empreintes.begin(), empreintes.end(),
                               [&](const Empreinte& e) { return e.rayon == disques[i].r; });
        if (it == empreintes.end())
            it = empreintes.insert(empreintes.end(), Empreinte(disques[i].r));
        empreinte[i] = uint32_t(it - empreintes.begin());
    }

    // Depth and atom of the nearest surface at each sample, atoms taken front to back so that
    // those hidden behind the ones drawn are skipped whole.
    const size_t nb = size_t(largeur) * size_t(hauteur);
    std::vector<float> profondeur(nb, -std::numeric_limits<float>::max());
    std::vector<int32_t> atome(nb, -1);
    std::vector<uint32_t> ordre(disques.size());
    for (uint32_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) {
        return disques[a].z + disques[a].r > disques[b].z + disques[b].r;
    });
    Tuiles tuiles(largeur, hauteur, profondeur);
    for (const uint32_t i : ordre) {
        const Disque& d = disques[i];
        const Empreinte& e = empreintes[empreinte[i]];
        const int cx = int(d.x), cy = int(d.y);
        const int xa = std::max(0, cx - e.cote), xb = std::min(largeur - 1, cx + e.cote);
        const int ya = std::max(0, cy - e.cote), yb = std::min(hauteur - 1, cy + e.cote);
        if (xa > xb || ya > yb || tuiles.cache(xa, ya, xb, yb, d.z + d.r))
            continue;
        const int32_t id = int32_t(i);
        const float dz = d.z;
        for (int y = ya; y <= yb; ++y) {
            const int rang = y - cy + e.cote;
            const int xc = std::max(xa, cx + e.debut[size_t(rang)]);
            const int xd = std::min(xb, cx + e.fin[size_t(rang)]);
            float* pz = profondeur.data() + size_t(y) * size_t(largeur);
            int32_t* pa = atome.data() + size_t(y) * size_t(largeur);
            const float* hauteurs = e.ligne(rang) + e.cote - cx;
            // Without branches, so that the compiler runs several samples at once.
            for (int x = xc; x <= xd; ++x) {
                const float z = dz + hauteurs[x];
                const int32_t devant = -int32_t(z > pz[x]);
                pz[x] = std::max(pz[x], z);
                pa[x] = (id & devant) | (pa[x] & ~devant);
            }
        }
        tuiles.salit(xa, ya, xb, yb);
    }

    // The visible surface's depth range: its back fades to a third of the light.
    float zproche = -std::numeric_limits<float>::max(), zloin = -zproche;
    for (size_t i = 0; i < nb; ++i)
        if (atome[i] >= 0) {
            zproche = std::max(zproche, profondeur[i]);
            zloin = std::min(zloin, profondeur[i]);
        }
    const float etendue = std::max(zproche - zloin, 1e-3f);

    std::vector<uint8_t> vus(atomes.size(), 0);
    for (const int32_t i : atome)
        if (i >= 0)
            vus[size_t(i)] = 1;
    const std::vector<float> ouverture = ouvertures(atomes, vus);
    const Lumiere l;
    const float poids = 255.0f / float(s * s);
    for (int py = 0; py < h; ++py) {
        QRgb* ligne = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < w; ++px) {
            float r = 0, v = 0, b = 0;
            for (int sy = 0; sy < s; ++sy)
                for (int sx = 0; sx < s; ++sx) {
                    const int x = px * s + sx, y = py * s + sy;
                    const size_t e = size_t(y) * size_t(largeur) + size_t(x);
                    const int32_t i = atome[e];
                    if (i < 0)
                        continue;
                    const Disque& d = disques[size_t(i)];
                    const float nx = (float(x) + 0.5f - d.x) / d.r;
                    const float ny = (float(y) + 0.5f - d.y) / d.r;
                    const float nz = (profondeur[e] - d.z) / d.r;
                    const float diffus = std::max(0.0f, nx * l.lx + ny * l.ly + nz * l.lz);
                    const float brillance = std::max(0.0f, nx * l.hx + ny * l.hy + nz * l.hz);
                    const float b4 = brillance * brillance * brillance * brillance;
                    const float b32 = b4 * b4 * b4 * b4 * b4 * b4 * b4 * b4;
                    const float speculaire = 0.5f * b32 * b4;
                    const float fond = 0.30f + 0.70f * (profondeur[e] - zloin) / etendue;
                    const float o = ouverture[size_t(i)] *
                                    (1.0f - 0.35f * creux(profondeur, largeur, hauteur, x, y, d.r));
                    const float eclairage =
                        (0.16f * o + 0.84f * diffus * (0.55f + 0.45f * o)) * fond;
                    const Rvb& c = teintes[size_t(atomes[size_t(i)].teinte)];
                    r += c.r * eclairage + speculaire * fond;
                    v += c.v * eclairage + speculaire * fond;
                    b += c.b * eclairage + speculaire * fond;
                }
            auto octet = [&](float c) { return std::clamp(int(c * poids + 0.5f), 0, 255); };
            ligne[px] = qRgb(octet(r), octet(v), octet(b));
        }
    }
    return image;
}

} // namespace orvane
