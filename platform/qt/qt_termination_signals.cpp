#include "platform/qt/qt_termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <utility>

namespace mazeling {

namespace {

// Read by the handler, so it must be lock-free.
std::atomic<int> signalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void WriteToPipe(int signal) {
    const int savedErrno = errno;
    const char number = char(signal);
    // A full pipe already holds signals not yet taken, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t written = write(signalPipe.load(), &number, 1);
    errno = savedErrno;
}

}  // namespace

QtTerminationSignals::QtTerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    signalPipe.store(pipe_[1]);
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Take(); });

    struct sigaction action = {};
    action.sa_handler = WriteToPipe;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts resume, so nothing but the pipe notices it.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &previous_[i]);
        if (previous_[i].sa_handler != SIG_IGN) {
            sigaction(kSignals[i], &action, nullptr);
        }
    }
}

QtTerminationSignals::~QtTerminationSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &previous_[i], nullptr);
    }
    signalPipe.store(-1);
    delete notifier_;
    close(pipe_[0]);
    close(pipe_[1]);
}

void QtTerminationSignals::Take() {
    char numbers[16];
    while (read(pipe_[0], numbers, sizeof numbers) > 0) {
    }
    onSignal_();
}

}  // namespace mazeling
