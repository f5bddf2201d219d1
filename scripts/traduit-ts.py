#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills a Qt Linguist catalogue from a table of translations.

Usage: traduit-ts.py CATALOGUE.ts TABLE.json
The table maps a French source text to its English text, or "context\\x1fsource" to it when one
source reads differently in two contexts. Every message the table names loses its "unfinished"
mark; the script lists those left unfinished and exits 1 if any remain."""
import json
import sys
import xml.etree.ElementTree as ET


def main():
    catalogue, table = sys.argv[1], sys.argv[2]
    with open(table, encoding="utf-8") as f:
        traductions = json.load(f)
    arbre = ET.parse(catalogue)
    restants = []
    for contexte in arbre.getroot().iter("context"):
        nom = contexte.findtext("name")
        for message in contexte.iter("message"):
            source = message.findtext("source")
            traduction = message.find("translation")
            anglais = traductions.get(f"{nom}\x1f{source}", traductions.get(source))
            if anglais is not None:
                traduction.text = anglais
                traduction.attrib.pop("type", None)
            elif traduction.get("type") == "unfinished":
                restants.append(f"{nom}: {source!r}")
    ET.indent(arbre, space="    ")
    with open(catalogue, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(arbre.getroot(), encoding="unicode"))
        f.write("\n")
    for r in restants:
        print("unfinished:", r)
    return 1 if restants else 0


if __name__ == "__main__":
    sys.exit(main())
