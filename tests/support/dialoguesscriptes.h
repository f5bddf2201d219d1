// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogues.h"
#include "platform/horloge.h"
#include "support/imprimeqt.h"

#include <QPageLayout>
#include <QPrinter>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace orvane::test {

// Answers dialogs from queues and records every call, so no test blocks on a modal box.
class DialoguesScriptes : public Dialogues {
  public:
    struct Appel {
        QString genre; // "message", "ouvrir", "enregistrer", "couleur", "imprimante"
        QString texte;
        QString titre;
        BoutonsMessage boutons = BoutonsMessage::ok;
        QString filtre;
        QString nominitial;
    };

    ReponseMessage message(const QString& texte, const QString& titre,
                           BoutonsMessage boutons) override {
        appels.push_back(
            {"message", texte, titre.isEmpty() ? titreapplication() : titre, boutons, {}, {}});
        if (boutons == BoutonsMessage::ok)
            return ReponseMessage::ok;
        if (reponses.empty()) {
            ADD_FAILURE() << "unexpected question: " << texte.toStdString();
            return ReponseMessage::non;
        }
        const ReponseMessage r = reponses.front();
        reponses.pop_front();
        return r;
    }
    std::optional<QString> fichierouvrir(const QString& titre, const QString& filtre,
                                         const QString& nominitial) override {
        return fichier("ouvrir", titre, filtre, nominitial);
    }
    std::optional<QString> fichierenregistrer(const QString& titre, const QString& filtre,
                                              const QString& nominitial) override {
        return fichier("enregistrer", titre, filtre, nominitial);
    }
    ChoixCouleur couleur(QColor initiale) override {
        appels.push_back({"couleur", {}, {}, BoutonsMessage::ok, {}, {}});
        couleursinitiales.push_back(initiale);
        if (couleurs.empty())
            return {};
        const ChoixCouleur c = couleurs.front();
        couleurs.pop_front();
        return c;
    }
    // Sets the orientation the user would pick, or cancels when none is queued.
    bool configurerimprimante(QPrinter& imprimante) override {
        appels.push_back({"imprimante", {}, {}, BoutonsMessage::ok, {}, {}});
        if (orientations.empty())
            return false;
        imprimante.setPageOrientation(orientations.front());
        orientations.pop_front();
        return true;
    }

    std::vector<Appel> messages() const {
        std::vector<Appel> r;
        for (const Appel& a : appels)
            if (a.genre == "message")
                r.push_back(a);
        return r;
    }

    std::deque<ReponseMessage> reponses;
    std::deque<std::optional<QString>> fichiers; // nullopt: the user cancels
    std::deque<ChoixCouleur> couleurs;
    std::vector<QColor> couleursinitiales;
    std::deque<QPageLayout::Orientation> orientations;
    std::vector<Appel> appels;

  private:
    std::optional<QString> fichier(const char* genre, const QString& titre, const QString& filtre,
                                   const QString& nominitial) {
        appels.push_back({genre, {}, titre, BoutonsMessage::ok, filtre, nominitial});
        if (fichiers.empty())
            return std::nullopt;
        const auto f = fichiers.front();
        fichiers.pop_front();
        return f;
    }
};

// A timer whose ticks come at once on the event loop, the clock moving on by its interval
// first: what is timed on it ends without waiting.
class MinuterieImmediate final : public Minuterie {
  public:
    explicit MinuterieImmediate(std::function<void(int)> avance) : avance_(std::move(avance)) {
        qt_.surtick = [this] {
            avance_(intervalle_);
            if (surtick)
                surtick();
        };
    }
    void demarre(int intervalle, bool unique) override {
        intervalle_ = intervalle;
        qt_.demarre(0, unique);
    }
    void arrete() override { qt_.arrete(); }
    bool actif() const override { return qt_.actif(); }

  private:
    MinuterieQt qt_;
    int intervalle_ = 0;
    std::function<void(int)> avance_;
};

// A clock whose time of day stands still, except that each read of the monotonic clock moves
// both on by `pas` ms: a pause then ends after a known number of reads, without waiting. Its
// timers are the toolkit's, or with `immediat` tick at once and move the clock on.
class HorlogeFixe : public Horloge {
  public:
    explicit HorlogeFixe(uint32_t secondes = 43200) : depart_(int64_t(secondes) * 1000) {}
    uint32_t secondesdepuisminuit() const override {
        return uint32_t((depart_ + ecoule_) / 1000 % 86400);
    }
    int64_t millisecondes() const override {
        ecoule_ += pas;
        return 5'000'000 + ecoule_;
    }
    std::unique_ptr<Minuterie> minuterie() const override {
        if (!immediat)
            return std::make_unique<MinuterieQt>();
        return std::make_unique<MinuterieImmediate>([this](int ms) { ecoule_ += ms; });
    }
    int64_t ecoule() const { return ecoule_; }

    int64_t pas = 100;
    bool immediat = false;

  private:
    int64_t depart_;
    mutable int64_t ecoule_ = 0;
};

} // namespace orvane::test
