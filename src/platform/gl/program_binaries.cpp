/*
 * Carries linked programs' binaries between a file and the GL driver through a map in memory. The
 * constructor fills the map from the file, Load hands an entry to the driver if its fingerprint
 * still matches, and Keep stores the binary of a freshly linked program. Nothing reaches the disk
 * until SaveIfChanged, which writes the whole map. With an empty path or a driver without binary
 * formats, Load and Keep do nothing.
 */
#include "platform/gl/program_binaries.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/gl/fingerprint.h"
#include "platform/log.h"

namespace fd {
namespace {

std::string GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

bool DriverKeepsBinaries() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

// A file that cannot be opened yields an empty string, which parses to an empty map.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

ProgramBinaries::ProgramBinaries(std::filesystem::path file) : file_(std::move(file)) {
    enabled_ = !file_.empty() && DriverKeepsBinaries();
    if (!enabled_)
        return;
    driver_ = GlText(GL_VENDOR) + '\n' + GlText(GL_RENDERER) + '\n' + GlText(GL_VERSION);
    binaries_ = ParseProgramBinaries(ReadFile(file_));
}

std::uint64_t ProgramBinaries::Identify(const char* vertex_source,
                                        const char* fragment_source) const {
    Fingerprint print;
    print.AddText(vertex_source);
    print.AddText(fragment_source);
    // With the driver's text mixed in, a changed driver version makes Load miss, and the next Keep
    // replaces the entry.
    print.AddText(driver_);
    return print.value();
}

bool ProgramBinaries::Load(GLuint program, const std::string& name, std::uint64_t sources) {
    if (!enabled_)
        return false;
    const auto it = binaries_.find(name);
    if (it == binaries_.end() || it->second.sources != sources)
        return false;
    const ProgramBinary& binary = it->second;
    glProgramBinary(program, binary.format, binary.bytes.data(),
                    static_cast<GLsizei>(binary.bytes.size()));
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        // Dropped from the map only: changed_ is not set here, so the file is rewritten only after
        // a Keep.
        binaries_.erase(it);
        return false;
    }
    ++loaded_;
    return true;
}

void ProgramBinaries::Keep(GLuint program, const std::string& name, std::uint64_t sources) {
    if (!enabled_)
        return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0)
        return;
    ProgramBinary binary;
    binary.sources = sources;
    binary.bytes.resize(static_cast<std::size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, binary.bytes.data());
    if (written <= 0)
        return;
    // The driver may write fewer bytes than it announced; the unused tail must not be saved as
    // part of the binary.
    binary.bytes.resize(static_cast<std::size_t>(written));
    binary.format = format;
    binaries_[name] = std::move(binary);
    changed_ = true;
}

void ProgramBinaries::SaveIfChanged() {
    if (!changed_)
        return;
    changed_ = false;
    // Written aside and renamed, so that a crash mid-write leaves the old file whole.
    std::filesystem::path aside = file_;
    aside += ".new";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out << SerializeProgramBinaries(binaries_);
        // Flushing brings out a write error, such as a full disk, before the rename could replace
        // the old file.
        if (!out.flush()) {
            Log("renderer: cannot write the shader programs' file " + aside.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(aside, file_, error);
    if (error)
        Log("renderer: cannot write the shader programs' file " + file_.string() + ": " +
            error.message());
}

}  // namespace fd
