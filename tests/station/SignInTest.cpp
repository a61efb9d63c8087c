#include "app/Trail.h"
#include "engine/Engine.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class SignIn : public Journey {
protected:
    // On the login or register page, with both fields empty.
    static Player& Fill(Player& player, std::string_view name, std::string_view password = kPassword) {
        return player.Tap(400, 425).Type(name).Tap(400, 514).Type(password);
    }
};

TEST_F(SignIn, ANewcomerRegistersAndIsRememberedButForThePassword) {
    Player& player = NewPlayer("");
    Look(player, "title");
    Look(player.Tap("注册账号"), "register-worlds");
    player.Tap("自选地址").Tap("清溪 18774").Tap("山间 18772");
    Look(Fill(player, " 阿栗 "), "register-private");
    player.Tap("选择心法").Drag({400, 420}, {360, 420});
    EXPECT_TRUE(Sees(player, "暴击率增加 25%"));
    Look(player.Drag({400, 420}, {200, 420}).Wait(0.6), "path-chooser");
    player.Tap("注册并启程");
    EXPECT_EQ(player.Hero().name, "阿栗");
    EXPECT_EQ(player.Hero().path, 1);

    player.Restart().Tap("进入驿站");
    EXPECT_TRUE(Sees(player, kAddress));
    EXPECT_TRUE(Sees(player.Tap("登录"), "账号至少两字，口令至少六位"));
    player.Tap(400, 514).Type(kPassword).Engine().input.PressKey(Key::Enter);
    EXPECT_EQ(player.Settle().Page(), "home");
}

TEST_F(SignIn, OnlyTheAccountFieldTakesAnInputMethod) {
    Player& player = NewPlayer().Go("login");
    const Input& input = player.Engine().input;
    EXPECT_EQ(input.WantedTyping().mode, Typing::Mode::Off);
    EXPECT_EQ(player.Tap(400, 425).Engine().input.WantedTyping().mode, Typing::Mode::Composing);
    EXPECT_EQ(player.Tap(400, 514).Engine().input.WantedTyping().mode, Typing::Mode::Keys);
    EXPECT_EQ(player.Tap(360, 1200).Engine().input.WantedTyping().mode, Typing::Mode::Off);
}

TEST_F(SignIn, EachPublicWorldKeepsItsOwnName) {
    Player& player = NewPlayer("");
    player.Tap("注册账号");
    EXPECT_FALSE(Sees(player, "上次"));
    Fill(player.Tap("清溪驿站"), "阿栗").Tap("选择心法").Tap("〈").Tap("注册并启程");
    EXPECT_EQ(player.Session().net->world, 2);
    EXPECT_EQ(player.Hero().path, 4);

    player.Restart().Tap("进入驿站");
    Look(player, "login-worlds");
    EXPECT_TRUE(Sees(player, "上次"));
    EXPECT_FALSE(Sees(player.Tap("山间驿站"), "阿栗"));
    EXPECT_TRUE(Sees(player.Tap("自选地址").Tap("云端选服"), "阿栗"));
}

TEST_F(SignIn, APasswordGoesOnlyToTheAddressItWasTypedFor) {
    Player& player = NewPlayer();
    Fill(player.Tap("进入驿站"), "阿栗").Tap(600, 336).Type("/x").Tap("登录");
    EXPECT_TRUE(Sees(player, "账号至少两字，口令至少六位"));

    player.Session().url = "203.0.113.5";
    EXPECT_TRUE(Sees(player.Login("阿栗", kPassword), "请填写内网 IP 和端口，公网需用 HTTPS"));
    EXPECT_THAT(network.posted, testing::IsEmpty());
}

TEST_F(SignIn, APublicWorldThatIsNotItselfIsSentNothing) {
    network.intercept = [this](const HttpRequest&) { return network.Deliver({"http://127.0.0.1:18774/bulletin"}); };
    Player& player = NewPlayer("");
    EXPECT_TRUE(Sees(player.Register("阿栗", kPassword), "注册尚未发送"));
    EXPECT_TRUE(Sees(player.Tap("重新检测").Wait(0.1), "当前网络未取得所选驿站的有效公告。"));
    EXPECT_TRUE(Sees(player.Back(), "选择心法"));
    EXPECT_THAT(network.posted, testing::IsEmpty());
}

TEST_F(SignIn, ALostRegistrationOffersASignInWithTheSameFields) {
    Player& player = NewPlayer();
    network.DropNextReply();
    Look(player.Register("阿栗", kPassword), "register-lost");
    EXPECT_EQ(player.Tap("尝试登录").Page(), "home");
    EXPECT_EQ(network.Count("register", ""), 1);
}

TEST_F(SignIn, ASlowStationIsWaitedForInWords) {
    Player& player = NewPlayer();
    const auto pass = [&](double seconds) -> Player& {
        player.Engine().Step(seconds);
        return player;
    };
    network.StallNextRequest();
    player.hasty = true;
    player.Login("阿栗", kPassword);
    EXPECT_TRUE(Sees(pass(2.5), "正在核对路引…"));
    EXPECT_TRUE(Sees(pass(1), "还在等驿站回信…"));
    Look(player, "login-waiting");
    EXPECT_TRUE(Sees(pass(5), "仍在连接，请勿重复提交"));
    EXPECT_TRUE(Sees(pass(7), "登录回信中断  ·  驿站连接超时 · TIMEOUT"));
}

TEST_F(SignIn, AnEmptyWelcomeIsCalledMisshapen) {
    Player& player = NewPlayer();
    network.intercept = [](const HttpRequest&) { return HttpReply{.status = 200}; };
    EXPECT_TRUE(Sees(player.Login("阿栗", kPassword), "登录回信中断  ·  回信格式异常 · FORMAT"));
    Look(player, "login-misshapen");
}

TEST_F(SignIn, TheNetworkCheckFindsAStationThatHasComeBack) {
    Player& player = NewPlayer();
    network.down = true;
    EXPECT_TRUE(Sees(player.Login("阿栗", kPassword), "登录回信中断"));
    Look(player, "network-down");

    network.down = false;
    EXPECT_TRUE(Sees(player.Tap("重新检测").Wait(0.2), "可连接"));
    Look(player, "network-up");
    EXPECT_EQ(network.posted.back().name + network.posted.back().password, "");

    // A check that was walked away from changes nothing.
    player.Tap("重新检测").Back();
    const size_t posts = network.posted.size();
    EXPECT_EQ(player.Wait(0.2).Page(), "login");
    EXPECT_EQ(network.posted.size(), posts);
}

TEST_F(SignIn, AClosedStationShowsItsBulletin) {
    Player& player = NewPlayer("");
    Look(player.Tap("进入驿站").Tap("驿站公告"), "notice-open");
    EXPECT_TRUE(Sees(player, "目前没有新公告"));

    station.SetMaintenance(true);
    for (Player* visitor : {&player, &NewPlayer(kAddress)}) {
        EXPECT_TRUE(Sees(visitor->Login("阿栗", kPassword), "维护中"));
        Look(*visitor, "notice-closed");
        EXPECT_EQ(visitor->Tap("返回登录").Page(), "login");
    }
    EXPECT_EQ(network.Count("login", ""), 1);
}

TEST_F(SignIn, AnotherStationIsNotTakenForTheOneThatLastSpoke) {
    Player& player = NewPlayer("");
    const std::optional<Station>& spoken = player.Trail().station.bulletin.station;
    player.Tap("进入驿站").Tap("驿站公告").Tap("返回登录");
    ASSERT_TRUE(spoken);
    player.Tap("山间驿站");
    EXPECT_TRUE(spoken) << "the same station";
    player.Tap("清溪驿站");
    EXPECT_FALSE(spoken);
}

TEST_F(SignIn, AnUnsoundWelcomeIsNotAdopted) {
    Register("阿栗");
    const std::pair<void (*)(Reply&), const char*> cases[] = {
        {[](Reply& r) { r.hero.reset(); }, "服务器没有返回存档"},
        {[](Reply& r) { r.protocol = 1; }, "请先将驿站服务器更新至 1.1 版"},
        {[](Reply& r) { r.world = 2; }, "驿站编号不符，请重新选服"},
        {[](Reply& r) { r.token.clear(); }, "请连接驿站并登录账号"},
        {[](Reply& r) { r.compact = true; }, "进度未能核对，请重新登录驿站"},
        {[](Reply& r) { r.postBox = std::string(64, 'a'); }, "驿站未能确认回执归属，请重新登录"},
    };
    Player& player = NewPlayer("");
    for (const auto& [edit, toast] : cases) {
        network.EditNextReply(edit);
        EXPECT_TRUE(Sees(player.Login("阿栗", kPassword), toast));
        EXPECT_FALSE(player.Session().InStation()) << toast;
    }
    EXPECT_EQ(network.Count("logout", ""), 3);
}

TEST_F(SignIn, SettingsThatCannotBeStoredDoNotStopIt) {
    Player& player = NewPlayer();
    player.Engine().disk.fault = [](Disk::Step step, const std::string&) { return step == Disk::Step::Create; };
    EXPECT_TRUE(player.Register("阿栗", kPassword).Session().InStation());
}

}  // namespace
}  // namespace jichuan
