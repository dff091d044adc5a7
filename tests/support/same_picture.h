#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/surface.h"

namespace mazeling {

// A picture in a test's message: its size, not its thousands of pixels.
void PrintTo(const Surface& picture, std::ostream* out);

namespace testing {

// Matches a picture of the expected one's size and pixels. A mismatch names the first pixel that
// differs, row by row, with both its colours, and how many pixels differ.
::testing::Matcher<const Surface&> SamePicture(Surface expected);

}  // namespace testing
}  // namespace mazeling
