#pragma once

#include <string>

namespace mazeling {

// The record holder's name in capitals. Names are typed in a Western European language, so
// besides a to z the accented small letters of Latin-1 (U+00E0 to U+00FE, but the division
// sign) become their capitals; UTF-8 writes each of them as 0xC3 and one more byte. Every other
// character stays as it is.
std::string UpperCase(std::string text);

}  // namespace mazeling
