#pragma once

#include <cstdint>
#include <vector>

namespace jichuan::art {

// A picture reduced to at most 256 inks, with a byte for each pixel. The game loads such a picture several times
// faster than one in full colour, and the stipple that mixes the inks is lost in the grain of the paper.
struct Print {
    std::vector<uint32_t> inks;  // premultiplied 0xAARRGGBB; the first is clear
    std::vector<uint8_t> dots;   // for each pixel, its ink

    // Clear pixels stay clear, and opaque ones opaque.
    static Print Of(const std::vector<uint32_t>& pixels, int width);
};

}  // namespace jichuan::art
