#pragma once

#include "ui/Kit.h"
#include "ui/Session.h"
#include "ui/Shell.h"
#include "ui/Sound.h"

namespace jichuan {

// What every part of the client works with. A part derives from it and is constructed from a copy.
struct Context {
    Engine& engine;
    Session& session;
    Shell& shell;
    Kit& ui;
    Sound& sound;

    // An action that moves to a page, and one that presses back.
    Action Link(std::string target) const;
    Action Back() const;

    double Time() const;  // the frame clock, in seconds
    // Ticks wait for the finger to lift before they rebuild, or the tap under way would be lost.
    bool FingerDown() const;
};

}  // namespace jichuan
