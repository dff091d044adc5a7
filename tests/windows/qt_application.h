#pragma once

namespace mazeling::testing {

// The one QApplication of the window tests, made on first use.
void EnsureApplication();

}  // namespace mazeling::testing
