#pragma once

#include "features/journey/origin/FilmArt.h"
#include "ui/Context.h"

namespace jichuan {

class ProloguePlayer;

// The caption at a time of the film, or empty.
std::string_view OriginCaption(float seconds);

// The prologue film on the screen, with its captions, its progress line and a control bar that hides itself.
// The player lives beside the page, so a rebuild replaces the overlay and lets the film run on.
class Prologue : Context {
public:
    struct Story {
        std::function<bool()> busy;  // the film is still what the page shows
        Action drawCover;            // until the first picture
        Action read;                 // the same story as text
        std::function<void(bool failed)> stopped;
    };

    Prologue(const Context& context, Story story) : Context(context), story(std::move(story)) {}

    // Starts the film unless it is running. False, with nothing drawn, when there is none to show.
    bool ShowPrologue();
    void ClosePrologue();
    void SetSuspended(bool inBackground);

private:
    bool PreparePrologue();
    void DrawCaption();
    void DrawBar();
    Label& FilmControl(float x, float width, Action action);
    void KeepBar();
    void SwitchSound();
    void SwitchCaptions();

    void TickPrologue(const ProloguePlayer& source, bool finished, bool failed);
    void RefreshOverlay();

    Story story;
    Handle<ProloguePlayer> film;
    bool showCaptions = true;
    double filmBarUntil = 0;

    FilmArt art;
    Handle<Node> filmCover;
    Handle<Node> filmBar;
    Handle<Node> filmCaption;
    Handle<Node> filmProgress;
    Handle<Label> pauseLabel;
    Handle<Label> soundLabel;
    Handle<Label> captionLabel;
    Handle<Label> subtitle;
};

}  // namespace jichuan
