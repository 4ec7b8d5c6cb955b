#pragma once

// The machine's load average over the last 1, 5 and 15 minutes, as the
// benchmarks print it before and after their figures ("0.52 0.61 0.70"):
// plain C++, for the library's benchmarks without Qt too.

#include <cstdio>
#include <fstream>
#include <string>

namespace vielnis::bench {

inline std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Prints the load average with when it was read: "before" or "after".
inline void printLoadAverage(const char *when) {
    std::printf("load average %s: %s\n", when, loadAverage().c_str());
}

} // namespace vielnis::bench
