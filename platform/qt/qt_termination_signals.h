#pragma once

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace mazeling {

// Turns SIGINT (Ctrl+C in a terminal) and SIGTERM (kill, the end of a session) into a call on
// the event loop, where the program may end the orderly way. The handler itself only writes the
// signal's number to a pipe that the event loop watches. A signal that the program was started
// with ignored, as a script's background job is with SIGINT, stays ignored; without a pipe the
// signals keep their default action. Only one may exist at a time: the handler knows one pipe.
class QtTerminationSignals : public QObject {
public:
    explicit QtTerminationSignals(std::function<void()> onSignal);
    ~QtTerminationSignals() override;

private:
    void Take();

    std::function<void()> onSignal_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    // SIGINT's and SIGTERM's dispositions from before, put back at the end.
    struct sigaction previous_[2] = {};
};

}  // namespace mazeling
