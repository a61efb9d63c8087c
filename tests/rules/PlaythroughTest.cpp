/*
 * Plays random games to find states that the single-rule tests miss. One test walks each path to
 * the end of the road with choices marked ready, one throws arbitrary actions at damaged heroes,
 * and one renders the previews for them. Corrupt makes the damage, while EveryOption and
 * ReadEveryPreview collect what the pages would show. The generators have fixed seeds, so a
 * failure can be repeated, but adding or removing a draw changes everything after it.
 */
#include <random>

#include "rules/Heroes.h"

namespace jichuan::heroes {
namespace {

using namespace Rules;

// During a fight the other pages are left out, so the fight's own moves are the entire choice.
std::vector<Choice> EveryOption(const Hero& h, int64_t now) {
    if (h.fighting) return Options(h, "fight", now);
    std::vector<Choice> all;
    const auto add = [&](const std::vector<Choice>& list) { all.insert(all.end(), list.begin(), list.end()); };
    for (const char* page :
         {"quest", "craft", "pet", "gear", "story", "home", "map", "shop", "stock", "manual", "relic", "spells"}) {
        add(Options(h, page, now));
    }
    for (int piece = 0; piece < 3; ++piece) add(TemperOptions(h, piece));
    return all;
}

// Repair clamps every range, so a hero that it leaves alone is within them all.
bool InRange(const Hero& h) {
    Hero repaired = h;
    Normalize(repaired);
    return repaired == h && h.round <= MaxRounds;
}

// Checks two promises: a choice marked ready is accepted when made at the same moment, and no
// accepted choice takes the hero out of range. Time moves up to 599 seconds per step, so waiting
// can also unlock things.
TEST(Playthrough, EveryPathReachesTheEndOfTheRoadByReadyChoicesAlone) {
    for (int path = 0; path < std::ssize(Paths); ++path) {
        std::mt19937 random(path);
        Hero h = Newcomer(path);
        int64_t now = kNoon;
        for (int step = 0; h.stage < MaxStage; ++step) {
            // Turns a dead end into a failure that names the stage, instead of an endless loop.
            ASSERT_LT(step, 50000) << Paths[path] << " is stuck at stage " << h.stage;
            // Ticks before the options are read, so that they and the action see the same state
            // and time.
            Tick(h, now += random() % 600);
            std::vector<Choice> options = EveryOption(h, now);
            // Retreating is left out because it is a ready choice that makes no progress. If
            // nothing else is ready, options.at throws and the test fails.
            std::erase_if(options, [](const Choice& option) { return !option.ready || option.action == "retreat"; });
            const Choice& chosen = options.at(random() % options.size());
            ASSERT_EQ(Refused(h, chosen.action, chosen.arg, now), "(accepted)") << chosen.action;
            ASSERT_TRUE(InRange(h)) << chosen.action << " left " << ToJson(h);
        }
    }
}

// Replaces some of the numbers in the hero's JSON, as a faulty station might.
Hero Corrupt(const Hero& h, std::mt19937& random) {
    constexpr int kValues[] = {INT32_MIN, -1, 0, 1, 2, 3, 6, 12, 25, 36, 100, InventoryCap, INT32_MAX};
    const std::string json = ToJson(h);
    std::string damaged;
    // A number begins right after a colon, comma or bracket, and about one in eight is replaced.
    // For \"level\":4, the scan stands on the colon and end points at the comma; the new value is
    // appended, and i = end - 1 lets the loop go on at that comma. Text values begin with a quote,
    // so they are copied unchanged.
    for (size_t i = 0; i < json.size(); ++i) {
        damaged += json[i];
        const size_t end = json.find_first_not_of("-0123456789", i + 1);
        if (std::string_view(":,[").find(json[i]) == std::string_view::npos || end == i + 1 || random() % 8) continue;
        damaged += std::to_string(kValues[random() % std::size(kValues)]);
        i = end - 1;
    }
    return FromJson<Hero>(damaged);
}

// The sanitizers are the other half of this test.
TEST(Playthrough, AnyActionOnAnyHeroGivesALineOrARefusal) {
    constexpr const char* kActions[] = {
        "move",       "auto",        "retreat",     "fight",      "sweep",     "breath",    "break",      "camp",
        "drink",      "login",       "main",        "claim",      "gather",    "brew",      "trade",      "feed",
        "equip",      "forge",       "skill",       "lamp",       "choose",    "open",      "study",      "restore",
        "spell",      "refine",      "roll",        "keep",       "discard",   "buy",       "sell",       "planSave",
        "planUse",    "planClear",   "trialStart",  "trialGift",  "trialSeal", "beyond",    "etch",       "lightSweep",
        "dress",      "tailor",      "stoveServe",  "stoveGift",  "workStart", "workClaim", "workCancel", "roamVisit",
        "roamChoose", "roamCollect", "roamUpgrade", "roamCancel", "work",      "",
    };
    std::mt19937 random(7);
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        Hero h = Traveller(round % 25, 1 + round % 24);
        for (const Item& item : Items) item.Write(h, 400);
        if (round % 3 == 0) Begin(h, FightMode::Patrol);
        h = Corrupt(h, random);
        int64_t now = kNoon;
        for (int step = 0; step < 60; ++step) {
            const int small = static_cast<int>(random() % 5) - 1;
            // Mixes arguments that are often valid with extreme ones. Small values run from -1 to
            // 3, and 10 · week + small gives trial actions a chance to name the current week.
            const int args[] = {0, 0, small, small, 10 * TrialWeek(now) + small, static_cast<int>(random()), INT32_MIN};
            const int arg = args[random() % std::size(args)];
            const char* action = kActions[random() % std::size(kActions)];
            // The step lies between -1000 and 7999 seconds, so the clock sometimes runs backwards.
            now += static_cast<int>(random() % 9000) - 1000;
            // HintOf catches Refusal and nothing else; another exception escapes and fails the
            // test. An accepted action must return a line, and a refused one must give a reason.
            const std::string hint = HintOf([&] {
                EXPECT_NE(Do(h, action, arg, now), "") << action;
                ++accepted;
            });
            EXPECT_NE(hint, "") << action;
        }
        // Power and Rehearse are called directly and not through Act, so the hero is repaired
        // first.
        Normalize(h);
        EXPECT_GT(Power(h), 0);
        HintOf([&] { Rehearse(h, round % 3, 0, PlanPreparation(h, round % 3, 0, 5, now), now); });
    }
    // Guards against a run in which nearly everything is refused and the checks prove little;
    // 24000 actions are tried in total.
    EXPECT_GT(accepted, 1000);
}

// Pages draw these straight from a reply, so none of them may throw or read past a table.
void ReadEveryPreview(const Hero& h, int64_t now) {
    // The results are dropped on purpose: what counts is that each call returns. The indexes below
    // are kept within each table by a remainder, so the damage comes from the hero and not from
    // the argument.
    EveryOption(h, now);
    Story(h);
    Intent(h);
    LocalParcels(h, now);
    CanteenOrder(h, now);
    CanteenReady(h, now);
    WorkshopReady(h, now);
    TrialSeal(h, now);
    BeyondSweep(h, now);
    for (int i = 0; i < 12; ++i) {
        RoamOptions(h, i, now);
        LightBlock(h, i, now);
        LightBuild(h, i, now);
        WorkBlock(h, WorkRecipes[i], 10);
        BeyondInfo(h, 3 * i);
        EtchInfo(h, i % 4);
        JourneyBlock(h, i % 5, now);
        JourneyMove(h, i % 3);
        TrialInfo(h, i % 3, now);
        TrialGift(h, TrialWeek(now), i % 3, now);
    }
}

TEST(Playthrough, ARepairedHeroCanAlwaysBeShown) {
    std::mt19937 random(11);
    for (int round = 0; round < 400; ++round) {
        Hero h = Traveller(round % 25, 1 + round % 24);
        // The optional lights must exist before the damage, or their numbers would be missing from
        // the JSON and stay untested.
        h.lights.emplace();
        if (round % 2 == 0) Begin(h, FightMode::Patrol);
        h = Corrupt(h, random);
        // This is the one call between the damage and the previews, so whatever they need repaired
        // has to be repaired here.
        PreviewMeters(h, kNoon);
        EXPECT_NO_THROW(ReadEveryPreview(h, kNoon)) << ToJson(h);
    }
}

}  // namespace
}  // namespace jichuan::heroes
