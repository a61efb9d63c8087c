/*
 * Encodes a film's pictures and sound one after the other into a shared list of finished Ogg
 * pages, then sorts the list by time and writes it out. Pictures are fetched frame by frame,
 * converted to planes and given to Theora; sound goes to Vorbis in slices of an eighth of a
 * second. Each page carries a time, and negative times bring the headers to the front. The encoded
 * film stays in memory until both streams are complete.
 */
#include "film/OggWriter.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace jichuan::art {
namespace {

struct Page {
    double time;  // when its last packet is played
    std::string bytes;
};

// The order of the file: each stream's first page, then the other headers, then everything by time.
constexpr double kOpening = -2, kHeaders = -1;

class Stream {
public:
    // The serial tells the streams apart once their pages are mixed: 1 for pictures, 2 for sound.
    Stream(int serial, std::vector<Page>& pages) : pages(pages) { ogg_stream_init(&state, serial); }
    ~Stream() { ogg_stream_clear(&state); }
    // A copy would clear the same libogg state twice.
    Stream(const Stream&) = delete;

    // libogg copies the packet's data, so the caller may reuse the packet at once.
    void Add(ogg_packet& packet) { ogg_stream_packetin(&state, &packet); }

    // Forces out what is waiting even if it does not fill a page, so that no page spans two calls
    // and their times.
    void Flush(double time) {
        for (ogg_page page; ogg_stream_flush(&state, &page);) {
            // The page points into the stream's own buffers, which later calls reuse, hence the
            // copy.
            std::string bytes(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
            pages.push_back({time, std::move(bytes)});
        }
    }

private:
    ogg_stream_state state;
    std::vector<Page>& pages;
};

// Studio-range BT.601, one colour sample to each square of four pixels.
class Planes {
public:
    // One full plane and two of a quarter each: 720 by 1280 takes 921600 + 2 * 230400 = 1382400
    // bytes.
    Planes(int width, int height) : bytes(static_cast<size_t>(width) * height * 3 / 2) {
        planes[0] = {width, height, width, bytes.data()};
        planes[1] = {width / 2, height / 2, width / 2, bytes.data() + width * height};
        planes[2] = {width / 2, height / 2, width / 2, bytes.data() + width * height * 5 / 4};
    }

    // The result is overwritten by the next call. Both sides must be even.
    th_img_plane* Convert(const uint32_t* pixels) {
        const int width = planes[0].width;
        for (int y = 0; y < planes[1].height; ++y)
            for (int x = 0; x < planes[1].width; ++x) {
                int red = 0, green = 0, blue = 0;
                for (const int corner : {0, 1, width, width + 1}) {
                    const int at = 2 * y * width + 2 * x + corner;
                    const int r = pixels[at] >> 16 & 255, g = pixels[at] >> 8 & 255, b = pixels[at] & 255;
                    // White gives 16 + (56228 >> 8) = 235 and black gives 16.
                    planes[0].data[at] = static_cast<uint8_t>(16 + ((66 * r + 129 * g + 25 * b + 128) >> 8));
                    red += r, green += g, blue += b;
                }
                const int at = y * planes[1].width + x;
                // The sums hold four pixels, so the shift is 10 instead of 8. The weights add up
                // to zero, which puts greys at 128; pure blue gives 128 + 112 = 240.
                planes[1].data[at] = static_cast<uint8_t>(128 + ((-38 * red - 74 * green + 112 * blue + 512) >> 10));
                planes[2].data[at] = static_cast<uint8_t>(128 + ((112 * red - 94 * green - 18 * blue + 512) >> 10));
            }
        return planes;
    }

private:
    std::vector<uint8_t> bytes;
    th_ycbcr_buffer planes;
};

// The caller frees the encoder.
th_enc_ctx* OpenTheora(const FilmFormat& format) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = format.width;
    info.frame_height = info.pic_height = format.height;
    info.fps_numerator = format.framesPerSecond;
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = 50;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    if (!encoder) throw std::runtime_error("the film's format does not suit Theora");
    int speed = 1;
    th_encode_ctl(encoder, TH_ENCCTL_SET_SPLEVEL, &speed, sizeof speed);
    return encoder;
}

void EncodePictures(std::vector<Page>& pages, const FilmFormat& format, const FrameSource& source) {
    th_enc_ctx* encoder = OpenTheora(format);
    Stream stream(1, pages);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        stream.Add(packet);
        // Ogg wants the first page of every stream before any other page.
        stream.Flush(packet.b_o_s ? kOpening : kHeaders);
    }
    Planes planes(format.width, format.height);
    for (int frame = 0; frame < format.frames; ++frame) {
        // Converts at once, since the source's pixels last only until its next call.
        th_encode_ycbcr_in(encoder, planes.Convert(source(frame)));
        while (th_encode_packetout(encoder, frame + 1 == format.frames, &packet) > 0) stream.Add(packet);
        // The moment the frame ends: at 24 frames a second, frame 0 counts as 1/24 s.
        stream.Flush((frame + 1.0) / format.framesPerSecond);
    }
    th_comment_clear(&comment);
    th_encode_free(encoder);
}

void EncodeSound(std::vector<Page>& pages, int sampleRate, const std::vector<float>& sound) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, 0.4f)) throw std::runtime_error("the tune does not suit Vorbis");
    vorbis_dsp_state encoder;
    vorbis_block block;
    vorbis_comment comment;
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    vorbis_comment_init(&comment);

    Stream stream(2, pages);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) {
        stream.Add(header);
        stream.Flush(header.b_o_s ? kOpening : kHeaders);
    }
    // The last round writes no samples, which ends the stream.
    for (size_t done = 0, count = 1; count > 0; done += count) {
        count = std::min<size_t>(sampleRate / 8, sound.size() - done);
        // Copies nothing in the last round, when count is 0.
        std::copy_n(sound.data() + done, count, vorbis_analysis_buffer(&encoder, static_cast<int>(count))[0]);
        vorbis_analysis_wrote(&encoder, static_cast<int>(count));
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet);) stream.Add(packet);
        }
        // `done` has not grown yet, so the pages get the time at which this slice begins. The
        // encoder holds samples back, so its packets lag behind the input.
        stream.Flush(static_cast<double>(done) / sampleRate);
    }
    // Taken down in reverse, because the block refers to the encoder and the encoder to the info.
    vorbis_comment_clear(&comment);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_info_clear(&info);
}

}  // namespace

void WriteOgg(const std::filesystem::path& file, const FilmFormat& format, const FrameSource& source,
              const std::vector<float>& sound) {
    std::vector<Page> pages;
    EncodePictures(pages, format, source);
    EncodeSound(pages, format.sampleRate, sound);
    // Stable, because pages with equal times must keep their order within a stream.
    std::ranges::stable_sort(pages, {}, &Page::time);

    std::ofstream out(file, std::ios::binary);
    for (const Page& page : pages) out << page.bytes;
    // A failed write leaves its mark on the stream, so one check after the flush covers them all.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace jichuan::art
