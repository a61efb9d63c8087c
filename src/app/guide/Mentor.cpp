// The record and the course of follow mode. What is drawn is in MentorOverlay.cpp.
#include "app/guide/Mentor.h"

#include "app/Trail.h"
#include "app/guide/MentorGate.h"
#include "base/Hash.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Engine.h"

namespace jichuan {

void Mentor::MentorSession(bool create) {
    // StandAside clears welcome, so it must come before welcome is set from create.
    StandAside();
    welcome = create;
    newlyOpen = 0;
    trail.guide.Preset(GuideBook::Tab::Steps);

    const Hero& h = *session.h;
    // The trailing slash is trimmed so that two spellings of one address share a record; the id
    // and the hero's name keep players apart.
    mentorKey =
        "lantern.mentor.v1." + KeyHash(fmt::format("{}|{}|{}", TrimEnd(session.url, '/'), session.net->id, h.name));
    mentorOpen = MentorGate::Available(h);
    const auto stored = create ? std::nullopt : TryFromJson<MentorLog>(engine.settings.GetString(mentorKey));
    // What is open already is not news.
    mentor = stored.value_or(MentorLog{.seen = mentorOpen});
    if (!stored) SaveMentor();
}

void Mentor::SaveMentor() {
    engine.settings.SetString(mentorKey, ToJson(mentor));
    if (!engine.settings.TryFlush()) Log::Warning("指引记录未能保存，本次可继续游玩");
}

void Mentor::MentorAfter(std::string_view action, int arg) {
    const MentorLog before = mentor;
    mentor.Record(action, arg);
    if (mentor != before) SaveMentor();

    const int open = MentorGate::Available(*session.h);
    // Opened by this action and not yet seen. If gates 0 and 1 are open now, and only gate 0 was
    // open before and is seen, the result is 2. After a further action that opens nothing it is 0,
    // as mentorOpen has caught up.
    newlyOpen = open & ~mentor.seen & ~mentorOpen;
    mentorOpen = open;
}

int Mentor::MentorNews() const {
    return session.h ? MentorGate::Available(*session.h) & ~mentor.seen : 0;
}

void Mentor::MarkSeen(int gates) {
    mentor.seen |= gates;
    SaveMentor();
}

void Mentor::StartMentor() {
    welcome = false;
    mentorFinished = false;
    const Lesson step = mentor.Next(*session.h);
    if (step == Lesson::End) return trail.guide.MentorTab(GuideBook::Tab::ToDo);
    if (session.InParty()) return shell.Tell("夜行队伍仍在进行，请先回队处理");

    mentor.paused = true;  // so that however it stops, it can be taken up again
    // Lead runs only while this is set, so it is set before the page changes.
    session.following = true;
    SaveMentor();
    shell.Go(MentorLog::Destination(step));
}

void Mentor::StopMentor(bool pause) {
    StandAside();
    mentor.paused = pause;
    trail.growth.breathing.CancelBreath();
    SaveMentor();
    shell.Draw();
    if (pause) shell.Tell("已暂停，可从「指引」继续");
}

Action Mentor::Stop(bool pause) {
    return [this, pause] { StopMentor(pause); };
}

bool Mentor::MentorBack() {
    if (!session.MentorVisible || shell.PromptOpen()) return false;
    // With a lesson on the screen following is true, so it is paused; an invitation shows with
    // following false, so it ends without a pause.
    StopMentor(session.following);
    return true;
}

void Mentor::StandAside() {
    session.following = false;
    session.MentorVisible = false;
    welcome = false;
    mentorFinished = false;
}

void Mentor::GiveUp(std::string_view message) {
    // The record's paused flag stays set from StartMentor, so the player can resume later.
    session.following = false;
    shell.Tell(message);
}

void Mentor::MentorTick() {
    if (!session.h || session.busy || Time() < guideTick) return;
    guideTick = Time() + 0.5;
    // An invitation is visible without an anchor, so the anchor is checked only while following. A
    // lost or hidden anchor would leave the frame around nothing.
    if (session.MentorVisible && session.following && !(guideAnchor && guideAnchor->ActiveInScene())) {
        StopMentor(true);
    } else if (session.page == "guide" && !FingerDown() && !shell.PromptOpen()) {
        trail.guide.RefreshToDo();
    }
}

}  // namespace jichuan
