// The gift tray: every reward of five sources that waits to be claimed, paid in one write.
#include <functional>

#include "base/Hash.h"
#include "localstation/Feature.h"
#include "localstation/handlers/Events.h"
#include "localstation/handlers/Festival.h"
#include "localstation/handlers/Trailbook.h"
#include "rules/Parcels.h"

namespace jichuan::localstation {
namespace {

// The lines, each with the claim that its own page would make.
class Tray {
public:
    explicit Tray(Context& context) : context(context) {
        AddHeroGifts();
        AddFestivalGifts();
        AddEventGoals();
        AddTrailGoals();
        // The player's receipt is a copy of the lines that were shown, so any change to them must void the quote.
        view.day = context.day;
        view.quote = KeyHash(ToJson(view));
    }

    // Refuses part of the way through when something cannot be paid, and then nothing is kept.
    int Pay(int mask) const {
        int paid = 0;
        for (size_t i = 0; i < claims.size(); ++i) {
            if (!(view.lines[i].group & mask)) continue;
            claims[i]();
            ++paid;
        }
        return paid;
    }

    ParcelView view;

private:
    void Add(ParcelLine line, const std::vector<Goods>& prize, std::function<void()> claim) {
        for (const auto& [item, count] : prize) {
            line.items.push_back(item);
            line.amounts.push_back(count);
        }
        view.lines.push_back(std::move(line));
        claims.push_back(std::move(claim));
    }

    void AddHeroGifts() {
        for (const ParcelLine& line : Rules::LocalParcels(context.hero, context.now)) {
            Add(line, {}, [this, line] { Rules::Act(context.hero, line.action, line.arg, context.now); });
        }
    }

    void AddFestivalGifts() {
        for (const FestivalGift& gift : ReadFestival(context).gifts) {
            if (!gift.ready) continue;
            Add({Rules::ParcelSeason, gift.index, gift.title, gift.kind}, FestivalPrize(gift),
                [this, gift] { ClaimFestivalGift(context, gift.kind, gift.index); });
        }
    }

    void AddEventGoals() {
        for (const EventBanner& banner : EventsWithin(context, 1)) {
            for (const EventGoal& goal : banner.goals) {
                if (!goal.ready) continue;
                const std::string title = banner.title + (goal.daily ? " · 今日" : " · ") + goal.label;
                Add({Rules::ParcelEvents, goal.slot, title, goal.key}, EventPrize(banner.id, goal.slot),
                    [this, id = banner.id, goal] { ClaimEventGoal(context, id, goal.slot, goal.key); });
            }
        }
    }

    void AddTrailGoals() {
        for (const TrailGoal& goal : ReadTrailbook(context).goals) {
            if (!goal.ready) continue;
            Add({Rules::ParcelTrail, goal.id, goal.label, goal.kind}, TrailPrize(goal.id),
                [this, goal] { ClaimTrailGoal(context, goal.id, goal.cycle); });
        }
    }

    Context& context;
    std::vector<std::function<void()>> claims;
};

void HandleParcel(Context& context) {
    const Request& request = context.request;
    if (request.action == "show") return;
    if (request.action != "claim") RefuseAction();

    const Tray tray(context);
    Rules::Ensure(request.target == tray.view.day, "已换日，请重新核对礼单");
    Rules::Ensure(request.text == tray.view.quote, "礼单有变，请刷新后再收");
    const std::string block = Rules::ParcelBlock(context.hero, tray.view.lines, request.arg, Jade(context));
    Rules::Ensure(block.empty(), block);
    context.reply.message = "已收下 " + std::to_string(tray.Pay(request.arg)) + " 份礼";
}

void ShowParcel(Context& context) {
    context.reply.parcel = Tray(context).view;
}

}  // namespace

Feature ParcelFeature() {
    return {.operations = {{"parcel", HandleParcel, ShowParcel}}};
}

}  // namespace jichuan::localstation
