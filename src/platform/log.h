#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fd {

/// Writes one plain-text diagnostic line to the engine's log. Nothing in the game depends on it.
void Log(const std::string& line);

/// Writes a debug-level line: dropped unless debug lines are on (SetLogDebug, or the
/// environment variable FACEDOWN_LOG_DEBUG=1), then handled like any other line.
void LogDebug(const std::string& line);

/// Turns debug-level lines on or off.
void SetLogDebug(bool enabled);

/// Where log lines go besides standard error; tests capture them to assert on diagnostics.
using LogSink = std::function<void(const std::string&)>;

/// Installs a sink that receives every line; returns the previous one. An empty sink removes it.
LogSink SetLogSink(LogSink sink);

/// Turns the copy to standard error on or off (the automation driver keeps stdout clean).
void SetLogToStderr(bool enabled);

/// Collects log lines for the lifetime of the object (test helper).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines written since construction.
    const std::vector<std::string>& lines() const { return lines_; }
    /// Whether any line contains `fragment`.
    bool Contains(const std::string& fragment) const;

  private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace fd
