#include <gtest/gtest.h>

#include <QCoreApplication>
#include <csignal>

#include "platform/qt/qt_termination_signals.h"
#include "tests/support/signal_actions.h"
#include "tests/windows/qt_application.h"

namespace mazeling::testing {
namespace {

using TerminationSignalsTest = WindowTest;

void PumpUntil(const int& taken) {
    for (int round = 0; round < 10 && taken == 0; ++round) {
        QCoreApplication::processEvents();
    }
}

// The handler may only do async-signal-safe work: the program hears of the signal on its event
// loop, once the handler has returned. Once the watcher is gone, the signal is left as it was.
TEST_F(TerminationSignalsTest, EachSignalIsTakenOnTheEventLoop) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        ScopedSignalAction start(signal, SIG_DFL);
        {
            int taken = 0;
            QtTerminationSignals watcher([&] { ++taken; });
            std::raise(signal);
            EXPECT_EQ(taken, 0) << "signal " << signal;
            PumpUntil(taken);
            EXPECT_EQ(taken, 1) << "signal " << signal;
        }
        EXPECT_EQ(CurrentHandler(signal), SIG_DFL) << "signal " << signal;
    }
}

// A script's background job starts with Ctrl+C ignored, and a program run under `nohup` with the
// terminal's hang-up ignored; each stays so.
TEST_F(TerminationSignalsTest, ASignalIgnoredAtStartStaysIgnored) {
    for (const int signal : {SIGINT, SIGHUP}) {
        ScopedSignalAction start(signal, SIG_IGN);
        int taken = 0;
        QtTerminationSignals watcher([&] { ++taken; });
        EXPECT_EQ(CurrentHandler(signal), SIG_IGN) << "signal " << signal;
        std::raise(signal);
        PumpUntil(taken);
        EXPECT_EQ(taken, 0) << "signal " << signal;
    }
}

}  // namespace
}  // namespace mazeling::testing
