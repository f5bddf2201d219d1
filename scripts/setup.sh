#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests and the program need, when any is missing.
# Usage: setup.sh [EXTRA_PACKAGE...] (the scripts that need more tools name them).
set -euo pipefail

paquets=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-qpa-plugins libgl-dev
    libgtest-dev libbenchmark-dev
    poppler-utils zlib1g-dev
    fonts-liberation fonts-dejavu-core
    qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
    qt6-gtk-platformtheme xvfb locales dbus-x11
    cups printer-driver-cups-pdf libcups2-dev
    qt6-svg-dev libqt6svg6
    libeigen3-dev libboost-math-dev
    desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl dpkg-dev lintian
    "$@"
)

# ORVANE_SANS_RECOMMANDES=1 installs what the packages need and nothing they only recommend: the
# report's LibreOffice check, whose recommended fonts would replace the ones the tests measure.
options=()
[ "${ORVANE_SANS_RECOMMANDES:-}" = 1 ] && options+=(--no-install-recommends)

manquants=()
for paquet in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed"; then
        manquants+=("$paquet")
    fi
done

if [ ${#manquants[@]} -gt 0 ]; then
    echo "Installing: ${manquants[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${options[@]}" "${manquants[@]}"
fi

# The dialogs are tested under an English and a French system language.
locales=()
for locale in en_US fr_FR; do
    locale -a 2>/dev/null | grep -qix "$locale.utf-\?8" || locales+=("$locale")
done
if [ ${#locales[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    for locale in "${locales[@]}"; do
        "${sudo_cmd[@]}" sed -i "s/^# *\($locale.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    done
    "${sudo_cmd[@]}" locale-gen >/dev/null
fi
