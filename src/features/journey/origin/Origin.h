#pragma once

#include "features/journey/origin/Prologue.h"

namespace jichuan {

// How the four kitchen helpers left the mountain: as a film, as two leaves of a picture book, and later in asides.
class Origin : Context {
public:
    explicit Origin(const Context& context);

    // `next` is the page that the story returns to: "title", "home" or "journal".
    void OpenOrigin(std::string next);
    void OriginPage();
    void BackOrigin();
    // The map's way to the fireside asides.
    void DrawRoadInterlude();

    // Opened from the title, the story needs no sign-in.
    bool IsPublic() const { return originDestination == "title"; }
    bool PrologueBusy() const { return session.page == "origin" && originMode == OriginMode::Film; }
    void SetSuspended(bool inBackground) { prologue.SetSuspended(inBackground); }

private:
    enum class OriginMode { Pages, Film, End, Road };

    void Begin(OriginMode mode);
    void Open(OriginMode mode, std::string next);
    void Show(OriginMode mode);
    void LeaveOrigin();
    void ReplayPrologue();
    void ReadOrigin() { Show(OriginMode::Pages); }
    void FilmStopped(bool failed);
    Action Leave();
    Action Replay();
    const char* LeaveLabel() const;
    const char* SkipLabel() const;

    void DrawFilm();
    void DrawLeaf();
    void DrawLeafHeader(bool first);
    void PrologueBookend(bool loading);

    int AvailableAsides() const;
    void RoadInterlude();
    void DrawAsideButtons(int count);

    Prologue prologue;
    OriginMode originMode = OriginMode::Pages;
    int originLeaf = 0;
    std::string originDestination = "title";
    bool filmUnavailable = false;  // the last attempt to show it failed
    int asideIndex = 0;
};

}  // namespace jichuan
