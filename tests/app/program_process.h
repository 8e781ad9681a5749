#pragma once

#include <string>
#include <vector>

namespace fd::testing {

/// What a finished run of a program printed and how it ended.
struct ProgramRun {
    int exit_code = -1;  // -1 when it did not exit by itself
    std::string output;  // standard output and standard error together
};

/// A program running beside the test, talking through its standard input and output.
class LiveProgram {
  public:
    /// Starts `program` with `args`.
    LiveProgram(const std::string& program, const std::vector<std::string>& args);
    /// Kills the program if it still runs, and reaps it.
    ~LiveProgram();
    LiveProgram(const LiveProgram&) = delete;
    LiveProgram& operator=(const LiveProgram&) = delete;

    /// Sends one line to its standard input.
    void WriteLine(const std::string& line);
    /// The next line of its standard output; empty when it ended.
    std::string ReadLine();
    /// Kills it with SIGKILL and reaps it.
    void Kill();

  private:
    int pid_ = -1;
    int in_fd_ = -1;
    int out_fd_ = -1;
    std::string buffered_;
};

/// Runs `program` with `args` and extra `environment` entries ("NAME=value") to its end.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& environment = {});

}  // namespace fd::testing
