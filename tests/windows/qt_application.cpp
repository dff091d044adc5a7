#include "tests/windows/qt_application.h"

#include <QApplication>

namespace mazeling::testing {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "windows_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

}  // namespace mazeling::testing
