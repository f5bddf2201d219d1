#include "platform/dialoguesqt.h"
#include "support/imprimeqt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// Acts on the next modal window as soon as it shows.
void surlemodal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

TEST(DialoguesQt, MessagesCarryTheApplicationTitleWhenTheyHaveNone) {
    DialoguesQt d;
    d.definirtitreapplication(QStringLiteral("Orvane V3"));
    QString titre, texte;
    surlemodal([&](QWidget* w) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(boite, nullptr);
        titre = boite->windowTitle();
        texte = boite->text();
        boite->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(d.message(QStringLiteral("Question ?"), {}, BoutonsMessage::ouinon),
              ReponseMessage::non);
    EXPECT_EQ(titre, QStringLiteral("Orvane V3"));
    EXPECT_EQ(texte, QStringLiteral("Question ?"));

    surlemodal([&](QWidget* w) {
        titre = w->windowTitle();
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(d.message(QStringLiteral("Q"), QStringLiteral("Orvane"), BoutonsMessage::ouinon),
              ReponseMessage::oui);
    EXPECT_EQ(titre, QStringLiteral("Orvane"));
}

TEST(DialoguesQt, FileDialogsTakeTheNameAsTypedAndReportCancel) {
    DialoguesQt d;
    QString titre;
    QStringList filtres;
    surlemodal([&](QWidget* w) {
        auto* dialogue = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialogue, nullptr);
        titre = dialogue->windowTitle();
        filtres = dialogue->nameFilters();
        dialogue->selectFile(QStringLiteral("/tmp/absent-sans-extension"));
        QMetaObject::invokeMethod(dialogue, "accept");
    });
    const auto nom = d.fichierouvrir(QStringLiteral("Ouvrir"), QStringLiteral("Orvane|*.orv"),
                                     QStringLiteral("*.orv"));
    EXPECT_EQ(titre, QStringLiteral("Ouvrir"));
    EXPECT_EQ(filtres, QStringList{QStringLiteral("Orvane (*.orv)")});
    ASSERT_TRUE(nom);
    EXPECT_EQ(*nom, QStringLiteral("/tmp/absent-sans-extension"));

    surlemodal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(d.fichierenregistrer(QStringLiteral("Enregistrer"), QStringLiteral("Orvane|*.orv"),
                                      QStringLiteral("*.orv")));
}

} // namespace
} // namespace orvane
