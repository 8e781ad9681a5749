#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fd {

/// A running 64-bit FNV-1a hash of what a frame would draw; equal prints mean equal pictures.
class Fingerprint {
  public:
    /// Mixes raw bytes into the print.
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= 1099511628211ull;
        }
    }
    /// Mixes a plain value (numbers, vectors, matrices, pointers) into the print, as its bytes.
    template <class T>
    void Add(const T& value) {
        AddBytes(&value, sizeof(T));
    }
    /// Mixes a text into the print.
    void AddText(std::string_view text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }
    /// The print so far.
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 14695981039346656037ull;
};

}  // namespace fd
