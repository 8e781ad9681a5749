/*
 * Pins the software renderer's threads to processor cores, finding them by name under
 * /proc/self/task. The threads are walked once, so one that starts after the call is not placed:
 * call it when the renderer's threads are already running.
 */
#include "driver_threads.h"

#include <sched.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace fd::bench {
namespace {

// Empty when the system refuses the query, which makes the spread return 0.
std::vector<int> AllowedCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return cores;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (CPU_ISSET(c, &set))
            cores.push_back(c);
    }
    return cores;
}

}  // namespace

int SpreadDriverThreads() {
    const std::vector<int> cores = AllowedCores();
    if (cores.empty())
        return 0;
    const std::string prefix = "llvmpipe-";
    int placed = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.rfind(prefix, 0) != 0)
            continue;
        const int index = std::atoi(name.c_str() + prefix.size());
        cpu_set_t one;
        CPU_ZERO(&one);
        // The thread number wraps round the allowed cores: with cores 2, 3, 6 and 7, llvmpipe-5
        // takes 5 % 4 = 1, core 3.
        CPU_SET(cores[static_cast<std::size_t>(index) % cores.size()], &one);
        const int tid = std::stoi(task.path().filename().string());
        if (sched_setaffinity(tid, sizeof one, &one) == 0)
            ++placed;
    }
    return placed;
}

bool AskedToSpread(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--spread-driver-threads")
            return true;
    }
    return false;
}

}  // namespace fd::bench
