/*
 * Turns float colours into bytes, one channel at a time.
 */
#include "engine/Color.h"

#include <cmath>

namespace jichuan {
namespace {

uint8_t ToByte(float channel) {
    // Written as a negation so that NaN also gives 0.
    if (!(channel > 0)) return 0;
    return channel >= 1 ? 255 : static_cast<uint8_t>(std::rint(channel * 255));
}

}  // namespace

Rgba Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

}  // namespace jichuan
