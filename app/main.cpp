#include "platform/affichage.h"
#include "platform/dialoguesqt.h"
#include "platform/horloge.h"
#include "platform/prepareapplication.h"
#include "state/programme.h"
#include "windows/fprinc800.h"
#include "windows/frmsplash.h"

#include <QApplication>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    const QString raison = orvane::raisonsansaffichage();
    if (!raison.isEmpty()) {
        std::fprintf(stderr, "orvane: %s\n", qPrintable(raison));
        return 1;
    }
    QApplication application(argc, argv);
    orvane::prepareapplication(application);
    // The whole program state lives here for the life of the program.
    auto programme = std::make_unique<orvane::Programme>();
    orvane::DialoguesQt dialogues;
    orvane::HorlogeSysteme horloge;
    orvane::Fprinc800 fenetre(*programme, dialogues, horloge);
    dialogues.definirparent(&fenetre);
    fenetre.chargement([&fenetre] {
        orvane::FrmSplash splash(&fenetre);
        splash.exec();
    });
    fenetre.show();
    return application.exec();
}
