#pragma once

#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace jichuan {

class GlyphAtlas;

// Puts draw lists on a window, and keeps the graphics card's copies of the textures they use.
// All colour is premultiplied from here on, which is what keeps dark fringes off soft edges.
class Renderer {
public:
    // Mesa does not resolve a multisampled surface that is offscreen, so such a one is smoothed by having this many
    // pixels, each way, for every pixel of the picture.
    static constexpr int kOffscreenZoom = 2;

    // Throws when the window has no OpenGL.
    Renderer(SDL_Window* window, bool offscreen);

    Vec2 Size() const;
    void Draw(const DrawList& list, GlyphAtlas& atlas);
    void Present();
    // What was last drawn, before it is presented.
    Bitmap ReadPixels();

private:
    struct Deleter {
        void operator()(SDL_Renderer* doomed) const;
        void operator()(SDL_Texture* doomed) const;
    };
    using Sheet = std::unique_ptr<SDL_Texture, Deleter>;
    struct Copy {
        std::weak_ptr<Texture> source;
        int revision = 0;
        std::vector<Sheet> levels;  // each half the size of the one before; null until needed
        size_t bytes = 0;
        int64_t lastFrame = 0;
    };

    Bitmap Surface() const;
    Sheet MakeSheet(int width, int height);
    SDL_Texture* SheetFor(const Material& material);
    void Upload(const Texture& texture, Copy& copy, bool halves);
    void DropUnused();
    void UploadGlyphs(GlyphAtlas& atlas);

    std::unique_ptr<SDL_Renderer, Deleter> renderer;
    bool offscreen;
    int64_t frame = 0;
    Sheet glyphs;
    std::unordered_map<const Texture*, Copy> copies;
};

}  // namespace jichuan
