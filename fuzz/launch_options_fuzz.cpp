// The command line: arguments separated by NUL bytes, each of which may be anything.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/launch_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    fd::ParseLaunchOptions(args);
    return 0;
}
