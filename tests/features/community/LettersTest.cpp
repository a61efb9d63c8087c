/*
 * Covers the help desk, where letters are written and answered, and the inbox, where gifts and
 * codes are claimed. The first two tests call the checks directly: one on the text of a letter,
 * one on the desk a station sends. The journeys write as a player and answer through the station's
 * own commands, often between the review and the confirmation of a draft. Requests are dropped at
 * chosen moments to see that a letter is neither lost nor sent against news the player has not
 * read.
 */
#include "app/Trail.h"
#include "base/Days.h"
#include "base/Text.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

TEST(LetterRules, SecretsAndContactsAreFoundThroughTheirDisguises) {
    using enum LetterFault;
    // Outer spaces, wide ones too, do not count towards the minimum of four characters. Wide
    // letters and digits are treated like plain ones and gaps are ignored, so eleven scattered
    // digits are found while ten pass. A run of 23 letters is still allowed; 25 characters are
    // not.
    const std::pair<std::string, LetterFault> cases[] = {
        {"　三个字 ", TooShort},
        {"刚好四字", None},
        {"😀😀", NotPlain},
        {"第一行\n第二行", NotPlain},
        {"我的密 码是多少", Sensitive},
        {"my PASS-word", Sensitive},
        {"１３８ ００１３ ８０００", Sensitive},
        {"１３８ ００１３ ８００", None},
        {"请看ｗｗｗ．某处", Sensitive},
        {"写给a＠b的信", Sensitive},
        {std::string(23, 'k'), None},
        {std::string(23, 'k') + "_7", Sensitive},
    };
    for (const auto& [text, fault] : cases) EXPECT_EQ(CheckLetter(text), fault) << text;
}

TEST(LetterRules, AnInconsistentDeskIsNotBelieved) {
    using Rows = std::vector<HelpThread>;
    const HelpThread closed{
        .id = 1, .kind = 1, .version = 1, .state = "closed", .updated = 1, .messages = std::vector<HelpMessage>()};
    HelpThread open = closed;
    open.state = "open";
    open.messages->push_back({.body = "一封短信", .at = 1});
    // Twelve closed threads and one open one, which agrees with an active count of 1.
    Reply sound{.helpDesk = HelpDeskView{.active = 1, .rows = Rows(12, closed)}};
    sound.helpDesk->rows->push_back(open);
    EXPECT_TRUE(ValidHelp(sound));

    // Each entry breaks one rule of the sound desk, among them a thirteenth closed thread, a
    // missing open one, a body of 121 characters, and a closed thread whose message list is absent
    // instead of empty.
    const std::function<void(Rows&)> damages[] = {
        [&](Rows& rows) { rows.push_back(closed); },
        [](Rows& rows) { rows.pop_back(); },
        [](Rows& rows) { rows.back().messages->clear(); },
        [](Rows& rows) { rows.back().messages->front().body = std::string(121, 'k'); },
        [](Rows& rows) { rows.back().state = "lost"; },
        [](Rows& rows) { rows[0].messages.reset(); },
        [](Rows& rows) { rows[0].kind = 6; },
        [](Rows& rows) { rows[0].unread = true; },
    };
    for (const auto& damage : damages) {
        Reply reply = sound;
        damage(*reply.helpDesk->rows);
        // The damages have no names, so a failure reports the position in the list.
        EXPECT_FALSE(ValidHelp(reply)) << &damage - damages;
    }
}

class LettersJourney : public Journey {
protected:
    // Stops at the review, so that a test can change something before the letter is sent; Write
    // goes on to send it.
    Player& Draft(std::string_view text) { return player.Tap("写下你的问题").Type(text).Tap("核对信件"); }
    Player& Write(std::string_view text) {
        player.Go("helpdesk").Tap("写一封信");
        return Draft(text).Tap("确认寄出");
    }
    // Letters are numbered from 1 in the order they were sent, so the default answers the first.
    void Answer(std::string body, int id = 1) {
        station.Run("answer", {{"NAME", "阿栗"}, {"ID", std::to_string(id)}, {"--body", std::move(body)}});
    }
    void LookCalmly(std::string_view name) { Look(player.Wait(3.2), name); }

    Player& player = Register("阿栗");
};

TEST_F(LettersJourney, ALostLetterIsRestoredSentAnsweredAndClosed) {
    Look(player.Go("more").Tap("客服"), "help-empty");
    Look(player.Tap("写一封信"), "help-form");
    EXPECT_TRUE(Sees(Draft("我的密码是多少"), "请删去敏感资料"));
    EXPECT_TRUE(Sees(player, "7 / 120"));
    Look(player, "help-refused");
    Look(player.Tap("清空").Tap("填入示例").Tap("核对信件"), "help-review");

    // The request never reaches the station, so the check finds nothing done and may offer the
    // text back without the risk of a second letter.
    network.DropNextRequest();
    EXPECT_TRUE(Sees(player.Tap("确认寄出").Tap("核对上次操作"), "未生效"));
    EXPECT_TRUE(Sees(player.Tap("恢复草稿"), "已恢复到草稿"));
    EXPECT_TRUE(Sees(player.Tap("核对信件").Tap("确认寄出"), "待受理"));
    EXPECT_THAT(station.Run("helpdesk", {}), testing::HasSubstr("如何领取离线收益？"));

    // Ten characters twelve times make 120, the full length of a letter; the list has to cut it
    // short.
    Answer(Join(std::vector<std::string>(12, "上线时就会自动入账。"), ""));
    EXPECT_TRUE(Sees(player.Go("inbox").Go("more").Tap("客服回信"), "客服  上线时就会自动入账。上线时就会自动…"));
    Look(player, "help-list");
    Look(player.Tap("有回信"), "help-thread");
    EXPECT_FALSE(player.Tap("标为已读").Trail().ReadyDot("helpdesk"));
    EXPECT_TRUE(Sees(player.Tap("结单").Tap("确认结单"), "信已结单，30 天内可查正文。"));

    Pass(29 * kSecondsPerDay);
    player.Restart().Login("阿栗", kPassword);
    // 29 days and one more reach the limit of 30. The last passes after the sign-in, with the app
    // still running.
    Pass(kSecondsPerDay);
    EXPECT_TRUE(Sees(player.Go("helpdesk").Tap("已结单"), "结单已满 30 天，正文已隐藏"));
}

TEST_F(LettersJourney, AnAnswerUnderTheDraftMustBeReadFirst) {
    Write("第一封信").Tap("补充说明");
    Draft("还有一件事");
    // The answer arrives after the review but before the confirmation, so the addition was written
    // without knowing it and must be held back.
    Answer("已经收到");
    EXPECT_TRUE(Sees(player.Tap("确认寄出"), "信件已有更新"));
    EXPECT_TRUE(Sees(player.Tap("刷新信件"), "已有新消息，请读完再继续补充。"));

    player.Tap("标为已读").Tap("继续写").Tap("核对信件");
    network.DropNextRequest();
    player.Tap("确认寄出").Tap("核对上次操作");
    // This time the answer comes while the lost draft waits to be restored. The text comes back,
    // but the player has to go through the news before sending it.
    Answer("正在核对");
    EXPECT_TRUE(Sees(player.Tap("恢复草稿"), "信件有更新，请读完再继续写。"));
    player.Tap("继续写").Tap("核对信件").Tap("确认寄出");
    EXPECT_TRUE(Sees(player, "还有一件事"));
    // Two messages from the player and two answers make four, shown two to a page.
    EXPECT_TRUE(Sees(player.Tap("前两条"), "第 1 / 2 页   ·   共 4 条"));
}

TEST_F(LettersJourney, AFullDeskOpensWhereTheNewsIs) {
    for (int id = 1; id <= 5; ++id) {
        // Three new letters use up the day, so the fourth must wait for the next one. Letters 4, 5
        // and 6 then just fit into the second day.
        if (id == 4) {
            EXPECT_TRUE(Sees(player.Go("helpdesk"), "今日新信已满"));
            EXPECT_FALSE(player.Sees("写一封信"));
            Look(player, "help-full");
            Pass(kSecondsPerDay);
        }
        Write("又是一封信").Tap("结单").Tap("确认结单");
    }
    Write("最后一封信");
    // Answers and closes the sixth letter at once, so the unread news is among the closed threads
    // and the desk has to open there.
    station.Run("answer", {{"NAME", "阿栗"}, {"ID", "6"}, {"--body", "办妥了"}, {"--close", ""}});

    EXPECT_TRUE(Sees(player.Go("home").Go("helpdesk"), "客服  办妥了"));
    LookCalmly("help-archive");
    EXPECT_TRUE(Sees(player.Tap("下一页"), "#1   玩法咨询"));
    EXPECT_FALSE(player.Sees("下一页"));
    Look(player.Tap("上一页").Tap("有回信"), "help-closed");
    EXPECT_TRUE(Sees(player.Tap("标为已读").Tap("返回信簿"), "1  /  2"));
}

TEST_F(LettersJourney, OrdersAndReceiptsAreAttachedFromTheirOwnPages) {
    player.Go("store").Tap("灯玉").Tap("模拟 6 元");
    Look(player.Go("helpdesk").Tap("写一封信").Tap("订单"), "help-attach");
    EXPECT_TRUE(Sees(player.Tap("去选订单").Tap("咨询"), "关联模拟订单  #1"));
    EXPECT_TRUE(Sees(Draft("订单没有到账").Tap("确认寄出"), "#1  模拟订单 1"));

    player.Back().Tap("写一封信").Tap("写下你的问题").Type("半句").Tap("回执").Tap("去选回执").Tap("去选择");
    // Attaching a receipt starts the letter afresh: the half sentence typed before is gone.
    EXPECT_TRUE(Sees(player.Tap("山间信访").Tap("咨询此笔"), "0 / 120"));
    EXPECT_TRUE(Sees(Draft("请核对这一笔").Tap("确认寄出"), "#2  回执 卷"));
}

TEST_F(LettersJourney, LettersAreHiddenInTheBackgroundAndNobodyIsTrapped) {
    network.down = true;
    Look(player.Go("helpdesk"), "help-failed");
    EXPECT_EQ(player.Back().Page(), "home");
    network.down = false;
    // The reply claims one unread letter while the desk has none, so it contradicts itself and is
    // refused.
    network.EditNextReply([](Reply& reply) { reply.helpUnread = 1; });
    EXPECT_TRUE(Sees(player.Go("helpdesk"), "未能取回信件"));

    Write("不给旁人看").Tap("结单");
    // The letter's text must not be visible while the app is in the background. On return it is
    // back, but the open question to close the thread is not.
    EXPECT_FALSE(player.Minimise().Sees("不给旁人看"));
    EXPECT_TRUE(Sees(player.Restore(), "不给旁人看"));
    EXPECT_FALSE(player.Sees("确认结单"));

    network.down = true;
    // Even if the desk cannot be loaded on return, Back still leads out of it.
    EXPECT_EQ(player.Minimise().Restore().Back().Page(), "title");
}

TEST_F(LettersJourney, MailIsClaimedAndAGiftCodeWorksOnce) {
    Look(player.Go("inbox"), "inbox-empty");
    station.Run("mail", {{"NAME", "*"}, {"--title", "山中平安"}, {"--body", "一切都好。"}});
    for (int i = 0; i < 4; ++i) {
        station.Run("mail", {{"NAME", "阿栗"},
                             {"--title", "冬至小礼"},
                             {"--body", Join(std::vector<std::string>(16, "天冷了，记得添衣裳。"), "")},
                             {"--give", "coins=100,jade=5"}});
    }
    // Read after the mail has been sent, since coins are added when a letter is claimed and not
    // when it arrives.
    const int coins = player.Hero().coins;
    Look(player.Tap("刷新"), "inbox-list");
    Look(player.Tap("展信"), "inbox-letter");
    EXPECT_TRUE(Sees(player.Tap("领取附件"), "已领取"));
    // One gift was taken singly, so three more and the plain letter are left. The four gifts of
    // 100 coins make the 400 expected below.
    EXPECT_TRUE(Sees(player.Back().Tap("下一页").Tap("收下 4 封"), "1 / 2"));
    EXPECT_EQ(player.Hero().coins, coins + 400);
    LookCalmly("inbox-claimed");

    const std::string code = Trim(station.Run("gift-code", {{"--give", "jade=30"}, {"--uses", "9"}}));
    // 23 characters leave the code one piece short, so it is refused but stays in the field. The
    // rest is typed after it, with the field tapped by position because its hint is covered.
    player.Tap("兑换山礼").Tap("输入 20 位").Type(code.substr(0, 23));
    EXPECT_TRUE(Sees(player.Tap("兑换"), "请核对兑换码的 20 位字母与数字"));
    LookCalmly("inbox-code");
    EXPECT_TRUE(Sees(player.Tap(620, 770).Type(code.substr(23)).Tap("兑换"), "兑换成功"));
    EXPECT_TRUE(Sees(player.Tap("输入 20 位").Type(code).Tap("兑换"), "已经领过"));
    EXPECT_TRUE(Sees(player, code));
    // Four gifts of 5 and one code of 30 make 50; the second use of the code added nothing.
    EXPECT_EQ(player.Session().Jade(), 50);
}

TEST_F(LettersJourney, AStationWithoutMailOffersAnotherSignIn) {
    // A reply without an inbox stands for a station that has no mail, and the way on is to leave
    // it and sign in anew.
    network.EditNextReply([](Reply& reply) { reply.inbox.reset(); });
    Look(player.Go("inbox"), "inbox-absent");
    EXPECT_EQ(player.Tap("去登录").Page(), "login");
    EXPECT_FALSE(player.Session().InStation());
}

}  // namespace
}  // namespace jichuan
