// The calendar: its rows, pins and refreshes, and the jump from each kind of row.

#include "app/Trail.h"
#include "base/Days.h"
#include "base/Hash.h"
#include "engine/Engine.h"
#include "localstation/Deeds.h"
#include "localstation/Purse.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

using testing::ElementsAre;

class Almanac : public Journey {
protected:
    // The x of the button at the right of a row, which makes the jump. A tap further left on the
    // row, such as x = 200 in the pin test, opens its details instead.
    static constexpr float kButtonX = 605;

    // Turns the pages until the row is on the screen, and returns the height of its title.
    static float Seek(Player& player, const std::string& title) {
        // Ten pages bound the search, so a title that never appears ends at Find instead of
        // looping for ever. The search only goes forwards: a row on an earlier page is not found.
        for (int page = 0; page < 10; ++page) {
            const std::vector<std::string> texts = player.Texts();
            // Compares whole texts, so 四时擂 is not mistaken for 四时擂   上周礼.
            if (std::count(texts.begin(), texts.end(), title) > 0) break;
            player.Tap("下一页");
        }
        return player.Find(title).y;
    }

    static Player& Follow(Player& player, const std::string& title) {
        return player.Tap(kButtonX, Seek(player, title));
    }

    // Opens the calendar with these rows in place of the station's.
    Player& ShowRows(Player& player, std::vector<CalendarRow> rows) {
        // Must be set before Go, whose fetch uses it up. It changes one reply only, so a later
        // refresh brings back the station's own rows.
        network.EditNextReply([rows](Reply& reply) { reply.calendar->rows = rows; });
        return player.Go("calendar");
    }

    static Reply Do(Player& player, Request request) {
        // Counted before the call and compared after Settle, because the session still holds the
        // previous reply if nothing arrives, and that would pass for an answer.
        const int adoptions = player.Session().adoptions;
        player.Trail().station.courier.Call(request);
        // ASSERT cannot be used in a function that returns a value, so a failed call still returns
        // whatever the session holds; the loops below check HasFailure for that reason.
        EXPECT_GT(player.Settle().Session().adoptions, adoptions) << request.op << " " << request.action;
        return *player.Session().net;
    }

    // Takes part in everything that pays by the week.
    void PlayEverything(Player& player) {
        station.EditAs(kWorld, "阿栗", [](localstation::Context& context) {
            localstation::Report(context, localstation::Deed::Win, 15);
            context.hero.trial.week = context.week;
            // Weeks are told apart by a day number, so last week is seven less. With a best in
            // both, there is a trial to play and a past one to be paid for.
            context.hero.trial.lastWeek = context.week - 7;
            context.hero.trial.best[0] = context.hero.trial.lastBest[0] = 150;
        });
        Do(player, {.op = "sync"});
        // Each fight or run sends back a ticket or quote from the show reply before it, so the
        // show has to come first.
        const ArenaOpponent rival = Do(player, {.op = "arena", .action = "show"}).arena->rivals.at(0);
        Do(player, {.op = "arena", .action = "fight", .text = rival.ticket, .target = rival.id});
        const LeagueSite site = Do(player, {.op = "league", .action = "show"}).league->sites.at(0);
        Do(player, {.op = "league", .action = "fight", .text = site.ticket, .target = site.id});
        // Copied, because the reply that Do returns is gone at the end of the statement.
        const RelayView relay = *Do(player, {.op = "relay", .action = "show"}).relay;
        Do(player, {.op = "relay", .action = "run", .text = relay.routes.at(0).quote, .target = relay.day});

        FeastView feast = *Do(player, {.op = "feast", .action = "show"}).feast;
        // The quote is worked out from the latest feast, so each round uses the reply of the one
        // before. Without the HasFailure check a call that got no answer would leave used
        // unchanged and the loop endless.
        while (feast.used < feast.limit && !HasFailure()) {
            feast = *Do(player,
                        {.op = "feast", .action = "cook", .text = feast.dishes[0].Quote(feast), .target = feast.day})
                         .feast;
        }
        KettleView kettle = *Do(player, {.op = "kettle", .action = "show"}).kettle;
        kettle = *Do(player, {.op = "kettle", .action = "start", .text = kettle.quote, .target = kettle.day}).kettle;
        while (kettle.active && !HasFailure()) {
            kettle = *Do(player, {.op = "kettle", .action = "pick", .text = kettle.quote, .target = kettle.run->step})
                          .kettle;
        }
    }

    // On the first day of a season, with last season's gifts unclaimed.
    Player& Veteran() {
        Player& player = Register("阿栗");
        // Tests start at noon on a Wednesday, day 10 of a 28-day season. Eighteen days on is a
        // Sunday, day 28; the one day passed further down leads to a Monday, which begins both a
        // week and a season.
        Pass(18 * kSecondsPerDay);
        station.EditAs(kWorld, "阿栗", [](localstation::Context& context) {
            MidGame(context.hero);
            context.hero.beyond.stars[0] = 3;
            localstation::ChangeJade(context, 200, "贺礼");
        });
        player.Restart().Login("阿栗", kPassword);
        Do(player, {.op = "create", .text = "松风门"});
        Do(player, {.op = "store", .action = "buy", .arg = player.Session().net->shop->benefits.at(0).id});
        // Played on both sides of that midnight, so the weekly events have a gift left from last
        // week as well as something for this one.
        PlayEverything(player);
        Pass(kSecondsPerDay);
        PlayEverything(player);
        return player;
    }
};

TEST_F(Almanac, EveryKindOfRowOccursAndOpensItsPageAlreadySet) {
    // clang-format off
    const struct {
        // Rows that share a page have different texts to look for, so a jump that opens the right
        // page on the wrong tab still fails. The text must be there without another tap.
        const char* title;
        const char* page;
        const char* shows;
    } doors[] = {
        {"每日功课",            "quest",     "胜利三场"},
        {"四喜灶",              "canteen",   "灶房名册"},
        {"灯外山河   巡灯",     "beyond",    "巡灯 2/2"},
        {"万家灯火",            "lights",    "本周点亮"},
        {"灯下会友",            "events",    "提灯访友"},
        {"踏青问路   今日",     "events",    "第 1 / 3 场"},
        {"四喜挑担   行路补给", "store",     "2/3"},
        {"礼契每日礼",          "store",     "山居月卡每日礼"},
        {"山行成就",            "trailbook", "登塔二十层"},
        {"故人归山",            "trailbook", "回山歇脚"},
        {"四时擂   上周礼",     "trial",     "春雷"},
        {"四时擂",              "trial",     "夏雨"},
        {"论道场   赛季奖",     "arena",     "开季"},
        {"论道场",              "arena",     "换一批"},
        {"山门联赛   周奖",     "league",    "领取周奖"},
        {"山门联赛",            "league",    "攻占"},
        {"双山递灯   上周回礼", "relay",     "名次礼"},
        {"双山递灯",            "relay",     "灯油"},
        {"山门合灶   补领",     "feast",     "本页补领截止"},
        {"山门合灶",            "feast",     "本周回礼可补领至"},
        {"上期行旅令",          "festival",  "上期行旅令第 1 阶"},
        {"山会周常",            "festival",  "比试胜十五场"},
        {"百味长夜",            "kettle",    "再送一程"},
        {"百味长夜   上周回礼", "kettle",    "周榜谢礼"},
    };
    // clang-format on
    Player& player = Veteran();
    Look(player.Go("calendar"), "calendar-veteran");
    for (const auto& [title, page, shows] : doors) {
        SCOPED_TRACE(title);
        // Goes by way of home so that every jump starts from a calendar entered afresh, as Seek
        // cannot turn back a page.
        EXPECT_EQ(Follow(player.Go("home").Go("calendar"), title).Page(), page);
        EXPECT_TRUE(Sees(player, shows));
    }

    const int polish = player.Hero().polish;
    // The last door in the table leads to last week's kettle gifts, and the player is still there,
    // so this claims them. Another row added at the end of the table would break it.
    EXPECT_EQ(player.Tap("领取").Hero().polish, polish + 4);
    EXPECT_FALSE(player.Go("calendar").Sees("百味长夜   上周回礼"));
}

TEST_F(Almanac, APinPutsItsRowFirstAndSurvivesARestart) {
    Player& player = Register("阿栗").Tap("日历");
    Look(player, "calendar");
    EXPECT_TRUE(Sees(player.Tap("已记"), "还没有记下的日程"));
    Look(player, "calendar-empty");
    // Taps the body of the row, not its button, since the pin is set on the detail page.
    player.Tap("查看全部").Tap(200, Seek(player, "万家灯火"));
    Look(player, "calendar-detail");
    EXPECT_TRUE(Sees(player.Tap("记下此项"), "已记在本机"));

    // A title with the separator of the stored keys in it, and an event that the next fetch no longer has.
    const std::vector<CalendarRow> odd{{.kind = "store", .title = "月|卡"},
                                       {.kind = "events", .title = "旧会", .id = 7}};
    ShowRows(player, odd).Tap("月|卡").Tap("记下此项").Back().Tap("旧会").Tap("记下此项").Tap("刷新");
    // A restart leaves only what was written to disk, so the pins seen next were really stored.
    player.Restart().Login("阿栗", kPassword).Go("calendar").Tap("已记");
    EXPECT_TRUE(Sees(player, "万家灯火"));
    Look(player, "calendar-pinned");
    // The event is in the reply again, but its pin was dropped by the refresh that came without
    // it; the store row keeps its pin.
    ShowRows(player, odd);
    EXPECT_TRUE(Sees(player, "月|卡"));
    EXPECT_FALSE(player.Sees("旧会"));
    player.Tap("日程");
    // By title alone 旧 (U+65E7) would come before 月 (U+6708), so title order does not explain
    // this; the pin does.
    EXPECT_LT(player.Find("月|卡").y, player.Find("旧会").y);
}

TEST_F(Almanac, AFortyFirstPinIsRefusedUntilOneIsRemoved) {
    Player& player = Register("阿栗");
    std::string stored = "quest";
    // Tabs 10 to 48 make 39 pins, and with quest before them the list holds 40.
    for (int tab = 10; tab < 49; ++tab) stored += "|festival/" + std::to_string(tab);
    // Has to give the same key as the calendar builds for this account, or the prepared list would
    // not be read and the next pin would be accepted.
    const std::string account = std::string(kAddress) + "/1/" + std::to_string(player.Session().net->id);
    player.Engine().settings.SetString("noted." + KeyHash(account), stored);

    EXPECT_TRUE(Sees(player.Go("calendar").Tap("启程七日").Tap("记下此项"), "已记下 40 项"));
    // Removing quest leaves 39, so the same pin that was refused now becomes the fortieth.
    player.Back().Tap("每日功课").Tap("取消标记").Back();
    EXPECT_TRUE(Sees(player.Tap("启程七日").Tap("记下此项"), "已记在本机"));
}

TEST_F(Almanac, APinThatCannotBeStoredIsNotSaidToBe) {
    Player& player = Register("阿栗").Go("calendar").Tap("每日功课");
    // Set once the page is open, so what fails is the write that the pin makes.
    player.Engine().disk.fault = [](Disk::Step step, const std::string&) { return step == Disk::Step::Write; };
    EXPECT_TRUE(Sees(player.Tap("记下此项"), "标记未保存"));
}

TEST_F(Almanac, DaysAndFiltersKeepTheirPlaceUntilMidnight) {
    Player& player = Register("阿栗").Go("calendar").Tap("可领");
    EXPECT_FALSE(player.Sees("前往"));
    // A sideways drag changes the day, while the upward one below turns the page of the same day.
    EXPECT_TRUE(Sees(player.Drag({500, 700}, {200, 700}), "周四   ·   明日"));
    EXPECT_FALSE(player.Sees("去领")) << "rewards are today's alone";
    EXPECT_TRUE(Sees(player.Drag({300, 1000}, {300, 700}), "2 / "));
    EXPECT_TRUE(Sees(player.Tap("周六").Tap("新开"), "周末珍藏"));
    Look(player, "calendar-opening");
    EXPECT_TRUE(Sees(Follow(player, "四喜挑担   周末珍藏"), "排期预告"));
    Look(player, "calendar-preview");
    // Saturday is three days ahead and the date reached is fourteen ahead. Eleven days are not
    // three equal steps, so the last step is cut short at the end of the range.
    EXPECT_TRUE(Sees(player.Back().Tap("›").Tap("›").Tap("›"), "1 月 13 日"));
    EXPECT_TRUE(Sees(player, "灯下会友"));

    Follow(player.Tap("回到今天").Tap("临期"), "每日功课");
    // Coming back from a jump keeps the chosen filter, which the hint shows.
    EXPECT_TRUE(Sees(player.Back(), "所选当日结束或重置"));
    const int fetches = network.Count("calendar", "show");
    player.Wait(3);
    EXPECT_EQ(network.Count("calendar", "show"), fetches);
    // From noon to midnight. The calendar then fetches once by itself and returns to the new day
    // and to the hint it shows without a filter.
    Pass(12 * 3600);
    EXPECT_TRUE(Sees(player.Wait(2), "12 月 31 日"));
    EXPECT_TRUE(Sees(player, "点条目看详情"));
    EXPECT_EQ(network.Count("calendar", "show"), fetches + 1);
}

TEST_F(Almanac, ARowThatOpensLaterIsFetchedThenButAFailureWaitsForThePlayer) {
    Player& player = Register("阿栗");
    // The clock stands at noon, so eight hours later is 20:00.
    EXPECT_TRUE(Sees(ShowRows(player, {{.kind = "arena", .title = "夜场", .starts = now + 8 * 3600}}), "20:00 开"));
    // Goes down before the row opens, so the fetch due at that moment is the one that fails.
    network.down = true;
    Pass(8 * 3600);
    EXPECT_TRUE(Sees(player.Wait(1.1), "驿站未回信"));
    Look(player, "calendar-failed");
    network.down = false;
    // The network is back, yet three seconds bring no new attempt; only the tap below makes one.
    EXPECT_TRUE(Sees(player.Wait(3), "驿站未回信"));
    EXPECT_TRUE(Sees(player.Tap("再取一次"), "每日功课"));
}

TEST_F(Almanac, AJumpThatLeadsNowhereLeavesThePlayerOnTheCalendar) {
    Player& player = Register("阿栗");
    const struct {
        CalendarRow row;
        const char* toast;
    } cases[] = {
        {{.kind = "mural", .title = "旧事"}, "请刷新本服日历"},
        {{.kind = "events", .title = "旧事", .id = 7}, "活动已变化"},
        {{.kind = "basket", .title = "旧事", .id = 7}, "活动已变化"},
    };
    // An unknown kind asks for a refresh, while an id that its page no longer lists is reported as
    // changed. Neither may leave the calendar.
    for (const auto& [row, toast] : cases) {
        EXPECT_TRUE(Sees(Follow(ShowRows(player, {row}), "旧事"), toast));
        EXPECT_EQ(player.Page(), "calendar");
    }

    // The height is looked up before the press, because the row runs out while the finger is down.
    // The release has to check the row again and not trust what was true at the press.
    const float y = Seek(ShowRows(player, {{.kind = "trial", .title = "旧事", .ends = now + 600}}), "旧事");
    player.Press(kButtonX, y);
    Pass(600);
    EXPECT_TRUE(Sees(player.Release(), "日程已变化"));

    // A jump whose page got no reply is not made again on the next visit.
    ShowRows(player, {{.kind = "festival", .title = "旧事", .tab = 7}});
    // The rows are already loaded, so it is the festival's fetch that fails. If the jump were kept
    // for later, the refresh below would leave the weekly tab for tab 7.
    network.down = true;
    EXPECT_TRUE(Sees(Follow(player, "旧事"), "仅展示上期"));
    network.down = false;
    EXPECT_TRUE(Sees(player.Tap("周常").Tap("刷新"), "每周一北京时间"));
}

TEST_F(Almanac, AJumpIsMadeAgainWithWhatTheReplyBrings) {
    Player& player = ShowRows(Register("阿栗"), {{.kind = "festival", .title = "旧事"}});
    // Set after the calendar has loaded, so it changes the festival reply that the jump brings.
    network.EditNextReply([](Reply& reply) {
        // Leaves one gift ready. The index counts from zero, so 6 is the seventh day, and the page
        // can only know to show it once this reply is in.
        for (FestivalGift& gift : reply.festival->gifts) gift.ready = gift.index == 6;
    });
    EXPECT_TRUE(Sees(Follow(player, "旧事"), "到访第 7 天"));
}

TEST(FairRowsTest, AHeroOfYesterdayHasTodaysTasksStillToDo) {
    Hero h = Rules::New("阿栗", 0, Playground::kStart);
    // The login and the three wins belong to the hero's own day, one behind the time given to
    // FairList. They must not count for today: wins read 0/3 and one gift is ready again.
    h.login = h.day;
    h.dailyWins = 3;
    const CalendarRow quest = FairList({}, h, Playground::kStart + kSecondsPerDay).at(0);
    EXPECT_EQ(quest.summary, "胜场 0/3 · 开炉 0/2");
    EXPECT_EQ(quest.ready, 1);
}

TEST(FairRowsTest, TiesGoByEndThenByUtf16CodeUnits) {
    // The end at 5 comes first, and a row without an end comes last even though its title is the
    // smallest. 𠀀 is U+20000, in UTF-16 D840 DC00, so it sorts before ！ at FF01; by code point or
    // by UTF-8 bytes the two would change places.
    FairRows rows{{.title = "a"}, {.title = "！", .ends = 9}, {.title = "𠀀", .ends = 9}, {.title = "z", .ends = 5}};
    std::sort(rows.begin(), rows.end(), FairEarlier);
    std::vector<std::string> titles;
    for (const CalendarRow& row : rows) titles.push_back(row.title);
    EXPECT_THAT(titles, ElementsAre("z", "𠀀", "！", "a"));
}

}  // namespace
}  // namespace jichuan
