/*
 * Encodes a two-second Ogg film in memory, with pictures and optionally a tone, writes it to a
 * temporary file and plays it through Film with a clock and mixer under the test's control. Pages
 * collects the encoders' packets, and Encode joins both streams in the order Ogg demands. The
 * tests then advance the clock, call Update and look at state, frame, pixels and loudness. Others
 * peek at the film's length or feed it damaged bytes.
 */
#include "engine/Film.h"

#include <gtest/gtest.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "base/Disk.h"
#include "base/Log.h"
#include "engine/Clock.h"
#include "engine/Mixer.h"

namespace jichuan {
namespace {

constexpr int kFrames = 20;
constexpr int kFrameRate = 10;

// The pages of one Ogg stream, a packet to each.
class Pages {
public:
    explicit Pages(int serial) { ogg_stream_init(&stream, serial); }
    ~Pages() { ogg_stream_clear(&stream); }

    void Add(ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after each packet forces it out at once. A large packet can fill several pages,
        // hence the loop. The stream's first page is kept apart because Ogg wants the opening
        // pages of all streams before any other.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            (first.empty() ? first : rest)
                .append(page.header, page.header + page.header_len)
                .append(page.body, page.body + page.body_len);
        }
    }

    std::string first, rest;

private:
    ogg_stream_state stream;
};

// 30 by 28 pixels. The lower half stays black while the upper half brightens by a twentieth each frame.
void EncodePictures(Pages& pages) {
    th_info info;
    th_info_init(&info);
    // Theora codes frames in multiples of 16, so the 30 by 28 picture sits inside a 32 by 32
    // frame.
    info.frame_width = info.frame_height = 32;
    info.pic_width = 30;
    info.pic_height = 28;
    info.fps_numerator = kFrameRate;
    info.fps_denominator = 1;
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_comment comment{};
    ogg_packet packet;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) pages.Add(packet);
    // Luma 16 is black and chroma 128 is neutral. The chroma planes have half the width and
    // height.
    std::vector<unsigned char> luma(32 * 32, 16), chroma(16 * 16, 128);
    th_ycbcr_buffer planes = {{32, 32, 32, luma.data()}, {16, 16, 16, chroma.data()}, {16, 16, 16, chroma.data()}};
    for (int frame = 0; frame < kFrames; ++frame) {
        // The first 16 rows are filled. At frame 10 luma is 16 + 2190 / 20 = 125, which decodes to
        // about 127 of 255.
        std::fill_n(luma.begin(), 32 * 16, 16 + 219 * frame / kFrames);
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, frame == kFrames - 1, &packet) > 0) pages.Add(packet);
    }
    th_encode_free(encoder);
}

// A steady tone at half of full scale.
void EncodeSound(Pages& pages) {
    // 22050 * 20 / 10 = 44100 samples, the same two seconds as the pictures.
    constexpr int kRate = 22050, kSamples = kRate * kFrames / kFrameRate;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, kRate, 0.4f);
    vorbis_dsp_state state;
    vorbis_analysis_init(&state, &info);
    vorbis_block block;
    vorbis_block_init(&state, &block);
    vorbis_comment comment{};
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) pages.Add(header);
    float* samples = vorbis_analysis_buffer(&state, kSamples)[0];
    for (int i = 0; i < kSamples; ++i) samples[i] = 0.5f * std::sin(0.1f * i);
    vorbis_analysis_wrote(&state, kSamples);
    // Writing zero samples tells the encoder that the input has ended, which releases its last
    // blocks.
    vorbis_analysis_wrote(&state, 0);
    // The packet is filled in the loop's body and added in its last clause, before the next block
    // is taken.
    for (ogg_packet packet; vorbis_analysis_blockout(&state, &block) == 1; pages.Add(packet)) {
        vorbis_analysis(&block, &packet);
    }
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_info_clear(&info);
}

class FilmTest : public testing::Test {
protected:
    static std::string Encode(bool withSound) {
        Pages pictures(1), sound(2);
        EncodePictures(pictures);
        if (withSound) EncodeSound(sound);
        // Both opening pages come first, and then the pictures' pages all precede the sound's.
        return pictures.first + sound.first + pictures.rest + sound.rest;
    }

    void Open(const std::string& bytes) {
        Disk().Write(path, bytes);
        film = OpenFilm(path, clock, mixer);
        film->Update();
    }

    void Wait(double seconds) {
        clock.Advance(seconds);
        film->Update();
    }

    // Takes the peak of the next 4000 samples; mixing is what moves the sound on.
    float Loudness() {
        std::vector<float> heard(4000);
        mixer.Mix(heard);
        return *std::max_element(heard.begin(), heard.end());
    }

    TemporaryFolder folder;
    std::string path = folder.Path("film.ogv");
    Clock clock{Clock::Mode::Manual};
    Mixer mixer{Mixer::Output::None};
    // Declared last so that the film is destroyed before the clock and mixer it was opened with.
    std::unique_ptr<Film> film;
};

TEST_F(FilmTest, FollowsTheClockFromPlayToItsEnd) {
    Open(Encode(true));
    EXPECT_TRUE(PeekFilm(path).value().hasSound);
    // Time that passes before Play must not move the film.
    Wait(5);
    ASSERT_EQ(film->GetState(), Film::State::Ready);
    EXPECT_EQ(film->Duration(), 2);
    EXPECT_EQ(film->FrameIndex(), 0);
    EXPECT_EQ(Loudness(), 0);

    film->Play();
    Wait(1);
    const Bitmap shown = film->Picture()->Read();
    EXPECT_EQ(std::pair(shown.width, shown.height), std::pair(30, 28));
    EXPECT_NEAR(shown.At(5, 5).g, 127, 5);
    EXPECT_NEAR(shown.At(5, 25).g, 0, 5);
    EXPECT_NEAR(Loudness(), 0.5, 0.1);
    film->SetMuted(true);
    EXPECT_EQ(Loudness(), 0);

    film->SetMuted(false);
    film->Pause();
    Wait(60);
    // One second at 10 frames a second is frame 10, and the minute spent paused adds nothing.
    EXPECT_EQ(film->FrameIndex(), 10);
    EXPECT_EQ(Loudness(), 0);
    film->Play();
    Wait(1);
    EXPECT_EQ(film->GetState(), Film::State::Ended);
}

TEST_F(FilmTest, ASilentFilmPlaysInRealTime) {
    // The real clock has to be in place before the film is opened.
    clock = Clock();
    Open(Encode(false));
    EXPECT_FALSE(PeekFilm(path).value().hasSound);
    // The comparison relies on the order of the states and ends the loop once the film has ended
    // or failed. Play is repeated because the film may not be ready in the first rounds.
    while (film->FrameIndex() < 2 && film->GetState() <= Film::State::Ready) {
        std::this_thread::yield();
        clock.Tick();
        film->Update();
        film->Play();
    }
    EXPECT_NE(film->GetState(), Film::State::Failed);
    EXPECT_GE(film->Seconds(), 0.2);
}

TEST_F(FilmTest, APeekFindsTheLengthFromTheEnd) {
    const std::string whole = Encode(true);
    Disk().Write(path, whole);
    EXPECT_EQ(PeekFilm(path).value().duration, 2);
    // The last page now lies 100000 bytes before the end, so the search has to go further back.
    Disk().Write(path, whole + std::string(100000, 'x'));
    EXPECT_EQ(PeekFilm(path).value().duration, 2) << "found further back";

    Pages pictures(1);
    EncodePictures(pictures);
    Disk().Write(path, pictures.first);
    EXPECT_EQ(PeekFilm(path).value().duration, 0) << "no frames";
    const std::string silent = Encode(false);
    // Losing 9 bytes breaks the last page, so the length comes from an earlier one.
    Disk().Write(path, silent.substr(0, silent.size() - 9));
    EXPECT_GT(PeekFilm(path).value().duration, 0);
    EXPECT_LT(PeekFilm(path).value().duration, 2) << "as far as it goes";
}

TEST_F(FilmTest, ADamagedFileFails) {
    Log::Capture log;
    // Nothing has been written yet, so this peeks at a missing file.
    EXPECT_FALSE(PeekFilm(path));
    const std::string whole = Encode(true);
    std::string flipped = whole;
    // One flipped bit is enough, since each Ogg page carries a checksum.
    flipped[whole.size() / 2] ^= 1;
    for (const std::string& bytes :
         {std::string(), std::string(9000, 'x'), whole.substr(0, whole.size() - 9), flipped}) {
        Open(bytes);
        EXPECT_EQ(film->GetState(), Film::State::Failed) << bytes.size();
        EXPECT_FALSE(film->Picture());
    }
}

}  // namespace
}  // namespace jichuan
