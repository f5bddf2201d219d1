#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A random user for Orvane, started by scripts/monkey.sh in a virtual X server.

Runs the program with HOME, TMPDIR and the working folder in a throwaway folder, clicks,
types keys and shortcuts, drags sliders and types file paths (only inside that folder, plus a
FIFO and /dev/zero) into the file dialogs, answers modal boxes, and reports crashes, sanitizer
reports, hangs (no answer to a ping for 10 s) and memory over time. The program is restarted
after each crash, hang or quit until the time is up.

Windows are told apart by their role, never by their size: the main window is the program's
normal window titled "Orvane" that is transient for no other; every other window is known by
its title (or, untitled, by its window type). The monkey opens every window from the main
window's menus and shortcuts, the least visited first, gives each window it meets a share of
time before closing it, and reports how many actions and seconds each window received.
"""

import argparse
import os
import random
import shutil
import signal
import stat
import subprocess
import sys
import time
from collections import Counter

from Xlib import X, Xatom, display, error, protocol

DELAI_PENDU = 10.0
TITRES_FICHIERS = ("Ouvrir", "Enregistrer", "Exporter CSV")
TOUCHES = ["Return", "Escape", "Tab", "shift+Tab", "space", "Left", "Right", "Up", "Down",
           "Home", "End", "Page_Up", "Page_Down", "BackSpace", "Delete", "a", "z", "5", "0",
           "minus", "F1", "F5", "F10", "alt+Down"]
# How to open each window from the main window: its command and the keys that reach it (Home
# puts a menu opened by its access key on its first item, wherever the pointer is).
OUVERTURES = [
    ("Ouvrir", ["ctrl+o"]),
    ("Enregistrer", ["ctrl+s"]),
    ("Exporter CSV", ["alt+f", "Home"] + ["Down"] * 2 + ["Return"]),
    ("Exporter le graphique...", ["alt+f", "Home"] + ["Down"] * 3 + ["Return"]),
    ("Imprimer le graphique", ["ctrl+p"]),
    ("Copie d'écran", ["alt+f", "Home"] + ["Down"] * 5 + ["Return"]),
    ("Configurer l'imprimante", ["alt+f", "Home"] + ["Down"] * 6 + ["Return"]),
    ("Expériences réalisées", ["F4"]),
    ("Légendes des courbes", ["alt+a", "Home"] + ["Down"] * 3 + ["Return"]),
    ("Analyse des vitesses initiales...", ["alt+g", "Home"] + ["Down"] * 5 + ["Return"]),
    ("Modèle", ["alt+m", "Home", "Down", "Return"]),
    ("Couleur", ["alt+m", "Home", "Down", "Down", "Return"]),
    ("Schémas", ["alt+s"]),
    ("A-propos", ["alt+p"]),
    ("Aide", ["F1"]),
]
PRINCIPALE = "fenêtre principale"
MENUS = "menus et listes déroulantes"
RACCOURCIS = ["ctrl+s", "ctrl+o", "ctrl+p", "F2", "F3", "F4", "ctrl+F2", "ctrl+F3",
              "ctrl+F4", "ctrl+F5", "Delete", "shift+Delete", "alt+f", "alt+e", "alt+a",
              "alt+g", "alt+d", "alt+m", "alt+l", "alt+s", "alt+i", "alt+r", "alt+t"]


def journal(rapport, texte):
    ligne = time.strftime("%H:%M:%S ") + texte
    print(ligne, flush=True)
    rapport.write(ligne + "\n")
    rapport.flush()


class Bac:
    """The throwaway folder and the files whose paths the monkey types."""

    def __init__(self, racine, exemple, utilisateur):
        self.racine = racine
        self.travail = os.path.join(racine, "travail")
        for d in ("home", "tmp", "run", "logs", "bin", "travail/sous"):
            os.makedirs(os.path.join(racine, d), exist_ok=True)
        os.chmod(os.path.join(racine, "run"), 0o700)
        shutil.copy(exemple, os.path.join(self.travail, "exemple.orv"))
        with open(os.path.join(self.travail, "casse.orv"), "wb") as f:
            f.write(b"#TRUE#,1e999,\"\r\n" + os.urandom(3000))
        with open(os.path.join(self.travail, "enorme.orv"), "wb") as f:
            f.truncate(16 << 30)
        os.mkfifo(os.path.join(self.travail, "tube.orv"))
        protege = os.path.join(self.travail, "lecture-seule")
        os.makedirs(protege, exist_ok=True)
        shutil.copy(exemple, os.path.join(protege, "ecrivable.orv"))
        if utilisateur is not None:
            for dossier, _, fichiers in os.walk(racine):
                for nom in [dossier] + [os.path.join(dossier, f) for f in fichiers]:
                    os.lchown(nom, utilisateur[0], utilisateur[1])
        os.chmod(os.path.join(protege, "ecrivable.orv"), 0o666)
        os.chmod(protege, 0o555)

    def chemin(self, alea, n):
        relatifs = [f"essai{n}.orv", f"export{n}.csv", "exemple.orv", "casse.orv",
                    "enorme.orv", "tube.orv", "lecture-seule/ecrivable.orv",
                    "lecture-seule/nouveau.orv", "sous", "sous/", f"sous/f{n}.orv",
                    "absent/f.orv", "élève é.orv", "x" * 255 + ".orv", "y" * 300, "",
                    "*.orv", "a,b.csv", " espace .orv", "sous/../exemple.orv"]
        choix = alea.random()
        if choix < 0.08:
            return "/dev/zero"
        if choix < 0.15:
            return os.path.join(self.travail, "tube.orv")
        if choix < 0.3:
            return os.path.join(self.travail, alea.choice(relatifs))
        return alea.choice(relatifs)


class Programme:
    def __init__(self, args, bac, utilisateur, rapport):
        self.args, self.bac, self.utilisateur, self.rapport = args, bac, utilisateur, rapport
        self.processus = None
        self.memoire = []
        self.lancements = 0

    def lance(self):
        env = dict(os.environ)
        logs = os.path.join(self.bac.racine, "logs")
        env.update({
            "DISPLAY": self.args.display, "HOME": os.path.join(self.bac.racine, "home"),
            "TMPDIR": os.path.join(self.bac.racine, "tmp"),
            "XDG_RUNTIME_DIR": os.path.join(self.bac.racine, "run"),
            "QT_QPA_PLATFORM": "xcb",
            # A small quarantine, so that the memory figures show growth rather than ASan keeping
            # freed blocks.
            "ASAN_OPTIONS": f"abort_on_error=1:detect_leaks=1:quarantine_size_mb=16:"
                            f"log_path={logs}/asan",
            "UBSAN_OPTIONS": f"print_stacktrace=1:halt_on_error=1:log_path={logs}/ubsan",
            "LSAN_OPTIONS": f"suppressions={self.args.lsan}",
        })
        commande = [os.path.join(self.bac.racine, "bin", "orvane")]
        if self.utilisateur is not None:
            commande = ["setpriv", f"--reuid={self.utilisateur[0]}",
                        f"--regid={self.utilisateur[1]}", "--clear-groups", "--"] + commande
        self.processus = subprocess.Popen(commande, cwd=self.bac.travail, env=env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.lancements += 1
        self.debut = time.time()
        self.memoire = []

    @property
    def pid(self):
        return self.processus.pid

    def rss(self):
        try:
            with open(f"/proc/{self.pid}/status") as f:
                for ligne in f:
                    if ligne.startswith("VmRSS:"):
                        return int(ligne.split()[1])
        except OSError:
            return None
        return None

    def arrete(self):
        if self.processus and self.processus.poll() is None:
            self.processus.kill()
            self.processus.wait()


class Fenetre:
    """One viewable top-level window of the program and its role."""

    def __init__(self, x11, titre, genre, transitoire, sanscadre, popup, x, y, w, h):
        self.x11, self.titre, self.genre, self.transitoire = x11, titre, genre, transitoire
        self.sanscadre, self.popup, self.x, self.y, self.w, self.h = sanscadre, popup, x, y, w, h

    @property
    def role(self):
        if self.popup:
            return MENUS
        if (self.titre == "Orvane" and self.genre == "NORMAL" and not self.transitoire
                and not self.sanscadre):
            return PRINCIPALE
        # Untitled windows show the application's name: their kind tells them apart (the
        # legends are a tool window, the print page has no frame, message boxes are dialogs).
        return f"{self.titre} ({self.genre.lower()}{', sans cadre' if self.sanscadre else ''})"

    @property
    def message(self):
        """A message box: a framed dialog titled with the application's name only."""
        return (self.titre in ("Orvane", "Orvane V3") and self.genre == "DIALOG"
                and not self.sanscadre)

    @property
    def zone(self):
        return self.x, self.y, self.w, self.h


class Singe:
    def __init__(self, args):
        self.args = args
        self.alea = random.Random(args.graine)
        self.d = display.Display(args.display)
        self.racine = self.d.screen().root
        self.racine.change_attributes(event_mask=X.StructureNotifyMask)
        self.atome = {n: self.d.intern_atom(n) for n in (
            "WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_PING", "_NET_WM_PID", "_NET_WM_NAME",
            "UTF8_STRING", "_NET_WM_WINDOW_TYPE", "_MOTIF_WM_HINTS")}
        # Windows vanish between listing and asking about them: nothing to report.
        self.d.set_error_handler(lambda *arguments: None)
        self.compte = {"actions": 0, "chemins": 0, "dialogues": 0, "plantages": 0,
                       "pendus": 0, "rapports": 0, "sorties": 0, "relances": 0}
        # Per window role: actions received, seconds spent in it, times it opened.
        self.actions, self.secondes, self.ouverte = Counter(), Counter(), Counter()
        # Per command of OUVERTURES: times used.
        self.commandes = Counter()
        self.nomsgenres = {}

    def xdo(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env={**os.environ,
                       "DISPLAY": self.args.display}, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=20)

    def genre(self, f):
        p = f.get_full_property(self.atome["_NET_WM_WINDOW_TYPE"], Xatom.ATOM)
        if p is None or not len(p.value):
            return "NORMAL"
        atome = p.value[0]
        if atome not in self.nomsgenres:
            self.nomsgenres[atome] = self.d.get_atom_name(atome).replace(
                "_NET_WM_WINDOW_TYPE_", "")
        return self.nomsgenres[atome]

    def sanscadre(self, f):
        p = f.get_full_property(self.atome["_MOTIF_WM_HINTS"], self.atome["_MOTIF_WM_HINTS"])
        # Flags, functions, decorations: decorations asked for and none given.
        return p is not None and len(p.value) >= 3 and p.value[0] & 2 and p.value[2] == 0

    def fenetres(self, pid):
        """The program's viewable top-level windows, in stacking order (bottom first)."""
        trouvees = []
        try:
            enfants = self.racine.query_tree().children
        except error.XError:
            return trouvees
        for f in enfants:
            try:
                attributs = f.get_attributes()
                if attributs.map_state != X.IsViewable:
                    continue
                p = f.get_full_property(self.atome["_NET_WM_PID"], Xatom.CARDINAL)
                popup = bool(attributs.override_redirect)
                if (p is None or p.value[0] != pid) and not popup:
                    continue
                nom = f.get_full_property(self.atome["_NET_WM_NAME"], self.atome["UTF8_STRING"])
                titre = nom.value.decode("utf-8", "replace") if nom else ""
                g = f.get_geometry()
                if g.width > 4 and g.height > 4:
                    transitoire = f.get_wm_transient_for() is not None
                    trouvees.append(Fenetre(f, titre, self.genre(f), transitoire,
                                            bool(self.sanscadre(f)), popup, g.x, g.y, g.width,
                                            g.height))
            except error.XError:
                continue
        return trouvees

    def ping(self, fenetre):
        """Whether the program's event loop answers within DELAI_PENDU seconds."""
        horodatage = int(time.time() * 1000) & 0xFFFFFFFF
        message = protocol.event.ClientMessage(
            window=fenetre, client_type=self.atome["WM_PROTOCOLS"],
            data=(32, [self.atome["_NET_WM_PING"], horodatage, fenetre.id, 0, 0]))
        try:
            fenetre.send_event(message, event_mask=0)
            self.d.flush()
        except error.XError:
            return True
        limite = time.time() + DELAI_PENDU
        while time.time() < limite:
            while self.d.pending_events():
                e = self.d.next_event()
                if (e.type == X.ClientMessage and e.client_type == self.atome["WM_PROTOCOLS"]
                        and e.data[1][1] == horodatage):
                    return True
            time.sleep(0.02)
        return False

    def ferme(self, fenetre):
        """Asks a window to close as its title bar's close box would."""
        message = protocol.event.ClientMessage(
            window=fenetre.x11, client_type=self.atome["WM_PROTOCOLS"],
            data=(32, [self.atome["WM_DELETE_WINDOW"], X.CurrentTime, 0, 0, 0]))
        try:
            fenetre.x11.send_event(message, event_mask=0)
            self.d.flush()
        except error.XError:
            pass

    def clique(self, x, y, w, h, bouton=1):
        self.xdo("mousemove", x + self.alea.randrange(w), y + self.alea.randrange(h))
        self.xdo("click", bouton)

    def glisse(self, x, y, w, h):
        self.xdo("mousemove", x + self.alea.randrange(w), y + self.alea.randrange(h))
        self.xdo("mousedown", 1)
        for _ in range(self.alea.randrange(1, 6)):
            self.xdo("mousemove", x + self.alea.randrange(w), y + self.alea.randrange(h))
        self.xdo("mouseup", 1)

    def focalise(self, f):
        x, y, w, h = f.zone
        self.xdo("mousemove", x + w // 2, y + h // 2)
        try:
            f.x11.set_input_focus(X.RevertToParent, X.CurrentTime)
            self.d.flush()
        except error.XError:
            pass

    def ouvreunefenetre(self, f):
        """Opens the window whose command was used least, so that every window gets visits."""
        moins = min(self.commandes[nom] for nom, _ in OUVERTURES)
        nom, touches = self.alea.choice([o for o in OUVERTURES if self.commandes[o[0]] == moins])
        self.commandes[nom] += 1
        journal(self.rapport, f"  opening: {nom}")
        # The pointer off the menus, on the window's lower edge.
        self.xdo("mousemove", f.x + f.w - 5, f.y + f.h - 5)
        for touche in touches:
            self.xdo("key", "--clearmodifiers", touche)

    def fenetreprincipale(self, f):
        x, y, w, h = f.zone
        a = self.alea.random()
        if a < 0.003:
            # Quitting is rare, so that sessions run long enough to show memory growth.
            self.xdo("key", "--clearmodifiers", "ctrl+q")
        elif a < 0.06:
            self.ouvreunefenetre(f)
        elif a < 0.40:
            self.clique(x, y, w, h, 3 if self.alea.random() < 0.05 else 1)
        elif a < 0.60:
            self.xdo("key", "--clearmodifiers", self.alea.choice(TOUCHES))
        elif a < 0.75:
            self.xdo("key", "--clearmodifiers", self.alea.choice(RACCOURCIS))
        elif a < 0.92:
            self.glisse(x, y, w, h)
        else:
            self.xdo("key", "--clearmodifiers", self.alea.choice(RACCOURCIS[-10:]))
            for _ in range(self.alea.randrange(1, 5)):
                self.xdo("key", self.alea.choice(["Down", "Up", "Right", "Left"]))
            self.xdo("key", "Return")

    def dialoguefichier(self, f):
        self.focalise(f)
        if self.alea.random() < 0.15:
            self.xdo("key", "Escape")
            return
        chemin = self.bac.chemin(self.alea, self.compte["chemins"])
        self.compte["chemins"] += 1
        journal(self.rapport, f"  path typed: {chemin!r}")
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", 2, chemin)
        self.xdo("key", "Return")

    def dialogue(self, f):
        x, y, w, h = f.zone
        self.focalise(f)
        a = self.alea.random()
        if a < 0.30:
            self.xdo("key", "--clearmodifiers", self.alea.choice(TOUCHES[:12]))
        elif a < 0.80:
            self.clique(x, y, w, h)
        elif a < 0.90:
            self.glisse(x, y, w, h)
        else:
            self.xdo("type", "--delay", 2, self.alea.choice(["12", "0,5", "abc", "-3", "600"]))

    def pendu(self, programme):
        pid = programme.pid
        details = []
        for nom in ("wchan", "stat"):
            try:
                with open(f"/proc/{pid}/{nom}") as fichier:
                    details.append(f"{nom}: {fichier.read().strip()[:200]}")
            except OSError:
                pass
        pile = subprocess.run(["gdb", "-p", str(pid), "-batch", "-ex", "thread apply all bt 25"],
                              capture_output=True, text=True, timeout=120).stdout
        journal(self.rapport, "HANG: no answer for 10 s; " + "; ".join(details))
        self.rapport.write("\n".join(l for l in pile.splitlines() if l.startswith(("#", "Thread")))
                           + "\n")
        self.compte["pendus"] += 1

    def rapportsanitizers(self):
        logs = os.path.join(self.bac.racine, "logs")
        for nom in sorted(os.listdir(logs)):
            if nom.endswith(".lu"):
                continue
            chemin = os.path.join(logs, nom)
            with open(chemin, errors="replace") as f:
                contenu = f.read()
            journal(self.rapport, f"SANITIZER REPORT {nom}:")
            self.rapport.write(contenu[:6000] + "\n")
            os.rename(chemin, chemin + ".lu")
            self.compte["rapports"] += 1

    def memoire(self, programme):
        rss = programme.rss()
        if rss is not None:
            programme.memoire.append((time.time() - programme.debut, rss))

    def resumememoire(self, programme):
        m = programme.memoire
        if not m:
            return
        serie = ", ".join(f"{int(t)}s:{r // 1024}MiB" for t, r in m[:: max(1, len(m) // 12)])
        journal(self.rapport, f"memory of run {programme.lancements}: start {m[0][1] // 1024} MiB, "
                f"peak {max(r for _, r in m) // 1024} MiB, end {m[-1][1] // 1024} MiB "
                f"over {int(m[-1][0])} s ({serie})")

    def attendfenetre(self, programme):
        limite = time.time() + 60
        while time.time() < limite and programme.processus.poll() is None:
            if any(f.role == PRINCIPALE for f in self.fenetres(programme.pid)):
                return True
            time.sleep(0.2)
        return False

    def resumefenetres(self):
        journal(self.rapport, "per window: actions, seconds, openings")
        for role, n in sorted(self.actions.items(), key=lambda e: -e[1]):
            journal(self.rapport, f"  {role!r}: {n} actions, {int(self.secondes[role])} s, "
                    f"opened {self.ouverte[role]} times")
        jamais = [nom for nom, _ in OUVERTURES if not self.commandes[nom]]
        journal(self.rapport, "commands used: " + ", ".join(
            f"{nom} {self.commandes[nom]}" for nom, _ in OUVERTURES)
            + (f"; never: {', '.join(jamais)}" if jamais else ""))

    def lance(self, bac, utilisateur, rapport):
        self.bac, self.rapport = bac, rapport
        programme = Programme(self.args, bac, utilisateur, rapport)
        fin = time.time() + 60 * self.args.minutes
        programme.lance()
        self.attendfenetre(programme)
        dernierping = dernieremesure = time.time()
        # Windows met, by X id: (when first seen, their share of time).
        vues = {}
        derniere, dernierrole = time.time(), None
        while time.time() < fin:
            maintenant = time.time()
            if dernierrole is not None:
                self.secondes[dernierrole] += maintenant - derniere
            derniere, dernierrole = maintenant, None
            code = programme.processus.poll()
            if code is not None:
                self.resumememoire(programme)
                if code == 0:
                    journal(rapport, "the program was quit normally")
                    self.compte["sorties"] += 1
                else:
                    journal(rapport, f"CRASH: exit code {code}")
                    self.compte["plantages"] += 1
                self.rapportsanitizers()
                programme.lance()
                self.compte["relances"] += 1
                self.attendfenetre(programme)
                vues = {}
                continue
            fenetres = self.fenetres(programme.pid)
            if maintenant - dernieremesure >= 10:
                self.memoire(programme)
                dernieremesure = maintenant
            normales = [f for f in fenetres if not f.popup]
            if normales and maintenant - dernierping >= 3:
                dernierping = maintenant
                if not self.ping(normales[0].x11):
                    self.pendu(programme)
                    self.resumememoire(programme)
                    programme.arrete()
                    programme.lance()
                    self.compte["relances"] += 1
                    self.attendfenetre(programme)
                    vues = {}
                    continue
            if not fenetres:
                time.sleep(0.1)
                continue
            for f in normales:
                if f.x11.id not in vues:
                    # A share of time for each window met, short for a message box: dialogs of
                    # files get theirs for typing paths, others for clicks and keys.
                    vues[f.x11.id] = (maintenant, self.alea.uniform(2, 8) if f.message
                                      else self.alea.uniform(10, 40))
                    if f.role != PRINCIPALE:
                        self.compte["dialogues"] += 1
                        self.ouverte[f.role] += 1
                        journal(rapport, f"window: {f.role!r} ({f.genre.lower()})")
            popups = [f for f in fenetres if f.popup]
            autres = [f for f in normales if f.role != PRINCIPALE]
            principales = [f for f in normales if f.role == PRINCIPALE]
            self.compte["actions"] += 1
            if popups:
                f = popups[-1]
                dernierrole = f.role
                if self.alea.random() < 0.5:
                    self.xdo("key", self.alea.choice(["Down", "Up", "Return", "Escape"]))
                else:
                    self.clique(*f.zone)
            elif autres:
                # The window opened last is the one a modal program lets the user reach.
                f = max(autres, key=lambda a: vues[a.x11.id][0])
                dernierrole = f.role
                premier, part = vues[f.x11.id]
                if maintenant - premier > part:
                    # Its share is spent: the close box, then Escape, then its default button,
                    # then anything, until it goes.
                    retard = maintenant - premier - part
                    if retard < 1:
                        journal(rapport, f"  closing {f.role!r} after {int(maintenant - premier)} s")
                        self.ferme(f)
                    elif retard < 20:
                        self.focalise(f)
                        self.xdo("key", "Escape" if retard < 10 else "Return")
                    else:
                        self.dialogue(f)
                elif f.titre in TITRES_FICHIERS:
                    self.dialoguefichier(f)
                else:
                    self.dialogue(f)
            elif principales:
                f = principales[0]
                dernierrole = f.role
                self.fenetreprincipale(f)
            if dernierrole is not None:
                self.actions[dernierrole] += 1
            time.sleep(self.args.pause)
        self.memoire(programme)
        self.resumememoire(programme)
        programme.arrete()
        self.rapportsanitizers()
        self.resumefenetres()
        journal(rapport, "summary: " + ", ".join(f"{k} {v}" for k, v in self.compte.items()))
        return self.compte["plantages"] + self.compte["pendus"] + self.compte["rapports"]


def main():
    a = argparse.ArgumentParser(description=__doc__)
    a.add_argument("--minutes", type=float, default=20)
    a.add_argument("--display", required=True)
    a.add_argument("--programme", required=True)
    a.add_argument("--exemple", required=True)
    a.add_argument("--lsan", required=True)
    a.add_argument("--bac", required=True)
    a.add_argument("--graine", type=int, default=int(time.time()))
    a.add_argument("--pause", type=float, default=0.05)
    args = a.parse_args()
    utilisateur = None
    if os.geteuid() == 0:
        # As root the program could write anywhere: it runs as nobody, so that only the
        # throwaway folder (and the world-writable temporary folders) can take its files.
        utilisateur = (65534, 65534)
    bac = Bac(args.bac, args.exemple, utilisateur)
    shutil.copy(args.programme, os.path.join(args.bac, "bin", "orvane"))
    os.chmod(os.path.join(args.bac, "bin", "orvane"), 0o755)
    with open(os.path.join(args.bac, "rapport.txt"), "w") as rapport:
        journal(rapport, f"monkey: {args.minutes} min, seed {args.graine}, folder {args.bac}")
        trouvailles = Singe(args).lance(bac, utilisateur, rapport)
    sys.exit(1 if trouvailles else 0)


if __name__ == "__main__":
    main()
