#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The report's OpenDocument text as a real office suite reads it: the window test that writes a
# student's report is run, LibreOffice (headless) converts its .odt to PDF, and the text read
# back must hold the practical's title, the Km the analysis window showed and a row of the
# conditions table. Installs LibreOffice's Writer first when missing, without its recommendations.
# Usage: rapport-libreoffice.sh [BUILD_DIR] (build-asan by default, its window tests built)
set -euo pipefail
cd "$(dirname "$0")/.."
construction=${1:-build-asan}

# Without what it recommends: its fonts-liberation2 would take the place of the Liberation fonts
# the program's texts and pictures are measured with, and the tests would fail after this check.
ORVANE_SANS_RECOMMANDES=1 bash scripts/setup.sh libreoffice-writer-nogui
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

QT_QPA_PLATFORM=offscreen ORVANE_TEST_OUTPUT="$dossier" \
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    "$construction/tests/orvane_window_tests" --gtest_filter=RapportTest.AStudentsReportAsPdfAndOdt \
    >"$dossier/test.log" 2>&1 || { cat "$dossier/test.log"; exit 1; }

debut=$(date +%s%N)
# A profile of its own, so that no running instance or user setting takes part.
soffice --headless --norestore "-env:UserInstallation=file://$dossier/profil" \
    --convert-to pdf --outdir "$dossier/libreoffice" "$dossier/rapport-eleve.odt" >/dev/null 2>&1
fin=$(date +%s%N)
pdf=$dossier/libreoffice/rapport-eleve.pdf
[ -s "$pdf" ] || { echo "LibreOffice wrote no PDF"; exit 1; }
texte=$(pdftotext -layout "$pdf" -)

km=$(cat "$dossier/rapport-eleve-km.txt")
echec=0
for attendu in "Km de l'amylase" "Km (g/l)" "$km" "Amylase : 8" "Conclusion"; do
    if grep -qF -- "$attendu" <<<"$texte"; then
        echo "found: $attendu"
    else
        echo "MISSING: $attendu"
        echec=1
    fi
done
echo "LibreOffice $(soffice --version | head -1 | cut -d' ' -f2): $(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}') pages, converted in $(((fin - debut) / 1000000)) ms"
exit $echec
