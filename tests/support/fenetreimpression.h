// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/pdf.h"
#include "windows/bufferimpression.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <functional>

namespace orvane::test {

// The real window printing to PDF files through the program's printer, as after choosing a
// file in the printer set-up; the files are read back as a reader would.
class FenetreImpression : public FenetreTest {
  protected:
    void SetUp() override {
        if (const auto absents = outilspdfabsents())
            GTEST_SKIP() << absents->toStdString();
        FenetreTest::SetUp();
        imprimante().setOutputFormat(QPrinter::PdfFormat);
        imprimante().setOutputFileName(pdf);
    }
    QPrinter& imprimante() { return fenetre->impression().imprimante(); }

    // Opens the graph print page with Ctrl+P and lets `action` work on it; the page is closed
    // afterwards if it is still open.
    void ouvre(std::function<void(Bufferimpression*)> action) {
        bool vu = false;
        quand<Bufferimpression>([&](Bufferimpression* page) {
            vu = true;
            action(page);
            if (page->isVisible())
                page->Command2->click();
        });
        touche(Qt::CTRL | Qt::Key_P);
        EXPECT_TRUE(vu) << "the graph print page did not open";
    }

    // The three printouts of a run, as the user asks for them, each into the PDF file
    // `fichier`: the data table of the first experiment, the graph print page, the screen copy
    // of the graph view.
    enum class Sortie { tableau, page, copie };
    void imprime(Sortie sortie, const QString& fichier) {
        imprimante().setOutputFileName(fichier);
        switch (sortie) {
        case Sortie::tableau:
            m().mnutableau->trigger();
            QTest::mouseClick(fenetre->tableau()->btnimprtableau, Qt::LeftButton);
            m().mnugraphique->trigger();
            break;
        case Sortie::page:
            ouvre([](Bufferimpression* page) { page->Command1->click(); });
            break;
        case Sortie::copie: {
            m().mnucopieecran->trigger();
            QTimer& delai = fenetre->impression().delaitimer();
            delai.start(1);
            EXPECT_TRUE(attends([&] { return !delai.isActive(); }, 10000))
                << "the screen copy's delay did not end within 10 s";
            break;
        }
        }
    }

    QTemporaryDir dossier;
    QString pdf = dossier.filePath(QStringLiteral("page.pdf"));
};

} // namespace orvane::test
