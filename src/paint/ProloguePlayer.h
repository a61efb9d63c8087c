#pragma once

#include "engine/Film.h"
#include "engine/Node.h"

namespace jichuan {

// Runs one film for the story's overlay and watches it for stalls. Add it beside the page, where redraws leave it be.
class ProloguePlayer : public Node {
public:
    struct Owner {
        // False once the film is no longer shown; the player then closes itself.
        std::function<bool()> busy;
        // Once a frame while in the foreground. It may close the player.
        std::function<void(ProloguePlayer& source, bool finished, bool failed)> tick;
    };

    // The film starts as soon as it is ready.
    ProloguePlayer(const Placement& placement, const Clock& clock, std::unique_ptr<Film> film, Owner owner,
                   bool audible);

    void SetSound(bool audible) { movie->SetMuted(!audible); }
    void TogglePause();
    bool Paused() const { return paused; }
    // Going to the background pauses the film, and it stays paused on coming back.
    void SetSuspended(bool inBackground);
    void Close();

    float Seconds() const { return static_cast<float>(movie->Seconds()); }
    float Duration() const { return static_cast<float>(movie->Duration()); }
    // The current frame counted at 24 a second, whatever the film's own rate.
    int ShotFrame() const;
    // Null until the film has started. Its pixels change in place: `Refresh` the nodes that show it on each tick.
    TexturePtr Picture() const;

private:
    void Step();
    void Watch();
    void ApplyPlayback();

    const Clock& clock;
    std::unique_ptr<Film> movie;
    Owner owner;
    bool started = false;
    bool failed = false;
    bool finished = false;
    bool suspended = false;
    bool paused = false;
    double lastFrameAt;
    std::int64_t lastFrame = -1;
};

}  // namespace jichuan
