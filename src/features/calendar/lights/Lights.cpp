// Which panel is shown, the drawings kept on the device, and the requests with their outcomes.
#include "features/calendar/lights/Lights.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "base/Hash.h"
#include "engine/Engine.h"
#include "rules/Lights.h"
#include "rules/Trial.h"
#include "ui/Countdown.h"

namespace jichuan {

bool IsLit(const LightsState& state, int lane) {
    return (state.mask >> lane & 1) != 0;
}

int LightGroup(const LightsState& state, int district) {
    // The shift brings the district's first lane to bit 0, and 0b111 keeps three lanes, so the
    // mask has to change along with kDistrictLanes.
    return LitCount(state.mask >> district * kDistrictLanes & 0b111);
}

int LitCount(int mask) {
    return std::popcount(static_cast<unsigned>(mask & Rules::AllLights));
}

int LightNext(int mask) {
    // Counting the ones from bit 0 gives the first unlit lane: 0b0111 gives 3, and 0b0101 gives 1
    // despite the later lit lane. With all the week's boards lit the result is -1.
    const int lane = std::countr_one(static_cast<unsigned>(mask));
    return lane < Rules::LightBoardsPerWeek ? lane : -1;
}

LightsState Lights::State() const {
    return Rules::LightState(*session.h, session.Now());
}

bool Lights::WeekOver() const {
    // litWeek is the week the panel was opened for, so this turns true when the clock moves into
    // another one.
    return litWeek != Rules::TrialWeek(session.Now());
}

// Resets the feature to the lane list of the current week, at the district of the next unlit lane,
// or the last district if all are lit. A drawing in progress is dropped without being saved, so
// callers that want to keep it must save first.
void Lights::OpenLights() {
    const LightsState state = State();
    const int next = LightNext(state.mask);
    litWeek = Rules::TrialWeek(session.Now());
    litArea = (next < 0 ? Rules::LightBoardsPerWeek - 1 : next) / kDistrictLanes;
    // `display` counts from 1 here, and 0 falls back to the first lantern.
    litChoice = std::max(0, state.display - 1);
    lightView = LightPanel::Lanes;
    lightSketch.reset();
    litUncertain = false;
}

std::string Lights::LightClock() const {
    return "换灯  " + WeekCountdown(litWeek, session.Now());
}

void Lights::LightsTick() {
    const int64_t minute = session.Now() / 60;
    // The change of week waits until no finger is down, so the page isn't replaced in the middle
    // of a stroke.
    if (WeekOver() && !FingerDown()) {
        OpenLights();
        shell.Go("lights");
        shell.Tell("周一换灯，灯芯与花灯已保留");
    } else if (lampTimer && lampMinute != minute) {
        lampMinute = minute;
        lampTimer->SetText(LightClock());
    }
}

// Steps back by one level and returns false only on the lane list, where there is nothing left to
// close. An uncertain request is dismissed first, then a hint, then the panel.
bool Lights::LightsBack() {
    if (litUncertain) {
        litUncertain = false;
        shell.ReturnPage();
    } else if (lightView == LightPanel::Lanes) {
        return false;
    } else if (lightView == LightPanel::Puzzle && Hinting()) {
        CloseHint();
    } else {
        // Must come before the reset and before ShowDistrict, because saving needs both the sketch
        // and the Puzzle view.
        SaveLightDraft();
        lightSketch.reset();
        ShowDistrict(litArea);
    }
    return true;
}

void Lights::StartLight(int lane) {
    const bool lit = IsLit(State(), lane);
    const std::string block = Rules::LightBlock(*session.h, lane, session.Now());
    // A lane already lit opens whatever the block says, as practice on an empty board. Its draft
    // is neither read nor saved.
    if (!lit && !block.empty()) return shell.Tell(block);

    litNode = lane;
    litArea = lane / kDistrictLanes;
    litPractice = lit;
    litHint = LightSketch::kNone;
    lightSketch = std::make_shared<LightSketch>(Rules::LightMap(litWeek, lane), lit ? "" : LightDraft(lane));
    lightView = LightPanel::Puzzle;
    shell.Draw();
}

void Lights::ShowDistrict(int district) {
    litArea = district;
    lightView = LightPanel::Lanes;
    shell.Draw();
}

void Lights::ShowLetter(int lane) {
    litNode = lane;
    litArea = lane / kDistrictLanes;
    lightSketch.reset();
    lightView = LightPanel::Story;
    shell.Draw();
}

void Lights::TurnGallery(int index) {
    litChoice = index;
    lightView = LightPanel::Gallery;
    shell.Draw();
}

// --- Saved drawings ---

std::string Lights::LightKey() const {
    // The hash covers server, world and id, so drafts made under different ones on the same device
    // stay apart.
    return "lights." + KeyHash(fmt::format("{}|{}|{}", session.url, session.net->world, session.net->id)) + ".";
}

std::string Lights::LightDraft(int lane) const {
    const std::string stored = engine.settings.GetString(LightKey() + std::to_string(lane));
    // Drafts are stored as week, slash, drawing. In week 8 an entry starting with "7/" gives an
    // empty string, so an old drawing is not put on a new board.
    const std::string thisWeek = std::to_string(litWeek) + "/";
    return stored.starts_with(thisWeek) ? stored.substr(thisWeek.size()) : "";
}

void Lights::SaveLightDraft() {
    if (!lightSketch || litPractice || lightView != LightPanel::Puzzle) return;
    const std::string key = LightKey() + std::to_string(litNode);
    const std::string drawing = lightSketch->Encode();
    // An untouched drawing is nothing but the dots between the pairs, so the entry is removed
    // instead of stored.
    if (drawing.find_first_not_of('.') == std::string::npos) {
        engine.settings.Remove(key);
    } else {
        engine.settings.SetString(key, fmt::format("{}/{}", litWeek, drawing));
    }
    if (!engine.settings.TryFlush()) shell.Tell("本机空间不足，草稿未保存");
}

// --- Requests ---

void Lights::AskBuild(const Choice& offer, int rank) {
    if (!offer.ready) return shell.Tell(offer.detail);
    const std::string body =
        fmt::format("花费 1 灯芯、{} 铜钱、{} 星砂。\n制成后挂到山居，原来的灯会收回。\n花灯永久保留，只作装饰。",
                    Rules::LightCoins, Rules::LightOre);
    // The index is copied into the action because `offer` is only a reference and the answer comes
    // later. The rank travels along as the `expected` value of the request.
    shell.Ask(rank == 0 ? "制" + offer.title + "？" : "为" + offer.title + "添彩？", body, "确认制灯", Art::Lantern,
              [this, index = offer.arg, rank] { SendLight("build", index, rank); });
}

void Lights::SendLight(std::string action, int arg, int expected, std::string solution) {
    if (session.busy) return;
    // A drawing or an order for a past week is not sent; the tick moves the panel on to the new
    // week instead.
    if (WeekOver()) return LightsTick();
    courier.Call({.op = "lights",
                  .action = std::move(action),
                  .text = std::move(solution),
                  .path = expected,
                  .arg = arg,
                  .target = litWeek,
                  .world = session.net->world});
}

void Lights::LightsReceipt(const Request& request, const std::string& message) {
    litUncertain = false;
    sound.Tone(Sound::kChime);
    if (request.action == "solve") {
        // The draft has served its purpose once the lane is solved. It goes before ShowLetter,
        // which drops the sketch and leaves the puzzle.
        engine.settings.Remove(LightKey() + std::to_string(request.arg));
        engine.settings.TryFlush();
        ShowLetter(request.arg);
    } else {
        shell.Draw();
        shell.Tell(message);
    }
}

// Settles a request whose outcome was unknown by looking at the state: if the lane on screen is
// now lit, the solution did arrive and is handled like a normal receipt. Practice is left out
// because its lane was lit beforehand, which would prove nothing.
void Lights::LightsRecheck() {
    litUncertain = false;
    if (WeekOver() || lightView != LightPanel::Puzzle || litPractice) return;
    if (IsLit(State(), litNode)) LightsReceipt({.action = "solve", .arg = litNode}, "");
}

}  // namespace jichuan
