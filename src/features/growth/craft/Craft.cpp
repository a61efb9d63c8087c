// Taps, sending and the reply. The page and its animations are in CraftPage.cpp.
#include "features/growth/craft/Craft.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "engine/Engine.h"
#include "features/growth/craft/Workshop.h"
#include "rules/Core.h"
#include "rules/Growth.h"
#include "rules/Options.h"

namespace jichuan {
namespace {

constexpr char kOverflowWarning[] = "行囊将满，超出上限的部分会损失";

std::string Stock(const Hero& h) {
    return fmt::format("现有草药 {} 份、铜钱 {} 枚", h.herbs, h.coins);
}

}  // namespace

// Cuts the detail at its first "·" and drops the spaces before it, so "A · B" gives "A". Without a
// dot find returns npos, and substr then keeps the whole text.
std::string Craft::Ingredients(const Choice& recipe) {
    return TrimEnd(recipe.detail.substr(0, recipe.detail.find("·")), ' ');
}

// Asked when the player taps and again in SubmitCraft, which runs as a prompt's callback, so a
// confirmed prompt has to count as closed before its callback is called.
bool Craft::TakesTaps() const {
    return Shown() && !session.busy && !shell.PromptOpen();
}

// Builds the rules' list anew for the present second, so the answer may be newer than what the
// page shows. Returned by value because the list is a temporary. A slot beyond the list throws.
Choice Craft::Option(int slot) const {
    return Rules::Options(*session.h, "craft", session.Now()).at(slot);
}

// One button both sows and harvests; h.garden tells which. An option that is not ready refreshes
// the garden in place before its reason is told.
void Craft::GardenAction() {
    if (!TakesTaps()) return;
    if (const Choice option = Option(kGarden); !option.ready) {
        RefreshCraft();
        return shell.Tell(option.detail);
    }

    const Hero& h = *session.h;
    const int harvest = Rules::GardenYield(h);
    const int room = Rules::InventoryCap - h.herbs;
    // An empty bed is sown whatever the bag holds, since room matters just for a harvest. With
    // room for 4 and a harvest of 6 the player is asked first; with no room at all the harvest is
    // refused.
    if (h.garden == 0 || room >= harvest) return SubmitCraft(kGarden, session.adoptions);
    if (room <= 0) return shell.Tell("草药已满，先开炉用掉一些吧");
    // The count of adoptions is captured now, not on confirming, so that SubmitCraft can tell
    // whether the numbers in the question still hold.
    shell.Ask(fmt::format("只收下 {} 份草药？", room),
              fmt::format("本次可采 {} 份，行囊只能再放 {} 份。\n超出的草药会损失，取消可保留整畦。", harvest, room),
              "仍要采摘", Art::Herb, [this, snapshot = session.adoptions] { SubmitCraft(kGarden, snapshot); });
}

void Craft::PreviewCraft(int slot) {
    if (!TakesTaps()) return;
    const Choice option = Option(slot);
    const bool bounty = slot == kBounty;
    // A recipe's refusal shows its full detail with the stock below it, so the player can compare
    // the two.
    if (!option.ready)
        return shell.Tell(bounty ? "需要 1 枚破境丹，请先开炉" : option.detail + "\n" + Stock(*session.h));

    shell.Ask(fmt::format("{}？", kSlots[slot].name), bounty ? BountyQuestion() : RecipeQuestion(slot, option),
              bounty ? "确认交付" : "确认开炉", kSlots[slot].icon,
              [this, slot, snapshot = session.adoptions] { SubmitCraft(slot, snapshot); });
}

std::string Craft::RecipeQuestion(int slot, const Choice& recipe) const {
    const Hero& h = *session.h;
    const Slot& made = kSlots[slot];
    const int held = Rules::Amount(h, made.output);
    // With 4 pine nuts held and a yield of 3 the line reads "4 → 7". If the bag can't take the
    // whole yield, the warning stands in its place, but the player may still confirm.
    const std::string outcome = Rules::CanGrant(h, made.output, made.yield)
                                    ? fmt::format("{}   {} → {}", Rules::ItemName(made.output), held, held + made.yield)
                                    : kOverflowWarning;
    return fmt::format("{}\n{}\n{}", Ingredients(recipe), Stock(h), outcome);
}

std::string Craft::BountyQuestion() const {
    const Hero& h = *session.h;
    const int ore = kSlots[kBounty].yield;
    // Both rewards must fit; one that doesn't is enough for the warning.
    const bool fits = Rules::CanGrant(h, "ore", ore) && Rules::CanGrant(h, "coins", kBountyCoins);
    // PreviewCraft opens this question for a ready option only, and the count of pills left relies
    // on that.
    return fmt::format("交出破境丹 1 枚，余 {} 枚\n星砂 +{}    铜钱 +{}\n{}", h.pills - 1, ore, kBountyCoins,
                       fits ? fmt::format("现有星砂 {} 份、铜钱 {} 枚", h.ore, h.coins) : kOverflowWarning);
}

// Checks everything again, because the session may have moved on while the prompt was open: first
// whether taps count, then whether the numbers are still those the player saw, then the option
// itself.
void Craft::SubmitCraft(int slot, int snapshot) {
    if (!TakesTaps()) return;
    if (snapshot != session.adoptions) return shell.Tell("物资已更新，请重新查看");
    const Choice option = Option(slot);
    if (!option.ready) return shell.Tell(option.detail);

    // Stored before the action is sent, because FinishCraft matches the reply against it and takes
    // the gains as differences from these counts.
    craftView.pending = Pending{slot, option, Rules::Amount(*session.h, kSlots[slot].output), session.h->coins};
    shell.Act(option.action, option.arg);
    // Act may already have redrawn the page or ended the request. Writing the waiting texts then
    // would overwrite a newer state.
    if (!Shown() || !craftView.pending || !session.busy) return;

    craftView.garden->SetText("等驿站确认中");
    craftView.summary->SetText("");
    craftView.hint->SetText("");
    if (!session.stillFight) craftView.ink->WaitForReply(slot);
}

bool Craft::FinishCraft(std::string_view action, int arg, const std::string& message) {
    if (session.page == "workshop") return workshop.FinishWorkshop(action, arg, message);
    if (!Shown() || !craftView.pending) return false;
    // Copied, because the redraw below resets craftView and pending with it.
    const Pending sent = *craftView.pending;
    if (sent.choice.action != action || sent.choice.arg != arg) return false;

    const char* output = kSlots[sent.slot].output;
    // The session already holds the state after the action, so the gain is what really arrived,
    // not what the recipe promised.
    const int gain = Rules::Amount(*session.h, output) - sent.before;
    const int coinGain = session.h->coins - sent.coins;
    // A garden action that leaves something in the bed was a sowing, otherwise a harvest.
    const bool sown = sent.slot == kGarden && session.h->garden != 0;
    // Comes before the notice and the animations, which need the handles of the new drawing. The
    // page may be gone afterwards, or the mentor in front; then the plain message has to do.
    shell.Draw();
    if (!Shown() || session.MentorVisible) {
        shell.Tell(message);
        return true;
    }

    // Sowing is tested first: it brings no herbs, and a gain of 0 would otherwise be reported as a
    // full bag.
    const std::string notice = sown ? "已播种，药苗正在生长"
                               : sent.slot == kBounty
                                   ? fmt::format("悬赏已交付    ·    星砂 +{}    铜钱 +{}", gain, coinGain)
                               : gain == 0 ? "行囊已满，未能收下成品"
                                           : fmt::format("{} +{}    ·    已收入行囊", Rules::ItemName(output), gain);
    engine.routines.Start(CraftNotice(craftView.summary, notice));
    sound.Tone(sown ? Sound::kWin : Sound::kChime);
    if (!session.stillFight) {
        craftView.ink->Finish(sent.slot, sown);
        if (gain > 0 && !sown) engine.routines.Start(PackCraft(sent.slot));
    }
    return true;
}

}  // namespace jichuan
