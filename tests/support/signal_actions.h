#pragma once

#include <csignal>

namespace mazeling::testing {

using SignalHandler = void (*)(int);

// What the process does on a signal now: SIG_DFL, SIG_IGN or a handler.
SignalHandler CurrentHandler(int signal);

// Gives a signal a plain disposition for the lifetime of the object, and puts back what was there
// before, so that how the test was started cannot decide its outcome.
class ScopedSignalAction {
public:
    ScopedSignalAction(int signal, SignalHandler handler);
    ~ScopedSignalAction();
    ScopedSignalAction(const ScopedSignalAction&) = delete;
    ScopedSignalAction& operator=(const ScopedSignalAction&) = delete;

private:
    int signal_;
    struct sigaction previous_ = {};
};

}  // namespace mazeling::testing
