// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace orvane::test {

// A deadline for one step that could block outside the event loop: opening a FIFO, reading a
// device, waiting for a child or a print service. Past the deadline the test fails, naming
// what it waited for. `debloque`, when given, is then called from a watchdog thread every 50 ms
// until the step returns (it may open the FIFO's other end, kill a child); without it, or if
// the step is still blocked a few seconds later, the whole test program stops with the message,
// rather than hang until CTest kills it.
class Delai {
  public:
    Delai(std::chrono::milliseconds duree, std::string attente,
          std::function<void()> debloque = {});
    ~Delai();
    Delai(const Delai&) = delete;
    Delai& operator=(const Delai&) = delete;

    bool expire() const;

  private:
    void surveille(std::chrono::milliseconds duree);

    std::string attente_;
    std::function<void()> debloque_;
    std::string precedente_;
    std::chrono::milliseconds duree_;
    mutable std::mutex verrou_;
    std::condition_variable fini_;
    bool termine_ = false;
    bool expire_ = false;
    std::thread gardien_;
};

// What the test is waiting for right now, named by the innermost `Delai` or `AttenteNommee`
// alive; empty when nothing is named. The per-test watchdog prints it.
std::string attentecourante();

// Names a wait for the per-test watchdog without a deadline of its own.
class AttenteNommee {
  public:
    explicit AttenteNommee(std::string attente);
    ~AttenteNommee();
    AttenteNommee(const AttenteNommee&) = delete;
    AttenteNommee& operator=(const AttenteNommee&) = delete;

  private:
    std::string precedente_;
    std::chrono::milliseconds duree_;
};

// The modal window open right now, noted by the GUI tests' main for the watchdog's message.
void notemodale(std::string description);

// Opens the writing end of a FIFO without waiting and closes it again: a reader blocked
// opening the FIFO returns (and then reads an empty file).
void liberefifo(const std::string& chemin);

// Stops any test of the program that runs longer than `duree`, naming it and what it waited
// for: the last net under the deadlines of each step. Installed once by the test mains.
void installegardien(std::chrono::seconds duree);
// Below CTest's own limit for one test, so that the watchdog speaks first.
inline constexpr std::chrono::seconds dureemaximaletest{100};

} // namespace orvane::test
