// The hero's actions: what may stop one from being sent, and what follows it. The order of the steps is behaviour.
#include "app/ReplyDispatch.h"
#include "app/Trail.h"
#include "rules/Tables.h"

namespace jichuan {
namespace {

// clang-format off
constexpr std::pair<std::string_view, int> kActionNotes[] = {
    {"roamChoose",  Sound::kChime},
    {"roamCollect", Sound::kChime},
    {"roamUpgrade", Sound::kChime},
    {"etch",        Sound::kChime},
    {"lightSweep",  Sound::kChime},
    {"trialGift",   Sound::kChime},
    {"trialSeal",   Sound::kChime},
    {"break",       Sound::kRise},
    {"choose",      Sound::kRise},
    {"feed",        Sound::kRise},
    {"dress",       Sound::kRise},
    {"tailor",      Sound::kRise},
};
// clang-format on

}  // namespace

// Decides whether an action goes out at all. A busy session drops it without a word, and a player
// who is not in the station is sent to log in; only then may the fight or the breakthrough preview
// hold it back.
void ReplyDispatch::Act(std::string action, int arg) {
    if (session.busy) return;
    if (!session.InStation()) return shell.RequireLogin();

    if (action == "move" && !t.fight.BeginFightMove(arg)) return;
    if (action == "break" && t.growth.breakthrough.PreviewBreak()) return;

    // Switching automatic play stays on the client: it returns before the courier is called. The
    // first automatic step is put 0.12 ahead of the present time.
    if (action == "auto") {
        session.autoPlay = !session.autoPlay;
        session.nextStep = Time() + 0.12;
        return shell.Draw();
    }
    // Anything but a move ends automatic play, while moves leave it running.
    if (action != "move") session.autoPlay = false;
    // Has to come before the call, while the session still holds the hero from before the action.
    t.fight.RememberHealth();

    t.station.courier.Call({.op = "act", .action = std::move(action), .arg = arg});
}

// Runs the follow-up of an action in a fixed order, where an early return means the steps below
// must not happen. The message may be replaced by the plans before anything shows it.
void ReplyDispatch::After(const std::string& action, std::string message, int arg) {
    t.mentor.MentorAfter(action, arg);

    if (action.starts_with("plan")) message = t.plans.PlanAfter(action, arg, std::move(message));
    if (action == "breath") t.growth.breathing.CompleteBreath();
    if (action == "break") t.growth.CompleteBreak();
    if (action == "roamChoose" || action == "roamCancel") t.roaming.DropAnswer();

    // A move ends here in both cases, so it reaches neither the notes nor the general redraw.
    if (action == "move") return session.h->fighting ? t.fight.ShowStep() : t.result.FightOver(message);
    if (action == "retreat") {
        // Leaving a trial or a beyond fight goes back to its own page and stops. Other modes set
        // the map as the page and run on to the redraw and message at the end.
        const int mode = session.h->mode;
        if (mode == FightMode::Trial || mode == FightMode::Beyond) {
            shell.Go(mode == FightMode::Trial ? "trial" : "beyond");
            return shell.Tell(message);
        }
        session.page = "map";
    }
    // The choice at the last stage leads to the ending. It returns before the table, so its chime
    // is not joined by the note listed for "choose".
    if (action == "choose" && session.h->stage == Rules::MaxStage) {
        sound.Tone(Sound::kChime);
        return shell.Go("ending");
    }
    for (const auto& [noted, note] : kActionNotes) {
        if (action == noted) sound.Tone(note);
    }

    // True means that the craft has taken over the rest, so the redraw and the message are left
    // out.
    if (t.craft.FinishCraft(action, arg, message)) return;

    if (action == "break" || action == "choose") session.retryAfterStage = -1;

    if (action == "stoveServe" || action == "stoveGift") t.canteen.StoveReceipt(action);

    shell.Draw();
    // No message appears while a fight is on, nor after "break", which had its own follow-up in
    // CompleteBreak.
    if (!session.h->fighting && action != "break") shell.Tell(message);
}

}  // namespace jichuan
