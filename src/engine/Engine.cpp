/*
 * Runs the program frame by frame: the clock, events, input, scene, routines and update hook take
 * their turns, and drawing follows only if the scene changed. With a window, Run paces the frames
 * in real time. Headless, it advances a manual clock by a sixtieth of a second per frame without
 * waiting, and pixels are produced only for a screenshot.
 */
#include "engine/Engine.h"

#include <SDL.h>

#include "engine/Display.h"
#include "engine/Hook.h"
#include "engine/Png.h"
#include "engine/Typesetter.h"

namespace jichuan {
namespace {

constexpr Vec2 kHeadlessSize{720, 1280};
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kStillFrameSeconds = 1.0 / 40;
constexpr double kPausedFrameSeconds = 0.1;

// Lets the initializer list prepare the folder before the settings are constructed on it.
std::string Prepared(const Disk& disk, const std::string& folder) {
    PrepareDataFolder(disk, folder);
    return folder;
}

}  // namespace

Engine::Engine(const EngineOptions& options)
    : typesetter(std::make_unique<Typesetter>(Resources(options.share).Path("Fonts"))),
      display(options.headless ? nullptr
                               : std::make_unique<Display>(Display::Kind::Window, options.title, options.size)),
      scratch(options.data.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      dataFolder(scratch ? scratch->Path() : options.data.string()),
      resources(options.share),
      settings(disk, Prepared(disk, dataFolder)),
      clock(options.headless ? Clock::Mode::Manual : Clock::Mode::Real),
      mixer(options.headless ? Mixer::Output::None : Mixer::Output::Device),
      http(MakeHttp(options.trustedCertificate)),
      textures(resources.Folder()),
      clipboard(!options.headless),
      scene(*typesetter, options.size == Vec2{} ? kHeadlessSize : options.size),
      input(scene, clipboard),
      routines(clock),
      drawList(std::make_unique<DrawList>()),
      headless(options.headless) {
    // The window's size in pixels can differ from the size asked for, as on a high-density screen.
    if (display) Resize(display->GetRenderer().Size());
}

Engine::~Engine() = default;

void Engine::Frame() {
    clock.Tick();
    const float seconds = clock.Delta();
    if (!headless) display->Pump(*this);
    input.Update(seconds);
    scene.Update(seconds);
    routines.Resume();
    CallHook(update, seconds);
    scene.LateUpdate(seconds);
    scene.FreeDestroyed();
    // Follows the updates, so text input matches the field being edited at the end of this frame.
    if (!headless) display->Follow(input.WantedTyping());

    // While paused the scene stays dirty, so the change is drawn after resuming.
    if (!scene.Dirty() || paused) return;
    ++framesDrawn;
    if (headless) return scene.MarkClean();
    Draw();
    display->GetRenderer().Present();
}

void Engine::Step(double seconds) {
    clock.Advance(seconds);
    Frame();
}

// Frames go on, more slowly, while nothing moves, because timers and replies are polled. An event ends the sleep.
void Engine::Run() {
    while (!quitting) {
        if (headless) {
            Step(kFrameSeconds);
            continue;
        }
        const int drawnBefore = framesDrawn;
        Frame();
        // Counted from the frame's own time, so its work shortens the sleep: 5 ms of work out of
        // 16.67 leaves 11. A late frame gives a negative number, and Sleep returns at once.
        const double due = clock.Time() + FrameSeconds(framesDrawn != drawnBefore);
        display->Sleep(static_cast<int>((due - clock.Stopwatch()) * 1000));
    }
}

double Engine::FrameSeconds(bool drew) const {
    if (paused) return kPausedFrameSeconds;
    return drew ? kFrameSeconds : kStillFrameSeconds;
}

void Engine::Resize(Vec2 pixels) {
    scene.Root().SetSize(pixels);
}

void Engine::SetPaused(bool value) {
    // A repeated value stops here, so the hook runs only on a real change.
    if (std::exchange(paused, value) == value) return;
    if (paused) input.LoseFocus();
    scene.MarkDirty();
    CallHook(onPause, value);
}

void Engine::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    if (!focused) input.LoseFocus();
    CallHook(onFocus, value);
}

bool Engine::OpenAddress(const std::string& address) {
    // The desktop would as readily open a file or start a program.
    const std::optional<Url> url = Url::Parse(address);
    if (!url || (url->scheme != "http" && url->scheme != "https")) return false;
    // Recorded even when headless, where nothing is launched and the call still succeeds.
    lastOpened = address;
    return headless || SDL_OpenURL(address.c_str()) == 0;
}

Bitmap Engine::Screenshot() {
    // An offscreen surface cannot be resized.
    if (headless && (!display || display->GetRenderer().Size() != scene.ScreenSize())) {
        display = std::make_unique<Display>(Display::Kind::Offscreen, "", scene.ScreenSize());
    }
    // Drawing for a screenshot does not present the frame, so a pending change is marked again for
    // the next Frame().
    const bool unshown = scene.Dirty();
    Draw();
    if (unshown) scene.MarkDirty();
    return display->GetRenderer().ReadPixels();
}

void Engine::SaveScreenshot(const std::filesystem::path& png) {
    WritePng(png, Screenshot());
}

void Engine::Draw() {
    GlyphAtlas& atlas = typesetter->Atlas();
    scene.Draw(*drawList);
    // The list may refer to glyph places that clearing makes invalid, so the whole scene is drawn
    // again. This is tried once; a second overflow is drawn as it stands.
    if (atlas.Overflowed()) {
        atlas.Clear();
        scene.Draw(*drawList);
    }
    display->GetRenderer().Draw(*drawList, atlas);
}

}  // namespace jichuan
