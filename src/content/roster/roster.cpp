/*
 * Turns a roster file into a `Roster` in stages: the bytes are read, parsed as JSON, then copied
 * field by field into typed members. The first failure at any stage is logged and ends the load
 * with nothing returned, so a caller never receives a half-filled roster. Presence, type and
 * integer range are checked here, while card counts, duplicate numbers and odd values pass
 * through.
 */
#include "content/roster/roster.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "content/roster/json_document.h"
#include "platform/asset_roots.h"
#include "platform/log.h"

namespace fd {
namespace {

using nlohmann::json;

// Reads typed fields out of one JSON object and logs the first one that is missing or mistyped,
// naming the file and the place in it so a content author can find it.
class FieldReader {
  public:
    FieldReader(const std::filesystem::path& path, std::string place)
        : path_(path), place_(std::move(place)) {}

    // Like the other overloads, leaves `out` untouched on failure, logs the reason and returns
    // false, so calls can be chained with && or ||.
    bool Read(const json& object, const char* key, std::string& out) {
        const json* field = Find(object, key, &json::is_string, "text");
        if (field)
            out = field->get<std::string>();
        return field != nullptr;
    }

    bool Read(const json& object, const char* key, bool& out) {
        const json* field = Find(object, key, &json::is_boolean, "true or false");
        if (field)
            out = field->get<bool>();
        return field != nullptr;
    }

    bool Read(const json& object, const char* key, int& out) {
        const json* field = Find(object, key, &json::is_number_integer, "whole number");
        if (!field)
            return false;
        // Checked before the conversion, since `get<int>` would narrow an oversized number without
        // any error.
        if (!FitsInt(*field)) {
            Fail(std::string("field \"") + key + "\" is out of range");
            return false;
        }
        out = field->get<int>();
        return true;
    }

    void Fail(const std::string& reason) const {
        Log("Roster " + path_.string() + ": " + place_ + reason);
    }

  private:
    // Shared lookup of the `Read` overloads: `is_kind` is the json type test to apply and `kind`
    // the wording for the log. The result points into `object`, so it is valid only as long as
    // that is.
    const json* Find(const json& object, const char* key, bool (json::*is_kind)() const noexcept,
                     const char* kind) const {
        auto it = object.find(key);
        if (it == object.end()) {
            Fail(std::string("field \"") + key + "\" is missing");
            return nullptr;
        }
        if (!((*it).*is_kind)()) {
            Fail(std::string("field \"") + key + "\" is not a " + kind);
            return nullptr;
        }
        return &*it;
    }

    // The library stores non-negative parsed integers as unsigned, so they are compared as such.
    // Read as signed, 18446744073709551615 would become -1 and pass.
    static bool FitsInt(const json& number) {
        if (number.is_number_unsigned())
            return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
        const auto value = number.get<std::int64_t>();
        return value >= INT_MIN && value <= INT_MAX;
    }

    // A reference, not a copy: the path must outlive the reader.
    const std::filesystem::path& path_;
    // Put before each reason in the log; empty when the reader works on the whole document.
    std::string place_;
};

bool ReadCard(const std::filesystem::path& path, const json& entry, std::size_t index,
              RosterCard& card) {
    // The entry is named by its position in the list, counted from 1, because its card number may
    // be the very field that cannot be read.
    FieldReader reader(path, "card entry " + std::to_string(index + 1) + " of \"cards\": ");
    if (!entry.is_object()) {
        reader.Fail("is not an object");
        return false;
    }
    CardAttributes& a = card.attributes;
    // The chain stops at the first bad field, so a broken card logs one line. The card may then be
    // partly filled, which does no harm as `ReadRoster` drops the whole roster.
    return reader.Read(entry, "number", card.number) && reader.Read(entry, "nombre", a.nombre) &&
           reader.Read(entry, "peloColor", a.peloColor) &&
           reader.Read(entry, "peloLongitud", a.peloLongitud) &&
           reader.Read(entry, "colorOjos", a.colorOjos) &&
           reader.Read(entry, "colorPiel", a.colorPiel) &&
           reader.Read(entry, "tieneGafas", a.tieneGafas) &&
           reader.Read(entry, "tienePendientes", a.tienePendientes) &&
           reader.Read(entry, "tieneBarba", a.tieneBarba) &&
           reader.Read(entry, "tieneBigote", a.tieneBigote) &&
           reader.Read(entry, "tieneSombrero", a.tieneSombrero) &&
           reader.Read(entry, "tieneAccesorioPelo", a.tieneAccesorioPelo);
}

std::optional<Roster> ReadRoster(const std::filesystem::path& path, const json& document) {
    FieldReader reader(path, "");
    if (!document.is_object()) {
        reader.Fail("the document is not a JSON object");
        return std::nullopt;
    }
    Roster roster;
    if (!reader.Read(document, "board", roster.board) ||
        !reader.Read(document, "folder", roster.folder) ||
        !reader.Read(document, "title", roster.title))
        return std::nullopt;
    auto cards = document.find("cards");
    if (cards == document.end() || !cards->is_array()) {
        reader.Fail("field \"cards\" is missing or not a list");
        return std::nullopt;
    }
    // Sized up front so that each card is read straight into its place, in file order. An empty
    // list is accepted and gives a roster without cards.
    roster.cards.resize(cards->size());
    for (std::size_t i = 0; i < cards->size(); ++i) {
        if (!ReadCard(path, (*cards)[i], i, roster.cards[i]))
            return std::nullopt;
    }
    return roster;
}

}  // namespace

std::optional<Roster> LoadRoster(const std::filesystem::path& path) {
    std::error_code error_code;
    std::ifstream file;
    // Tested first because on some platforms a directory can be opened as a stream. The overload
    // with an error code reports a failure as false instead of throwing.
    if (std::filesystem::is_regular_file(path, error_code))
        file.open(path, std::ios::binary);
    if (!file.is_open()) {
        Log("Roster " + path.string() + ": the file is missing or cannot be read");
        return std::nullopt;
    }
    // Binary mode keeps the bytes as they are on disk, so the parser's error position matches the
    // file.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string error;
    const auto document = ParseJsonDocument(text, error);
    if (!document) {
        Log("Roster " + path.string() + ": not valid JSON at " + error);
        return std::nullopt;
    }
    return ReadRoster(path, *document);
}

// Board 2 gives "rosters/board2.json". The number is not checked against the range of boards.
std::filesystem::path RosterPath(int board) {
    return AssetFile(std::filesystem::path("rosters") /
                     ("board" + std::to_string(board) + ".json"));
}

}  // namespace fd
