#include "tools/driver/driver_arguments.h"

#include <cmath>
#include <limits>

namespace fd::driver_arguments {
namespace {

constexpr double kShortestStep = 1e-4;
constexpr double kLongestStep = 10;
constexpr double kLargestScale = 100;

std::string Shown(double value) {
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

double Within(const std::string& text, double low, double high, const char* what) {
    const double value = Number(text);
    if (value < low || value > high)
        throw ArgumentError(std::string(what) + " must be from " + Shown(low) + " to " +
                            Shown(high) + ": " + text);
    return value;
}

// The length of the UTF-8 sequence that `lead` starts, 0 when it starts none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Overlong forms, surrogates and code points past U+10FFFF show in the second byte.
bool SecondByteFits(unsigned char lead, unsigned char second) {
    if (lead == 0xE0)
        return second >= 0xA0;
    if (lead == 0xED)
        return second <= 0x9F;
    if (lead == 0xF0)
        return second >= 0x90;
    if (lead == 0xF4)
        return second <= 0x8F;
    return true;
}

}  // namespace

double Number(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        throw ArgumentError("not a number: " + text);
    }
    if (used != text.size() || !std::isfinite(value))
        throw ArgumentError("not a number: " + text);
    return value;
}

int Integer(const std::string& text) {
    const double value = Number(text);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw ArgumentError("out of the integer range: " + text);
    if (value != std::trunc(value))
        throw ArgumentError("not a whole number: " + text);
    return static_cast<int>(value);
}

float FrameStep(const std::string& text) {
    return static_cast<float>(Within(text, kShortestStep, kLongestStep, "a frame's duration"));
}

int FrameCount(const std::string& text) {
    const int count = Integer(text);
    if (count < 0 || count > kMaxFrames)
        throw ArgumentError("the frame count must be from 0 to " + Shown(kMaxFrames) + ": " + text);
    return count;
}

float Duration(const std::string& text, float step) {
    const double longest = kMaxFrames * step;
    return static_cast<float>(Within(text, 0, longest, "the seconds to run"));
}

float TimeScale(const std::string& text) {
    return static_cast<float>(Within(text, 0, kLargestScale, "the time scale"));
}

bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + length > text.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80 || (k == 1 && !SecondByteFits(lead, next)))
                return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

}  // namespace fd::driver_arguments
