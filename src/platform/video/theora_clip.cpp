/*
 * Turns Ogg bytes held in memory into RGBA pictures. Bytes go in chunks into libogg's sync layer,
 * come out as pages, pass through the stream layer as packets and reach the Theora decoder, whose
 * planes ToRgba converts. Restart builds a new State and reads the headers from byte 0, both when
 * a clip is opened and each time it loops. The header loop has to read one packet too many to know
 * it is done, so that packet is kept as pending for DecodeOne.
 */
#include "platform/video/theora_clip.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstring>

#include "platform/video/theora_library.h"

namespace fd {

struct TheoraClip::State {
    explicit State(const TheoraLibrary& library) : th(library) {
        ogg_sync_init(&sync);
        th.info_init(&info);
        th.comment_init(&comment);
    }
    // The decoder and setup stay null, and the stream unopened, when Restart fails early, so each
    // is released only if it was made.
    ~State() {
        if (decoder)
            th.decode_free(decoder);
        if (setup)
            th.setup_free(setup);
        th.comment_clear(&comment);
        th.info_clear(&info);
        if (stream_open)
            ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    const TheoraLibrary& th;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool stream_open = false;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    bool pending = false;  // `packet` holds the first picture packet, read with the headers
    ogg_packet packet{};
};

namespace {

// Saturates instead of wrapping: luma 255 with neutral chroma comes to 278 in ToRgba and must end
// as 255, not 22.
std::uint8_t Clamp(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Studio-range BT.601, the colours Theora's encoder is given.
void ToRgba(const th_ycbcr_buffer planes, const th_info& info, VideoFrame& frame) {
    frame.width = static_cast<int>(info.pic_width);
    frame.height = static_cast<int>(info.pic_height);
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
    // Chroma planes may be smaller than luma: 4:2:2 halves the columns, 4:2:0 halves columns and
    // rows, 4:4:4 halves neither.
    const int xshift = info.pixel_fmt == TH_PF_444 || info.pixel_fmt == TH_PF_422 ? 0 : 1;
    const int yshift = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    for (int y = 0; y < frame.height; ++y) {
        // The planes hold the whole coded frame, of which the picture is a window at pic_x, pic_y.
        // The offset is added before the chroma shift: with pic_y 8 in 4:2:0, output row 3 reads
        // luma row 11 and chroma row 5.
        const int py = y + static_cast<int>(info.pic_y);
        const unsigned char* yrow = planes[0].data + py * planes[0].stride;
        const unsigned char* urow = planes[1].data + (py >> yshift) * planes[1].stride;
        const unsigned char* vrow = planes[2].data + (py >> yshift) * planes[2].stride;
        std::uint8_t* out = frame.rgba.data() + static_cast<std::size_t>(y) * frame.width * 4;
        for (int x = 0; x < frame.width; ++x) {
            const int px = x + static_cast<int>(info.pic_x);
            // Fixed point with 8 fraction bits; adding 128 before the shift rounds. With neutral
            // chroma, luma 16 gives 128 >> 8 = 0 and luma 235 gives (298 * 219 + 128) >> 8 = 255.
            const int c = 298 * (yrow[px] - 16);
            const int d = urow[px >> xshift] - 128;
            const int e = vrow[px >> xshift] - 128;
            out[0] = Clamp((c + 409 * e + 128) >> 8);
            out[1] = Clamp((c - 100 * d - 208 * e + 128) >> 8);
            out[2] = Clamp((c + 516 * d + 128) >> 8);
            out[3] = 255;
            out += 4;
        }
    }
}

}  // namespace

std::unique_ptr<TheoraClip> TheoraClip::Open(std::vector<std::uint8_t> bytes, std::string* error) {
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<TheoraClip> clip(new TheoraClip());
    clip->bytes_ = std::move(bytes);
    if (!clip->Restart(error))
        return nullptr;
    return clip;
}

TheoraClip::~TheoraClip() = default;

int TheoraClip::width() const {
    return static_cast<int>(state_->info.pic_width);
}

int TheoraClip::height() const {
    return static_cast<int>(state_->info.pic_height);
}

// The next packet of the clip's one stream, feeding it pages from memory as needed.
bool TheoraClip::NextPacket(void* packet) {
    auto* op = static_cast<ogg_packet*>(packet);
    State& s = *state_;
    for (;;) {
        // Packets already complete in the stream are handed out before another page is read; one
        // page can hold several packets, and one packet can span pages.
        if (s.stream_open && ogg_stream_packetout(&s.stream, op) > 0)
            return true;
        ogg_page page;
        while (ogg_sync_pageout(&s.sync, &page) != 1) {
            if (read_ >= bytes_.size())
                return false;
            // The last chunk is whatever remains: 10000 bytes go in as 4096, 4096 and 1808.
            const std::size_t chunk = std::min<std::size_t>(4096, bytes_.size() - read_);
            char* buffer = ogg_sync_buffer(&s.sync, static_cast<long>(chunk));
            std::memcpy(buffer, bytes_.data() + read_, chunk);
            ogg_sync_wrote(&s.sync, static_cast<long>(chunk));
            read_ += chunk;
        }
        // The first page's serial number fixes the stream; libogg then refuses pages that carry
        // another one.
        if (!s.stream_open) {
            ogg_stream_init(&s.stream, ogg_page_serialno(&page));
            s.stream_open = true;
        }
        ogg_stream_pagein(&s.stream, &page);
    }
}

bool TheoraClip::Restart(std::string* error) {
    auto fail = [error](const char* why) {
        if (error)
            *error = why;
        return false;
    };
    const TheoraLibrary* library = TheoraLibrary::Get();
    if (!library)
        return fail("the clip decoder cannot be loaded");
    // A new State drops the old decoder and any half-read page together, so read_ must go back to
    // 0 with it.
    state_ = std::make_unique<State>(*library);
    read_ = 0;
    State& s = *state_;
    for (;;) {
        if (!NextPacket(&s.packet))
            return fail("the clip ends before its headers");
        // Above 0 means a header was taken in and more may follow; below 0 means the packet is no
        // valid Theora header.
        const int header = s.th.decode_headerin(&s.info, &s.comment, &s.setup, &s.packet);
        if (header < 0)
            return fail("not a Theora clip");
        if (header == 0)
            break;  // the first picture packet: the headers are complete
    }
    // The packet's data belongs to the stream's buffers, so it must be decoded before NextPacket
    // is called again.
    s.pending = true;
    s.decoder = s.th.decode_alloc(&s.info, s.setup);
    if (!s.decoder || s.info.pic_width == 0 || s.info.pic_height == 0)
        return fail("the clip's headers describe no picture");
    // 30000 over 1001 gives about 29.97; a zero denominator gives 0, which the next check turns
    // down.
    fps_ = s.info.fps_denominator ? static_cast<double>(s.info.fps_numerator) /
                                        static_cast<double>(s.info.fps_denominator)
                                  : 0;
    if (fps_ <= 0 || fps_ > 240)
        return fail("the clip has no usable picture rate");
    return true;
}

// Decodes one packet; `got` tells whether it brought a picture (a repeated frame does too).
bool TheoraClip::DecodeOne(VideoFrame& frame, bool* got) {
    State& s = *state_;
    *got = false;
    if (!s.pending && !NextPacket(&s.packet))
        return false;
    s.pending = false;
    ogg_int64_t granule = 0;
    const int result = s.th.decode_packetin(s.decoder, &s.packet, &granule);
    if (result != 0 && result != TH_DUPFRAME)
        return true;  // a damaged packet: skip it
    // A repeated frame leaves `frame` as it is if it already has pixels. An empty one, such as the
    // new VideoFrame ClipDecoder passes each time, is filled from the decoder's current picture.
    if (result == 0 || frame.rgba.empty()) {
        th_ycbcr_buffer planes;
        if (s.th.decode_ycbcr_out(s.decoder, planes) != 0)
            return true;
        ToRgba(planes, s.info, frame);
    }
    *got = true;
    return true;
}

// The first pass finishes the current round and the second starts over. With three pictures, the
// fourth call finds no packet left, restarts and returns the first picture again.
bool TheoraClip::Next(VideoFrame& frame) {
    // A whole loop without a picture means there is none to be had.
    for (int pass = 0; pass < 2; ++pass) {
        bool got = false;
        while (DecodeOne(frame, &got)) {
            if (got)
                return true;
        }
        if (!Restart(nullptr))
            return false;
    }
    return false;
}

}  // namespace fd
