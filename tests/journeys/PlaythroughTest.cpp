// One newcomer's diary, from the title page to the ending and through every feature. Nothing is handed to the hero:
// the test taps, types, presses back, lets time pass, and now and then acts as the station's operator.
#include <fmt/core.h>

#include <algorithm>

#include "base/Days.h"
#include "base/Text.h"
#include "rules/Catalogs.h"
#include "rules/Rules.h"
#include "support/Journey.h"
#include "support/Villager.h"

namespace jichuan {
namespace {

using namespace villager;

// Runs the diary as chapters of named entries, played by two players on one clock. The hero is not
// reset between entries: what one earns, a later one spends or checks, so moving an entry can
// break those after it even when its own taps are right. me leads the story, and pal joins where a
// feature needs somebody else.
class Playthrough : public Journey {
protected:
    // An entry that gets stuck fails the test, and the diary goes on with the next.
    void Entry(const char* title, const std::function<void()>& deeds) {
        SCOPED_TRACE(title);
        // Kept for Look, which puts the entry's title into the label of each picture.
        entry = title;
        try {
            deeds();
        } catch (const Stuck& stuck) {
            // ADD_FAILURE marks the test as failed without leaving it, so the following entry
            // still runs. Only Stuck is caught here; another exception would end the whole test.
            ADD_FAILURE() << stuck.what();
        }
    }

    // Hides the base's Look and numbers the pictures with one counter for both players, padded to
    // three digits so that the labels sort in the order taken: the first is diary-001-register. It
    // returns the player so that a picture can sit inside a chain of taps; nested looks run from
    // the inside out.
    Player& Look(Player& player) {
        Journey::Look(player, fmt::format("diary-{:03}-{}", ++looks, entry));
        return player;
    }

    const Hero& h() const { return me.Hero(); }
    // Jade is read from the session and not from a field of Hero, so Gain cannot count it, and the
    // entries that earn jade compare before and after themselves.
    int Jade() const { return me.Session().Jade(); }
    int Week() const { return Rules::TrialWeek(now); }
    // By how much a count of the hero's changes over some taps.
    int Gain(int Hero::*count, const std::function<void()>& taps) {
        // The count is copied before the taps run, since they change the hero that h() reads. The
        // result is negative when the taps spend, as with the 50 coins given to the guild.
        const int before = h().*count;
        taps();
        return h().*count - before;
    }

    // Moves the clock by whole days, then restarts both clients and signs them in, so that neither
    // goes on with a page from before the night. The tap at (400, 514) must hit the password
    // field, because the typing that follows goes there.
    void Sleep(int days = 1) {
        Home(me);
        Pass(days * kSecondsPerDay);
        for (Player* player : {&me, &pal}) {
            player->Restart().Tap("进入驿站").Tap(400, 514).Type(kPassword).Tap("登录");
            EXPECT_EQ(player->Page(), "home");
        }
    }

    // Leaves the hero on the workshop page with the herbs picked, and the garden entry goes on
    // from that page. The bed needs its 45 seconds on the clock between sowing and picking.
    void Harvest() {
        Slot(me, "工坊").Tap("免费播种");
        Pass(45);
        me.Tap("采摘");
    }

    // Harvests at most once before brewing, so it counts on one harvest covering whatever the
    // first recipe still lacks.
    void BrewPill() {
        if (h().herbs < Rules::Brews[0].herbs) Harvest();
        Slot(me, "工坊").Tap("炼破境丹").Tap("确认开炉");
    }

    // The conditions are read anew on every pass, because a breakthrough raises the level and can
    // change what the next one asks for. The inner loop brews the missing pills first; the outer
    // one ends at the highest level or when the xp no longer suffices.
    void BreakThroughWhileIAmAble() {
        while (h().level < Rules::MaxLevel && h().xp >= Rules::Need(h())) {
            while (h().pills < Rules::BreakPills(h())) BrewPill();
            Home(me).Tap("突破 ").Tap("确认突破").Wait(2).Back();
        }
    }

    void CollectTheTray() { Home(me).Tap("日历").Tap("一键收礼").Tap("收下 ").Tap("确认收下"); }

    // Sets out on as long a trip as the chooser offers.
    void Travel(int mode) {
        const std::string name = Rules::JourneyNames[mode];
        // The limit depends on the hero and on the time, so it is worked out just before setting
        // out. The same number then picks the length in the chooser and forms the label of the
        // button that confirms it.
        const int legs = Rules::JourneyLimit(h(), mode, now);
        Road(me).Tap("结伴连行").Tap(name).Tap(std::to_string(legs));
        me.Tap(fmt::format("{} {} ", name, legs)).Tap("结伴出发");
        EXPECT_TRUE(Sees(me, "归程小记"));
    }

    void PrepareAtTheHearth() {
        EXPECT_TRUE(Sees(Look(Sign(me, "山居", "炉边整备")).Tap("核对 ").Tap("确认整备"), "已存进度"));
    }

    // Where a foe is too strong, the hearth helps.
    void WalkAVolume() {
        // Walks until a choice is pending, which is what closes a volume. A trip that gains no
        // stage means that the hero was held up, so the hearth comes before the next try. The cap
        // of ten trips keeps a hero who makes no headway from looping for ever.
        for (int trip = 0; trip < 10 && !Rules::Pending(h()); ++trip) {
            if (Gain(&Hero::stage, [this] { Travel(JourneyMode::Road); }) == 0) PrepareAtTheHearth();
        }
        Look(Look(me).Tap("灯下抉择")).Tap("分一盏灯").Tap("确认抉择");
    }

    void PaintTheMural() {
        // The table holds its subjects by season, three to each, so the season times three is the
        // first one that suits this week: season 2 gives index 6.
        Slot(me, "百事").Tap("四时合绘").Tap("本周合绘").Tap(Rules::MuralSubjects[Rules::MuralSeason(Week()) * 3]);
        Look(me.Tap("落笔 ").Tap("免费落笔"));
    }

    // The test's body sets the order in which these run, not this list: Shopping waits until
    // TheLongRoad is over.
    void TheFirstHour();
    void GrowingStronger();
    void Shopping();
    void AboutTheVillage();
    void WithAFriend();
    void Letters();
    void TheLongRoad();
    void NextWeek();

    Player& me = NewPlayer();
    Player& pal = NewPlayer();

private:
    std::string entry;
    int looks = 0;
};

TEST_F(Playthrough, FromTheTitleToTheEndingAndThroughEveryFeature) {
    TheFirstHour();
    // Entry turns a stuck hero into a failure that does not stop the test, so this check does it.
    // Without a registered hero who is through the tutorial, the chapters below would only fail
    // one after another.
    ASSERT_FALSE(HasFailure());
    GrowingStronger();
    AboutTheVillage();
    WithAFriend();
    Letters();
    TheLongRoad();
    Shopping();
    NextWeek();
}

void Playthrough::TheFirstHour() {
    Entry("register", [&] {
        Look(FillIn(Look(me).Tap("注册账号"), "阿栗", kPassword));
        Look(me.Tap("选择心法")).Tap("注册并启程");
        EXPECT_EQ(h().name, "阿栗");
    });
    Entry("story", [&] {
        EXPECT_TRUE(Sees(Look(me.Wait(2)), "忙了三天"));
        Look(Look(me.Tap("读原文")).Tap("翻一页")).Tap("一起下山");
    });
    Entry("tutorial", [&] {
        Look(Look(me).Tap("跟着学"));
        Look(TapInFrame(me));
        Look(Look(TapInFrame(me)).Tap("确认突破").Wait(3)).Tap("继续修行");
        for (int tap = 0; tap < 2; ++tap) Look(TapInFrame(me));
        Look(FightOut(me));
        FightOut(me.Tap("挑战下一关"));
        Look(me.Tap("看山路")).Tap("知道了");
        for (int tap = 0; tap < 4; ++tap) Look(TapInFrame(me));
        EXPECT_TRUE(Sees(Look(me.Tap("确认开炉")), "小试身手"));
        Look(me.Tap("查看待办"));
        // The tutorial's tally: one breakthrough, two fights won on the road and one pill brewed.
        // The long road later starts from this stage 2.
        EXPECT_EQ(h().level, 2);
        EXPECT_EQ(h().stage, 2);
        EXPECT_EQ(h().pills, 1);
    });
    Entry("friend-arrives", [&] {
        FillIn(pal.Tap("注册账号"), "菇仔", kPassword).Tap("选择心法").Tap("注册并启程");
        // Pal leaves the tutorial at once and so has to win the first stage in a fight outside it.
        // Pal stays far behind me, which the rankings entry relies on when it expects me in first
        // place.
        pal.Tap("读原文").Tap("翻一页").Tap("一起下山").Tap("自己逛逛");
        EXPECT_EQ(FightOut(Road(pal).Tap("挑战此关")).Hero().stage, 1);
    });
}

void Playthrough::GrowingStronger() {
    Entry("breathe", [&] {
        // Press wants a position, so the button is found first. Three seconds of holding must be
        // long enough to use up all the stored breath.
        const Vec2 button = Look(Home(me)).Find("吐纳 ");
        me.Press(button.x, button.y).Wait(3).Release();
        EXPECT_EQ(h().breath, 0);
        BreakThroughWhileIAmAble();
        EXPECT_GE(h().level, 3);
    });
    Entry("garden", [&] {
        EXPECT_EQ(Gain(&Hero::herbs, [&] { Harvest(); }), 6);
        // Starts from the workshop page on which Harvest left the hero, so these two checks have
        // to keep their order.
        EXPECT_EQ(Gain(&Hero::dew, [&] { Look(me).Tap("酿灵露").Tap("确认开炉"); }), 1);
        // One dew is worth at least all the xp that the hero's level asks for.
        EXPECT_GE(Gain(&Hero::xp, [&] { Look(Home(me).Tap("灵露")).Tap("饮用"); }), Rules::Need(h()));
    });
    Entry("too-weak-for-the-tower", [&] {
        // The hero is meant to lose here, to reach the page that follows a defeat and its way to
        // the growth page. The entry therefore has to come while the hero is still weak; the tower
        // is climbed in earnest on the long road.
        EXPECT_TRUE(Sees(Look(FightOut(Road(me).Tap("望灯塔 1层"))), "暂歇片刻"));
        EXPECT_EQ(me.Tap("提升实力").Page(), "growth");
    });
    Entry("patrol-and-sweep", [&] {
        EXPECT_GT(Gain(&Hero::herbs, [&] { Look(FightOut(Road(me).Tap("巡山采集"))); }), 0);
        EXPECT_GT(Gain(&Hero::coins, [&] { Look(Road(me).Tap("赶集扫荡")); }), 0);
    });
    Entry("daily-tasks", [&] {
        Look(Sign(me, "山居", "每日功课"));
        // These claims count deeds of the same day, so the entry stands after the fights and brews
        // above. Four rows are tapped but only three bits are set in dailyClaims; the sign-in
        // shows in the streak.
        for (const char* task : {"签到", "胜利三场", "开炉两次", "今日功课"}) TapBeside(me, task);
        Look(me);
        EXPECT_EQ(h().dailyClaims, 0b111);
        EXPECT_EQ(h().streak, 1);
    });
    Entry("gear", [&] {
        Look(TapBeside(TapBeside(Hub(me, "修行", "行装"), "风铃"), "灯花诀"));
        EXPECT_GT(h().gear[0], 0);
        EXPECT_EQ(h().skill, 1);
    });
    Entry("companion", [&] {
        Look(Look(Hub(me, "修行", "伙伴")).Tap("结识" + Rules::Pets[0]));
        EXPECT_EQ(h().pets[0], 1);
        EXPECT_EQ(h().pet, 0);
    });
    Entry("lodge", [&] { EXPECT_EQ(Look(Look(Sign(me, "山居", "修缮山舍")).Tap("确认操作")).Hero().camp, 1); });
    Entry("roam", [&] {
        const auto& site = Rules::Routes[0];
        Look(Look(Hub(me, "日常", "山野图")).Tap("首次探访").Wait(3.2)).Tap(site.left).Tap("确认选择");
        // Read after the first visit and its choice, so that only what gathers during the next 600
        // seconds counts as a gain.
        const int stamps = h().roam.tokens;
        Pass(600);
        EXPECT_GT(Look(me.Wait(0.6).Tap("收取")).Hero().roam.tokens, stamps);
    });
    Entry("workshop", [&] {
        // The harvest makes sure that there are herbs to work with. The 30 seconds below must
        // finish exactly one piece, because the button's label names the number.
        Harvest();
        Look(Hub(me, "修行", "百工坊")).Tap("开工 ").Tap("确认开工");
        Pass(30);
        Look(me.Wait(0.6).Tap("收获 1 份"));
        EXPECT_EQ(h().workshop.benches[0].xp, 1);
    });
    Entry("trail-book",
          [&] { EXPECT_GT(Gain(&Hero::coins, [&] { Look(Look(Hub(me, "日常", "行旅册")).Tap("领取")); }), 0); });
}

void Playthrough::AboutTheVillage() {
    Entry("canteen", [&] {
        Harvest();
        Look(Look(Hub(me, "日常", "四喜灶")).Tap("人情价").Tap("端上桌").Wait(0.5));
        EXPECT_EQ(h().stoveServed, 1);
        EXPECT_TRUE(Sees(Look(me.Tap("灶房名册")), "它替咱们吹哨"));
    });
    Entry("soup-run", [&] {
        Look(Hub(me, "历练", "百味长夜")).Tap("出发送汤");
        // Rest on the road; in a fight guard against heavy blows and borrow fire when there is some.
        for (int step = 0; step < 99 && me.Session().net->kettle->active; ++step) {
            // A copy, since the tap below moves the run on to another scene. The loop stops after
            // 99 steps even if the run is still going, and the check for the delivered soup then
            // fails.
            const KettleScene scene = *me.Session().net->kettle->scene;
            const int move = !scene.combat ? 2 : me.Sees("重击") ? 1 : scene.choices[2].ready ? 2 : 0;
            // The choices lie 132 apart: move 0 is tapped at a height of 850, move 1 at 982 and
            // move 2 at 1114.
            me.Wait(0.25).Tap(360, 850 + 132.f * move);
        }
        EXPECT_TRUE(Sees(Look(me.Wait(1)), "热汤送到了"));
        EXPECT_GT(Gain(&Hero::herbs, [&] { Look(me.Tap("回礼待领").Tap("领取")); }), 0);
    });
    Entry("relay", [&] {
        Look(Hub(me, "历练", "双山递灯"));
        for (int leg = 0; leg < 3; ++leg) me.Tap("省油").Tap("出发递灯");
        EXPECT_TRUE(Sees(Look(me), "灯火送到了"));
    });
    Entry("lanterns", [&] {
        Look(Hub(me, "历练", "万家灯火"));
        for (int lane = 0; lane < 3; ++lane) {
            // The first lane is opened by another button than the two after it. The map is worked
            // out from the same week and lane that the page shows, so Connect has the right puzzle
            // to solve.
            Connect(me.Tap(lane == 0 ? "点亮下一路" : "接着连灯"), Rules::LightMap(Week(), lane)).Tap("点亮灯路");
        }
        EXPECT_TRUE(Sees(Look(me), "灯芯已入袋"));
        EXPECT_EQ(h().lights->credits, 1);
    });
    Entry("mural", [&] {
        PaintTheMural();
        EXPECT_TRUE(Sees(me, "今日已绘"));
    });
    Entry("festival", [&] {
        const int jade = Jade();
        Look(Look(Hub(me, "日常", "四季山会")).Tap("领取"));
        EXPECT_GT(Jade(), jade);
    });
    Entry("events", [&] { EXPECT_TRUE(Sees(Look(Look(Hub(me, "日常", "限时盛会")).Tap("领取")), "已领取")); });
    Entry("calendar-and-tray", [&] {
        Look(Slot(me, "百事").Tap("活动日历"));
        EXPECT_GT(Gain(&Hero::coins, [&] { CollectTheTray(); }), 0);
        EXPECT_TRUE(Sees(Look(me).Tap("再看礼单"), "这张礼单已经收齐"));
    });
}

void Playthrough::WithAFriend() {
    Entry("rankings", [&] {
        EXPECT_TRUE(Sees(Look(Hub(me, "结伴", "风云榜")), "我排第 1 名"));
        EXPECT_EQ(Look(me.Tap("切磋")).Tap("关注").Hero().duelWins, 1);
        // Pal follows back before the gift is sent, so that each of the two follows the other by
        // then.
        Hub(pal, "结伴", "风云榜").Tap("关注");
        EXPECT_TRUE(Sees(Look(Hub(me, "结伴", "山友录").Tap("赠礼")), "已送"));
    });
    Entry("chat", [&] {
        Look(Hub(me, "结伴", "传声").Tap("发言限").Type("今晚一起守灯吗").Tap("发送"));
        EXPECT_TRUE(Sees(Look(Home(pal).Wait(20).Tap("传声").Wait(3)), "今晚一起守灯吗"));
        // Closed again so that pal's next taps meet the page and not the chat.
        pal.Tap("收起");
    });
    Entry("guild", [&] {
        Look(Hub(me, "结伴", "山门").Tap("山门名").Type("松风门").Tap("开创山门"));
        // The guild must exist before pal looks for it, and pal's list was loaded earlier, hence
        // the refresh. The note left here is what me reads at the end of the entry.
        Hub(pal, "结伴", "山门").Tap("刷新").Tap("加入").Tap("留言簿").Tap("捎句话").Type("我来啦").Tap("留信");
        EXPECT_EQ(Gain(&Hero::coins, [&] { me.Tap("刷新").Tap("捐 50 钱"); }), -50);
        EXPECT_TRUE(Sees(Look(me.Tap("挑战")), "今日 1/3"));
        EXPECT_TRUE(Sees(Look(me.Tap("留言簿")), "我来啦"));
    });
    Entry("feast", [&] {
        // Two harvests of 6 herbs each, as the garden entry counts them, stock up for the three
        // pots.
        for (int bed = 0; bed < 2; ++bed) Harvest();
        Look(Hub(me, "结伴", "山门合灶"));
        for (int pot = 0; pot < 3; ++pot) me.Tap("添一锅").Tap("确认开锅");
        EXPECT_TRUE(Sees(Look(me), "今日已齐三锅"));
    });
    Entry("league", [&] {
        Look(Hub(me, "结伴", "山门联赛"));
        // The stances form a ring of three in which each is beaten by the next, so stance 2 is met
        // with 0. The buttons lie 214 apart, at 145, 359 and 573, and the second tap sends the
        // attack.
        const int counter = (me.Session().net->league->sites[0].stance + 1) % 3;
        EXPECT_TRUE(Sees(Look(me.Tap(145 + 214 * counter, 482).Tap(596, 630)), "攻占成功"));
    });
    Entry("arena", [&] {
        Look(Hub(me, "结伴", "论道场"));
        // Winning is not required: the board only has to show the five matches as played.
        for (int match = 0; match < 5; ++match) me.Tap("挑战").Tap("继续约战");
        EXPECT_TRUE(Sees(Look(me.Tap("赛榜")), "/ 5 场"));
    });
    Entry("night-watch", [&] {
        Look(Hub(me, "历练", "守灯夜行")).Tap("公开组队");
        Sign(pal, "山居", "守灯夜行").Tap("加入").Tap("就绪");
        Look(Look(me.Wait(0.3)).Tap("出发"));
        while (me.Session().PartyIs("fight")) {
            // Pal moves before me in each round, and either one strikes together when the page
            // offers it. The loop runs until me's session sees the party leave the fight.
            for (Player* keeper : {&pal, &me}) keeper->Wait(0.3).Tap(keeper->Sees("可合击") ? "点灯" : "摇铃");
        }
        EXPECT_GT(Gain(&Hero::coins, [&] { Look(Look(me).Tap("领取战利品")); }), 0);
        pal.Wait(0.3).Tap("领取战利品");
    });
}

void Playthrough::Letters() {
    Entry("news", [&] {
        station.Run("bulletin", {{"--title", "冬至将近"}, {"--body", "山路有雪，慢些走。"}});
        EXPECT_TRUE(Sees(Look(Slot(me, "百事").Tap("公告").Wait(0.2)), "山路有雪"));
    });
    Entry("mail", [&] {
        station.Run("mail",
                    {{"NAME", "*"}, {"--title", "冬至小礼"}, {"--body", "添件衣裳。"}, {"--give", "coins=100"}});
        Look(Hub(me, "结伴", "信箱"));
        EXPECT_EQ(Gain(&Hero::coins, [&] { Look(me.Tap("展信").Tap("领取附件")); }), 100);
    });
    Entry("gift-code", [&] {
        // The command prints the code with white space around it, which must not be typed into the
        // field.
        const std::string code = Trim(station.Run("gift-code", {{"--give", "jade=30"}}));
        const int jade = Jade();
        Look(Sign(me, "灯火集", "收信").Tap("兑换山礼").Tap("输入 20 位").Type(code).Tap("兑换"));
        EXPECT_EQ(Jade(), jade + 30);
    });
    Entry("help-desk", [&] {
        Slot(me, "百事").Tap("客服").Tap("写一封信").Tap("写下你的问题").Type("灵露从哪里来");
        Look(me.Tap("核对信件").Tap("确认寄出"));
        station.Run("answer", {{"NAME", "阿栗"}, {"ID", "1"}, {"--body", "工坊可以酿。"}});
        Hub(me, "结伴", "信箱");
        EXPECT_TRUE(Sees(Look(Slot(me, "百事").Tap("客服回信").Tap("有回信")), "工坊可以酿。"));
        EXPECT_TRUE(Sees(me.Tap("标为已读").Tap("结单").Tap("确认结单"), "信已结单"));
    });
    Entry("receipts", [&] {
        Slot(me, "工坊");
        // Set only once the workshop page is open, so that the reply lost is the one to the
        // sowing. The station has sown all the same: the check says so, and 45 seconds later the
        // bed can be picked without sowing again.
        network.DropNextReply();
        EXPECT_TRUE(Sees(Look(Look(me.Tap("免费播种")).Tap("核对上次操作")), "已生效"));
        Pass(45);
        Slot(me.Tap("回到山居"), "工坊").Tap("采摘");
        EXPECT_TRUE(Sees(Look(Slot(me, "百事").Tap("回执簿")), "草药 +"));
    });
    Entry("account-protection", [&] {
        Look(Slot(me, "百事").Tap("账号保护")).Tap("设置恢复码").Tap("请输入当前口令").Type(kPassword);
        const std::vector<std::string> texts = Look(me.Tap("生成临时码")).Texts();
        // The page shows the code in pieces after this heading, and the eighth text after it holds
        // the last four characters. If the heading is missing, find gives the end of the list, and
        // at() throws instead of reading beyond it.
        const size_t heading = std::ranges::find(texts, "临时码    ·    尚未启用") - texts.begin();
        me.Tap("输入已抄下的最后四位").Type(texts.at(heading + 8));
        EXPECT_TRUE(Sees(Look(me.Tap("已保存，启用新码")), "已有恢复码"));
    });
}

void Playthrough::TheLongRoad() {
    // Every day brings a night's cultivation, gifts, a few floors of the tower, and a volume of the road.
    for (int day = 0; day < 4; ++day) {
        Entry("a-day-on-the-road", [&] {
            Sleep();
            Look(me);
            BreakThroughWhileIAmAble();
            Travel(JourneyMode::Tower);
            // Each day's trip must climb five floors: 5, 10, 15 and 20.
            EXPECT_EQ(h().tower, 5 * (day + 1));
            CollectTheTray();
            PrepareAtTheHearth();
            // With the stroke in the mural entry, these make three days of painting before the
            // mural-on-display entry opens the album.
            if (day < 2) PaintTheMural();
            WalkAVolume();
            // A volume is six stages, so the days end at 6, 12, 18 and 24. The first day has less
            // to walk, since the tutorial has already won two.
            EXPECT_EQ(h().stage, 6 * (day + 1));
        });
    }
    Entry("ending", [&] {
        EXPECT_TRUE(Sees(Look(me), "四喜灶开张"));
        EXPECT_TRUE(Sees(Look(me.Tap("翻阅手记")), "终卷"));
        EXPECT_EQ(Look(Home(me)).Tap("看结局").Page(), "ending");
    });
    Entry("the-four-season-lamp", [&] {
        const int lamp = h().lamp;
        EXPECT_EQ(TapBeside(Sign(me, "水车坊", "强化行装"), "四季灯").Hero().lamp, lamp + 1);
    });
    Entry("lamps-beyond", [&] {
        Look(FightOut(Look(Hub(me, "历练", "灯外山河")).Tap("前去点灯")));
        Travel(JourneyMode::Beyond);
        // One lamp is lit by hand, which leaves five to the trip.
        EXPECT_EQ(Rules::BeyondCount(h()), 6);
        Look(Road(me).Tap("灯外山河").Tap("灯谱").Tap("刻灯").Tap("确认刻灯"));
        EXPECT_EQ(h().beyond.ranks[0], 1);
    });
    Entry("trial", [&] {
        Look(FightOut(Look(Hub(me, "历练", "四时擂")).Tap("上擂试招")));
        EXPECT_GT(Gain(&Hero::ore, [&] { Look(me.Tap("周礼").Tap("领取")); }), 0);
    });
    Entry("a-lantern-of-my-own", [&] {
        Look(Look(Sign(me, "山居", "万家灯火").Tap("我的花灯")).Tap("制一盏灯").Tap("确认制灯"));
        EXPECT_GT(h().lights->display, 0);
    });
    Entry("mural-on-display", [&] {
        Look(Look(Slot(me, "百事").Tap("四时合绘").Tap("山景册")).Tap("免费换上"));
        EXPECT_GT(me.Session().net->muralDisplay, 0);
    });
}

void Playthrough::Shopping() {
    Entry("market-and-bag", [&] {
        // Bought by position, so a change of layout that moves the ware or its confirming button
        // breaks these two taps.
        EXPECT_GT(Gain(&Hero::herbs, [&] { Look(Look(Hub(me, "日常", "集市")).Tap(577, 377)).Tap(497, 890); }), 0);
        Look(Slot(me, "行囊")).Tap("山灵匣");
        // The bag must already hold five chests; nothing in this entry sets out to earn them.
        EXPECT_EQ(Gain(&Hero::chest, [&] { Look(me.Tap("开五匣").Tap("开启")); }), -5);
        EXPECT_GT(Gain(&Hero::coins, [&] { Look(me.Tap("批量出售").Tap("核对清单")).Tap(497, 867); }), 0);
    });
    Entry("jade-store", [&] {
        const int jade = Jade();
        Look(Hub(me, "日常", "灯玉铺")).Tap(92, 335).Tap("模拟 6 元").Tap("确认模拟").Tap("验单领取");
        // The simulated purchase of 6 yuan brings 120 jade, part of which the herbs below may then
        // cost.
        EXPECT_EQ(Jade(), jade + 120);
        Look(me).Tap("挑担").Tap("草药 ×30").Tap("核对");
        EXPECT_EQ(Gain(&Hero::herbs, [&] { Look(me.Tap("确认兑换")); }), 30);
    });
    Entry("cultivation", [&] {
        // Taken before the four pages below. The technique and the treasure have no check of their
        // own and count only through the rise in power.
        const int power = Rules::Power(h());
        Look(Hub(me, "修行", "功法").Tap(570, 497));
        Look(Hub(me, "修行", "神通").Tap(585, 569));
        Look(Hub(me, "修行", "淬炼").Tap("淬至翠品").Tap("洗练").Tap("替换词条"));
        Look(Hub(me, "修行", "古宝").Tap(570, 497));
        EXPECT_EQ(h().burst, 1);
        EXPECT_GT(h().affixes[0], 0);
        EXPECT_GT(Rules::Power(h()), power);
    });
    Entry("wardrobe",
          [&] { EXPECT_EQ(Look(Look(Sign(me, "灯火集", "山场衣铺")).Tap("免费领取并换上")).Hero().outfit, 1); });
    Entry("plans", [&] {
        Look(Look(Hub(me, "修行", "人物")).Tap("行装谱").Tap("保存"));
        EXPECT_NE(h().plans[0], 0);
    });
}

void Playthrough::NextWeek() {
    Entry("weekly-rewards", [&] {
        // Has to carry the clock past the end of the week in which the league and the relay were
        // played, because what is claimed below is the reward for that week.
        Sleep(2);
        Look(Look(Home(me).Tap("日历")).Tap("可领"));
        EXPECT_GT(Gain(&Hero::coins, [&] { Look(Hub(me, "结伴", "山门联赛").Tap("结算").Tap("领取周奖")); }), 0);
        EXPECT_GT(
            Gain(&Hero::pages, [&] { Look(Hub(me, "历练", "双山递灯").Tap("上周回礼").Tap("领取").Tap("领取")); }), 0);
    });
    // Checks that each sign leads to its page. Some share one, as the pill room and the tool shop
    // both open the workshop, so a failure also prints the sign.
    Entry("a-last-stroll", [&] {
        // clang-format off
        const std::array<const char*, 3> signs[] = {
            {"灯火集", "山间集市", "shop"},      {"灯火集", "灯玉铺",   "store"},   {"灯火集", "四季山会", "festival"},
            {"灯火集", "山门合灶", "feast"},     {"灯火集", "山友",     "social"},  {"山居",   "四喜灶",   "canteen"},
            {"山居",   "山野收获", "roam"},      {"山居",   "万家灯火", "lights"},  {"山居",   "伙伴",     "pet"},
            {"山居",   "行旅册",   "trailbook"}, {"水车坊", "丹房",     "workshop"}, {"水车坊", "器作",    "workshop"},
            {"水车坊", "双山递灯", "relay"},     {"水车坊", "强化行装", "gear"},    {"水车坊", "百味长夜", "kettle"},
            {"水车坊", "药圃",     "craft"},     {"水车坊", "开炉炼丹", "craft"},
        };
        // clang-format on
        for (const auto& [street, sign, page] : signs) EXPECT_EQ(Sign(me, street, sign).Page(), page) << sign;
        EXPECT_EQ(Hub(me, "历练", "过山手记").Page(), "journal");
        EXPECT_EQ(Look(Hub(me, "历练", "提灯指引")).Page(), "guide");
    });
}

}  // namespace
}  // namespace jichuan
