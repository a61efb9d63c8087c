// What lights each red dot. The last three keys sum up others, and so lead the player towards what waits.
#include <algorithm>

#include "app/Trail.h"
#include "rules/Rules.h"

namespace jichuan {
namespace {

// An absent view counts as nothing waiting, the same as a pending count of 0.
template <class View>
bool Pending(const std::optional<View>& view) {
    return view && view->pending > 0;
}

template <class Rows, class Test>
bool Any(const Rows& rows, Test test) {
    return std::any_of(rows.begin(), rows.end(), test);
}

bool QuestReady(const Hero& h, int64_t now) {
    return Any(Rules::Options(h, "quest", now), [](const Choice& task) { return task.ready; });
}

// Lights for the first lantern and no later one: display and all ranks must still be 0. The cost
// limits are inclusive, so 600 coins with 30 ore pass, while 29 ore keeps the dot dark.
bool FirstLanternAffordable(const Hero& h) {
    return h.lights && h.lights->credits > 0 && h.stage == Rules::MaxStage && h.level == Rules::MaxLevel &&
           h.coins >= 600 && h.ore >= 30 && h.lights->display == 0 &&
           !Any(h.lights->ranks, [](int rank) { return rank != 0; });
}

bool OrderOpen(const Reply& net) {
    return net.shop && Any(net.shop->orders,
                           [](const ShopOrder& order) { return order.state == "paid" || order.state == "pending"; });
}

bool BenefitReady(const Reply& net) {
    return net.shop &&
           Any(net.shop->benefits, [](const ShopItem& item) { return item.action == "claim" && item.ready; });
}

}  // namespace

// Answers for one key from the hero and the latest reply, and for a group key by asking itself
// about the members. Members must never lead back to their group, or the calls would not end.
// Until both hero and reply are there, and for an unknown key, the dot stays dark.
bool Trail::ReadyDot(std::string_view key) const {
    if (!session.net || !session.h) return false;
    const Reply& net = *session.net;
    const Hero& h = *session.h;
    const int64_t now = session.Now();
    const auto anyOf = [this](std::initializer_list<std::string_view> keys) {
        return Any(keys, [this](std::string_view member) { return ReadyDot(member); });
    };

    if (key == "quest") return QuestReady(h, now);
    if (key == "events") return Pending(net.events);
    if (key == "league") return Pending(net.league);
    if (key == "inbox") return Pending(net.inbox);
    if (key == "festival") return Pending(net.festival);
    if (key == "party") return session.InParty();
    if (key == "guide") return mentor.MentorNews() != 0;
    if (key == "chat") return chat.ChatUnread();
    if (key == "relay") return net.relayPending > 0;
    if (key == "trailbook") return net.trailPending > 0;
    if (key == "kettle") return net.kettlePending > 0;
    if (key == "feast") return net.feastPending > 0;
    if (key == "helpdesk") return net.helpUnread > 0 && session.HasHelp();
    if (key == "lights") return FirstLanternAffordable(h) && session.CanLight();
    // Either a full step of time or an open choice will do, the same two states that HubNote puts
    // first.
    if (key == "roam") return session.RoamSeconds() >= Rules::RoamStep || h.roam.pending >= 0;
    if (key == "workshop") return Rules::WorkshopReady(h, now);
    if (key == "garden") return session.GardenRipe();
    if (key == "craft") return anyOf({"workshop", "garden"});
    if (key == "wardrobe") return session.FittingGift();
    if (key == "growth") return session.FittingGift() || session.CanBreak();
    if (key == "bag") return h.chest > 0;
    if (key == "store") return OrderOpen(net);
    if (key == "trial") return session.NextStation() && session.HasTrialGifts();
    if (key == "canteen") return Rules::CanteenReady(h, now);
    if (key == "beyond") {
        return h.stage >= 1 && session.BeyondStation() && (Rules::BeyondSweep(h, now).ready || session.CanEtch());
    }

    // Without FairStation nothing lights it, whatever waits. The arena and the shop's benefits are
    // tested here directly, as they are not keys of this function.
    if (key == "calendar") {
        return session.FairStation() && (anyOf({"quest", "trial", "events", "festival", "trailbook", "kettle", "relay",
                                                "feast", "league", "canteen"}) ||
                                         (net.arena && net.arena->available) || BenefitReady(net));
    }
    // A new hub entry can light its own dot, but not this one until its key joins the list. Roam
    // and party are left to the map below.
    if (key == "more") {
        return anyOf({"helpdesk", "lights", "trial", "kettle", "relay", "feast", "canteen", "trailbook", "chat",
                      "guide", "quest", "inbox", "league", "events", "festival", "store"});
    }
    // The road is looked at just for the map; other keys end here as false.
    return key == "map" && (Rules::Pending(h) || anyOf({"roam", "party", "beyond"}));
}

}  // namespace jichuan
