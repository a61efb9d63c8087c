#pragma once

#include <filesystem>
#include <optional>

#include "base/Disk.h"
#include "engine/Clipboard.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Mixer.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Texture.h"

namespace jichuan {

class Display;

struct EngineOptions {
    // No window, no sound device, a private clipboard and a manual clock; nothing is drawn but screenshots.
    bool headless = false;
    std::string title;
    // In pixels. Left at zero: 720 x 1280 when headless, else the largest 9:16 that fits the screen.
    Vec2 size;
    // Where Fonts/ and the pictures are; by default ../share from the program.
    std::filesystem::path share;
    // The folder for what is stored, made if need be. Without one, a temporary folder serves for this run.
    std::filesystem::path data;
    // A PEM file to trust beside the system's certificates.
    std::string trustedCertificate;
};

// One screen with its scene, input and services. It uses no global state, so a test may run several side by side.
class Engine {
    // First, so that a missing font or display is reported before the sound device is tried.
    std::unique_ptr<Typesetter> typesetter;
    std::unique_ptr<Display> display;
    std::unique_ptr<TemporaryFolder> scratch;  // only when no data folder is given

public:
    // Throws, with one line fit to show, when there is no display, a font is missing or the data folder is unwritable.
    explicit Engine(const EngineOptions& options);
    ~Engine();

    // One frame: window events, node updates, routines, `update`, late updates, freeing of destroyed nodes, and drawing
    // if anything changed.
    void Frame();
    // Moves the clock on, then runs a frame.
    void Step(double seconds);
    // Runs frames, sleeping between them, until `Quit` or the window is closed.
    void Run();
    void Quit() { quitting = true; }
    bool Quitting() const { return quitting; }

    // The application's own work of each frame, with the frame's seconds.
    std::function<void(float)> update;
    std::function<void(bool)> onPause;  // minimised (true) or restored
    std::function<void(bool)> onFocus;

    // The window reports through these, and so may a test.
    void Resize(Vec2 pixels);
    void SetPaused(bool value);
    void SetFocused(bool value);
    bool Paused() const { return paused; }
    void SetScreenKeyboard(bool shown) { screenKeyboard = shown; }
    bool ScreenKeyboardShown() const { return screenKeyboard; }  // a phone's keyboard covers part of the window

    // The part of the window that nothing covers, in pixels: the whole window unless a notch or a bar was reported.
    Rect SafeArea() const { return safeArea.value_or(scene.Root().GetRect()); }
    void SetSafeArea(std::optional<Rect> area) { safeArea = area; }
    // Hands a web address to the browser; false when that fails. A headless engine only notes it.
    bool OpenAddress(const std::string& address);
    const std::string& LastOpenedAddress() const { return lastOpened; }

    // Draws the scene as it is now.
    Bitmap Screenshot();
    void SaveScreenshot(const std::filesystem::path& png);
    // How many frames had something new to draw.
    int FramesDrawn() const { return framesDrawn; }

    // In this order so that nodes may hold on to the services, and routines to nodes, until they are destroyed.
    const std::string dataFolder;
    Disk disk;
    Resources resources;
    Settings settings;
    Clock clock;
    Mixer mixer;
    std::unique_ptr<Http> http;  // a test may put its own here
    Textures textures;
    Clipboard clipboard;
    Scene scene;
    Input input;
    Routines routines;

private:
    void Draw();
    double FrameSeconds(bool drew) const;

    std::unique_ptr<DrawList> drawList;
    std::string lastOpened;
    std::optional<Rect> safeArea;
    int framesDrawn = 0;
    bool headless;
    bool paused = false;
    bool focused = true;
    bool screenKeyboard = false;
    bool quitting = false;
};

}  // namespace jichuan
