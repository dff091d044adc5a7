#pragma once

#include <QObject>
#include <csignal>
#include <functional>
#include <iterator>

class QSocketNotifier;

namespace mazeling {

// Turns SIGINT (Ctrl+C in a terminal), SIGTERM (kill, the end of a session) and SIGHUP (the
// terminal it was started from closing) into a call on the event loop, where the program may end
// the orderly way. The handler itself only writes the signal's number to a pipe that the event
// loop watches. A signal that the program was started with ignored stays ignored, as a script's
// background job has SIGINT and a program under `nohup` has SIGHUP; without a pipe the signals
// keep their default action. Only one may exist at a time: the handler knows one pipe.
class QtTerminationSignals : public QObject {
public:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

    explicit QtTerminationSignals(std::function<void()> onSignal);
    ~QtTerminationSignals() override;

private:
    void Take();

    std::function<void()> onSignal_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    // The signals' dispositions from before, put back at the end.
    struct sigaction previous_[std::size(kSignals)] = {};
};

}  // namespace mazeling
