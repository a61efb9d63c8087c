#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace jichuan::art {

struct FilmFormat {
    int width = 0;  // both sides are multiples of 16
    int height = 0;
    int framesPerSecond = 0;
    int frames = 0;
    int sampleRate = 0;
};

// Gives the frame of that number as rows of 0xAARRGGBB pixels, valid until the next call.
using FrameSource = std::function<const uint32_t*(int frame)>;

// Encodes the frames as Theora and the mono sound as Vorbis, interleaved by time in one Ogg file.
void WriteOgg(const std::filesystem::path& file, const FilmFormat& format, const FrameSource& source,
              const std::vector<float>& sound);

}  // namespace jichuan::art
