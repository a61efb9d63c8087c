// Fetching the gift tray, and claiming what is ticked.
#include "features/calendar/calendar/GiftTray.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/Parcels.h"

namespace jichuan {
namespace {

// Every item has its amount, and every choice of groups can be added up.
bool IsSound(const ParcelView& tray) {
    for (const ParcelLine& line : tray.lines) {
        if (line.items.size() != line.amounts.size()) return false;
        if (std::any_of(line.amounts.begin(), line.amounts.end(), [](int amount) { return amount < 0; })) return false;
    }
    try {
        // Amounts below zero are refused first, because only then is the total of all lines the
        // largest there can be: if it fits, every smaller selection does too.
        Rules::ParcelTotal(tray.lines, Rules::ParcelMask(tray.lines));
        return true;
    } catch (const std::overflow_error&) {
        return false;
    }
}

}  // namespace

void GiftTray::OpenParcel() {
    state = {};
    session.net->parcel.reset();
    frame.ShowToday();
    frame.Opening(12);
}

// A receipt stays until the player has done with it.
void GiftTray::ParcelTick() {
    // RefreshDue is asked first, so its waiting time starts again even while a receipt holds the
    // fetch back.
    if (frame.RefreshDue() && !state.receivedLines) shell.Go("parcel");
}

bool GiftTray::ParcelBack() {
    if (state.parcelGroup == 0) return false;
    state.parcelGroup = state.parcelFirst = 0;
    shell.Draw();
    return true;
}

const ParcelView* GiftTray::CurrentTray() const {
    const std::optional<ParcelView>& tray = session.net->parcel;
    // Null when there is no tray, when it is of another day or when its amounts don't add up. The
    // pointer leads into the session, so Claim gets it anew instead of keeping it under the
    // prompt.
    return tray && tray->day == session.Today() && IsSound(*tray) ? &*tray : nullptr;
}

GiftTray::Lines GiftTray::LinesIn(const ParcelView& tray, int mask) {
    Lines lines;
    for (const ParcelLine& line : tray.lines) {
        if (line.group & mask) lines.push_back(line);
    }
    return lines;
}

std::string GiftTray::Block(const ParcelView& tray) const {
    return Rules::ParcelBlock(*session.h, tray.lines, state.parcelMask, session.Jade());
}

void GiftTray::AskForParcels() {
    const ParcelView* tray = CurrentTray();
    if (!tray || tray->lines.empty()) return shell.Go("parcel");
    if (const std::string block = Block(*tray); !block.empty()) return shell.Tell(block);

    const Lines selection = LinesIn(*tray, state.parcelMask);
    // The prompt may be answered much later, so it holds copies of the lines and the mask, and the
    // adoption count by which Claim notices that the session has moved on.
    shell.Ask(
        fmt::format("收下 {} 份礼？", selection.size()),
        "按所勾选的来源一次领取，不会购买或开通权益。\n放不下时整批保留。", "确认收下", Art::Chest,
        [this, selection, mask = state.parcelMask, adoption = session.adoptions] { Claim(selection, mask, adoption); });
}

// The player agreed to the tray that lay under the prompt, and to no other.
void GiftTray::Claim(const Lines& selection, int mask, int adoption) {
    const ParcelView* tray = CurrentTray();
    if (!tray || adoption != session.adoptions) {
        shell.Go("parcel");
        return shell.Tell("已换日，请重新核对礼单");
    }
    // Kept until the answer: AcceptParcel turns these lines into the receipt, ParcelFailure drops
    // them.
    state.submittedLines = selection;
    courier.Call({.op = "parcel",
                  .action = "claim",
                  .text = tray->quote,
                  .arg = mask,
                  .target = tray->day,
                  .world = session.net->world});
}

void GiftTray::AcceptParcel(bool claim) {
    state.parcelIssue.reset();
    if (claim) {
        state.receivedLines = std::move(state.submittedLines);
        sound.Tone(Sound::kChime);
    }
    // Moving out of an optional leaves it engaged, so it still has to be emptied.
    state.submittedLines.reset();
    // The mask is taken from the new tray, since the groups ticked before may no longer be in it.
    if (session.net->parcel) state.parcelMask = Rules::ParcelMask(session.net->parcel->lines);
    frame.Answered();
}

void GiftTray::ParcelFailure(std::string_view why) {
    state.submittedLines.reset();
    state.parcelIssue = why.empty() ? "未收到回执，请刷新礼单，核对已收物资。" : why;
    // From here RefreshDue stays false, so the tray is not fetched by itself until the page is
    // opened again or a reply is accepted.
    frame.Fail();
}

}  // namespace jichuan
