#pragma once

#include <cstdint>

namespace mazeling {

// Facts about the running system.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // The system version: major in the low byte, minor in the next byte.
    virtual uint32_t GetVersion() = 0;
    // The user's decimal separator for numbers.
    virtual char DecimalSeparator() = 0;
};

}  // namespace mazeling
