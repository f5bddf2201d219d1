// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/affichage.h"
#include "platform/dialoguesqt.h"
#include "platform/horloge.h"
#include "platform/langue.h"
#include "platform/lignecommande.h"
#include "platform/nomprogramme.h"
#include "platform/prepareapplication.h"
#include "state/programme.h"
#include "windows/fprinc800.h"
#include "windows/frmsplash.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

QStringList argumentsde(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    using orvane::LigneCommande;
    // The program's own arguments, read before any application object: the help, the version,
    // an option error and the want of a display answer on the terminal, with no display needed,
    // in the language the program would start in.
    const QStringList arguments = orvane::sansoptionstoolkit(argumentsde(argc, argv));
    const LigneCommande demande = orvane::analyselignecommande(arguments);
    if (demande.action != LigneCommande::Action::lance ||
        !orvane::raisonsansaffichage().isEmpty()) {
        QCoreApplication noyau(argc, argv);
        orvane::nommeprogramme();
        orvane::appliquelangue(orvane::languededemarrage(demande.langue));
        // Read again once the language is in place, so that an error reads in it.
        const LigneCommande ligne = orvane::analyselignecommande(arguments);
        switch (ligne.action) {
        case LigneCommande::Action::aide:
            std::fputs(qPrintable(orvane::texteaide()), stdout);
            return 0;
        case LigneCommande::Action::version:
            std::printf("%s\n", qPrintable(orvane::texteversionlongue()));
            return 0;
        case LigneCommande::Action::erreur:
            std::fprintf(
                stderr, "orvane : %s\n%s\n", qPrintable(ligne.message),
                qPrintable(QCoreApplication::translate("main", "Essayez « orvane --help ».")));
            return 2;
        case LigneCommande::Action::lance:
            break;
        }
        std::fprintf(stderr, "orvane : %s\n", qPrintable(orvane::raisonsansaffichage()));
        return 1;
    }
    QApplication application(argc, argv);
    orvane::nommeprogramme();
    orvane::prepareapplication(application, orvane::languededemarrage(demande.langue));
    const LigneCommande& ligne = demande;
    // The splash shows before anything else is built: the main window is built behind it, and
    // its loading waits, at the splash's place in it, until the splash has closed.
    auto splash = std::make_unique<orvane::FrmSplash>();
    splash->montre();
    // The whole program state lives here for the life of the program.
    auto programme = std::make_unique<orvane::Programme>();
    orvane::DialoguesQt dialogues;
    orvane::HorlogeSysteme horloge;
    orvane::Fprinc800 fenetre(*programme, dialogues, horloge);
    dialogues.definirparent(&fenetre);
    dialogues.definirechelle([&fenetre] { return fenetre.echelle().echelle(); });
    fenetre.chargement([&fenetre, &splash] {
        fenetre.prepareaffichage();
        if (splash->isVisible())
            splash->exec();
        splash.reset();
    });
    fenetre.show();
    if (!ligne.fichier.isEmpty()) {
        const QString chemin = QFileInfo(ligne.fichier).absoluteFilePath();
        QTimer::singleShot(0, &fenetre,
                           [&fenetre, chemin] { fenetre.fichiers().ouvrefichier(chemin); });
    }
    return application.exec();
}
