/*
 * Runs test code in a forked process and carries its results back over a pipe. The constructor
 * forks, the parent keeps the reading end, and reads end once the child's writing end is closed.
 * RunInChild builds on this: it sends recorded facts as name=value lines, reads them to the end,
 * reaps the child and adds its outcome as the fact "exit".
 */
#include "platform/sqlite/child_process.h"

#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

namespace fd::test {
namespace {

constexpr uid_t kNobody = 65534;

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0 && errno != EINTR)
            return;
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void(int report_fd)>& body) {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        body(fds[1]);
        close(fds[1]);
        // Leaves without running the exit handlers or flushing the stdio buffers copied from the
        // parent.
        _exit(0);
    }
    // Without this close the parent itself would hold a writing end open, and reads would never
    // see the end of the report.
    close(fds[1]);
    read_fd_ = fds[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        Kill();
        Wait();
    }
    if (read_fd_ >= 0)
        close(read_fd_);
}

bool ChildProcess::ReadExactly(void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = read(read_fd_, bytes + done, size - done);
        if (n == 0 || (n < 0 && errno != EINTR))
            return false;
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string ChildProcess::ReadAll() {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(read_fd_, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EINTR))
            return text;
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
    }
}

void ChildProcess::Kill() {
    if (pid_ > 0)
        kill(pid_, SIGKILL);
}

int ChildProcess::Wait() {
    if (pid_ > 0) {
        while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        // Forgetting the pid makes later calls return the stored status and keeps Kill from
        // signalling a process that has since taken the number.
        pid_ = -1;
    }
    return status_;
}

Facts RunInChild(const std::function<void(Facts&)>& body) {
    ChildProcess child([&body](int fd) {
        Facts facts;
        body(facts);
        std::string text;
        for (const auto& [name, value] : facts)
            text += name + "=" + value + "\n";
        WriteAll(fd, text);
    });
    // Reading to the end comes before waiting, since a child blocked on a full pipe would never
    // exit.
    std::istringstream report(child.ReadAll());
    const int status = child.Wait();
    Facts facts;
    for (std::string line; std::getline(report, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            facts[line.substr(0, equals)] = line.substr(equals + 1);
    }
    facts["exit"] = WIFEXITED(status) ? std::to_string(WEXITSTATUS(status)) : "signal";
    return facts;
}

bool DropRootPrivileges() {
    if (geteuid() != 0)
        return true;
    // The groups go first: after setuid the process no longer has the right to change them.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0 &&
           geteuid() == kNobody;
}

}  // namespace fd::test
