/*
 * Pins down the JSON that requests and replies are turned into and read from, and the table that
 * tells writes from reads and names each write for the player.
 */
#include <gmock/gmock.h>

#include "wire/Reply.h"
#include "wire/Request.h"
#include "wire/Writes.h"

namespace jichuan {
namespace {

TEST(Wire, ARequestCarriesEveryKeyInOrder) {
    // Compares the whole text, so fields left unset must appear with their defaults, and a new
    // field changes this string.
    EXPECT_EQ(ToJson(Request{.op = "logout", .token = "t"}),
              R"({"op":"logout","name":"","password":"","token":"t","rid":"","action":"","text":"",)"
              R"("path":0,"arg":0,"target":0,"world":0,"rev":0,"compact":false})");
}

TEST(Wire, AReplyTellsAbsentFromEmpty) {
    // Null and a missing key both read as absent, {} and [] as present, and the unknown key
    // "later" is ignored.
    const auto reply = FromJson<Reply>(
        R"({"hero":null,"bulletin":{},"community":{"feed":{"world":[]}},"players":[{"friend":true}],"later":[1]})");
    EXPECT_FALSE(reply.hero);
    EXPECT_FALSE(reply.shop);
    EXPECT_TRUE(reply.bulletin);
    EXPECT_TRUE(reply.community->feed->world);
    EXPECT_FALSE(reply.community->feed->personal);
    EXPECT_TRUE(reply.players.at(0).friend_);
    EXPECT_THAT(ToJson(reply), testing::HasSubstr(R"("feed":{"world":[],"muted":[]})"));
}

TEST(Wire, WritesAndTheirTitles) {
    const struct {
        const char *op, *action, *title;  // no title: a read
    } cases[] = {
        {"act", "sync", nullptr},          {"calendar", "any", nullptr},    {"party", "show", nullptr},
        {"act", "sell", "集市交易"},       {"act", "camp", "角色行动"},     {"store", "show", "灯玉铺"},
        {"store", "basket", "挑担兑换"},   {"lights", "build", "制灯添彩"}, {"mural", "other", "驿站操作"},
        {"mural", "gild", "四时合绘添彩"}, {"whisper", "", "驿站操作"},
    };
    for (const auto& [op, action, title] : cases) {
        // Titles are checked for writes only. Unlisted actions such as "other" still count as
        // writes and get the general title.
        EXPECT_EQ(IsWrite(op, action), title != nullptr) << op << " " << action;
        if (title) {
            EXPECT_EQ(WriteTitle(WriteKind(op, action)), title);
        }
    }
}

}  // namespace
}  // namespace jichuan
