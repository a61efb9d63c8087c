/*
 * Plays one party from both ends, from the lobby through the waiting room and the fight to the
 * reward, the retreat or the expiry. What one player does reaches the other through the answer to
 * a /party/watch request, so the tests let a player wait before checking what the partner's tap
 * has changed. `now` moves apart from the engine's clock. Faults enter at two places: OnWatch
 * swaps the watch's answer, and Damage overwrites the view that the client already holds.
 */
#include "app/Trail.h"
#include "engine/Engine.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

using testing::ElementsAre;

class NightJourney : public Journey {
protected:
    // Refers straight into the session, so writing through it changes what the page draws. The
    // player must already have received a party view.
    static PartyView& Party(Player& player) { return *player.Session().net->party; }

    // Long enough for a watch to go out and come back.
    void Sync() {
        a.Wait(0.3);
        b.Wait(0.3);
    }

    // The order matters: b can join once a has opened the party, and a must hear that b is ready
    // before 出发 is accepted.
    void SetOut() {
        a.Go("party").Tap("公开组队");
        b.Go("party").Tap("加入").Tap("就绪");
        a.Wait(0.3).Tap("出发");
        Sync();
    }

    // Has every watch answered by `answer`, or by the station when it gives none.
    void OnWatch(std::function<std::optional<HttpReply>(const HttpRequest&)> answer) {
        // A nullopt passes the request on to the station, as happens to whatever is not a watch.
        // The hook stays until it is replaced or set to nullptr.
        network.intercept = [answer = std::move(answer)](const HttpRequest& request) {
            return request.url.ends_with("/party/watch") ? answer(request) : std::nullopt;
        };
    }

    // Shows a view that the station would never send.
    static void Damage(Player& player, PartyView view, const std::function<void(PartyView&)>& change) {
        // `view` is a copy, so the caller's sound view stays whole for the next case.
        change(view);
        Party(player) = view;
        player.Trail().Draw();
    }

    Player& a = Register("阿栗");
    Player& b = Register("山路上的青禾与十二盏灯火");
};

TEST_F(NightJourney, TwoFriendsKeepTheLampAndClaimOnce) {
    Look(a.Go("party"), "night-lobby-empty");
    Look(a.Tap("玩法说明"), "night-rules");
    a.Back().Tap("邀请组队").Tap("复制");
    EXPECT_TRUE(Sees(a, "10分00秒"));
    Look(a, "night-wait-alone");
    EXPECT_TRUE(Sees(a.Tap("出发"), "等山友入队并就绪后再出发"));

    const std::string code = a.Engine().clipboard.Text();
    b.Go("party").Tap("输入六位");
    EXPECT_EQ(b.Engine().input.WantedTyping().keyboard, Keyboard::Numeric);
    // With a code of 123456 this types 码12345, which is refused, and then 60. Joining works only
    // if the field drops both the 码 and the surplus 0.
    b.Type("码" + code.substr(0, 5)).Tap("凭码加入");
    EXPECT_TRUE(Sees(b, "请输入六位数字邀请码"));
    b.Tap(code.substr(0, 5)).Type(code.substr(5) + "0").Tap("凭码加入").Tap("就绪");
    Look(b, "night-wait-guest");
    a.Wait(0.3).Tap("出发").Tap("摇铃");
    EXPECT_TRUE(Sees(a, "已锁定摇铃，等待山友出招"));
    EXPECT_THROW(a.Tap("撑伞"), Stuck);
    Look(a, "night-fight-locked");
    EXPECT_TRUE(Sees(b.Wait(0.3), "已锁招"));

    // b has not moved when the 25 seconds are over, so the round is settled with 弱守 on b's side.
    Pass(25);
    Sync();
    EXPECT_TRUE(Sees(a, "我：摇铃     山友：弱守"));
    while (Party(a).state == "fight") {
        if (Party(b).duel->round == 3) Look(b, "night-fight-heavy");
        for (Player* player : {&a, &b}) player->Tap(player->Sees("可合击") ? "点灯" : "摇铃");
        Sync();
    }
    Look(a, "night-won");
    const int coins = a.Hero().coins;
    a.Go("home").Tap("去领奖").Tap("领取战利品");
    EXPECT_EQ(a.Hero().coins, coins + 90);
    EXPECT_TRUE(Sees(a, "今日还可获奖 2 次"));
    EXPECT_TRUE(Sees(b.Wait(0.3), "领取战利品"));
}

TEST_F(NightJourney, LeavingAsksFirstAndARetreatEndsItForBoth) {
    SetOut();
    Look(a.Tap("撤退"), "night-retreat");
    EXPECT_FALSE(a.Back().Sees("确定要撤退吗？"));
    EXPECT_EQ(a.Back().Tap("暂时离开").Page(), "home");

    // b has the rules open when a gives up, and the loss must still come through.
    b.Tap("玩法说明");
    a.Tap("回队伍").Tap("撤退").Tap("确认撤退");
    EXPECT_TRUE(Sees(b.Wait(0.3), "夜行失利"));
    Look(b, "night-lost");
    EXPECT_TRUE(Sees(b.Tap("返回大厅"), "今日还可获奖 3 次"));
}

TEST_F(NightJourney, APartnersMoveDoesNotSpoilATapUnderWay) {
    SetOut();
    // b's finger is down while the news of a's move arrives, and the release must still count as a
    // tap on the same card.
    const Vec2 card = b.Find("撑伞");
    b.Press(card.x, card.y);
    a.Tap("摇铃");
    b.Wait(0.25).Release();
    EXPECT_TRUE(Sees(b, "我：撑伞     山友：摇铃"));
}

TEST_F(NightJourney, ACutLinkBacksOffAndResumes) {
    a.Go("party").Tap("公开组队").Wait(0.3);
    std::vector<double> times;
    OnWatch([&](const HttpRequest&) {
        times.push_back(a.Engine().clock.Time());
        return HttpReply{.status = 502};
    });
    while (times.size() < 8) a.Engine().Step(0.1);
    // Storing the differences as int cuts off the fractions that the 0.1 second steps add: watches
    // at 10.0, 11.1 and 13.2 give 1 and 2. Eight times make seven gaps, which grow to 6 and stay
    // there.
    std::vector<int> gaps;
    std::ranges::transform(times.begin() + 1, times.end(), times.begin(), times.end(), std::back_inserter(gaps),
                           std::minus());
    EXPECT_THAT(gaps, ElementsAre(1, 2, 3, 4, 5, 6, 6));
    EXPECT_TRUE(Sees(a, "重连中"));

    network.intercept = nullptr;
    // The party waits 600 seconds, so 539 leaves the 61 that are shown as 1分01秒. The loop below
    // allows ten seconds of steps, more than the longest gap between two tries.
    now += 539;
    for (int step = 0; step < 100 && a.Sees("重连中"); ++step) a.Engine().Step(0.1);
    EXPECT_TRUE(Sees(a, "1分01秒"));
    now += 61;
    EXPECT_TRUE(Sees(a.Wait(0.3), "队伍已解散或等候超时"));
}

TEST_F(NightJourney, AnAnswerIsDroppedOnceTheWatchIsStopped) {
    a.Go("party").Tap("公开组队");
    // The pause stands last, as nothing in the loop resumes the engine for a further case.
    const std::pair<const char*, Action> stops[] = {
        {"entering again", [&] { a.Trail().Go("party"); }},
        {"a request", [&] { a.Trail().station.courier.Send("sync"); }},
        {"leaving", [&] { a.Trail().Go("bag"); }},
        {"a pause", [&] { a.Engine().SetPaused(true); }},
    };
    for (const auto& [name, stop] : stops) {
        bool asked = false;
        OnWatch([&](const HttpRequest&) -> std::optional<HttpReply> {
            // The first watch gets an AUTH answer, which would end the session if it were heeded;
            // later ones go to the station. Still being in the station afterwards shows that the
            // answer was dropped.
            if (std::exchange(asked, true)) return std::nullopt;
            return HttpReply{.status = 200, .data = R"({"code":"AUTH"})"};
        });
        a.Trail().Go("party");
        while (!asked) a.Engine().Step(0.05);
        stop();
        EXPECT_TRUE(a.Wait(0.3).Session().InStation()) << name;
    }
}

TEST_F(NightJourney, TheWatchHearsOfChangesElsewhereMaintenanceAndExpiry) {
    SetOut();
    const int shows = network.Count("party", "show");
    station.EditHero(kWorld, "阿栗", [](Hero& h) { h.coins = 777; });
    EXPECT_EQ(a.Wait(1).Hero().coins, 777);
    EXPECT_EQ(network.Count("party", "show"), shows + 1);

    station.SetMaintenance(true);
    EXPECT_EQ(a.Wait(0.3).Page(), "notice");
    EXPECT_EQ(a.Trail().station.bulletin.station->world, kWorld);
    station.SetMaintenance(false);

    // The session ends without b's page knowing, so b has to learn of it from the next watch.
    b.Trail().station.courier.EndSession(b.Session().token);
    EXPECT_TRUE(Sees(b.Wait(0.3), "路引过期，请重新登录"));
    EXPECT_EQ(b.Page(), "login");
}

TEST_F(NightJourney, TheLobbyWrapsItsPagesAndSkipsARoomOfNoKnownTier) {
    Damage(a.Go("party"), Party(a), [](PartyView& v) {
        // Room 4 has the unknown tier 9 and is left out, so the pages hold 0 1 2, 3 5 6 and 7. Had
        // it been kept, 队长6 would share the last page with 队长7.
        for (int i = 0; i < 8; ++i) v.rooms.push_back({i + 1, i == 4 ? 9 : i % 3, 1200, fmt::format("队长{}", i)});
    });
    Look(a.Tap("涧雨蛟"), "night-lobby-rooms");
    EXPECT_TRUE(Sees(a.Tap("邀请组队"), "双方均需通关主线第 6 关"));
    EXPECT_TRUE(Sees(a.Tap("加入"), "需通关主线第 12 关"));
    EXPECT_TRUE(Sees(a.Tap("上页"), "3 / 3"));
    EXPECT_TRUE(Sees(a, "队长7"));
    EXPECT_FALSE(a.Sees("队长6"));
    EXPECT_TRUE(Sees(a.Tap("下页"), "队长0"));
}

TEST_F(NightJourney, TheGuideLeadsToTheTierThatHasOpened) {
    Edit(a, [](Hero& h) { h.stage = 6; });
    a.Go("guide").Tap("开放");
    EXPECT_TRUE(Sees(a.Tap("涧雨蛟"), "每人建议 1000"));
}

TEST_F(NightJourney, ADamagedViewLeavesAUsablePage) {
    SetOut();
    const PartyView sound = Party(a);
    // Each case spoils a fresh copy of the sound view and names a text that must still be on the
    // page. Seat 2, for one, lies past the two members' indexes 0 and 1.
    const std::pair<void (*)(PartyView&), const char*> cases[] = {
        {[](PartyView& v) { v.duel.reset(); }, "重新连接"},
        {[](PartyView& v) { v.members.pop_back(); }, "重新连接"},
        {[](PartyView& v) { v.seat = 2; }, "重新连接"},
        {[](PartyView& v) { v.duel = LanternDuel{.tier = -1, .lastMoves = {7}}, v.choice = 4, v.tier = 5; }, "0 / 0"},
        {[](PartyView& v) { v.state = "wait", v.tier = 3, v.members[0].path = 99; }, "解散队伍"},
        {[](PartyView& v) { v.state = "over", v.duel.reset(); }, "返回大厅"},
        {[](PartyView& v) { v.full = false; }, "重新连接"},
    };
    for (const auto& [change, expected] : cases) {
        Damage(a, sound, change);
        EXPECT_TRUE(Sees(a, expected));
    }
    Look(a, "night-reconnect");
    // The station's own party was never touched, so reconnecting brings back the first round.
    EXPECT_TRUE(Sees(a.Tap("重新连接"), "第 1 / 9 回合"));
}

}  // namespace
}  // namespace jichuan
