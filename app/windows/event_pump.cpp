/*
 * Points the game's DoEvents and WaitForEvents hooks at Qt's event processing; the second blocks
 * until events arrive.
 */
#include "app/windows/event_pump.h"

#include <QCoreApplication>

namespace mazeling {

void InstallEventPump(Game& g) {
    g.hooks.DoEvents = [] { QCoreApplication::processEvents(); };
    g.hooks.WaitForEvents = [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); };
}

}  // namespace mazeling
