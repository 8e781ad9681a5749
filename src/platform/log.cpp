/*
 * Sends each line to standard error and then to the installed sink, either of which may be off.
 * The sink and the two switches are process-wide statics made on first use, so logging also works
 * while other statics are being built.
 */
#include "platform/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fd {
namespace {

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

bool& ToStderr() {
    static bool enabled = true;
    return enabled;
}

bool& DebugOn() {
    // The environment is read once, on the first call; SetLogDebug triggers that read and then
    // overrides it. Only exactly "1" turns debug lines on.
    static bool enabled = [] {
        const char* value = std::getenv("FACEDOWN_LOG_DEBUG");
        return value && std::strcmp(value, "1") == 0;
    }();
    return enabled;
}

}  // namespace

void LogDebug(const std::string& line) {
    if (DebugOn())
        Log("debug: " + line);
}

void SetLogDebug(bool enabled) {
    DebugOn() = enabled;
}

void Log(const std::string& line) {
    if (ToStderr())
        std::fprintf(stderr, "%s\n", line.c_str());
    if (Sink())
        Sink()(line);
}

LogSink SetLogSink(LogSink sink) {
    LogSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

void SetLogToStderr(bool enabled) {
    ToStderr() = enabled;
}

LogCapture::LogCapture() {
    previous_ = SetLogSink([this](const std::string& line) {
        lines_.push_back(line);
        // Passes the line on, so an outer capture still sees it.
        if (previous_)
            previous_(line);
    });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order, as each puts back the sink it replaced.
    SetLogSink(std::move(previous_));
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace fd
