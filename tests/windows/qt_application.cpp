#include "tests/windows/qt_application.h"

#include <QApplication>

namespace mazeling::testing {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "windows_tests";
    static char* argv[] = {name, nullptr};
    // The window tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Never destroyed: its destructor would run after Qt's own thread storage is gone.
    static const QApplication* application = new QApplication(argc, argv);
    (void)application;
}

}  // namespace mazeling::testing

// Font configuration keeps caches it never frees; only our own leaks should fail the tests.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
