#include "platform/affichage.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>

int main(int argc, char* argv[]) {
    const QString raison = orvane::raisonsansaffichage();
    if (!raison.isEmpty()) {
        std::fprintf(stderr, "orvane: %s\n", qPrintable(raison));
        return 1;
    }
    QApplication application(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Orvane"));
    fenetre.resize(800, 580);
    fenetre.show();
    return application.exec();
}
