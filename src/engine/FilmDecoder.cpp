/*
 * Takes an Ogg film apart in memory and decodes it with libogg, libtheora and libvorbis. The
 * constructor splits the bytes into packets for each stream, opens the Theora pictures and decodes
 * the whole of the sound. After that `DecodeNext` feeds the decoder one picture packet and
 * `Pixels` converts the frame it then holds, so the first must be called before the second.
 * `nextPacket` carries the place from the headers on to the frames. `ReadHeader` takes a shorter
 * way, through the first picture header and the page positions near the end.
 */
#include "engine/FilmDecoder.h"

#include <SDL.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "base/Errors.h"

namespace jichuan {
namespace {

constexpr std::size_t kHeaderPackets = 3;  // in both codecs
constexpr unsigned kLongestSide = 4096;
// A stream's first packet opens with a type byte and the codec's name; the other two headers have
// different type bytes.
constexpr std::string_view kTheoraSignature = "\x80theora";
constexpr std::string_view kVorbisSignature = "\x01vorbis";

void Require(bool condition, const char* complaint) {
    if (!condition) throw InvalidData(complaint);
}

// One of the C libraries' structures, cleared at the end of its scope.
template <class T, auto Clear>
struct Scoped : T {
    // Zeroed, so that `Clear` finds no stray pointers when an exception ends the scope before the
    // library has filled the structure.
    Scoped() : T{} {}
    ~Scoped() { Clear(this); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
};

struct Stream {
    Scoped<ogg_stream_state, ogg_stream_clear> state;
    std::vector<std::string> packets;
    bool ended = false;

    bool Is(std::string_view signature) const { return !packets.empty() && packets.front().starts_with(signature); }
};

std::map<int, Stream> SplitStreams(std::string_view bytes) {
    Scoped<ogg_sync_state, ogg_sync_clear> sync;
    char* buffer = ogg_sync_buffer(&sync, std::ssize(bytes));
    Require(buffer && !bytes.empty(), "The film is missing or empty");
    bytes.copy(buffer, bytes.size());
    ogg_sync_wrote(&sync, std::ssize(bytes));

    std::map<int, Stream> streams;
    ogg_page page;
    // 0 means that no whole page is left, so a page cut off at the end is passed over;
    // `ReadHeader` relies on this, as its start may stop inside a page.
    while (const int found = ogg_sync_pageout(&sync, &page)) {
        Require(found > 0, "The film has a damaged page");
        const auto [entry, added] = streams.try_emplace(ogg_page_serialno(&page));
        Stream& stream = entry->second;
        if (added) ogg_stream_init(&stream.state, entry->first);
        ogg_stream_pagein(&stream.state, &page);
        // Overwritten by each page, so the stream's last page decides.
        stream.ended = ogg_page_eos(&page);
        ogg_packet packet;
        while (const int taken = ogg_stream_packetout(&stream.state, &packet)) {
            Require(taken > 0, "The film lacks a page");
            // Copied, because libogg may reuse the packet's memory when later pages come in.
            stream.packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    return streams;
}

// The packets of the first stream that begins with `signature`; none when there is no such stream.
std::vector<std::string> TakeStream(std::map<int, Stream>& streams, std::string_view signature) {
    for (auto& [serial, stream] : streams) {
        // A stream of headers alone is passed over, so a film that opens has at least one frame.
        // The map is ordered by serial number: of two fitting streams the lower serial wins.
        if (stream.packets.size() <= kHeaderPackets || !stream.Is(signature)) continue;
        Require(stream.ended, "The film is cut short");
        return std::move(stream.packets);
    }
    return {};
}

// The result points into `packets`, which must stay unchanged while it is in use. Both codecs
// accept their first header only with `b_o_s` set, and a position of -1 means unknown.
ogg_packet PacketAt(std::vector<std::string>& packets, std::size_t index) {
    return {.packet = reinterpret_cast<unsigned char*>(packets[index].data()),
            .bytes = std::ssize(packets[index]),
            .b_o_s = index == 0,
            .granulepos = -1,
            .packetno = static_cast<ogg_int64_t>(index)};
}

void TakeSamples(vorbis_dsp_state& state, SoundClip& clip) {
    float** channels = nullptr;
    const int count = vorbis_synthesis_pcmout(&state, &channels);
    for (int i = 0; i < count; ++i) {
        for (int channel = 0; channel < clip.channels; ++channel) clip.samples.push_back(channels[channel][i]);
    }
    // Marks the samples as used; otherwise the next call would get them again.
    vorbis_synthesis_read(&state, count);
}

SoundClipPtr DecodeSound(std::vector<std::string> packets, const std::stop_token& stop) {
    if (packets.empty()) return nullptr;
    Scoped<vorbis_info, vorbis_info_clear> info;
    Scoped<vorbis_comment, vorbis_comment_clear> comment;
    vorbis_info_init(&info);
    for (std::size_t i = 0; i < kHeaderPackets; ++i) {
        ogg_packet packet = PacketAt(packets, i);
        Require(vorbis_synthesis_headerin(&info, &comment, &packet) == 0, "The film's sound has a bad header");
    }
    Scoped<vorbis_dsp_state, vorbis_dsp_clear> state;
    Scoped<vorbis_block, vorbis_block_clear> block;
    Require(vorbis_synthesis_init(&state, &info) == 0, "The film's sound cannot be decoded");
    vorbis_block_init(&state, &block);

    // Of more than two channels only the first two are kept.
    SoundClip clip{.rate = static_cast<int>(info.rate), .channels = std::min(info.channels, 2)};
    for (std::size_t i = kHeaderPackets; i < packets.size() && !stop.stop_requested(); ++i) {
        ogg_packet packet = PacketAt(packets, i);
        // A damaged sound packet is left out rather than failing the film, unlike a damaged
        // picture.
        if (vorbis_synthesis(&block, &packet) == 0) vorbis_synthesis_blockin(&state, &block);
        TakeSamples(state, clip);
    }
    return std::make_shared<SoundClip>(std::move(clip));
}

// How many frames the last page of pictures in `end` reaches; 0 when there is none. `end` may begin inside a page.
std::int64_t FramesReached(std::string_view end, int serial, const th_info& info) {
    Scoped<ogg_sync_state, ogg_sync_clear> sync;
    char* buffer = ogg_sync_buffer(&sync, std::ssize(end));
    if (!buffer || end.empty()) return 0;
    end.copy(buffer, end.size());
    ogg_sync_wrote(&sync, std::ssize(end));

    ogg_int64_t granule = 0;
    ogg_page page;
    // A negative result only means that bytes were skipped to find a page, as happens when `end`
    // starts inside one.
    while (const int found = ogg_sync_pageout(&sync, &page)) {
        if (found > 0 && ogg_page_serialno(&page) == serial) granule = std::max(granule, ogg_page_granulepos(&page));
    }
    if (granule <= 0) return 0;
    const int shift = info.keyframe_granule_shift;
    // The upper bits count up to the last keyframe and the lower ones the frames since: with a
    // shift of 6, 6407 is 100 and 7, so 107.
    const ogg_int64_t keyframe = granule >> shift;
    const ogg_int64_t frames = keyframe + (granule - (keyframe << shift));
    // Before 3.2.1 the position named the frame itself rather than the frames up to its end.
    const bool countsFrames = std::tuple(info.version_major, info.version_minor, info.version_subminor) >=
                              std::tuple<unsigned char, unsigned char, unsigned char>(3, 2, 1);
    return countsFrames ? frames : frames + 1;
}

void AppendPlane(std::vector<unsigned char>& packed, const th_img_plane& plane, SDL_Rect area) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        const unsigned char* row = plane.data + y * plane.stride + area.x;
        packed.insert(packed.end(), row, row + area.w);
    }
}

}  // namespace

FilmDecoder::FilmDecoder(std::string_view bytes, std::stop_token stop) {
    std::map<int, Stream> streams = SplitStreams(bytes);
    packets = TakeStream(streams, kTheoraSignature);
    Require(!packets.empty(), "The film has no pictures");
    // Must come before the sound, because it assigns `facts` as a whole and would wipe the sound
    // out. A film without usable pictures also fails before the long sound decoding.
    OpenPictures();
    facts.sound = DecodeSound(TakeStream(streams, kVorbisSignature), stop);
}

FilmHeader FilmDecoder::ReadHeader(std::string_view start, std::string_view end) {
    Scoped<th_info, th_info_clear> info;
    Scoped<th_comment, th_comment_clear> comment;
    bool hasPictures = false, hasSound = false;
    int pictures = 0;
    for (auto& [serial, stream] : SplitStreams(start)) {
        hasSound |= stream.Is(kVorbisSignature);
        if (hasPictures || !stream.Is(kTheoraSignature)) continue;
        ogg_packet packet = PacketAt(stream.packets, 0);
        // Filled only by the third header, which is not read here, so nothing needs freeing.
        th_setup_info* notYetRead = nullptr;
        hasPictures = th_decode_headerin(&info, &comment, &notYetRead, &packet) > 0;
        pictures = serial;
    }
    Require(hasPictures && info.pic_width > 0 && info.pic_height > 0, "The film has no pictures");
    const double frames = static_cast<double>(FramesReached(end, pictures, info));
    // 250 frames at 25/1 last 10 seconds; a numerator of 0 gives 0 rather than a division by it.
    return {.width = static_cast<int>(info.pic_width),
            .height = static_cast<int>(info.pic_height),
            .hasSound = hasSound,
            .duration = info.fps_numerator > 0 ? frames * info.fps_denominator / info.fps_numerator : 0};
}

void FilmDecoder::OpenPictures() {
    Scoped<th_info, th_info_clear> info;
    Scoped<th_comment, th_comment_clear> comment;
    th_setup_info* setup = nullptr;
    bool valid = true;
    // Leaves `nextPacket` at 3, the packet of frame 0. A bad header ends the loop without
    // throwing, so that `setup` is still freed below.
    for (; nextPacket < kHeaderPackets && valid; ++nextPacket) {
        ogg_packet packet = PacketAt(packets, nextPacket);
        valid = th_decode_headerin(&info, &comment, &setup, &packet) > 0;
    }
    if (valid && info.pixel_fmt == TH_PF_420 && std::max(info.frame_width, info.frame_height) <= kLongestSide) {
        theora.reset(th_decode_alloc(&info, setup), th_decode_free);
    }
    th_setup_free(setup);
    Require(theora && info.pic_width > 0 && info.pic_height > 0, "The film's pictures are not 4:2:0 Theora");

    // Coded frames come in multiples of 16: 1080 rows are coded as 1088, and the picture is a
    // window in them.
    left = static_cast<int>(info.pic_x);
    top = static_cast<int>(info.pic_y);
    facts = {.width = static_cast<int>(info.pic_width),
             .height = static_cast<int>(info.pic_height),
             .frameRate = static_cast<double>(info.fps_numerator) / info.fps_denominator,
             .frameCount = static_cast<std::int64_t>(packets.size() - kHeaderPackets)};
}

void FilmDecoder::DecodeNext() {
    Require(nextPacket < packets.size(), "The film has no more frames");
    const ogg_packet packet = PacketAt(packets, nextPacket++);
    // An empty packet repeats the frame before; the decoder answers it with a positive code, which
    // passes.
    Require(th_decode_packetin(theora.get(), &packet, nullptr) >= 0, "The film has a damaged frame");
}

std::vector<Rgba> FilmDecoder::Pixels() const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(theora.get(), planes);
    // Colour has half the resolution both ways, rounded up: 5 pixels need 3 samples.
    const SDL_Rect chroma{left / 2, top / 2, (facts.width + 1) / 2, (facts.height + 1) / 2};
    std::vector<unsigned char> packed;
    packed.reserve(facts.width * facts.height + 2 * chroma.w * chroma.h);
    // IYUV wants the planes in this order, without the padding that the decoder's rows may have.
    AppendPlane(packed, planes[0], {left, top, facts.width, facts.height});
    AppendPlane(packed, planes[1], chroma);
    AppendPlane(packed, planes[2], chroma);

    // Theora is always BT.601; left to itself, SDL would guess from the picture's height.
    [[maybe_unused]] static const bool chosen = (SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_BT601), true);
    std::vector<Rgba> pixels(static_cast<std::size_t>(facts.width) * facts.height);
    Require(SDL_ConvertPixels(facts.width, facts.height, SDL_PIXELFORMAT_IYUV, packed.data(), facts.width,
                              SDL_PIXELFORMAT_RGBA32, pixels.data(), facts.width * 4) == 0,
            "The film's colours cannot be converted");
    return pixels;
}

}  // namespace jichuan
