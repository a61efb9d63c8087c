#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Deployment.h"
#include "engine/Geometry.h"
#include "engine/Http.h"

namespace jichuan {

class Engine;
class Session;
class Trail;
struct Hero;

// The player could not do as told: the button is not there, or something covers it.
class Stuck : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Someone playing the real client without a window, through real hit testing. After each step it runs frames until no
// request is in flight. Its clock moves only with those frames and with `Wait`. Points are pixels of the window.
class Player {
public:
    struct Options {
        std::string data;
        std::string station;  // preselected, as if it were the one last used
        Vec2 size{720, 1280};
        Deployment deployment;
        std::function<std::unique_ptr<Http>()> network;  // in place of the real one
        std::function<int64_t()> calendar;               // the device's date at each start, in place of the real one
    };

    explicit Player(Options options);
    Player(Player&&) noexcept;
    ~Player();

    // Taps the topmost text that is equal to `text`, or else contains it, and that is on a button or a field.
    Player& Tap(std::string_view text);
    Player& Tap(float x, float y);
    Player& Press(float x, float y);
    Player& Move(float x, float y);
    Player& Release();
    Player& Drag(Vec2 from, Vec2 to);
    Player& Type(std::string_view text);
    Player& Back();
    Player& Wait(double seconds);
    Player& Resize(Vec2 size);
    Player& Minimise();
    Player& Restore();
    // Ends the client without warning and starts it again on the same data.
    Player& Restart();

    // Shortcuts past pages that are not the subject.
    Player& Go(std::string page);
    Player& Login(std::string_view name, std::string_view password);
    Player& Register(std::string_view name, std::string_view password);

    // While true, a step runs one frame and leaves a request in flight.
    bool hasty = false;
    Player& Settle();

    std::string Page() const;
    std::vector<std::string> Texts() const;
    // Whether a text on the screen contains `part`.
    bool Sees(std::string_view part) const;
    // Where `Tap` would tap.
    Vec2 Find(std::string_view text) const;
    // The texts on the screen that do not fit their box or lack a glyph.
    std::vector<std::string> Blemishes() const;
    void Shot(const std::string& png);

    const jichuan::Hero& Hero() const;
    jichuan::Session& Session() const;
    jichuan::Trail& Trail() const { return *trail; }
    jichuan::Engine& Engine() const { return *engine; }

private:
    void Start();
    Player& SignIn(std::string page, std::string_view name, std::string_view password);

    Options options;
    std::unique_ptr<jichuan::Engine> engine;
    std::unique_ptr<jichuan::Trail> trail;
};

}  // namespace jichuan
