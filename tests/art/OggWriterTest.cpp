/*
 * Writes a two-second film through a frame callback, reads the file back and plays it with the
 * game's own decoder. Writer and player are thus checked against each other for frame count, rate,
 * sound and colour.
 */
#include "film/OggWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/FilmDecoder.h"
#include "film/Tune.h"

namespace jichuan::art {
namespace {

TEST(OggWriter, WritesAFilmThatTheGamePlaysInItsColours) {
    const auto file = std::filesystem::temp_directory_path() / ("jichuan-film-" + std::to_string(getpid()));
    std::vector<uint32_t> picture;
    // The returned pointer looks into `picture`, which outlives the WriteOgg call; each frame
    // overwrites the one before.
    const auto frame = [&](int number) {
        picture.assign(32 * 48, number == 0 ? 0xffc8503a : 0xff48684f);
        return picture.data();
    };
    WriteOgg(file, {32, 48, 24, 48, kSampleRate}, frame, PlayPrologueTune(2));
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    std::filesystem::remove(file);

    FilmDecoder film(bytes.str());
    EXPECT_EQ(film.GetFacts().frameCount, 48);
    EXPECT_EQ(film.GetFacts().frameRate, 24);
    EXPECT_TRUE(film.GetFacts().sound);
    film.DecodeNext();
    const Rgba first = film.Pixels().front();
    // Theora coding is lossy, so a channel may be off by 4.
    EXPECT_NEAR(first.r, 0xc8, 4);
    EXPECT_NEAR(first.g, 0x50, 4);
    EXPECT_NEAR(first.b, 0x3a, 4);
    film.DecodeNext();
    EXPECT_NEAR(film.Pixels().front().r, 0x48, 4);
}

}  // namespace
}  // namespace jichuan::art
