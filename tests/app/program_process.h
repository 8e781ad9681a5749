#pragma once

#include <string>
#include <vector>

namespace fd::testing {

/// What a finished run of a program printed and how it ended.
struct ProgramRun {
    int exit_code = -1;  // -1 when it did not exit by itself
    std::string output;  // standard output and standard error together
};

/// Runs `program` with `args` and extra `environment` entries ("NAME=value") to its end.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& environment = {});

}  // namespace fd::testing
