#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace fd::test {

/// A forked child that reports to the test through a pipe (test helper). The child must not
/// inherit an open SQLite connection, so tests close theirs before starting one.
class ChildProcess {
  public:
    /// Forks; the child runs `body` with the writing end of the pipe, then ends at once.
    explicit ChildProcess(const std::function<void(int report_fd)>& body);
    /// Kills the child if it still runs, and reaps it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Reads exactly `size` bytes of the report; false when it ended first.
    bool ReadExactly(void* data, std::size_t size);
    /// Reads the report to its end.
    std::string ReadAll();
    /// Kills the child with SIGKILL.
    void Kill();
    /// Waits for the child to end; its wait status.
    int Wait();

  private:
    pid_t pid_ = -1;
    int read_fd_ = -1;
    int status_ = 0;
};

/// Named observations a child makes for the parent to check.
using Facts = std::map<std::string, std::string>;

/// Runs `body` in a child process and returns the facts it recorded. A child that did not end
/// normally reports the fact "exit" as something other than "0".
Facts RunInChild(const std::function<void(Facts&)>& body);

/// In a child running as root, switches to an unprivileged user so that file permissions apply;
/// false when that is not possible.
bool DropRootPrivileges();

}  // namespace fd::test
