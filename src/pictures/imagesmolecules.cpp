// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/imagesmolecules.h"

#include "pictures/rendumoleculaire.h"

#include <QFile>
#include <QImageReader>
#include <QPixmapCache>
#include <array>

namespace orvane {

namespace {

// Residue counts follow the enzymes' sizes; lobes follow their domains: amylase's large
// barrel with two smaller domains, pepsin's two lobes around the cleft that holds its
// substrate, trypsin's two barrels, the threonine deaminase tetramer, the elongated maltase,
// hexokinase's two lobes on either side of its cleft. The about box's small picture is a
// small protein, so that its atoms stay big enough to see.
const std::array<PlanModele, 8> plans{{
    {11,
     496,
     {{0, 0, 0, 1.0f, 0.85f, 0.85f},
      {-0.6f, -0.75f, 0.1f, 0.5f, 0.42f, 0.45f},
      {0.95f, 0.45f, -0.1f, 0.5f, 0.45f, 0.5f}},
     15,
     -20,
     0,
     false},
    {23,
     326,
     {{-0.58f, 0, 0, 0.6f, 0.78f, 0.66f},
      {0.58f, 0.05f, 0, 0.58f, 0.74f, 0.66f},
      {0, 0.55f, -0.35f, 0.45f, 0.3f, 0.35f}},
     0,
     0,
     0,
     true},
    {37,
     223,
     {{-0.36f, 0.1f, 0, 0.6f, 0.66f, 0.6f}, {0.36f, -0.1f, 0.05f, 0.6f, 0.66f, 0.6f}},
     20,
     25,
     0,
     false},
    {41,
     1200,
     {{-0.6f, -0.48f, 0.15f, 0.58f, 0.44f, 0.5f},
      {0.6f, -0.48f, -0.15f, 0.58f, 0.44f, 0.5f},
      {-0.6f, 0.48f, -0.15f, 0.58f, 0.44f, 0.5f},
      {0.6f, 0.48f, 0.15f, 0.58f, 0.44f, 0.5f},
      {-1.22f, 0, 0, 0.3f, 0.3f, 0.3f},
      {1.22f, 0, 0, 0.3f, 0.3f, 0.3f}},
     10,
     15,
     0,
     false},
    {53,
     584,
     {{-0.5f, 0, 0, 0.7f, 0.62f, 0.6f},
      {0.5f, 0.1f, 0, 0.6f, 0.58f, 0.55f},
      {0.95f, -0.45f, 0.1f, 0.38f, 0.34f, 0.35f}},
     -10,
     20,
     0,
     false},
    {67,
     485,
     {{-0.7f, 0.05f, 0, 0.72f, 0.55f, 0.62f},
      {0.62f, -0.05f, 0, 0.62f, 0.5f, 0.6f},
      {0, 0.42f, -0.3f, 0.3f, 0.25f, 0.3f}},
     -15,
     10,
     0,
     false},
    {71,
     496,
     {{0, 0, 0, 1.0f, 0.85f, 0.85f},
      {-0.6f, -0.75f, 0.1f, 0.5f, 0.42f, 0.45f},
      {0.95f, 0.45f, -0.1f, 0.5f, 0.45f, 0.5f}},
     -20,
     35,
     10,
     false},
    {83, 64, {{0, 0, 0, 1.0f, 0.8f, 0.85f}}, -15, -20, 0, false},
}};

} // namespace

const PlanModele& planmolecule(Molecule m) {
    return plans[size_t(m)];
}

namespace {

constexpr std::array<const char*, 8> noms{
    "amylase", "pepsine",    "trypsine",       "threoninedeaminase",
    "maltase", "hexokinase", "ecrandemarrage", "apropos"};

} // namespace

QString nommolecule(Molecule m) {
    return QString::fromLatin1(noms[size_t(m)]);
}

Molecule moleculenommee(const QString& nom, bool* trouvee) {
    for (size_t i = 0; i < noms.size(); ++i)
        if (nom == QLatin1String(noms[i])) {
            if (trouvee)
                *trouvee = true;
            return Molecule(i);
        }
    if (trouvee)
        *trouvee = false;
    return Molecule::apropos;
}

QString nomimageprerendue(Molecule m, QSize taille, qreal ratio) {
    return QStringLiteral("%1-%2x%3@%4.ppm")
        .arg(nommolecule(m))
        .arg(taille.width())
        .arg(taille.height())
        .arg(ratio);
}

QImage rendmolecule(Molecule m, QSize taille, qreal ratio) {
    return rendmodele(construitmodele(planmolecule(m)), taille, ratio);
}

QPixmap imagemolecule(Molecule m, QSize taille, qreal ratio) {
    const QString cle = QStringLiteral("orvane-molecule-%1-%2x%3@%4")
                            .arg(int(m))
                            .arg(taille.width())
                            .arg(taille.height())
                            .arg(ratio);
    QPixmap image;
    if (QPixmapCache::find(cle, &image))
        return image;
    // Reading the picture the build rendered takes a millisecond, rendering it a hundred: kept
    // as plain pixels (the resources are compressed), it is read without decoding a PNG.
    const QString prerendue = QStringLiteral("%1/%2").arg(QLatin1String(dossierimagesprerendues),
                                                          nomimageprerendue(m, taille, ratio));
    // Named, the format is read at once: guessing it would load every image plugin first.
    QImageReader lecteur(prerendue, "ppm");
    lecteur.setAutoDetectImageFormat(false);
    QImage lue;
    if (QFile::exists(prerendue) && lecteur.read(&lue)) {
        lue.setDevicePixelRatio(ratio);
        image = QPixmap::fromImage(std::move(lue));
    } else {
        image = QPixmap::fromImage(rendmolecule(m, taille, ratio));
    }
    QPixmapCache::insert(cle, image);
    return image;
}

} // namespace orvane
