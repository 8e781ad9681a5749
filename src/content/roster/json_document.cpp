#include "content/roster/json_document.h"

#include <algorithm>
#include <cstddef>

namespace fd {
namespace {

using nlohmann::json;

// Builds nothing: it only learns where the parser stopped and why. The DOM parser throws on a
// number that overflows (1e999) without saying where, so the place is taken from here.
class ErrorLocator : public nlohmann::json_sax<json> {
  public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& cause) override {
        position_ = position;
        cause_ = cause.what();
        return false;
    }

    std::size_t position() const { return position_; }
    const std::string& cause() const { return cause_; }

  private:
    std::size_t position_ = 0;
    std::string cause_;
};

// Line and column (from 1) of the byte the parser had reached.
std::string Place(const std::string& text, std::size_t position) {
    const std::size_t end = std::min(position, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::optional<json> ParseJsonDocument(const std::string& text, std::string& error) {
    ErrorLocator locator;
    if (!json::sax_parse(text, &locator)) {
        error = Place(text, locator.position()) + ": " + locator.cause();
        return std::nullopt;
    }
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return document;
}

}  // namespace fd
