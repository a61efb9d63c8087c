/*
 * Feeds hand-made replies to the checks that decide whether the client may believe the station,
 * then tries the texts of slips and times. Most tests start from a sound reply and spoil one thing
 * at a time, so a rejection points to a single rule. The book is checked against the page asked
 * for, a verdict against the ticket it answers, and a device list against its own clock.
 */
#include "station/ReplyChecks.h"

#include <gtest/gtest.h>

#include <limits>

#include "station/SlipTexts.h"
#include "station/StationTicket.h"
#include "station/Times.h"
#include "wire/Identity.h"

namespace jichuan {
namespace {

ReceiptEntry Slip(int64_t rev) {
    return {.at = 1700000000, .rev = rev, .title = "吐纳", .items = std::vector<int>(10)};
}

// The third page of a book of twenty.
Reply LastPage() {
    Reply reply{.rev = 21};
    // Pages count from zero and hold eight, so page 2 of twenty has 20 - 16 = 4 rows. The twenty
    // slips carry revisions 21 down to 2, of which these are the oldest.
    reply.receiptBook = {.page = 2, .total = 20, .status = "list", .rows = {Slip(5), Slip(4), Slip(3), Slip(2)}};
    return reply;
}

TEST(ReplyChecks, ABookMustAddUp) {
    EXPECT_TRUE(ValidBook(LastPage(), 2));
    EXPECT_FALSE(ValidBook(LastPage(), 1));

    // Each flaw is applied to a fresh copy. A total of 21 would need five rows here, and a slip of
    // revision 22 would be newer than the reply that carries it.
    void (*const flaws[])(Reply&) = {
        [](Reply& r) { r.receiptBook.reset(); },
        [](Reply& r) { r.compact = true; },
        [](Reply& r) { r.receiptBook->total = 21; },
        [](Reply& r) { r.receiptBook->rows[0].rev = 22; },
        [](Reply& r) { r.receiptBook->rows[1].at = 0; },
        [](Reply& r) { r.receiptBook->rows[2].title.clear(); },
        [](Reply& r) { r.receiptBook->rows[3].items.pop_back(); },
    };
    for (const auto& flaw : flaws) {
        Reply reply = LastPage();
        flaw(reply);
        EXPECT_FALSE(ValidBook(reply, 2)) << "flaw " << &flaw - flaws;
    }
}

TEST(ReplyChecks, AVerdictMustFitTheTicket) {
    // The ticket was written at revision 7. "absent" needs a reply beyond it, so 8 passes and 7
    // does not. "applied" needs a slip of exactly 7 + 1 = 8 in a reply at least that new.
    // "unknown" claims nothing and may come at 7.
    const StationTicket ticket(std::string(32, 'a'), 7, 1700000000, 17);
    const auto valid = [&](const char* status, int64_t rev, std::optional<ReceiptEntry> match = {}) {
        Reply reply{.rev = rev};
        reply.receiptBook = {.status = status, .match = match};
        return ValidVerdict(reply, ticket);
    };
    EXPECT_TRUE(valid("unknown", 7));
    EXPECT_TRUE(valid("absent", 8));
    EXPECT_FALSE(valid("absent", 7));
    EXPECT_TRUE(valid("applied", 9, Slip(8)));
    // A slip with nothing but its revision is enough for a verdict, although the book would reject
    // it for its missing time and title.
    EXPECT_TRUE(valid("applied", 8, ReceiptEntry{.rev = 8}));
    EXPECT_FALSE(valid("applied", 9, Slip(9)));
    EXPECT_FALSE(valid("applied", 7, Slip(8)));
    EXPECT_FALSE(valid("applied", 8));
    EXPECT_FALSE(valid("list", 8));
}

TEST(ReplyChecks, ADeviceListMustBeSound) {
    const IdentitySession other{.device = std::string(32, 'b'), .started = 10, .expires = 20};
    // The clock of 15 lies between the start at 10 and the end at 20, and the code runs out at 16,
    // just after it. Exactly one session may be the device itself, and four are the most an
    // account can have.
    IdentityReply sound{.now = 15, .sessions = {other, other}, .recovery = std::string(32, 'C'), .until = 16};
    sound.sessions[0].self = true;
    EXPECT_TRUE(ProtectionDataFits(sound, "prepare"));

    void (*const flaws[])(IdentityReply&) = {
        [](IdentityReply& r) { r.sessions.clear(); },
        [](IdentityReply& r) { r.sessions.resize(5, IdentitySession(r.sessions[1])); },
        [](IdentityReply& r) { r.sessions[1].self = true; },
        [](IdentityReply& r) { r.sessions[1].expires = 10; },
        [](IdentityReply& r) { r.activated = kLatestTime + 1; },
        [](IdentityReply& r) { r.until = r.now; },
        [](IdentityReply& r) { r.recovery[0] = 'G'; },
    };
    for (const auto& flaw : flaws) {
        IdentityReply reply = sound;
        flaw(reply);
        EXPECT_FALSE(ProtectionDataFits(reply, "prepare")) << "flaw " << &flaw - flaws;
    }
}

TEST(ReplyChecks, SecretsAreMeasuredAsTheStationDoes) {
    EXPECT_TRUE(PhraseFits("山高水长路远"));
    // Length is counted in characters, not bytes: these three take nine bytes in UTF-8 and are
    // still too short. The next phrase has six characters, but all are spaces, ordinary and
    // full-width.
    EXPECT_FALSE(PhraseFits("山高水"));
    EXPECT_FALSE(PhraseFits("   　　　"));
    EXPECT_FALSE(PhraseFits(std::string(65, 'a')));
    // Dashes and spaces are skipped and both cases are accepted, which leaves the 32 hexadecimal
    // digits a code needs.
    EXPECT_TRUE(CodeFits("0123-4567 89ab-cdef 0123456789ABCDEF"));
    EXPECT_FALSE(CodeFits(std::string(31, 'A')));
}

TEST(SlipTexts, PreviewNamesTheFirstTwoChanges) {
    std::vector<SlipLine> lines{{"灯玉"}, {"灯芯"}, {"铜钱"}, {"草药"}};
    EXPECT_EQ(SlipPreview(lines), "物资未变");
    lines[2].change = -35;
    lines[3].change = 6;
    EXPECT_EQ(SlipPreview(lines), "铜钱 -35    草药 +6");
    lines[0].change = 1;
    // With three changes the first two are named in the order of the lines, and the count at the
    // end covers all three.
    EXPECT_EQ(SlipPreview(lines), "灯玉 +1    铜钱 -35  等 3 项");
}

TEST(NoticeTime, TakesWhateverAStationSends) {
    EXPECT_EQ(NoticeTime(1700000000), "11/15 06:13");
    // Times are shown eight hours ahead of UTC. A value out of range is brought to the nearest end
    // instead of overflowing: the smallest becomes the start of 1970, which reads 08:00, and the
    // largest the last minute of a year.
    EXPECT_EQ(NoticeTime(std::numeric_limits<int64_t>::min()), "01/01 08:00");
    EXPECT_EQ(NoticeTime(std::numeric_limits<int64_t>::max()), "12/31 23:59");
}

}  // namespace
}  // namespace jichuan
