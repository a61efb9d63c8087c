/*
 * Tests the world chat and private letters, both on the pages and in the pulse that keeps them
 * fresh. Two registered players talk through one station, and the tests look at the unread badge
 * on the float, the preview and the full chat page. Where timing or malformed answers matter,
 * pulse requests are intercepted and given a made-up reply, while other requests go on to the
 * station. The last test applies patches directly, checking how a list of ids to keep and a list
 * of added lines turn held lines into new ones.
 */
#include "app/Trail.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "features/community/chat/ChatPatch.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

using testing::ElementsAre;

// Ten characters six times make 60, exactly the limit for a line; one more character must be
// refused.
const std::string kLongest = Join(std::vector<std::string>(6, "今晚山门合灶记得带柴"), "");

class ChatJourney : public Journey {
protected:
    // The field is found by its hint text, so it has to be empty when this is called.
    static Player& Say(Player& player, std::string_view text) { return player.Tap("发言限").Type(text).Tap("发送"); }

    // Each player follows the first person offered, which is the other one as long as the station
    // holds just these two.
    static void Befriend(Player& one, Player& other) {
        for (Player* player : {&one, &other}) player->Go("social").Tap("刷新").Tap("关注");
    }

    // The count on the float, or "" while it is hidden.
    static std::string Badge(const Player& player) {
        const Node* chatFloat = player.Trail().ui.Root().Find("传声");
        const std::vector<VisibleLabel> labels = player.Engine().scene.VisibleLabels();
        const auto counts = [&](const VisibleLabel& shown) {
            // The badge has no name to look up, so it is taken to be the visible label under the
            // float whose text is a whole number. Numbers elsewhere on the page do not count.
            return shown.label->IsUnder(*chatFloat) && ParseInteger(shown.label->Text());
        };
        const auto found = std::ranges::find_if(labels, counts);
        return found == labels.end() ? "" : found->label->Text();
    }

    // Has every pulse answered by `answer`, or by the station when it gives none.
    void OnPulse(std::function<std::optional<HttpReply>()> answer) {
        network.intercept = [answer = std::move(answer)](const HttpRequest& request) {
            return request.url.ends_with("/chat/pulse") ? answer() : std::nullopt;
        };
    }

    // The whole seconds between the next few pulses.
    std::vector<int> Gaps(Player& player, int count, const std::optional<HttpReply>& answer = {}) {
        std::vector<double> times;
        OnPulse([&] {
            times.push_back(player.Engine().clock.Time());
            return answer;
        });
        // Measuring `count` gaps takes count + 1 pulses. The limit of 3000 steps of 0.1 s ends the
        // search after 300 seconds, so a pulse that is switched off gives an empty list instead of
        // a hang.
        for (int step = 0; step < 3000 && std::ssize(times) <= count; ++step) player.Engine().Step(0.1);
        // The interceptor refers to `times` and `answer`, so it must be gone before this call
        // returns.
        network.intercept = nullptr;
        std::vector<int> gaps;
        for (size_t i = 1; i < times.size(); ++i) gaps.push_back(static_cast<int>(times[i] - times[i - 1]));
        player.Wait(0.1);
        return gaps;
    }
};

TEST_F(ChatJourney, TheFirstLineLightsTheBadgeUntilThePreviewIsOpened) {
    Player& gu = Register("菇仔").Wait(1).Tap("传声");
    EXPECT_TRUE(Sees(gu, "还没有人发言"));
    Look(gu, "chat-preview-empty");
    EXPECT_FALSE(gu.Back().Sees("山中传声"));

    Player& ali = Register("阿栗").Go("chat");
    EXPECT_TRUE(Sees(ali.Tap("发送"), "请先写下消息"));
    Say(ali, kLongest);
    EXPECT_TRUE(Sees(ali, "发言限 60 字"));
    EXPECT_FALSE(ali.Sees("屏蔽"));
    // The second line comes too soon after the first; it is refused but stays in the field, so the
    // player need not type it again.
    EXPECT_TRUE(Sees(Say(ali, "又一句"), "发言需间隔 3 秒"));
    EXPECT_TRUE(Sees(ali, "又一句"));

    EXPECT_EQ(Badge(gu.Wait(20)), "1");
    EXPECT_TRUE(gu.Trail().ReadyDot("more"));
    Look(gu, "chat-float");
    EXPECT_TRUE(Sees(gu.Tap("传声").Wait(3), kLongest));
    Look(gu, "chat-preview");
    EXPECT_EQ(Badge(gu.Tap("收起")), "");
    // The badge stays empty after a restart, so what has been read is remembered beyond the
    // running app.
    EXPECT_EQ(Badge(gu.Restart().Login("菇仔", kPassword).Wait(1)), "");

    // What was said before a newcomer arrived is no news.
    EXPECT_EQ(Badge(Register("青翎").Wait(1)), "");
}

TEST_F(ChatJourney, ALetterIsAnsweredFromThePreviewAndItsWriterBlocked) {
    Player& ali = Register("阿栗");
    Player& gu = Register("菇仔").Wait(1);
    Befriend(ali, gu);
    Say(ali.Tap("传声"), "大家好").Tap("私信").Tap("从山友录选择收信人").Tap("私信");
    Say(ali, kLongest);
    EXPECT_TRUE(Sees(ali, "寄给 菇仔"));

    gu.Go("home").Wait(10).Tap("传声").Wait(3);
    // The letter fills the preview, while the world tab still counts its own unread line.
    EXPECT_TRUE(Sees(gu, "世界  1"));
    Look(gu, "chat-preview-letter");
    Say(gu.Tap("回信  >"), "收到");
    EXPECT_TRUE(Sees(ali.Wait(6), "来自 菇仔"));
    Look(ali, "chat-letters");

    ali.Tap("屏蔽");
    Look(ali, "chat-block");
    EXPECT_FALSE(ali.Back().Sees("屏蔽 菇仔？"));
    EXPECT_TRUE(Sees(ali.Tap("屏蔽").Tap("确认屏蔽"), "屏蔽 1 / 30"));
    Look(ali, "chat-blocked");
    // Blocking works both ways: the blocked writer no longer sees the letter either.
    EXPECT_TRUE(Sees(gu.Wait(6), "还没有消息"));
    EXPECT_TRUE(Sees(ali.Tap("解除屏蔽"), "这里还没有人"));
}

TEST_F(ChatJourney, NewLinesWaitWhileThePlayerTypesOrReadsOlderOnes) {
    Player& ali = Register("阿栗").Go("chat");
    Player& gu = Register("菇仔").Go("chat").Tap("发言限").Type("写到一半");
    for (const char* line : {"甲", "乙", kLongest.c_str(), "丁"}) {
        Say(ali, line);
        // Lines must be at least 3 seconds apart, or the station would refuse the next one.
        Pass(3);
    }
    EXPECT_TRUE(Sees(gu.Wait(10), "还没有消息"));
    EXPECT_TRUE(gu.Engine().input.Editing());
    // A tap outside the field ends the typing, and only then do the waiting lines appear. The
    // unfinished text stays.
    EXPECT_TRUE(Sees(gu.Tap(360, 900).Wait(1), "丁"));
    EXPECT_TRUE(Sees(gu, "写到一半"));
    Look(gu, "chat-world");

    EXPECT_TRUE(Sees(gu.Tap("下一页"), "甲"));
    Say(ali, "戊");
    // Had the new line been let in, the older ones would have moved down and 乙 would have slipped
    // onto this page.
    EXPECT_FALSE(gu.Wait(10).Sees("乙"));
    EXPECT_TRUE(Sees(gu.Tap("上一页").Wait(1), "戊"));
}

TEST_F(ChatJourney, ThePulseSlowsWhenIdleBacksOffOnFailureAndRecovers) {
    Player& ali = Register("阿栗").Wait(1);
    // An idle player is asked less and less often: each gap grows by 6 seconds until it stays at
    // 32.
    EXPECT_THAT(Gaps(ali, 5), ElementsAre(14, 20, 26, 32, 32));
    ali.Wait(7).Tap("传声");
    EXPECT_TRUE(Sees(ali, "正在接收传声…"));
    EXPECT_THAT(Gaps(ali.Wait(1), 3), ElementsAre(4, 5, 5));

    EXPECT_FALSE(ali.Minimise().Restore().Sees("山中传声"));
    ali.Tap("传声").Wait(2.5);
    // Failures double the gap from 8 seconds, but the step after 32 is held at 60 instead of 64.
    EXPECT_THAT(Gaps(ali, 5, HttpReply{.fault = HttpFault::kNetwork}), ElementsAre(8, 16, 32, 60, 60));
    EXPECT_TRUE(Sees(ali, "传声暂时中断，正在重连"));
    Look(ali, "chat-preview-failing");
    station.SetMaintenance(true);
    // No gap is longer than 60 seconds, so waiting 61 is sure to include another pulse.
    EXPECT_TRUE(Sees(ali.Wait(61), "维护中，稍后自动重试"));
    station.SetMaintenance(false);
    EXPECT_TRUE(Sees(ali.Wait(61), "打开频道清除提醒"));

    // With the float hidden there are not even two pulses in the 300 seconds that Gaps waits.
    EXPECT_THAT(Gaps(ali.Tap("隐藏悬钮"), 1), ElementsAre());
    EXPECT_FALSE(ali.Sees("山中传声"));
    EXPECT_EQ(Badge(ali.Go("chat").Tap("开启悬钮").Go("home")), "");
}

TEST_F(ChatJourney, AnExpiredSignInEndsThePulseUnlessItsAnswerComesTooLate) {
    Player& ali = Register("阿栗").Wait(3);
    int pulses = 0;
    OnPulse([&] {
        ++pulses;
        return HttpReply{.status = 200, .data = ToJson(ChatPulseReply{.ok = true, .code = "AUTH"})};
    });
    ali.Tap("传声");
    ASSERT_EQ(pulses, 1);
    // The pulse has left, but its answer arrives when the player is already on another page. It
    // must not throw them out to the login, and 30 seconds here bring no other answer that does.
    EXPECT_EQ(ali.Go("more").Wait(30).Page(), "more");

    EXPECT_EQ(ali.Go("home").Wait(0.5).Page(), "login");
    EXPECT_TRUE(Sees(ali, "登录已失效，请重新进入驿站"));
}

TEST_F(ChatJourney, APulseIsReadOnlyAsFarAsItsChangesSay) {
    Player& ali = Register("阿栗").Wait(3);
    // The body is written by hand so that a field can have the wrong type, which a typed reply
    // could not express.
    const auto pulse = [&](std::string rest) {
        const std::string head = R"({"ok":true,"now":1,"id":)" + std::to_string(ali.Session().net->id);
        OnPulse([body = head + rest + "}"] { return HttpReply{.status = 200, .data = body}; });
    };
    const std::string world = R"(,"world":{"keep":[5],"add":[{"sender":7,"author":"山客","text":"起雾了","id":5}]})";

    // Changes is a set of bits: 3 announces both world and personal lines. The personal part is
    // not a list, so the whole answer is refused, the good world line included.
    pulse(R"(,"code":"OK","changes":3,"personal":"x")" + world);
    EXPECT_TRUE(Sees(ali.Tap("传声").Wait(1), "传声暂时中断，正在重连"));
    EXPECT_FALSE(ali.Sees("起雾了"));
    // With a code other than OK the malformed `changes` is not read at all, and the message for
    // the code is shown. Nine seconds cover the 8-second gap after the first failure.
    pulse(R"(,"changes":"x","code":"RATE")");
    EXPECT_TRUE(Sees(ali.Wait(9), "消息过多，稍后自动重试"));

    // Now only the world bit is set, so the same broken personal part is ignored. The wait covers
    // the 16 seconds after a second failure.
    pulse(R"(,"code":"OK","changes":1,"personal":"x")" + world);
    EXPECT_TRUE(Sees(ali.Wait(17), "起雾了"));
    EXPECT_FALSE(ali.Sees("消息过多"));
}

TEST_F(ChatJourney, TheFloatStaysInTheCornerWhereItWasDropped) {
    Player& ali = Register("阿栗");
    const auto place = [&] { return ali.Trail().ui.Root().Find("传声")->Position(); };
    const auto drop = [&](float x, float y) {
        ali.Drag(ali.Find("传声"), {x, y});
        return place();
    };
    EXPECT_EQ(drop(600, 470), (Vec2{633, 715}));
    // The float rests at one of three corners. There is no place at the upper left, so a drop
    // there leaves it where it was. Between upper and lower right the border lies between 460 and
    // 470.
    EXPECT_EQ(drop(100, 300), (Vec2{633, 715}));
    EXPECT_EQ(drop(600, 460), (Vec2{633, 142}));
    // A drop this low on the left is not taken either, though one at 700 is.
    EXPECT_EQ(drop(100, 800), (Vec2{633, 142}));
    EXPECT_EQ(drop(100, 700), (Vec2{7, 715}));
    EXPECT_FALSE(ali.Sees("山中传声"));

    ali.Restart().Login("阿栗", kPassword);
    EXPECT_EQ(place(), (Vec2{7, 715}));
    ali.Register("菇仔", kPassword).Go("home").Tap("自己逛逛");
    // The corner is kept for each account: a new one on the same device begins at the upper right.
    EXPECT_EQ(place(), (Vec2{633, 142}));
}

TEST(ChatPatch, OneUnsoundLineOrIdRejectsTheWholePatch) {
    constexpr int kMe = 4;
    const ChatLine held{.sender = 2, .author = "菇仔", .text = "旧", .id = 5};
    const ChatLine fresh{.sender = 2, .author = "菇仔", .text = kLongest, .id = 9};
    const auto apply = [&](std::vector<int64_t> keep, const ChatLine& added, bool personal = false) {
        return ApplyChatPatch({held}, ChatPatch{std::move(keep), std::vector{added}}, kMe, personal);
    };
    // Gives a copy of the fresh line with one field replaced, so each case below differs from a
    // sound line in a single value.
    const auto with = [&](auto field, auto value) {
        ChatLine line = fresh;
        line.*field = value;
        return line;
    };

    EXPECT_EQ(apply({9, 5}, fresh).value().size(), 2u);
    // Id 5 is already held, so the held text stays and the added line does not overwrite it.
    EXPECT_EQ(apply({5}, with(&ChatLine::id, 5)).value().at(0).text, "旧");
    // A line that is not in the keep list is dropped before its contents matter, so the negative
    // time does no harm here.
    EXPECT_TRUE(apply({}, with(&ChatLine::at, -1)).value().empty());
    EXPECT_TRUE(apply({9}, with(&ChatLine::recipient, kMe), true));

    // Ids to keep must be positive, strictly falling and known. These lists have a double, a
    // rising order, a zero and an id 7 that is neither held nor added.
    for (const std::vector<int64_t>& keep : {std::vector<int64_t>{9, 9}, {5, 9}, {0}, {7}}) {
        EXPECT_FALSE(apply(keep, fresh)) << testing::PrintToString(keep);
    }
    // For the world list: a line with a recipient, 61 characters, no author, a negative time and
    // no sender.
    for (const ChatLine& line : {with(&ChatLine::recipient, 3), with(&ChatLine::text, kLongest + "。"),
                                 with(&ChatLine::author, ""), with(&ChatLine::at, -1), with(&ChatLine::sender, 0)}) {
        EXPECT_FALSE(apply({9}, line)) << ToJson(line);
    }
    // Sender 2 writes to 3, so the letter does not concern player 4.
    EXPECT_FALSE(apply({9}, with(&ChatLine::recipient, 3), true));
    // A patch needs both of its lists, even if the keep list alone would be fine.
    EXPECT_FALSE(ApplyChatPatch({held}, ChatPatch{.keep = std::vector<int64_t>{5}}, kMe, false));
}

}  // namespace
}  // namespace jichuan
