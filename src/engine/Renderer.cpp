/*
 * Turns a draw list into SDL draw calls, keeping textures and glyphs on the graphics card between
 * frames. Draw frees old copies, counts the frame, uploads changed glyph rows and missing
 * textures, and then sends the batches in order. SheetFor finds or makes the copy that a batch
 * needs, and stamps it with the frame number by which DropUnused later judges its age. Pixels are
 * premultiplied before they are uploaded, to match the blend mode set on the sheets and the
 * renderer.
 */
#include "engine/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/GlyphAtlas.h"

namespace jichuan {
namespace {

constexpr int kSmallestLevel = 8;  // pixels
constexpr size_t kCopyBudget = 96 << 20;

// Counts the full size as well. The shorter side decides: 64 x 32 has levels with short sides of
// 32, 16 and 8, so the count is 3.
size_t LevelCount(const Texture& texture) {
    size_t count = 1;
    for (int side = std::min(texture.Width(), texture.Height()); side / 2 >= kSmallestLevel; side /= 2) ++count;
    return count;
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void Premultiply(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is
        // 100.
        pixel.r = (pixel.r * pixel.a + 127) / 255;
        pixel.g = (pixel.g * pixel.a + 127) / 255;
        pixel.b = (pixel.b * pixel.a + 127) / 255;
    }
}

// Averages blocks of 2 x 2. The blocks of an odd side are spread over all of it, so that atlas cells do not drift.
Bitmap Halved(const Bitmap& source) {
    Bitmap half{source.width / 2, source.height / 2};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height);
    // An odd side leaves out one pixel near its middle: 5 become 2 with blocks starting at 0 and
    // 3, so that pixel 2 is skipped and the last pixel still counts.
    const auto start = [](int i, int from, int to) { return 2 * i + (from % 2 == 1 && i >= to / 2); };
    Rgba* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const Rgba* row = &source.pixels[static_cast<size_t>(start(y, source.height, half.height)) * source.width];
        for (int x = 0; x < half.width; ++x, ++out) {
            const Rgba* upper = row + start(x, source.width, half.width);
            const Rgba* lower = upper + source.width;
            out->r = (upper[0].r + upper[1].r + lower[0].r + lower[1].r + 2) / 4;
            out->g = (upper[0].g + upper[1].g + lower[0].g + lower[1].g + 2) / 4;
            out->b = (upper[0].b + upper[1].b + lower[0].b + lower[1].b + 2) / 4;
            out->a = (upper[0].a + upper[1].a + lower[0].a + lower[1].a + 2) / 4;
        }
    }
    return half;
}

// Partial coverage is raised a little: the fonts' hairlines would otherwise fade in a small window.
std::array<Rgba, 256> GlyphShades() {
    std::array<Rgba, 256> shades;
    for (size_t i = 0; i < shades.size(); ++i) {
        // A coverage of 128 gets an alpha of about 0.58 instead of 0.5, while 0 and 255 stay as
        // they are.
        shades[i] = DrawList::Premultiplied(kWhite.WithAlpha(std::pow(i / 255.f, 0.8f)));
    }
    return shades;
}

}  // namespace

void Renderer::Deleter::operator()(SDL_Renderer* doomed) const {
    SDL_DestroyRenderer(doomed);
}

// SDL destroys a renderer's textures along with it, so the sheets must go first. Members are
// destroyed in reverse order, which is why `renderer` is declared before `glyphs` and `copies`.
void Renderer::Deleter::operator()(SDL_Texture* doomed) const {
    SDL_DestroyTexture(doomed);
}

Renderer::Renderer(SDL_Window* window, bool offscreen)
    : renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC))),
      offscreen(offscreen) {
    if (!renderer) throw std::runtime_error(std::string("cannot draw with OpenGL: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend());
    // Callers go on giving positions in picture pixels, and Size divides by the same zoom: an
    // offscreen surface of 2560 x 1440 reports 1280 x 720.
    if (offscreen) SDL_RenderSetScale(renderer.get(), kOffscreenZoom, kOffscreenZoom);
}

Vec2 Renderer::Size() const {
    const Bitmap surface = Surface();
    return Vec2{static_cast<float>(surface.width), static_cast<float>(surface.height)} /
           (offscreen ? kOffscreenZoom : 1);
}

// Only its size.
Bitmap Renderer::Surface() const {
    Bitmap surface;
    SDL_GetRendererOutputSize(renderer.get(), &surface.width, &surface.height);
    return surface;
}

void Renderer::Draw(const DrawList& list, GlyphAtlas& atlas) {
    DropUnused();
    // Counted after DropUnused, which relies on `frame` still being the number of the last drawn
    // frame.
    ++frame;
    UploadGlyphs(atlas);
    // An upload in the middle of a frame would make the driver finish all that was drawn before it.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!list.Indices(batch).empty()) SheetFor(batch.material);
    }
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto vertices = list.Vertices(batch);
        const auto indices = list.Indices(batch);
        // An empty batch has no first vertex to point at, and the upload loop above has skipped it
        // as well.
        if (indices.empty()) continue;
        constexpr int kStride = sizeof(DrawList::Vertex);
        const DrawList::Vertex& first = vertices.front();
        // SDL takes texture coordinates as fractions, so the same vertices fit whichever level the
        // sheet holds. A null sheet leaves the vertex colours alone.
        SDL_RenderGeometryRaw(renderer.get(), SheetFor(batch.material), &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                              sizeof(int));
    }
}

void Renderer::Present() {
    SDL_RenderPresent(renderer.get());
}

Bitmap Renderer::ReadPixels() {
    Bitmap shot = Surface();
    shot.pixels.resize(static_cast<size_t>(shot.width) * shot.height);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(), shot.width * 4) !=
        0) {
        throw std::runtime_error(std::string("cannot read the screen: ") + SDL_GetError());
    }
    return offscreen ? Halved(shot) : shot;
}

Renderer::Sheet Renderer::MakeSheet(int width, int height) {
    Sheet sheet(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_SetTextureBlendMode(sheet.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(sheet.get(), SDL_ScaleModeLinear);
    return sheet;
}

SDL_Texture* Renderer::SheetFor(const Material& material) {
    if (material.glyphs) return glyphs.get();
    if (material.texture == nullptr) return nullptr;
    const Texture& texture = *material.texture;
    // Makes an empty entry at the first use; its levels are sized just below and filled one by one
    // as they are asked for.
    Copy& copy = copies[&texture];
    if (copy.levels.empty()) {
        // The texture must be owned by a shared_ptr, or this is expired from the start and the
        // copy is dropped at the next Draw.
        copy.source = material.texture->weak_from_this();
        copy.levels.resize(LevelCount(texture));
    }
    copy.lastFrame = frame;

    // A texture whose pixels keep changing is a film, and is not worth halving.
    const size_t level = texture.Revision() > 0 ? 0 : std::min<size_t>(material.level, copy.levels.size() - 1);
    if (!copy.levels[level] || copy.revision != texture.Revision()) Upload(texture, copy, level > 0);
    return copy.levels[level].get();
}

// Either the full size or all the smaller ones: a painting is seldom shown small, and an icon seldom whole.
void Renderer::Upload(const Texture& texture, Copy& copy, bool halves) {
    Bitmap bitmap = texture.Read();
    Premultiply(bitmap);
    copy.revision = texture.Revision();
    // Halving starts from the full picture each time, so level 2 is made from level 1 and not read
    // again. Without `halves` the loop runs once, for level 0.
    for (size_t level = halves ? 1 : 0; level < (halves ? copy.levels.size() : 1); ++level) {
        if (halves) bitmap = Halved(bitmap);
        // A sheet that exists is overwritten in place, so its bytes are counted once, however
        // often the pixels change.
        if (!copy.levels[level]) {
            copy.levels[level] = MakeSheet(bitmap.width, bitmap.height);
            copy.bytes += bitmap.pixels.size() * sizeof(Rgba);
        }
        SDL_UpdateTexture(copy.levels[level].get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    }
}

// Beyond the budget, the copy that was shown longest ago goes.
void Renderer::DropUnused() {
    // The map is keyed by address, and a new texture may get the address of a dead one. Dropping
    // dead entries before any lookup keeps it from being shown with the old pixels.
    std::erase_if(copies, [](const auto& entry) { return entry.second.source.expired(); });
    size_t bytes = 0;
    auto oldest = copies.begin();
    for (auto entry = copies.begin(); entry != copies.end(); ++entry) {
        bytes += entry->second.bytes;
        if (entry->second.lastFrame < oldest->second.lastFrame) oldest = entry;
    }
    // A copy used in the last drawn frame has `lastFrame == frame` and is spared, even over the
    // budget, since it is likely to be needed again at once. The recursion ends when the rest fit
    // or all of them were used in that frame.
    if (bytes > kCopyBudget && oldest->second.lastFrame < frame) {
        copies.erase(oldest);
        DropUnused();
    }
}

void Renderer::UploadGlyphs(GlyphAtlas& atlas) {
    constexpr int kSide = GlyphAtlas::kSide;
    static const std::array<Rgba, 256> shades = GlyphShades();
    const std::vector<uint8_t>& coverage = atlas.Coverage();
    GlyphAtlas::Rows rows = atlas.TakeChanges();
    if (!glyphs) {
        glyphs = MakeSheet(kSide, kSide);
        if (offscreen) SDL_SetTextureScaleMode(glyphs.get(), SDL_ScaleModeNearest);  // zooming must not blur the text
        // A new sheet holds nothing yet, so all rows are sent, whatever the atlas lists as
        // changed.
        rows = {0, static_cast<int>(coverage.size() / kSide)};
    }
    if (rows.first >= rows.end) return;
    std::vector<Rgba> pixels(static_cast<size_t>(rows.end - rows.first) * kSide);
    std::transform(coverage.begin() + rows.first * kSide, coverage.begin() + rows.end * kSide, pixels.begin(),
                   [](uint8_t covered) { return shades[covered]; });
    // `rows.end` is exclusive: rows 10 to 14 make a band 4 high, and equal ends mean that nothing
    // changed.
    const SDL_Rect band{0, rows.first, kSide, rows.end - rows.first};
    SDL_UpdateTexture(glyphs.get(), &band, pixels.data(), kSide * 4);
}

}  // namespace jichuan
