#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the .deb from a release build of the program and checks its contents and its
# dependencies read from the program's shared libraries (installing it is not needed), then has
# Debian's own checker pass it with no error and no warning. The generated data (guide,
# practicals, icons) comes from DATA_BUILD_DIR, the build under test, rather than being
# generated again: it does not depend on the build type.
# Usage: paquet_test.sh SOURCE_DIR BUILD_DIR DATA_BUILD_DIR. Exits 77 (skipped) when a tool is
# missing.
set -euo pipefail
sources=$1 construction=$2 donnees=$3
for outil in dpkg-deb dpkg-shlibdeps cpack lintian; do
    if ! command -v "$outil" >/dev/null; then
        echo "skipped: $outil is not installed (see scripts/setup.sh)"
        exit 77
    fi
done
paquet=$(bash "$sources/scripts/paquet.sh" "$construction" "$donnees")
echo "package: $paquet"
contenu=$(dpkg-deb -c "$paquet")
echec=0
for f in ./usr/bin/orvane ./usr/share/applications/fr.orvane.Orvane.desktop \
         ./usr/share/metainfo/fr.orvane.Orvane.metainfo.xml \
         ./usr/share/mime/packages/fr.orvane.Orvane.xml \
         ./usr/share/icons/hicolor/scalable/apps/fr.orvane.Orvane.svg \
         ./usr/share/icons/hicolor/48x48/apps/fr.orvane.Orvane.png \
         ./usr/share/orvane/guide/guide.md ./usr/share/orvane/guide/images/fenetre-principale.png \
         ./usr/share/orvane/Exemples/TP1-temperature.orv \
         ./usr/share/orvane/Exemples/TP5-allosterie-professeur.pdf \
         ./usr/share/man/man1/orvane.1.gz ./usr/share/doc/orvane/copyright \
         ./usr/share/doc/orvane/changelog.gz; do
    grep -q " $f\$" <<<"$contenu" || { echo "not in the package: $f"; echec=1; }
done
[ "$(dpkg-deb -f "$paquet" Version)" = 3.2.0 ] || { echo "wrong version"; echec=1; }
dependances=$(dpkg-deb -f "$paquet" Depends)
echo "Depends: $dependances"
for bibliotheque in libqt6widgets6 libqt6printsupport6 libqt6svg6 libc6 qt6-qpa-plugins \
    qt6-translations-l10n; do
    grep -q "$bibliotheque" <<<"$dependances" || { echo "no dependency on $bibliotheque"; echec=1; }
done
# A release build: the sanitizer runtime must not be needed.
if grep -q libasan <<<"$dependances"; then echo "the package needs the sanitizer runtime"; echec=1; fi

# Debian's checker, a step of its own: every error and every warning fails the test.
lintian --fail-on error,warning --display-level '>=warning' --tag-display-limit 0 "$paquet" ||
    { echo "lintian finds errors or warnings in the package"; echec=1; }
exit $echec
