/*
 * Sorts a 0xRRGGBB colour by luminance into three bands and pulls light ones 68% towards cream,
 * middling ones 46% towards olive grey and dark ones 55% towards deep green; `alpha` is applied
 * afterwards, unmixed.
 */
#include "ui/Palette.h"

namespace jichuan {

Color C(int hex, float alpha) {
    const Color raw = Color::FromBytes(hex >> 16 & 255, hex >> 8 & 255, hex & 255);
    const float luminance = 0.299f * raw.r + 0.587f * raw.g + 0.114f * raw.b;
    if (luminance > 0.68f) return Color::Lerp(raw, {0.975f, 0.951f, 0.908f}, 0.68f).WithAlpha(alpha);
    if (luminance >= 0.46f) return Color::Lerp(raw, {0.54f, 0.532f, 0.46f}, 0.46f).WithAlpha(alpha);
    return Color::Lerp(raw, {0.17f, 0.216f, 0.196f}, 0.55f).WithAlpha(alpha);
}

}  // namespace jichuan
