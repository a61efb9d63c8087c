#pragma once

#include <optional>

#include "app/guide/MentorLog.h"
#include "ui/Context.h"

namespace jichuan {

class Trail;

// The tutorial. It keeps the record of the seven lessons and, while the player follows, frames the one button to press
// on the live page. Each rebuild works the current lesson out afresh, which is all that moves it on.
class Mentor : Context {
public:
    Mentor(const Context& context, Trail& trail) : Context(context), trail(trail) {}

    // Opens the signed-in player's record; a new account starts a fresh one, and is invited to follow.
    void MentorSession(bool create);
    void MentorAfter(std::string_view action, int arg);
    const MentorLog& Record() const { return mentor; }
    // The gates that are open and that the player has not been shown.
    int MentorNews() const;
    void MarkSeen(int gates);

    void StartMentor();
    void StopMentor(bool pause);
    bool MentorBack();
    // Drops whatever is on the screen or due, and keeps the record.
    void StandAside();

    void DrawMentor();
    void MentorTick();

private:
    struct Pointing {
        Handle<Picture> anchor;
        std::string hint;
    };

    void SaveMentor();
    Action Stop(bool pause);
    bool PageIsClear() const;
    void GiveUp(std::string_view message);

    void DrawResultBanner();
    void DrawFightHint();
    void Lead();
    Pointing PointAt(Lesson step) const;
    Pointing PointAtSlot(std::string_view page) const;
    std::optional<Rect> FrameOf(const Handle<Picture>& anchor, bool crop) const;
    void HighlightMentor(Lesson step, Rect frame, std::string_view hint);
    void DrawLessonPanel(Lesson step, float top, std::string_view hint, bool acknowledge);
    void MentorInvitation(bool finish);
    void Shade(float x, float y, float w, float h);

    Trail& trail;
    MentorLog mentor;
    std::string mentorKey;
    int mentorOpen = 0;  // the gates that were open after the last action
    int newlyOpen = 0;   // and those that it opened
    bool welcome = false;
    bool mentorFinished = false;
    Handle<Picture> guideAnchor;
    double guideTick = 0;
};

}  // namespace jichuan
