#pragma once

#include "ui/Context.h"

namespace jichuan {

// The twelve sites of the wilds: first visits and their encounters, the camp that produces, and the album.
class Roaming : Context {
public:
    explicit Roaming(const Context& context) : Context(context) {}

    void OpenRoaming();
    void RoamingPage();
    void RoamTick();
    bool RoamBack();
    // Shows a site, unless an encounter waits at another.
    void PickRoute(int site);
    // Takes back an answer that has not been confirmed. The caller draws.
    void DropAnswer() { roamConfirm = 0; }

private:
    // What the page must be rebuilt for.
    struct Outline {
        int day = 0;
        int site = 0;
        int pending = 0;
        bool due = false;

        bool operator==(const Outline&) const = default;
    };

    bool RoamDue() const;
    Outline CurrentOutline() const;
    void ShowAlbum(bool open);
    void Answer(int side);
    void Collect(const Choice& collect);
    Action Take(const Choice& option) const;

    void DrawSeasons(int shown);
    void DrawMarker(int site, float x, float y);
    void DrawSite(const std::vector<Choice>& options);
    void RoamButton(const Choice& option, float x, float y, float w, float h, bool withDetail);
    void RoamCollection(const Choice& collect);
    void RoamStory(const std::vector<Choice>& options);
    void DrawConfirmation(const Choice& answer);
    void DrawAnswer(const Choice& answer, float y, Color color);
    void RoamAlbum();
    void DrawKeepsake(int site, float x, float y);

    int roamIndex = 0;
    bool roamBook = false;  // the album is open
    int roamConfirm = 0;    // the answer, 1 or 2, that waits to be confirmed
    Outline drawn;
    Handle<Label> roamClock;  // both absent without a camp, and during most encounters
    Handle<Picture> roamProgress;
};

}  // namespace jichuan
