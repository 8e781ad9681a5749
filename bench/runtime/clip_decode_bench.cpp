// The decoding cost of one picture of a promotional clip, on the decoder's own thread: what
// a playing carousel or video stand-in costs besides the upload.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "platform/engine.h"
#include "platform/video/theora_clip.h"

namespace {

std::vector<std::uint8_t> ClipBytes(const std::string& path) {
    fd::Engine engine;  // its asset folders are the build's
    const auto file = engine.assets().Resolve(path, {".ogv"});
    if (!file)
        return {};
    std::ifstream in(*file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_DecodeOnePicture(benchmark::State& state, const char* path) {
    auto clip = fd::TheoraClip::Open(ClipBytes(path), nullptr);
    if (!clip) {
        state.SkipWithError("no clip; build the assets first");
        return;
    }
    fd::VideoFrame frame;
    for (auto _ : state) {
        clip->Next(frame);
        benchmark::DoNotOptimize(frame.rgba.data());
    }
}
BENCHMARK_CAPTURE(BM_DecodeOnePicture, duel, "promo/duel");
BENCHMARK_CAPTURE(BM_DecodeOnePicture, party, "promo/party");

}  // namespace

BENCHMARK_MAIN();
