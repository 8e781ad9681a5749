#pragma once

#include <filesystem>
#include <thread>

namespace fd {

/// Loads the system's GL driver on a thread of its own while the window connects to the display.
/// Mesa's drivers, the software one and most of the hardware ones, are one library that brings a
/// shader compiler of some hundred megabytes; loading and linking it took a tenth of the launch
/// on the thread that opens the window, which now finds it loaded. Does nothing where that
/// library is not installed or the environment points the GL libraries at other drivers.
class GlDriverPreload {
  public:
    /// Starts loading `driver`, by default Mesa's where this build's system keeps it.
    explicit GlDriverPreload(std::filesystem::path driver = SystemDriver());
    /// Waits for the load: the program must not end while the loader is busy on another thread.
    ~GlDriverPreload();
    GlDriverPreload(const GlDriverPreload&) = delete;
    GlDriverPreload& operator=(const GlDriverPreload&) = delete;

    /// Whether a load was started.
    bool started() const { return started_; }
    /// Waits until the load has finished; at once when none was started.
    void Wait();

    /// Mesa's driver library where this build's system keeps it; empty where it is not known.
    static std::filesystem::path SystemDriver();

  private:
    bool started_ = false;
    std::thread thread_;
};

}  // namespace fd
