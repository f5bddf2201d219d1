#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a throwaway prefix and checks what a desktop sees of it: the files
# in their places, the desktop entry and the AppStream file validated, and a .orv file known
# as application/x-orvane, opened by default with the program's entry; a .orvx file likewise as
# application/x-orvane-enigme.
# Usage: arbre_test.sh BUILD_DIR. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
construction=$1
for outil in desktop-file-validate appstreamcli update-mime-database update-desktop-database \
             xdg-mime mimetype; do
    if ! command -v "$outil" >/dev/null; then
        echo "skipped: $outil is not installed (see scripts/setup.sh)"
        exit 77
    fi
done

racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
cmake --install "$construction" --prefix "$racine/usr" >/dev/null
partage=$racine/usr/share
echec=0
for f in bin/orvane share/applications/fr.orvane.Orvane.desktop \
         share/metainfo/fr.orvane.Orvane.metainfo.xml share/mime/packages/fr.orvane.Orvane.xml \
         share/icons/hicolor/scalable/apps/fr.orvane.Orvane.svg share/orvane/guide/guide.md \
         share/orvane/Exemples/TP4-inhibition.orv share/orvane/Exemples/TP4-inhibition.pdf; do
    [ -e "$racine/usr/$f" ] || { echo "missing: $f"; echec=1; }
done
for taille in 16 24 32 48 64 128 256; do
    f=share/icons/hicolor/${taille}x${taille}/apps/fr.orvane.Orvane.png
    [ -s "$racine/usr/$f" ] || { echo "missing: $f"; echec=1; }
done

desktop-file-validate "$partage/applications/fr.orvane.Orvane.desktop" || echec=1
appstreamcli validate --no-net "$partage/metainfo/fr.orvane.Orvane.metainfo.xml" || echec=1

# The desktop's view, with the throwaway prefix as its only data folder.
update-mime-database "$partage/mime" 2>/dev/null
update-desktop-database "$partage/applications"
export XDG_DATA_DIRS=$partage XDG_DATA_HOME=$racine/maison XDG_CONFIG_HOME=$racine/config
export XDG_CURRENT_DESKTOP=X-Generic
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
printf '#FALSE#,10,1,72,0,0,7,"Enzyme","Substrat","IC","INC",#FALSE#\r\n' > "$racine/tp.orv"
printf '#FALSE#,10,1,72,0,0,7,"Enzyme","Substrat","IC","INC",#FALSE#\r\n' > "$racine/sans-nom"
type=$(xdg-mime query filetype "$racine/tp.orv")
[ "$type" = application/x-orvane ] || { echo "tp.orv is known as '$type'"; echec=1; }
type=$(mimetype --brief --magic-only "$racine/sans-nom")
[ "$type" = application/x-orvane ] || { echo "a file without extension is '$type'"; echec=1; }
defaut=$(xdg-mime query default application/x-orvane)
[ "$defaut" = fr.orvane.Orvane.desktop ] || { echo "opened by default with '$defaut'"; echec=1; }
# A mystery file: its extension, its magic bytes alone, and the same program.
printf 'ORVX\001\000\000\000\000' > "$racine/x.orvx"
printf 'ORVX\001\000\000\000\000' > "$racine/enigme-sans-nom"
type=$(xdg-mime query filetype "$racine/x.orvx")
[ "$type" = application/x-orvane-enigme ] || { echo "x.orvx is known as '$type'"; echec=1; }
type=$(mimetype --brief --magic-only "$racine/enigme-sans-nom")
[ "$type" = application/x-orvane-enigme ] || { echo "a mystery without extension is '$type'"; echec=1; }
defaut=$(xdg-mime query default application/x-orvane-enigme)
[ "$defaut" = fr.orvane.Orvane.desktop ] || { echo "mysteries open with '$defaut'"; echec=1; }
exit $echec
