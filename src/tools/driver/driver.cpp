/*
 * Turns one text line into one JSON answer. The constructor fills a table of named commands;
 * Execute trims the line, splits it into words, looks up the first and runs its command with the
 * rest. Commands report failure by throwing, and Execute turns the exception into an answer with
 * ok false, so a failed command does not end the run. Expect calls Execute again for the command
 * it checks, so the two share the captured log. The lookups at the end throw instead of returning
 * null, which lets commands use their results directly.
 */
#include "tools/driver/driver.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/json_math.h"
#include "platform/log.h"
#include "platform/utf8.h"

namespace fd {
namespace {

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Must cut words exactly where SkipWords does, since Args pairs the words from here with the raw
// text from there. A quoted word may hold blanks or be empty, knows no escapes, and runs to the
// end of the text when no closing quote follows. For example, `a "b c" d` gives three words: a,
// then b c, then d.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i >= text.size())
            break;
        std::string word;
        if (text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            word = text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? text.size() : end + 1;
        } else {
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
                word += text[i++];
        }
        words.push_back(word);
    }
    return words;
}

// Skips `count` words (quoted or not) and the blanks after them.
std::string SkipWords(const std::string& text, std::size_t count) {
    // A count of 0 strips only the leading blanks, which is how Execute trims a line. A count
    // beyond the last word ends at the end of the text and gives an empty string.
    std::size_t i = 0;
    for (std::size_t n = 0; n < count; ++n) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i < text.size() && text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            i = end == std::string::npos ? text.size() : end + 1;
        } else {
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
                ++i;
        }
    }
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return text.substr(i);
}

// Numbers stored as single precision read back as 0.949999988...; compare them loosely.
bool RoughlyEqual(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number())
        return std::abs(a.get<double>() - b.get<double>()) < 1e-4;
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!RoughlyEqual(a[i], b[i]))
                return false;
        }
        return true;
    }
    // Objects, texts, booleans and null must match exactly, as must numbers inside an object.
    return a == b;
}

}  // namespace

std::string Dump(const nlohmann::json& answer) {
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const std::string& Driver::Args::at(std::size_t i) const {
    // Indices count from 0 but the message counts from 1, so a missing at(0) reads as argument 1.
    if (i >= words.size())
        throw DriverError("missing argument " + std::to_string(i + 1));
    return words[i];
}

std::string Driver::Args::RestAfter(std::size_t skip) const {
    return SkipWords(raw, skip);
}

Driver::Driver(Engine& engine) : engine_(engine) {
    DefineSceneCommands();
    DefineTimeCommands();
    DefineInspectionCommands();
    DefineStoreCommands();
    DefineInputCommands();
    DefineTextCommands();
    DefineViewCommands();
    DefineDeviceCommands();
    DefineHostCommands();
    // The device's UTC clock moves with the frames' real time, so countdowns can be watched.
    if (auto* device = dynamic_cast<HeadlessDevice*>(&engine_.device()))
        device->FollowClock(&engine_.clock());
    Define("help", "help: every command", [this](const Args&) { return Help(); });
    Define("expect",
           "expect POINTER VALUE COMMAND...: fail unless the JSON at POINTER of COMMAND's result "
           "is VALUE",
           [this](const Args& a) { return Expect(a); });
    // The sink and many of the commands hold `this`, so the driver must stay at its address for as
    // long as they can be called.
    SetLogSink([this](const std::string& line) {
        if (capture_log_)
            captured_log_.push_back(line);
    });
}

void Driver::Define(const std::string& name, const std::string& usage, Command run) {
    // Defining a name again replaces the earlier command.
    commands_[name] = {usage, std::move(run)};
}

nlohmann::json Driver::Help() const {
    nlohmann::json usage = nlohmann::json::array();
    for (const auto& [name, entry] : commands_)
        usage.push_back(entry.usage);
    return usage;
}

nlohmann::json Driver::Execute(const std::string& line) {
    // Blanks at the end stay, so a command that takes free text gets them too.
    const std::string trimmed = SkipWords(line, 0);
    if (trimmed.empty() || trimmed.front() == '#')
        return nullptr;
    nlohmann::json answer = {{"cmd", trimmed}};
    // Answers are JSON, which must be UTF-8.
    if (!IsValidUtf8(trimmed)) {
        answer["ok"] = false;
        answer["error"] = "the line is not UTF-8 text";
        return answer;
    }
    const std::vector<std::string> words = SplitWords(trimmed);
    const std::string& name = words.front();
    auto it = commands_.find(name);
    if (it == commands_.end()) {
        answer["ok"] = false;
        answer["error"] = "unknown command " + name + " (try help)";
        return answer;
    }
    // Both forms of the arguments start after the command's name, so at(0) and RestAfter(0) begin
    // at the same word.
    Args args{{words.begin() + 1, words.end()}, SkipWords(trimmed, 1)};
    // Expect's inner Execute clears the lines as well, then leaves its own behind, so the outer
    // answer carries the log of the command that was checked.
    captured_log_.clear();
    try {
        answer["result"] = it->second.run(args);
        answer["ok"] = true;
    } catch (const std::exception& e) {
        answer["ok"] = false;
        answer["error"] = e.what();
    }
    if (capture_log_ && !captured_log_.empty())
        answer["log"] = captured_log_;
    return answer;
}

nlohmann::json Driver::Expect(const Args& a) {
    // An empty pointer means the whole result. A lone "/" stands for it here, because as a JSON
    // pointer it would look up a key with an empty name.
    const nlohmann::json::json_pointer pointer(a.at(0) == "/" ? "" : a.at(0));
    // The value is taken raw: a quoted word is a JSON text, not a driver word.
    const std::string rest = a.RestAfter(1);
    if (rest.empty())
        throw DriverError("missing argument 2");
    // A blank ends an unquoted value, so it must be written without any: [1,2] is taken whole,
    // while [1, 2] is cut after the comma and refused. When a quoted value has no closing quote,
    // npos + 1 wraps to 0 and the empty value fails to parse.
    const std::size_t end = rest.front() == '"' ? rest.find('"', 1) + 1 : rest.find_first_of(" \t");
    const std::string value_text = rest.substr(0, end);
    nlohmann::json wanted;
    try {
        wanted = nlohmann::json::parse(value_text);
    } catch (const nlohmann::json::exception&) {
        throw DriverError("not a JSON value: " + value_text);
    }
    // With nothing after the value, Execute gets an empty line and returns null, which is reported
    // below as (none).
    const nlohmann::json inner =
        Execute(end == std::string::npos ? std::string{} : rest.substr(end));
    if (inner.is_null() || !inner.value("ok", false)) {
        // Its error alone: a whole answer, escaped once more at every nested expect, would
        // double in size with each one.
        throw DriverError("the command failed: " +
                          (inner.is_null() ? "(none)" : inner.value("error", std::string())));
    }
    const nlohmann::json& result = inner["result"];
    if (!result.contains(pointer))
        throw DriverError("no " + a.at(0) + " in " + Dump(result));
    const nlohmann::json& got = result.at(pointer);
    if (!RoughlyEqual(got, wanted))
        throw DriverError("expected " + Dump(wanted) + " at " + a.at(0) + ", got " + Dump(got));
    return got;
}

Scene& Driver::scene() const {
    Scene* active = engine_.active_scene();
    if (!active)
        throw DriverError("no scene is loaded");
    return *active;
}

SceneObject& Driver::ObjectAt(const std::string& path) const {
    SceneObject* object = scene().FindPath(path);
    if (!object)
        throw DriverError("no object at " + path);
    return *object;
}

Component& Driver::ComponentOf(const std::string& path, const std::string& type) const {
    // The first component whose type name matches is the one used, even when the object has
    // several.
    for (const auto& c : ObjectAt(path).components()) {
        if (type == c->type_name())
            return *c;
    }
    throw DriverError("no " + type + " on " + path);
}

}  // namespace fd
