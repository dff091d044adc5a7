/*
 * Reads the process's timing and memory for the pace benchmark: a steady wall clock, the processor
 * time from clock_gettime, and the VmRSS field of /proc/self/status.
 */
#include "bench/pace/process_usage.h"

#include <time.h>

#include <chrono>
#include <fstream>
#include <string>

namespace mazeling::bench {

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double ProcessorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string field;
    // Scans word by word; a missing file or field gives 0.
    while (status >> field) {
        if (field == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

}  // namespace mazeling::bench
