#pragma once

namespace mazeling::bench {

// Seconds on a steady clock.
double WallSeconds();
// Seconds of processor time the whole process has had, all its threads together.
double ProcessorSeconds();
// The process's resident memory in kilobytes, as the kernel counts it; 0 when unknown.
long ResidentKilobytes();

}  // namespace mazeling::bench
