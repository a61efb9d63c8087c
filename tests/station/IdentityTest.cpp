/*
 * Walks through the account protection pages as a player would: signing out other devices, setting
 * and using a recovery code, and changing the password. Fields are found by their placeholder
 * text, so a field that has been filled in can no longer be tapped by that text. A new code is
 * shown first and counts only after its last four characters are confirmed. Using the code or
 * changing the password ends the sign-in and leads back to the login page.
 */
#include "app/Trail.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class Protection : public Journey {
protected:
    static constexpr char kNewPassword[] = "qingxi-66";

    Player& Open() { return player.Go("more").Tap("账号保护"); }

    Player& TypeNewPassword(std::string_view again = kNewPassword) {
        return player.Tap("6 至 64 位").Type(kNewPassword).Tap("请再输入一次").Type(again);
    }

    // Copies a new recovery code off the screen, as the player would.
    std::string Prepare() {
        Look(Open().Tap("设置恢复码"), "identity-prepare");
        const auto texts = player.Tap("请输入当前口令").Type(kPassword).Tap("生成临时码").Texts();
        const auto heading = std::find(texts.begin(), texts.end(), "临时码    ·    尚未启用");
        // The eight texts after the heading are the groups of the code. Joined by dashes they make
        // 8 x 4 + 7 = 39 characters, so the last group begins at 35. Without the heading the
        // result is empty, which the callers check.
        return heading == texts.end() ? "" : Join({heading + 1, heading + 9}, "-");
    }

    // Begins at the login page, so the player must be signed out first.
    Player& Recover(const std::string& code) {
        player.Tap("忘记口令").Tap("八组字符").Type(code);
        Look(TypeNewPassword(), "identity-reset");
        return player.Tap("重设口令");
    }

    Player& player = Register("阿栗");
};

TEST_F(Protection, OtherDevicesCanBeSignedOut) {
    Player& second = NewPlayer().Login("阿栗", kPassword);
    NewPlayer().Login("阿栗", kPassword);
    NewPlayer().Login("阿栗", kPassword);
    EXPECT_TRUE(Sees(Open(), "4 / 4"));
    Look(player.Wait(2), "identity-devices");
    Look(player.Tap("下线"), "identity-revoke");
    EXPECT_TRUE(Sees(player.Tap("确认下线"), "3 / 4"));
    EXPECT_TRUE(Sees(player.Tap("其他设备全部下线").Tap("确认下线"), "仅当前设备登录"));

    second.Trail().Act("breath", 0);
    // The second device learns that it was signed out only when it next sends something.
    EXPECT_EQ(second.Settle().Page(), "login");
    EXPECT_EQ(player.Back().Page(), "more");
}

TEST_F(Protection, ARecoveryCodeResetsThePasswordOnce) {
    // Typing the code in lower case shows that the case of its letters does not matter.
    const std::string code = ToLower(Prepare());
    ASSERT_EQ(code.size(), 39u);
    Look(player.Wait(4), "identity-confirm");
    EXPECT_TRUE(Sees(player.Tap("已保存，启用新码"), "请核对已保存恢复码的最后四位"));

    // With no answer the client cannot know whether the code was enabled, so it keeps the code on
    // screen and lets the same confirmation be repeated.
    network.down = true;
    player.Tap("输入已抄下的最后四位").Type(code.substr(35)).Tap("已保存，启用新码");
    EXPECT_TRUE(Sees(player, "未收到结果，请保存此码后再次确认"));
    network.down = false;
    EXPECT_TRUE(Sees(player.Tap("已保存，启用新码"), "已有恢复码"));

    player.Trail().RequireLogin();
    EXPECT_EQ(Recover(code).Page(), "login");
    // The same code a second time does not get past the identity page, since the first use spent
    // it.
    EXPECT_EQ(Recover(code).Page(), "identity");
    EXPECT_EQ(player.Login("阿栗", kPassword).Page(), "login");
    EXPECT_EQ(player.Login("阿栗", kNewPassword).Page(), "home");
}

TEST_F(Protection, AChangedPasswordEndsTheSignIn) {
    Open().Tap("修改口令").Tap("请先验证你的身份").Type("wrong-one");
    Look(TypeNewPassword("qingxi-6"), "identity-change");
    EXPECT_TRUE(Sees(player.Tap("确认修改"), "两次填写的新口令不同"));
    // The repeat field already holds text, so it is tapped by position. The added 6 completes the
    // password, and now the wrong current one keeps the player on the page.
    EXPECT_EQ(player.Tap(600, 857).Type("6").Tap("确认修改").Page(), "identity");

    player.Tap("请先验证你的身份").Type(kPassword);
    EXPECT_EQ(TypeNewPassword().Tap("确认修改").Page(), "login");
    // The change itself ends the sign-in, so no separate logout may be sent.
    EXPECT_EQ(network.Count("logout", ""), 0);
    EXPECT_EQ(player.Login("阿栗", kNewPassword).Page(), "home");
}

TEST_F(Protection, GoingToTheBackgroundHidesTheCodeAndAbandonsTheExchange) {
    ASSERT_NE(Prepare(), "");
    EXPECT_FALSE(Sees(player.Minimise(), "临时码"));
    EXPECT_TRUE(Sees(player.Restore(), "仅当前设备登录"));

    // The request is still open when the app is minimised. It must be given up, leaving the
    // session free and the page asking for a refresh, even after time for a reply has passed.
    player.Trail().station.identity.RequestIdentity("list");
    EXPECT_TRUE(Sees(player.Minimise().Wait(1), "点击「刷新」查看登录设备"));
    EXPECT_FALSE(player.Session().busy);
}

}  // namespace
}  // namespace jichuan
