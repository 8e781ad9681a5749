/*
 * Turns the argument list into a LaunchOptions or a one-line error. ParseLaunchOptions hands the
 * list to a Reader, which walks it once and passes numbers, sizes and language codes to small
 * parsers that refuse bad input. The first error ends the walk and can leave the options partly
 * filled, so callers must look at the error first. Rules between options are checked after the
 * walk, which lets them come in any order.
 */
#include "app/launch_options.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace fd {
namespace {

constexpr double kDefaultHeadlessSeconds = 10;
// One day, 86400 s; it bounds both --headless and --after, which share ParseSeconds.
constexpr double kLongestRun = 24 * 3600;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 16384;

// The whole text must be a number: "2.5" gives 2.5, while "2.5s" leaves ptr short of the end and
// is refused. from_chars also reads "nan", which passes both range comparisons, so isfinite has to
// catch it.
std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || !std::isfinite(value) || value < 0 ||
        value > kLongestRun)
        return std::nullopt;
    return value;
}

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size() || value < kSmallestSide ||
        value > kLargestSide) {
        return std::nullopt;
    }
    return value;
}

// from_chars takes no minus sign for an unsigned type, so "-1" fails instead of wrapping round,
// and a number above the 64-bit maximum fails as out of range.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

// Splits at the first x: "540x1170" gives 540 and 1170. With nothing after the x, the second part
// is an empty view, which ParseSide refuses. One side may already be set when this returns false.
bool ParseSize(const std::string& text, LaunchOptions& o) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    o.width = ParseSide(std::string_view(text).substr(0, x));
    o.height = ParseSide(std::string_view(text).substr(x + 1));
    return o.width && o.height;
}

// Works on its own copy and returns it in upper case, so "es" becomes "ES"; "pt-BR" is refused for
// its hyphen.
std::optional<std::string> ParseLanguage(std::string text) {
    if (text.empty() || text.size() > 8)
        return std::nullopt;
    for (char& c : text) {
        // A plain char can be negative for bytes above 127, and isalpha and toupper are not
        // defined for such values; hence the casts.
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return std::nullopt;
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// One pass over one argument list. It keeps a reference to the list, so it must not outlive it,
// and its position and flag are never reset, so each list needs a new Reader.
class Reader {
  public:
    explicit Reader(const std::vector<std::string>& args) : args_(args) {}

    std::string Run(LaunchOptions& o) {
        for (; i_ < args_.size(); ++i_) {
            if (std::string error = One(args_[i_], o); !error.empty())
                return error;
        }
        return Check(o);
    }

  private:
    // The value after an option, or none when it is missing.
    std::optional<std::string> Value() {
        // A following word that starts with "--" counts as the next option, not as a value, so
        // "--lang --offline" is an error. On success i_ stays on the value, and the loop in Run
        // then steps past it.
        if (i_ + 1 >= args_.size() || args_[i_ + 1].starts_with("--"))
            return std::nullopt;
        return args_[++i_];
    }

    std::string One(const std::string& arg, LaunchOptions& o) {
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--no-videos") {
            o.no_videos = true;
        } else if (arg == "--offline") {
            o.offline = true;
        } else if (arg == "--size") {
            const auto v = Value();
            if (!v || !ParseSize(*v, o))
                return "--size needs WIDTHxHEIGHT, each from 64 to 16384 (for example 540x1170)";
        } else if (arg == "--lang") {
            const auto v = Value();
            if (!v || !(o.language = ParseLanguage(*v)))
                return "--lang needs a language code of letters (for example ES)";
        } else if (arg == "--data-dir") {
            const auto v = Value();
            if (!v || v->empty())
                return "--data-dir needs a folder";
            o.data_dir = *v;
        } else if (arg == "--headless") {
            // The default stands when the next word is another option or there is none:
            // "--headless --seed 7" runs 10 s, "--headless 30" runs 30.
            o.headless_seconds = kDefaultHeadlessSeconds;
            if (i_ + 1 < args_.size() && !args_[i_ + 1].starts_with("--")) {
                // Tests whether a value was parsed, not the value itself, so "--headless 0" is
                // accepted as zero seconds.
                if (!(o.headless_seconds = ParseSeconds(Value().value_or(""))))
                    return "--headless takes a number of seconds (for example 10)";
            }
        } else if (arg == "--screenshot") {
            const auto v = Value();
            if (!v || v->empty())
                return "--screenshot needs a PNG file name";
            o.screenshot = *v;
        } else if (arg == "--script") {
            const auto v = Value();
            if (!v || v->empty())
                return "--script needs a file of driver commands";
            o.script = *v;
        } else if (arg == "--seed") {
            const auto v = Value();
            if (!v || !(o.seed = ParseSeed(*v)))
                return "--seed needs a whole number from 0 to 18446744073709551615";
        } else if (arg == "--after") {
            const auto v = Value();
            const auto seconds = v ? ParseSeconds(*v) : std::nullopt;
            if (!seconds)
                return "--after needs a number of seconds (for example 2.5)";
            o.screenshot_after = *seconds;
            after_given_ = true;
        } else {
            return "unknown option " + arg;
        }
        return {};
    }

    std::string Check(const LaunchOptions& o) const {
        if (after_given_ && !o.screenshot)
            return "--after goes with --screenshot";
        if (o.screenshot && o.headless_seconds)
            return "--screenshot needs a window; leave out --headless";
        if (o.script && (o.headless_seconds || o.screenshot))
            return "--script runs in a window on its own; leave out --headless and --screenshot";
        return {};
    }

    const std::vector<std::string>& args_;
    std::size_t i_ = 0;
    // Needed because screenshot_after is 0 by default, so the number alone cannot show that
    // "--after 0" was given.
    bool after_given_ = false;
};

}  // namespace

ParsedLaunch ParseLaunchOptions(const std::vector<std::string>& args) {
    ParsedLaunch parsed;
    parsed.error = Reader(args).Run(parsed.options);
    return parsed;
}

std::string VersionLine() {
    return std::string("facedown ") + FACEDOWN_VERSION + "\n";
}

std::string LaunchUsage() {
    return "usage: facedown [options]\n"
           "  --fullscreen              fill the screen\n"
           "  --no-videos               no rewarded video is ever available\n"
           "  --offline                 the device reports no network connection\n"
           "  --size WxH                window size in points (default 540x1170)\n"
           "  --lang CODE               language for this run only (ES, DE, FR, IT, PT, EN...)\n"
           "  --data-dir DIR            folder of the player's saved settings\n"
           "  --headless [SECONDS]      no window: run SECONDS of game time (default 10), print\n"
           "                            what happened and quit\n"
           "  --screenshot FILE         save the screen as a PNG and quit...\n"
           "  --after SECONDS           ...after this many seconds of game time (default 0)\n"
           "  --script FILE             run the driver's commands from FILE in the window, with\n"
           "                            screenshot PATH and frametime N (see docs/driver.md)\n"
           "  --seed N                  replay a launch: the random numbers of the launch that\n"
           "                            logged this seed\n"
           "  --version                 print the version and quit\n"
           "  --help                    this text\n";
}

}  // namespace fd
