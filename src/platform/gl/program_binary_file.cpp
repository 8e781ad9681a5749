/*
 * Turns the map of program binaries into one run of bytes and back. After a fixed heading come the
 * entries, each size ahead of its data, so that Reader can check a length against what is left
 * before taking it. Numbers are stored in the machine's own byte order, so the writing and reading
 * machines must share it.
 */
#include "platform/gl/program_binary_file.h"

#include <cstring>

namespace fd {
namespace {

constexpr std::string_view kMagic = "facedown programs 1\n";
// Far more than any program's name or binary: a larger count is damage, not data.
constexpr std::uint64_t kMostBytes = 16u << 20;

// Reads from the front of a byte range, failing once past its end.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    template <class T>
    bool Number(T& value) {
        if (rest_.size() < sizeof(T))
            return false;
        std::memcpy(&value, rest_.data(), sizeof(T));
        rest_.remove_prefix(sizeof(T));
        return true;
    }

    bool Bytes(std::uint64_t count, std::string_view& out) {
        // The count comes from the file, so a damaged one must fail here rather than reach past
        // the end.
        if (count > kMostBytes || count > rest_.size())
            return false;
        out = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return true;
    }

    bool done() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

template <class T>
void Append(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

bool ReadEntry(Reader& in, ProgramBinaryMap& binaries) {
    std::uint64_t name_size = 0, size = 0;
    std::string_view name, bytes;
    ProgramBinary binary;
    // The order must match what SerializeProgramBinaries appends; the map is touched only once the
    // whole entry has been read.
    if (!in.Number(name_size) || !in.Bytes(name_size, name) || !in.Number(binary.sources) ||
        !in.Number(binary.format) || !in.Number(size) || !in.Bytes(size, bytes))
        return false;
    binary.bytes.assign(bytes.begin(), bytes.end());
    binaries[std::string(name)] = std::move(binary);
    return true;
}

}  // namespace

ProgramBinaryMap ParseProgramBinaries(std::string_view file) {
    ProgramBinaryMap binaries;
    // A file shorter than kMagic compares unequal here, so the substr below never starts past the
    // end.
    if (file.substr(0, kMagic.size()) != kMagic)
        return binaries;
    Reader in(file.substr(kMagic.size()));
    while (!in.done() && ReadEntry(in, binaries)) {
    }
    return binaries;
}

std::string SerializeProgramBinaries(const ProgramBinaryMap& binaries) {
    std::string out(kMagic);
    for (const auto& [name, binary] : binaries) {
        // An entry named "ui" with a binary of 100 bytes takes 8 + 2 + 8 + 4 + 8 + 100 = 130
        // bytes.
        Append<std::uint64_t>(out, name.size());
        out += name;
        Append(out, binary.sources);
        Append(out, binary.format);
        Append<std::uint64_t>(out, binary.bytes.size());
        out.append(binary.bytes.begin(), binary.bytes.end());
    }
    return out;
}

}  // namespace fd
