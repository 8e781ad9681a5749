#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/ui/ui_event_system.h"

namespace fd {

/// Runs the game's scenes headless from text commands, one per line, and answers each with one
/// JSON object: how scenarios are written and bugs reproduced.
class Driver {
  public:
    /// Drives `engine`, whose scenes are already registered.
    explicit Driver(Engine& engine);

    /// Runs one command line; returns its answer, or null for a blank line or a comment.
    nlohmann::json Execute(const std::string& line);
    /// The commands and their argument forms, for `help`.
    nlohmann::json Help() const;
    /// Adds a command that another host of the driver offers, such as the window's; `run` gets
    /// the command's words after its name.
    void Extend(const std::string& name, const std::string& usage,
                std::function<nlohmann::json(const std::vector<std::string>&)> run);

  private:
    /// The words of a command after its name ("quoted words" stay whole) and the raw text
    /// after the name, for commands whose last argument is JSON or free text.
    struct Args {
        std::vector<std::string> words;
        std::string raw;
        const std::string& at(std::size_t i) const;
        /// The raw text after the first `skip` words.
        std::string RestAfter(std::size_t skip) const;
    };
    using Command = std::function<nlohmann::json(const Args&)>;
    struct Entry {
        std::string usage;
        Command run;
    };

    nlohmann::json Expect(const Args& args);
    void Define(const std::string& name, const std::string& usage, Command run);
    void DefineSceneCommands();
    void DefineTimeCommands();
    void DefineInspectionCommands();
    void DefineStoreCommands();
    void DefineInputCommands();
    void DefineTextCommands();
    void DefineViewCommands();
    void DefineDeviceCommands();
    void DefineHostCommands();
    HeadlessDevice& Device() const;

    Scene& scene() const;
    SceneObject& ObjectAt(const std::string& path) const;
    Component& ComponentOf(const std::string& path, const std::string& type) const;

    Engine& engine_;
    std::map<std::string, Entry> commands_;
    UiEventSystem events_;
    std::vector<std::string> captured_log_;
    bool capture_log_ = false;
};

/// An answer as one line of JSON; bytes of a stored text that are not UTF-8 are replaced, so
/// no stored value can stop the driver.
std::string Dump(const nlohmann::json& answer);

}  // namespace fd
