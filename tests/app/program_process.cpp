/*
 * Starts programs as child processes connected through pipes and collects what they print. Both
 * ways of starting one fork and hand the child to a shared routine that redirects its output and
 * loads the program, while the parent closes the child's pipe ends. A plain run reads until the
 * pipe ends and then reaps the child; a live program stays open for an exchange line by line until
 * it is killed.
 */
#include "app/program_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace fd::testing {
namespace {

[[noreturn]] void ExecChild(const std::string& program, const std::vector<std::string>& args,
                            const std::vector<std::string>& environment, int out_fd) {
    dup2(out_fd, STDOUT_FILENO);
    dup2(out_fd, STDERR_FILENO);
    // putenv keeps the pointer instead of copying the text, so the entries have to stay alive
    // until execv.
    for (const std::string& entry : environment)
        putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
    // from the parent, which would otherwise run or be flushed twice.
    _exit(127);
}

}  // namespace

LiveProgram::LiveProgram(const std::string& program, const std::vector<std::string>& args) {
    int to_child[2];
    int from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(to_child[0], STDIN_FILENO);
        close(to_child[1]);
        close(from_child[0]);
        ExecChild(program, args, {}, from_child[1]);
    }
    // The parent has to drop its copy of the write end, or reading would never see the end of the
    // output after the child is gone.
    close(to_child[0]);
    close(from_child[1]);
    in_fd_ = to_child[1];
    out_fd_ = from_child[0];
}

LiveProgram::~LiveProgram() {
    Kill();
    if (in_fd_ >= 0)
        close(in_fd_);
    if (out_fd_ >= 0)
        close(out_fd_);
}

void LiveProgram::WriteLine(const std::string& line) {
    const std::string text = line + "\n";
    if (write(in_fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        return;
}

std::string LiveProgram::ReadLine() {
    char buffer[4096];
    std::size_t end;
    // One read may bring several lines: after "a\nb" this call returns "a" and "b" waits in
    // buffered_ for the next one.
    while ((end = buffered_.find('\n')) == std::string::npos) {
        const ssize_t n = read(out_fd_, buffer, sizeof buffer);
        if (n <= 0)
            return {};
        buffered_.append(buffer, static_cast<std::size_t>(n));
    }
    std::string line = buffered_.substr(0, end);
    buffered_.erase(0, end + 1);
    return line;
}

void LiveProgram::Kill() {
    // Makes a second call harmless, and after a failed fork keeps kill from getting -1, which
    // means every process it may signal.
    if (pid_ <= 0)
        return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& environment) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipe_fds[0]);
        ExecChild(program, args, environment, pipe_fds[1]);
    }
    close(pipe_fds[1]);
    ProgramRun run;
    char buffer[4096];
    // Drains the pipe before waiting: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    close(pipe_fds[0]);
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exit_code = WEXITSTATUS(status);
    return run;
}

}  // namespace fd::testing
