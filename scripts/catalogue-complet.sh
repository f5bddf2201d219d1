#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text the program marks for translation has no English in the catalogue: the
# catalogue is brought up to date with the sources in a scratch copy (the tree's stays as it is),
# and any message then left unfinished is listed. The toolkit's own texts (contexts such as
# QFileDialog) are English at the source and need none.
# Usage: catalogue-complet.sh SOURCE_DIR [QT_BIN_DIR]
set -euo pipefail
racine=$1
outils=${2:-/usr/lib/qt6/bin}
copie=$(mktemp -d)
trap 'rm -rf "$copie"' EXIT
"$outils/lconvert" -i "$racine"/i18n/orvane_en*.ts -o "$copie/orvane_en.ts"
"$outils/lupdate" -silent -locations none -source-language fr -target-language en \
    "$racine/src" "$racine/app" "$racine/tools" -ts "$copie/orvane_en.ts"
python3 - "$copie/orvane_en.ts" <<'PY'
import sys
import xml.etree.ElementTree as ET
manquants = []
for contexte in ET.parse(sys.argv[1]).getroot().iter("context"):
    # The toolkit's own texts, looked up in its catalogues, are English at the source.
    if contexte.findtext("name").startswith("Q"):
        continue
    for message in contexte.iter("message"):
        traduction = message.find("translation")
        # A count's plural forms are in its numerusform entries, each to be filled.
        formes = [traduction.text] if message.get("numerus") != "yes" else [
            f.text for f in traduction.iter("numerusform")]
        vide = not formes or any(not (f or "").strip() for f in formes)
        if traduction.get("type") == "unfinished" or vide:
            if traduction.get("type") not in ("vanished", "obsolete"):
                manquants.append(f'{contexte.findtext("name")}: {message.findtext("source")!r}')
for m in manquants:
    print("no English for", m)
print(f"{len(manquants)} text(s) without English")
sys.exit(1 if manquants else 0)
PY
