#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up times of Orvane as the X server sees them, started by bench/demarrage.sh.

Launches the program several times in a virtual X server and watches the server's events:
the first top-level window mapped (the splash) and its first drawing, then, once the splash
has gone (its 5-second timer, or a key pressed after --touche ms), the next top-level window
mapped (the main window) and its first drawing. Times are read on the monotonic clock, from
just before the launch or from the splash's unmapping. Prints one line per launch, then the
median, the lowest and the highest of each.

Alongside, the processor time the program itself used over the same spans (all its threads,
from the kernel's scheduler statistics): on a machine busy with other work the elapsed times
grow with the wait for a processor, these much less.
"""

import argparse
import os
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import damage, xtest

DELAI = 20.0  # seconds a launch may take before the measure gives up


def ms(debut, fin):
    return None if debut is None or fin is None else (fin - debut) / 1e6


def tempsprocesseur(pid):
    """Nanoseconds the process's threads have run so far."""
    total = 0
    try:
        for tache in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/schedstat" % (pid, tache)) as f:
                total += int(f.read().split()[0])
    except (FileNotFoundError, ProcessLookupError):
        pass
    return total


class Lancement:
    """One launch: the times, in nanoseconds, of what the server saw."""

    def __init__(self):
        # Elapsed times on the monotonic clock and, for each, the program's processor time.
        self.processeur = {}
        self.depart = None
        self.splashmontre = None
        self.splashdessine = None
        self.splashferme = None
        self.principalemontree = None
        self.principaledessinee = None


def attend_evenement(d, fin):
    """The next event from the server, or None once the deadline has passed."""
    while d.pending_events() == 0:
        reste = fin - time.monotonic()
        if reste <= 0:
            return None
        select.select([d.fileno()], [], [], reste)
    return d.next_event()


def lance(d, racine, programme, touche, environnement):
    while d.pending_events():
        d.next_event()
    mesure = Lancement()
    suivis = {}  # window id -> damage id, for every top-level window created
    splash = principale = None
    mesure.depart = time.monotonic_ns()
    processus = subprocess.Popen([programme], env=environnement, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    fin = time.monotonic() + DELAI
    toucheprevue = None
    try:
        while True:
            if toucheprevue is not None and time.monotonic_ns() >= toucheprevue:
                toucheprevue = None
                code = d.keysym_to_keycode(0xFF1B)  # Escape
                xtest.fake_input(d, X.KeyPress, code)
                xtest.fake_input(d, X.KeyRelease, code)
                d.flush()
            limite = fin if toucheprevue is None else min(fin, toucheprevue / 1e9)
            e = attend_evenement(d, limite)
            if e is None:
                if time.monotonic() >= fin:
                    raise RuntimeError("no answer from the program within %d s" % DELAI)
                continue
            maintenant = time.monotonic_ns()
            processeur = tempsprocesseur(processus.pid)
            if e.type == X.CreateNotify and e.parent.id == racine.id:
                suivis[e.window.id] = e.window.damage_create(damage.DamageReportNonEmpty)
            elif e.type == X.MapNotify and e.event.id == racine.id:
                if splash is None:
                    splash = e.window.id
                    mesure.splashmontre = maintenant
                    mesure.processeur["splashmontre"] = processeur
                elif mesure.splashferme is not None and principale is None:
                    principale = e.window.id
                    mesure.principalemontree = maintenant
            elif e.type in (X.UnmapNotify, X.DestroyNotify) and e.window.id == splash:
                if mesure.splashferme is None:
                    mesure.splashferme = maintenant
                    mesure.processeur["splashferme"] = processeur
            elif type(e).__name__ == "DamageNotify":
                # Reported once, when the window's damage stops being empty: its first drawing.
                fenetre = e.drawable.id
                if fenetre == splash and mesure.splashdessine is None:
                    mesure.splashdessine = maintenant
                    mesure.processeur["splashdessine"] = processeur
                    if touche is not None:
                        toucheprevue = maintenant + int(touche * 1e6)
                elif fenetre == principale and mesure.principaledessinee is None:
                    mesure.principaledessinee = maintenant
                    mesure.processeur["principaledessinee"] = processeur
                    return mesure
    finally:
        processus.kill()
        processus.wait()
        # The damage objects go with the program's windows.
        d.sync()


def resume(nom, valeurs):
    valeurs = [v for v in valeurs if v is not None]
    if not valeurs:
        return "%-44s -" % nom
    return "%-44s median %7.1f ms   (%.1f to %.1f, %d launches)" % (
        nom, statistics.median(valeurs), min(valeurs), max(valeurs), len(valeurs))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--display", required=True)
    parser.add_argument("--programme", required=True)
    parser.add_argument("--lancements", type=int, default=8)
    parser.add_argument("--touche", type=float, default=None,
                        help="press Escape this many ms after the splash is drawn")
    args = parser.parse_args()

    d = display.Display(args.display)
    if not d.has_extension("DAMAGE") or not d.has_extension("XTEST"):
        sys.exit("the X server has no DAMAGE or XTEST extension")
    d.damage_query_version()
    racine = d.screen().root
    # Damage cannot watch the input-only windows the toolkit creates: that refusal is expected.
    d.set_error_handler(lambda erreur, requete: None)
    racine.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    environnement = dict(os.environ, DISPLAY=args.display, QT_QPA_PLATFORM="xcb")

    def processeur(m, debut, fin):
        if debut is not None and debut not in m.processeur:
            return None
        return ms(m.processeur.get(debut, 0), m.processeur.get(fin))

    mesures = []
    print("launch  splash mapped  splash drawn  |  after the splash closes: "
          "main mapped  main drawn   (processor time used: to the splash drawn; main drawn)")
    for n in range(args.lancements):
        m = lance(d, racine, args.programme, args.touche, environnement)
        mesures.append(m)
        print("%6d  %10.1f ms  %9.1f ms  |  %35.1f ms  %7.1f ms   (%.1f ms; %.1f ms)" % (
            n + 1, ms(m.depart, m.splashmontre), ms(m.depart, m.splashdessine),
            ms(m.splashferme, m.principalemontree), ms(m.splashferme, m.principaledessinee),
            processeur(m, None, "splashdessine"),
            processeur(m, "splashferme", "principaledessinee")), flush=True)
    print()
    print(resume("launch -> splash mapped", [ms(m.depart, m.splashmontre) for m in mesures]))
    print(resume("launch -> splash drawn", [ms(m.depart, m.splashdessine) for m in mesures]))
    print(resume("splash closed -> main window mapped",
                 [ms(m.splashferme, m.principalemontree) for m in mesures]))
    print(resume("splash closed -> main window drawn",
                 [ms(m.splashferme, m.principaledessinee) for m in mesures]))
    print(resume("processor time: launch -> splash mapped",
                 [processeur(m, None, "splashmontre") for m in mesures]))
    print(resume("processor time: launch -> splash drawn",
                 [processeur(m, None, "splashdessine") for m in mesures]))
    print(resume("processor time: splash closed -> main drawn",
                 [processeur(m, "splashferme", "principaledessinee") for m in mesures]))


if __name__ == "__main__":
    main()
