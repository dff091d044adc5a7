/*
 * Reads and temporarily replaces a signal's disposition through sigaction, restoring the saved one
 * when the guard ends.
 */
#include "tests/support/signal_actions.h"

namespace mazeling::testing {

SignalHandler CurrentHandler(int signal) {
    struct sigaction action = {};
    // With a null new action, sigaction only reports the current one.
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

ScopedSignalAction::ScopedSignalAction(int signal, SignalHandler handler) : signal_(signal) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // No flags and an empty mask are set, and the old action is saved for the destructor.
    sigaction(signal_, &action, &previous_);
}

ScopedSignalAction::~ScopedSignalAction() {
    sigaction(signal_, &previous_, nullptr);
}

}  // namespace mazeling::testing
