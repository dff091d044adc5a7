#pragma once

#include <gtest/gtest.h>

namespace mazeling::testing {

// The one QApplication of the window tests, made on first use.
void EnsureApplication();

// A fixture whose members may be widgets: the application exists before they are built.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() { EnsureApplication(); }
};

}  // namespace mazeling::testing
