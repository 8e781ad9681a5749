/*
 * Encodes a list of RGBA pictures as a single Theora video stream in an Ogg file. WriteTheoraClip
 * checks the input, sets up an Encoder, writes the headers and then feeds the pictures in order;
 * each is converted to YUV, encoded into packets, gathered into Ogg pages and written out. The
 * Encoder holds the codec context, the Ogg stream and the file, and releases them on every return
 * path. Headers must be written before the first picture.
 */
#include "tools/art/clip_writer.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace fd::art {
namespace {

// Quality 0 to 63: high enough that portraits stay clean at this size, and a few seconds
// still weigh well under 300 KB.
constexpr int kQuality = 44;

struct Planes {
    std::vector<unsigned char> y, u, v;
};

// Adding 0.5 before the cast drops the fraction rounds to nearest; the clamp keeps the cast within
// a byte.
unsigned char Byte(float value) {
    return static_cast<unsigned char>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// Studio-range BT.601 with chroma averaged over 2x2 blocks (4:2:0).
Planes ToYuv(const std::vector<std::uint8_t>& rgba, int width, int height) {
    Planes p;
    p.y.resize(static_cast<std::size_t>(width) * height);
    p.u.resize(static_cast<std::size_t>(width / 2) * (height / 2));
    p.v.resize(p.u.size());
    auto at = [&](int x, int y, int c) {
        return static_cast<float>(rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c]);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p.y[static_cast<std::size_t>(y) * width + x] =
                Byte(16 + 0.257f * at(x, y, 0) + 0.504f * at(x, y, 1) + 0.098f * at(x, y, 2));
        }
    }
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            float r = 0, g = 0, b = 0;
            // k walks the block as (0,0), (1,0), (0,1), (1,1): k % 2 is the column and k / 2 the
            // row.
            for (int k = 0; k < 4; ++k) {
                r += at(2 * x + k % 2, 2 * y + k / 2, 0) / 4;
                g += at(2 * x + k % 2, 2 * y + k / 2, 1) / 4;
                b += at(2 * x + k % 2, 2 * y + k / 2, 2) / 4;
            }
            const std::size_t i = static_cast<std::size_t>(y) * (width / 2) + x;
            p.u[i] = Byte(128 - 0.148f * r - 0.291f * g + 0.439f * b);
            p.v[i] = Byte(128 + 0.439f * r - 0.368f * g - 0.071f * b);
        }
    }
    return p;
}

struct Encoder {
    th_enc_ctx* context = nullptr;
    ogg_stream_state stream{};
    std::ofstream out;

    // The context is still null when setup failed before or during its creation.
    ~Encoder() {
        if (context)
            th_encode_free(context);
        ogg_stream_clear(&stream);
    }
    // Without flush, pages come out only once libogg has gathered enough data for one; with it,
    // whatever is pending is forced out.
    void WritePages(bool flush) {
        ogg_page page;
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }
};

th_enc_ctx* MakeContext(const ClipFrames& f) {
    th_info info;
    th_info_init(&info);
    info.frame_width = static_cast<ogg_uint32_t>(f.width);
    info.frame_height = static_cast<ogg_uint32_t>(f.height);
    // The sides are already multiples of 16, as Theora needs for its frame, so the visible picture
    // fills the frame without padding.
    info.pic_width = info.frame_width;
    info.pic_height = info.frame_height;
    info.fps_numerator = static_cast<ogg_uint32_t>(f.fps);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.quality = kQuality;
    // A shift of 6 allows up to 64 frames between keyframes, a little over 5 seconds at 12 fps.
    info.keyframe_granule_shift = 6;
    th_enc_ctx* context = th_encode_alloc(&info);
    th_info_clear(&info);
    return context;
}

bool WriteHeaders(Encoder& e) {
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    int result = 0;
    // Each call yields one header packet; 0 means all are out and a negative value is an error,
    // hence the final test for 0.
    while ((result = th_encode_flushheader(e.context, &comment, &packet)) > 0) {
        ogg_stream_packetin(&e.stream, &packet);
        if (first)
            e.WritePages(true);  // the first header page stands alone
        first = false;
    }
    th_comment_clear(&comment);
    // Ends the header pages here, because Ogg Theora wants the first video packet to begin on a
    // fresh page.
    e.WritePages(true);
    return result == 0;
}

bool EncodePicture(Encoder& e, const ClipFrames& f, std::size_t i) {
    Planes p = ToYuv(f.pictures[i], f.width, f.height);
    th_ycbcr_buffer buffer;
    buffer[0] = {f.width, f.height, f.width, p.y.data()};
    // The chroma planes have half the width and height, and their row stride is halved too. Theora
    // expects them in the order Y, Cb, Cr.
    buffer[1] = {f.width / 2, f.height / 2, f.width / 2, p.u.data()};
    buffer[2] = {f.width / 2, f.height / 2, f.width / 2, p.v.data()};
    if (th_encode_ycbcr_in(e.context, buffer) != 0)
        return false;
    // Tells the encoder to mark the final packet as the end of the stream; the same flag then
    // flushes the last page.
    const int last = i + 1 == f.pictures.size() ? 1 : 0;
    ogg_packet packet;
    while (th_encode_packetout(e.context, last, &packet) > 0)
        ogg_stream_packetin(&e.stream, &packet);
    e.WritePages(last != 0);
    return true;
}

}  // namespace

std::string WriteTheoraClip(const ClipFrames& frames, const std::filesystem::path& path) {
    if (frames.width <= 0 || frames.height <= 0 || frames.width % 16 || frames.height % 16 ||
        frames.pictures.empty() || frames.fps <= 0)
        return path.string() + ": a clip needs pictures whose sides are multiples of 16";
    std::error_code ec;
    // The error code is not examined, since a missing folder shows up when the file fails to open.
    std::filesystem::create_directories(path.parent_path(), ec);
    Encoder e;
    ogg_stream_init(&e.stream, 0x46440001);
    e.context = MakeContext(frames);
    e.out.open(path, std::ios::binary);
    if (!e.context || !e.out)
        return path.string() + ": cannot start the encoder or the file";
    if (!WriteHeaders(e))
        return path.string() + ": the encoder made no headers";
    for (std::size_t i = 0; i < frames.pictures.size(); ++i) {
        // ToYuv indexes the bytes without checking, so the size must match first: 256 by 320 needs
        // 327680 bytes.
        if (frames.pictures[i].size() != static_cast<std::size_t>(frames.width) * frames.height * 4)
            return path.string() + ": picture " + std::to_string(i) + " has the wrong size";
        if (!EncodePicture(e, frames, i))
            return path.string() + ": the encoder refused picture " + std::to_string(i);
    }
    // Closing writes out buffered data, so the stream's state is tested only afterwards; it also
    // remembers earlier failed writes.
    e.out.close();
    return e.out ? std::string{} : path.string() + ": cannot write the file";
}

}  // namespace fd::art
