#pragma once

#include <optional>
#include <string>

#include "engine/Input.h"
#include "engine/KeyComposer.h"
#include "engine/Renderer.h"

union SDL_Event;

namespace jichuan {

class Engine;

// A window and its renderer. Without a desktop it is an unseen surface, good for screenshots.
class Display {
public:
    enum class Kind { Window, Offscreen };

    // A size of zero is the largest 9:16 that fits the screen. Throws when the window cannot be opened.
    Display(Kind kind, const std::string& title, Vec2 size);

    Renderer& GetRenderer() { return renderer; }
    // Hands the waiting events to the engine.
    void Pump(Engine& engine);
    // Starts and stops the platform's text input as the field being edited wants, and keeps the input method at its
    // caret.
    void Follow(const Typing& typing);
    // Returns early when an event arrives.
    void Sleep(int milliseconds);

private:
    class Video {
    public:
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    void Deliver(const SDL_Event& event, Engine& engine);
    void DeliverWindowEvent(const SDL_Event& event, Engine& engine);
    // The field being edited takes its text from the keys.
    bool TakesKeys() const;
    float PixelsPerPoint() const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    Renderer renderer;
    Typing followed;
    std::optional<KeyComposer> composer;  // only where the keys say what the layout gives them
};

}  // namespace jichuan
