#include "engine/Display.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/X11Keys.h"

namespace jichuan {
namespace {

struct KeyBinding {
    SDL_Keycode code;
    bool withControl;
    Key key;
};

// clang-format off
constexpr KeyBinding kKeys[] = {
    {SDLK_ESCAPE,    false, Key::Back},
    {SDLK_AC_BACK,   false, Key::Back},
    {SDLK_RETURN,    false, Key::Enter},
    {SDLK_KP_ENTER,  false, Key::Enter},
    {SDLK_TAB,       false, Key::Tab},
    {SDLK_BACKSPACE, false, Key::Backspace},
    {SDLK_DELETE,    false, Key::Delete},
    {SDLK_LEFT,      false, Key::Left},
    {SDLK_RIGHT,     false, Key::Right},
    {SDLK_UP,        false, Key::Up},
    {SDLK_DOWN,      false, Key::Down},
    {SDLK_HOME,      false, Key::Home},
    {SDLK_END,       false, Key::End},
    {SDLK_a,         true,  Key::SelectAll},
    {SDLK_c,         true,  Key::Copy},
    {SDLK_x,         true,  Key::Cut},
    {SDLK_v,         true,  Key::Paste},
};
// clang-format on

void DeliverKey(const SDL_KeyboardEvent& event, Input& input) {
    for (const KeyBinding& binding : kKeys) {
        if (binding.code != event.keysym.sym || (binding.withControl && !(event.keysym.mod & KMOD_CTRL))) continue;
        // Holding Esc must not back out of page after page.
        if (binding.key != Key::Back || !event.repeat) input.PressKey(binding.key, event.keysym.mod & KMOD_SHIFT);
    }
}

// With no input method in between, the keys of a secret or numeric field type their own characters. Where the window
// cannot say what the layout gives them, the key's own character is taken, with the shifted signs of a US keyboard.
void DeliverKeyText(const SDL_KeyboardEvent& event, Input& input) {
    const Uint16 mod = event.keysym.mod;
    if ((mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI | KMOD_MODE)) != 0) return;
    SDL_Keycode key = event.keysym.sym;
    if (key >= SDLK_KP_1 && key <= SDLK_KP_0) {
        if ((mod & KMOD_NUM) == 0) return;
        key = key == SDLK_KP_0 ? '0' : '1' + (key - SDLK_KP_1);
    }
    if ((key & SDLK_SCANCODE_MASK) != 0) return;
    const char32_t typed = PlainKeyCharacter(static_cast<char32_t>(key), mod & KMOD_SHIFT, mod & KMOD_CAPS);
    if (typed == 0) return;
    std::string text;
    AppendUtf8(text, typed);
    input.Type(text);
}

constexpr std::pair<Uint8, Pointer::Button> kButtons[] = {
    {SDL_BUTTON_LEFT, Pointer::Button::Primary},
    {SDL_BUTTON_RIGHT, Pointer::Button::Secondary},
    {SDL_BUTTON_MIDDLE, Pointer::Button::Middle},
};

void DeliverButton(const SDL_MouseButtonEvent& event, float pixelsPerPoint, Input& input) {
    const auto* found = std::find_if(std::begin(kButtons), std::end(kButtons),
                                     [&](const auto& entry) { return entry.first == event.button; });
    if (found == std::end(kButtons)) return;
    const int id = Pointer::MouseId(found->second);
    const Vec2 point{event.x * pixelsPerPoint, event.y * pixelsPerPoint};
    if (event.type == SDL_MOUSEBUTTONDOWN) return input.Press(point, id, found->second);
    input.Move(point, id);
    input.Release(id);
}

void DeliverFinger(const SDL_TouchFingerEvent& event, Vec2 screen, Input& input) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
    const int id = static_cast<int>(event.fingerId & INT_MAX);
    const Vec2 point{event.x * screen.x, event.y * screen.y};
    if (event.type == SDL_FINGERDOWN) return input.Press(point, id);
    input.Move(point, id);
    if (event.type == SDL_FINGERUP) input.Release(id);
}

Vec2 SizeToFitScreen() {
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Whole steps of 9 x 16, with room left for the title bar.
    const int steps = std::max(20, std::min(usable.h * 92 / 100 / 16, usable.w / 9));
    return {steps * 9.f, steps * 16.f};
}

// Multisampling smooths the edges of meshes, but not every driver has it.
SDL_Window* OpenWindow(Display::Kind kind, const std::string& title, Vec2 size) {
    const bool offscreen = kind == Display::Kind::Offscreen;
    if (size.x <= 0 || size.y <= 0) size = SizeToFitScreen();
    if (offscreen) size = size * Renderer::kOffscreenZoom;
    for (const int samples : {offscreen ? 0 : 4, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              static_cast<int>(size.x), static_cast<int>(size.y),
                                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window != nullptr) return window;
    }
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

void SetHints(Display::Kind kind) {
    if (kind == Display::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to choose, SDL would settle for a window that nobody sees.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

}  // namespace

Display::Video::Video(Kind kind) {
    SetHints(kind);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
    }
    // Offscreen surfaces come and go, and Mesa leaks each time it is unloaded, so one more reference keeps it for good.
    if (kind == Kind::Offscreen) {
        [[maybe_unused]] static const bool kept =
            SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(Kind kind, const std::string& title, Vec2 size)
    : video(kind),
      window(OpenWindow(kind, title, size), SDL_DestroyWindow),
      renderer(window.get(), kind == Kind::Offscreen) {
    if (kind == Kind::Window) SDL_SetWindowMinimumSize(window.get(), 180, 320);
    if (WatchX11Keys(window.get())) composer.emplace(KeyComposer::EnvironmentLocale());
    // The desktop starts with text input on, and an input method would then compose on a page with no field.
    SDL_StopTextInput();
}

void Display::Pump(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Deliver(event, engine);
    engine.SetScreenKeyboard(SDL_IsScreenKeyboardShown(window.get()) == SDL_TRUE);
}

// Text input runs only while a field is edited, and stays on from one such field to the next, or the first keys
// after a press could be lost. It starts afresh when a field was left in the middle of a composition, which would
// otherwise go on in the next field. A field that takes plain keys gets none, so no input method sees its keys; only
// where the keyboard is on the screen must it be shown all the same. SDL 2 cannot ask for a numeric keyboard.
void Display::Follow(const Typing& typing) {
    const bool wanted =
        typing.mode == Typing::Mode::Composing || (typing.mode == Typing::Mode::Keys && SDL_HasScreenKeyboardSupport());
    const bool restart = typing.mode != followed.mode || typing.cut != followed.cut;
    if (restart || !wanted) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();  // drops what the input method was composing
        if (wanted) SDL_StartTextInput();
    }
    if (restart && composer) composer->Reset();  // a dead key pressed before is not carried into this field
    if (wanted && (restart || typing.caret != followed.caret)) {
        const auto points = [scale = PixelsPerPoint()](float pixels) { return static_cast<int>(pixels / scale); };
        const SDL_Rect caret{points(typing.caret.x), points(typing.caret.y), 1, points(typing.caret.h)};
        SDL_SetTextInputRect(&caret);
    }
    followed = typing;
}

void Display::Sleep(int milliseconds) {
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Display::Deliver(const SDL_Event& event, Engine& engine) {
    Input& input = engine.input;
    // A press takes the caret straight into another field, and a dead key left waiting in one must not go on there.
    if (composer && (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN)) composer->Reset();
    switch (event.type) {
    case SDL_QUIT: engine.Quit(); break;
    case SDL_WINDOWEVENT: DeliverWindowEvent(event, engine); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: DeliverButton(event.button, PixelsPerPoint(), input); break;
    case SDL_MOUSEMOTION:
        for (const auto& [code, button] : kButtons) {
            input.Move({event.motion.x * PixelsPerPoint(), event.motion.y * PixelsPerPoint()},
                       Pointer::MouseId(button));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: DeliverFinger(event.tfinger, renderer.Size(), input); break;
    case SDL_KEYDOWN:
        DeliverKey(event.key, input);
        if (!composer && TakesKeys()) DeliverKeyText(event.key, input);
        break;
    case SDL_SYSWMEVENT:
        // SDL hands over the X key press just before the key's own event, so the order of keys and text holds.
        if (composer && TakesKeys()) {
            if (const std::uint32_t keysym = X11TypedKeysym(event)) input.Type(composer->Type(keysym));
        }
        break;
    case SDL_TEXTINPUT: input.Type(event.text.text); break;
    case SDL_TEXTEDITING: input.Compose(event.edit.text); break;
    case SDL_TEXTEDITING_EXT: {
        const std::unique_ptr<char, decltype(&SDL_free)> text(event.editExt.text, SDL_free);
        input.Compose(text.get());
        break;
    }
    default: break;
    }
}

void Display::DeliverWindowEvent(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: engine.Resize(renderer.Size()); break;
    case SDL_WINDOWEVENT_EXPOSED: engine.scene.MarkDirty(); break;
    case SDL_WINDOWEVENT_MINIMIZED: engine.SetPaused(true); break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: engine.SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocused(false); break;
    default: break;
    }
}

bool Display::TakesKeys() const {
    return followed.mode == Typing::Mode::Keys && !SDL_IsTextInputActive();
}

float Display::PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    return renderer.Size().x / std::max(width, 1);
}

}  // namespace jichuan
