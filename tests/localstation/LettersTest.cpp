/*
 * Checks the two kinds of letters between players and staff: help threads that a player writes,
 * and mail or gift codes that the operator hands out. Player requests go through Caller, while
 * operator commands go straight to station->Run on the same data. A request about a thread is
 * built from the latest reply, since it has to carry the thread's current version. Limits are
 * reached by repeating requests and moving the clock with PassDays.
 */
#include "base/Text.h"
#include "localstation/StationTest.h"
#include "wire/HelpRules.h"

namespace jichuan::localstation {
namespace {

using testing::SizeIs;

class LettersTest : public StationTest {
protected:
    static Request NewLetter(int kind = HelpKind::Play, int record = 0, std::string text = "请问一件事") {
        return {.op = "helpdesk", .action = "create", .text = std::move(text), .path = kind, .target = record};
    }
    // The list comes newest first, so the front row is the letter just written. The version
    // changes as the thread grows, so pass the reply to the last change and not an older one.
    static Request About(const Reply& reply, std::string action) {
        const HelpThread& thread = reply.helpDesk->rows->front();
        return {.op = "helpdesk", .action = action, .text = "再补一句", .arg = thread.version, .target = thread.id};
    }
    // Hyphens are dropped and letters lowered, so each redemption also shows that a code may be
    // typed in this plainer form.
    static Request Redeem(const std::string& code) {
        return {.op = "mail", .action = "redeem", .text = ToLower(Replace(code, "-", ""))};
    }
    void Mail(std::string goods) {
        station->Run("mail",
                     {{"NAME", "阿栗"}, {"--title", "礼"}, {"--body", "请收下"}, {"--give", goods}, {"--days", "2"}});
    }

    Caller ali = Register("阿栗");
    Caller gu = Register("菇仔");
};

TEST_F(LettersTest, TheDeskKeepsItsLimits) {
    Reply reply;
    for (int day = 0; day < 5; ++day, PassDays(1)) {
        for (int letter = 0; letter < 3; ++letter) reply = ali.Do(About(ali.Do(NewLetter()), "close"));
        EXPECT_THAT(ali.Send(NewLetter()), RefusedWith("RULE"));
    }
    // Fifteen letters were written, three a day for five days, and the newest 12 are kept: ids 15
    // down to 4.
    EXPECT_THAT(*reply.helpDesk->rows, SizeIs(12));
    EXPECT_EQ(reply.helpDesk->rows->back().id, 4);
    EXPECT_THAT(ali.Send(About(reply, "append")), RefusedWith("RULE"));

    for (int letter = 0; letter < 3; ++letter) reply = ali.Do(NewLetter());
    PassDays(1);
    // The day's allowance is fresh, but the three letters still open block another one.
    EXPECT_THAT(ali.Send(NewLetter()), RefusedWith("RULE"));
    // The opening text counts as the writer's first message, so five additions make six and the
    // next is refused.
    for (int own = 1; own < 6; ++own) reply = ali.Do(About(reply, "append"));
    EXPECT_THAT(ali.Send(About(reply, "append")), RefusedWith("RULE"));

    const Arguments answer{{"NAME", "阿栗"}, {"ID", "18"}, {"--body", "收到"}};
    // Staff have a limit of six of their own. The id is 18 because three letters followed the
    // first fifteen, and six answers still count as one unread thread.
    for (int staff = 0; staff < 6; ++staff) station->Run("answer", answer);
    EXPECT_THROW(station->Run("answer", answer), InvalidData);
    EXPECT_EQ(ali.Sync().helpUnread, 1);
}

TEST_F(LettersTest, OldTextsAreForgottenEvenIfTheirWriterNeverReturns) {
    ali.Do(About(ali.Do(NewLetter()), "close"));
    // Reads the list as the operator does, so the writer sends nothing in the meantime and the
    // text has to vanish by date alone, on day 30.
    const auto listed = [this] { return Contains(station->Run("helpdesk", {{"--closed", ""}}), "请问一件事"); };
    PassDays(29);
    EXPECT_TRUE(listed());
    PassDays(1);
    EXPECT_FALSE(listed());
}

TEST_F(LettersTest, NobodyReachesAnothersRecords) {
    const Reply letter = ali.Do(NewLetter());
    EXPECT_THAT(gu.Send(About(letter, "close")), RefusedWith("RULE"));
    EXPECT_THAT(gu.Send(NewLetter(HelpKind::Receipt, letter.rev)), RefusedWith("RULE"));
    EXPECT_THAT(gu.Send(NewLetter(HelpKind::Order, 1)), RefusedWith("RULE"));
    EXPECT_THAT(gu.Send(NewLetter(6)), RefusedWith("INPUT"));
    // The text holds an escape sequence that clears a terminal, and control characters like this
    // are refused as bad input. None of the refused letters costs a place: the quota below is
    // still 3.
    EXPECT_THAT(gu.Send(NewLetter(HelpKind::Play, 0, "清屏\x1b[2J")), RefusedWith("INPUT"));
    EXPECT_EQ(gu.Do({.op = "helpdesk", .action = "show"}).helpDesk->quota, 3);

    Mail("ore=1");
    const Request claim{.op = "mail", .action = "claim", .target = ali.Sync().inbox->letters.at(0).id};
    EXPECT_THAT(gu.Send(claim), RefusedWith("RULE"));
    ali.Do(claim);
    EXPECT_THAT(ali.Send(claim), RefusedWith("RULE"));
}

TEST_F(LettersTest, MailWaitsForRoomUntilItExpires) {
    EXPECT_THROW(Mail("gold=1"), InvalidData);
    for (int letter = 0; letter < 29; ++letter) Mail("ore=1");
    Mail("herbs=1");
    ali.Edit([](Hero& h) {
        h.ore = 0;
        h.herbs = Rules::InventoryCap;
    });
    const Inbox inbox = *ali.Do({.op = "mail", .action = "all"}).inbox;
    // Of 30 letters 23 ore were taken, leaving 7 pending: six with ore and the herbs that found no
    // room. Pending letters are listed first, so index 6 is the last of them.
    EXPECT_EQ(ali.hero.ore, 23);
    EXPECT_EQ(inbox.pending, 7);
    ASSERT_THAT(inbox.letters, SizeIs(24));
    EXPECT_FALSE(inbox.letters[6].claimed);

    PassDays(2);
    EXPECT_THAT(ali.Send({.op = "mail", .action = "all"}), RefusedWith("RULE"));
    EXPECT_EQ(ali.Sync().inbox->pending, 0);
}

TEST_F(LettersTest, ACodeIsBoundByItsBatchItsUsesAndItsDate) {
    const std::vector<std::string> codes =
        Split(station->Run("gift-code", {{"--give", "jade=1"}, {"--count", "2"}, {"--days", "1"}}), '\n');
    ali.Do(Redeem(codes[0]));
    EXPECT_THAT(ali.Send(Redeem(codes[1])), RefusedWith("RULE"));
    EXPECT_THAT(gu.Send(Redeem(codes[0])), RefusedWith("RULE"));
    EXPECT_THAT(gu.Send(Redeem(std::string(20, 'A'))), RefusedWith("RULE"));
    PassDays(1);
    // This code was never used, and other refusals share the same RULE code, so only the message
    // proves that the date is the reason.
    EXPECT_EQ(gu.Send(Redeem(codes[1])).message, "兑换码已过期");
}

}  // namespace
}  // namespace jichuan::localstation
