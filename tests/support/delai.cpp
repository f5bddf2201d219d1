// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/delai.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace orvane::test {

namespace {

// The named wait and the noted modal window are read by the per-test watchdog's thread while the
// test thread sets them, hence the mutex.
std::mutex verrouattente;
std::string attente; // guarded by verrouattente
std::string modale;  // guarded by verrouattente

// Puts a new name in place and returns the one it replaces, so each owner can restore the previous
// name when it ends; this nesting keeps the innermost name current.
std::string echange(std::string nouvelle) {
    const std::lock_guard<std::mutex> v(verrouattente);
    std::swap(attente, nouvelle);
    return nouvelle;
}

std::string nomtest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("?");
}

// _Exit ends the process at once, skipping destructors and atexit handlers, so that no blocked
// destructor or handler can hold up the stop.
[[noreturn]] void arrete(const std::string& message) {
    std::fprintf(stderr, "\n[ DEADLINE ] %s: %s\n", nomtest().c_str(), message.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// Grace left to `debloque` before the program stops.
constexpr std::chrono::seconds grace{5};

} // namespace

// The order of members matters here: `attente_` is set before `precedente_`, which swaps it in,
// and the thread starts only after every member is ready.
Delai::Delai(std::chrono::milliseconds duree, std::string attente, std::function<void()> debloque)
    : attente_(std::move(attente)), debloque_(std::move(debloque)), precedente_(echange(attente_)),
      duree_(duree) {
    gardien_ = std::thread([this] { surveille(duree_); });
}

void Delai::surveille(std::chrono::milliseconds duree) {
    std::unique_lock<std::mutex> v(verrou_);
    // A true result means the destructor set `termine_` in time: the step finished and nothing is
    // reported.
    if (fini_.wait_for(v, duree, [this] { return termine_; }))
        return;
    expire_ = true;
    const auto limite = std::chrono::steady_clock::now() + grace;
    while (!termine_) {
        if (!debloque_ || std::chrono::steady_clock::now() > limite)
            arrete("waited more than " + std::to_string(duree.count()) + " ms for " + attente_ +
                   (debloque_ ? ", and could not release it" : ""));
        // The lock is released around `debloque_` so the destructor can set `termine_` while it
        // runs. The loop then waits up to 50 ms before calling it again, until the 5 s grace is
        // spent.
        v.unlock();
        debloque_();
        v.lock();
        fini_.wait_for(v, std::chrono::milliseconds(50), [this] { return termine_; });
    }
}

// This runs on the test's thread once the step returns. The watchdog is woken and joined before
// the name is restored, and a deadline that passed is reported here as a nonfatal failure.
Delai::~Delai() {
    {
        const std::lock_guard<std::mutex> v(verrou_);
        termine_ = true;
    }
    fini_.notify_all();
    gardien_.join();
    echange(std::move(precedente_));
    if (expire_)
        ADD_FAILURE() << "waited more than " << duree_.count() << " ms for " << attente_;
}

bool Delai::expire() const {
    const std::lock_guard<std::mutex> v(verrou_);
    return expire_;
}

std::string attentecourante() {
    const std::lock_guard<std::mutex> v(verrouattente);
    // Example: a named wait "FIFO" with a noted modal window "Print" gives "FIFO, with Print";
    // with no named wait, just "Print".
    if (!modale.empty())
        return attente.empty() ? modale : attente + ", with " + modale;
    return attente;
}

void notemodale(std::string description) {
    const std::lock_guard<std::mutex> v(verrouattente);
    modale = std::move(description);
}

void liberefifo(const std::string& chemin) {
#ifdef Q_OS_UNIX
    // A nonblocking open of a FIFO for writing succeeds only when a reader is present, which wakes
    // that reader, and closing at once gives it end of file. With no reader the open fails and
    // nothing happens.
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
#else
    (void)chemin;
#endif
}

AttenteNommee::AttenteNommee(std::string attente) : precedente_(echange(std::move(attente))) {}

AttenteNommee::~AttenteNommee() {
    echange(std::move(precedente_));
}

namespace {

// One watchdog thread for the whole program, re-armed at each test's start. Its state is
// never freed: the thread outlives the listeners, which the framework deletes at exit.
struct EtatGardien {
    std::chrono::seconds duree{0};
    std::mutex verrou;
    std::condition_variable reveil;
    std::chrono::steady_clock::time_point debut;
    bool encours = false;

    void surveille() {
        std::unique_lock<std::mutex> v(verrou);
        for (;;) {
            // Sleeps until a test starts; `depart` records which start this wait belongs to.
            reveil.wait(v, [this] { return encours; });
            const auto depart = debut;
            // The wait ends early when the test ends or another begins, which re-arms the clock;
            // only a full `duree` within one test reaches arrete. Example: with 100 s, a test
            // still running 100 s after its start stops the program.
            if (reveil.wait_until(v, depart + duree,
                                  [this, depart] { return !encours || debut != depart; }))
                continue;
            const std::string en = attentecourante();
            arrete("still running after " + std::to_string(duree.count()) + " s" +
                   (en.empty() ? std::string(" (no named wait)") : ", waiting for " + en));
        }
    }
    void marque(bool commence) {
        const std::lock_guard<std::mutex> v(verrou);
        debut = std::chrono::steady_clock::now();
        encours = commence;
        reveil.notify_all();
    }
};

class Gardien : public ::testing::EmptyTestEventListener {
  public:
    explicit Gardien(EtatGardien& etat) : etat_(etat) {}
    void OnTestStart(const ::testing::TestInfo&) override { etat_.marque(true); }
    void OnTestEnd(const ::testing::TestInfo&) override { etat_.marque(false); }

  private:
    EtatGardien& etat_;
};

} // namespace

void installegardien(std::chrono::seconds duree) {
    // Created once and never deleted, because the detached thread keeps using it; the framework
    // takes ownership of the appended listener.
    static EtatGardien* etat = new EtatGardien;
    etat->duree = duree;
    std::thread([] { etat->surveille(); }).detach();
    ::testing::UnitTest::GetInstance()->listeners().Append(new Gardien(*etat));
}

} // namespace orvane::test
