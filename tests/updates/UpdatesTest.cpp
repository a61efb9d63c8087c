/*
 * Runs a device against a network that answers update requests from a map in memory, then checks
 * the pages, the painting in use, the requests made and the files left on disk. Offer fills the
 * map with a signed edition, Start builds a device that checks for updates, and Install downloads
 * what that check or a later Check accepted, so calls belong in this order. The map, the request
 * log and the device's folder outlive a device, which lets a test restart it, damage its files or
 * change the offer in between. The last tests cover the events page and its progress bar.
 */
#include <filesystem>

#include "app/Trail.h"
#include "base/Hash.h"
#include "engine/Engine.h"
#include "localstation/Deeds.h"
#include "support/Journey.h"
#include "updates/Samples.h"

namespace jichuan {
namespace {

using localstation::Deed;

// A device that trusts the test key, and an update server that serves `site`.
class Updates : public Journey {
protected:
    // Lies outside 0 to 255, so no red value read from a painting can be mistaken for it.
    static constexpr int kBuiltIn = -1;

    Updates() {
        // Logs each name asked for, including those answered with 404. The contains test comes
        // first because site[name] would add an empty file for an unknown name.
        network.intercept = [this](const HttpRequest& request) -> std::optional<HttpReply> {
            const size_t start = request.url.find(kUpdateFolder);
            if (start == std::string::npos) return std::nullopt;
            const std::string& name = fetched.emplace_back(request.url.substr(start + std::strlen(kUpdateFolder)));
            return site.contains(name) ? HttpReply{.status = 200, .data = site[name]} : HttpReply{.status = 404};
        };
    }

    // A second call destroys the running device and builds another on the same folder, so it acts
    // as a restart that keeps the disk. The platform can differ each time.
    Player& Start(std::string platform = "windows") {
        device.emplace(Player::Options{.data = folder.Path("device"),
                                       .station = kAddress,
                                       .deployment = {.updateKey = TestKey().Modulus(), .platform = platform},
                                       .network = [this] { return network.Connect(); },
                                       .calendar = [this] { return now.load(); }});
        return device->Wait(0.5);
    }

    // Replaces the whole map, so files of an earlier offer are no longer served.
    void Offer(const Draft& draft) { site = Compose(draft, TestKey()); }
    // Its "fair" is as red as its release is high.
    void OfferPack(int release) { Offer({.release = release, .art = {{"fair", PlainPng(release)}}}); }
    // Returns the first match by reference, so a test can damage the served bytes in place. Some
    // file must have the ending, since the search result is used unchecked.
    std::string& Served(std::string_view ending) {
        return std::ranges::find_if(site, [=](const auto& file) { return file.first.ends_with(ending); })->second;
    }
    Player& Check() { return device->Tap("检查更新").Wait(0.5); }
    Player& Install() { return device->Tap("更新画卷").Wait(0.5); }
    void InstallPack(int release) {
        // The offer must stand before Start, whose own check finds it.
        OfferPack(release);
        Start().Tap("更新");
        Install();
    }

    // The release whose "fair" the pages are given.
    int FairInUse() {
        // Getting the same texture from both calls means that no pack replaces it. Otherwise the
        // red of the first pixel is the number given to PlainPng.
        const Kit& ui = device->Trail().ui;
        const TexturePtr fair = ui.ReadPainting("fair");
        return fair == ui.Paint("fair") ? kBuiltIn : fair->Read().At(0, 0).r;
    }

    // The same, as the calendar's banner shows it.
    int FairOnTheCalendar() {
        // Reads a pixel from a screenshot, so it also covers the drawing. The device is left on
        // the calendar page.
        const std::string shot = folder.Path("calendar.png");
        device->Go("calendar").Wait(3.2).Shot(shot);
        return DecodePng(Disk().Read(shot).value()).value().At(700, 200).r;
    }

    // Registers the name, so a test calls it once and uses Login after a restart.
    Player& Enter() { return device->Register("阿栗", kPassword).Go("events"); }
    // Changes the station's data directly. The device shows the progress once it has refreshed.
    void Achieve(Deed deed, int times) {
        station.EditAs(kWorld, "阿栗", [=](localstation::Context& context) { Report(context, deed, times); });
    }

    EditionFiles site;
    std::vector<std::string> fetched;
    // Empty until Start, which every helper that taps or reads the device relies on.
    std::optional<Player> device;
};

TEST_F(Updates, WithNothingPublishedTheBuiltInPaintingsStay) {
    Player& player = Start();
    EXPECT_TRUE(Sees(player, "检测"));
    player.Tap("更新").Wait(0.5);
    for (const char* text : {"山间来信", "当前画卷  随包", "驿站未响应 · HTTP 404", "画卷更新只替换画面和文字"}) {
        EXPECT_TRUE(Sees(player, text));
    }
    Look(player, "updates-none");
}

TEST_F(Updates, AnEditionIsInstalledAndOutlivesTheServer) {
    // No release is given, and the page below shows 6, so 6 is the draft's default.
    Offer({.banner = "山会新妆",
           .art = {{"fair", PlainPng(6)}, {"courier", PlainPng(200, 1536, 1024)}},
           .script = Script(Titled("新春灯会"))});
    Player& player = Start();
    EXPECT_TRUE(Sees(player, "新画卷"));
    EXPECT_TRUE(Sees(player.Tap("更新"), "发现新画卷，可按需下载。"));
    Look(player, "updates-offer");
    // An offer alone changes no painting; that takes the install below.
    EXPECT_EQ(FairInUse(), kBuiltIn);

    EXPECT_TRUE(Sees(Install(), "签名与图片校验通过，无需重启。"));
    EXPECT_TRUE(Sees(player, "当前画卷  6    ·    云端画卷  6"));
    Look(player, "updates-installed");
    EXPECT_EQ(FairInUse(), 6);
    EXPECT_TRUE(Sees(Check(), "已是最新资源。"));
    EXPECT_TRUE(Sees(Enter(), "新春灯会"));
    EXPECT_EQ(FairOnTheCalendar(), 6);

    // From here each update request gets a 404, so the new banner and script can only come from
    // the device's folder.
    site.clear();
    EXPECT_TRUE(Sees(player.Restart().Tap("更新"), "山会新妆"));
    EXPECT_EQ(FairInUse(), 6);
    EXPECT_TRUE(Sees(player.Login("阿栗", kPassword).Go("events"), "新春灯会"));
    EXPECT_EQ(FairOnTheCalendar(), 6);
}

TEST_F(Updates, WhatIsForgedDamagedOrOldLeavesThePackInUse) {
    InstallPack(6);
    OfferPack(8);
    // Flipping one bit breaks the signature over the index. The same flip two lines down restores
    // the byte, and the next Check then accepts release 8 for Install to fetch.
    Served("latest.json")[20] ^= 1;
    EXPECT_TRUE(Sees(Check(), "未通过发布签名校验，保留当前资源。"));
    Served("latest.json")[20] ^= 1;
    Check();

    // Keeps the length and changes the digest. The text added afterwards makes the file too long,
    // which is reported instead of the failed picture check.
    Served(".png").back() ^= 1;
    EXPECT_TRUE(Sees(Install(), "图片校验失败，已保留旧版。"));
    Served(".png") += "and on and on";
    EXPECT_TRUE(Sees(Install(), "回信过长 · LIMIT，已保留旧版。"));

    // Release 7 is newer than the installed 6 but older than 8, whose index was accepted without
    // being installed. The device must therefore remember the highest accepted release across a
    // restart.
    Offer({.release = 7});
    EXPECT_TRUE(Sees(Start().Tap("更新").Wait(0.5), "收到较早的版本，保留当前资源。"));
    EXPECT_EQ(FairInUse(), 6);
}

TEST_F(Updates, ACancelledDownloadResumesWhereItStopped) {
    Offer({.art = {{"fair", PlainPng(6)}, {"hearth", PlainPng(7)}}});
    Player& player = Start().Tap("更新").Tap("更新画卷");
    // Advances in small steps to stop during the second picture. The limit of 9 ends the loop if
    // that text never shows.
    for (int frame = 0; frame < 9 && !player.Sees("正在下载画卷  2 / 2"); ++frame) player.Settle();
    Look(player, "updates-fetching");
    EXPECT_TRUE(Sees(player.Tap("取消下载").Wait(0.5), "已取消下载，已保留旧版。"));
    EXPECT_EQ(FairInUse(), kBuiltIn);

    fetched.clear();
    Install();
    // The one request is for the unfinished picture; the finished one and the index are not
    // fetched again.
    EXPECT_EQ(fetched.size(), 1u);
    EXPECT_EQ(FairInUse(), 6);
}

TEST_F(Updates, ADamagedPackFallsBackToTheOneBeforeAndSaysSo) {
    const Disk disk;
    const std::string cache = folder.Path("device/paint-v2/");
    InstallPack(6);
    // A file the cache did not make must survive its tidying, while the half download on the next
    // line must go.
    disk.Write(cache + "notes.txt", "mine");
    disk.Write(cache + "left.png.part", "half");
    InstallPack(7);
    InstallPack(8);
    const std::string newest = Sha256Hex(Served(".png")) + ".png";
    // Two editions stay, 7 and 8, each with its index and picture. Everything of 6 is gone.
    EXPECT_THAT(disk.List(cache), testing::UnorderedElementsAre("index-7.bin", "index-8.bin", "notes.txt", newest,
                                                                testing::EndsWith(".png")));

    // This is a valid PNG under the wrong digest, so decoding alone would not reveal the damage;
    // FairInUse would then give 9 instead of 7.
    disk.Write(cache + newest, PlainPng(9));
    EXPECT_TRUE(Sees(Start().Tap("更新"), "本地资源不完整，已回退。可重新下载。"));
    EXPECT_EQ(FairInUse(), 7);
    Install();
    EXPECT_EQ(FairInUse(), 8);
}

TEST_F(Updates, WhereverTheDiskFailsOneEditionStaysWhole) {
    InstallPack(6);
    OfferPack(7);
    std::filesystem::copy(folder.Path("device"), folder.Path("before"), std::filesystem::copy_options::recursive);

    // Each round lets the disk fail one step later, and the loop ends after a round that met no
    // failure. If an install took 10 steps, failFrom 10 would still fail, 11 would succeed, and 10
    // >= 11 would then stop the loop.
    for (int failFrom = 1, steps = 1; steps >= failFrom - 1; ++failFrom) {
        std::filesystem::remove_all(folder.Path("device"));
        std::filesystem::copy(folder.Path("before"), folder.Path("device"), std::filesystem::copy_options::recursive);
        steps = 0;
        // Set after Start, so only steps of the install count. Every step from failFrom on fails,
        // including any tidying after the first failure.
        Start().Tap("更新").Engine().disk.fault = [&](Disk::Step, const std::string&) { return ++steps >= failFrom; };
        const bool done = Install().Sees("无需重启");
        EXPECT_TRUE(done || device->Sees("已保留旧版。")) << failFrom;

        EXPECT_FALSE(Start().Tap("更新").Sees("已回退")) << failFrom;
        // A reported success must leave 7. After a reported failure 7 is allowed too, as a late
        // step can fail when the new edition is already in place.
        EXPECT_THAT(device->Trail().editions.ActiveEdition(), testing::AnyOf(7, done ? 7 : 6)) << failFrom;
    }
}

TEST_F(Updates, OnlyAndroidIsSentForANewerClient) {
    Offer({.notes = Replace(std::string(160, '*'), "*", "灯"), .build = 22, .version = "1.19.0"});
    EXPECT_TRUE(Sees(Start().Tap("更新"), "更新画卷    0 KB"));
    Player& player = Start("android").Tap("更新");
    Look(player, "updates-android");
    player.Tap("下载安卓 1.19.0");
    EXPECT_EQ(player.Engine().LastOpenedAddress(), "https://127.0.0.1:18771/download");

    Offer({.script = Script(), .build = 22, .minBuild = 22, .version = "1.19.0"});
    fetched.clear();
    EXPECT_TRUE(Sees(Start("android"), "新版本"));
    // The index demands build 22, so the device stops there and does not fetch the script.
    EXPECT_THAT(fetched, testing::ElementsAre("latest.json", "latest.sig"));
    // Moves the session from the test station to the deployment's public one, where an outdated
    // client is expected to be refused.
    device->Trail().session.url = Deployment().PublicStation();
    EXPECT_TRUE(Sees(device->Register("阿栗", kPassword), "请先更新游戏客户端。"));
    EXPECT_FALSE(Start().Sees("新版本"));
}

TEST_F(Updates, AScriptOfAnotherReleaseOrWithAChangedByteNeverRuns) {
    const EditionFiles nine = Compose({.release = 9, .script = Script(Titled("冒名"))}, TestKey());
    Offer({.release = 10, .script = Script(Titled("走样") + "--a")});
    // Both scripts have the same length, so only the digest tells them apart.
    Served(".lua") = Script(Titled("走样") + "--b");
    Start();
    for (const auto& [name, bytes] : nine) {
        // Puts the files of release 9, whole and correctly signed, in the folder of release 10.
        // Only the release inside the manifest gives them away.
        if (name.starts_with("events/")) site[Replace(name, "events/9/", "events/10/")] = bytes;
    }
    Start();
    EXPECT_TRUE(Sees(Enter(), "山野盛会"));
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("update rejected")));
}

TEST_F(Updates, AScriptThatLoopsOnRealBannersCostsThePlayerNothing) {
    // Compose runs the script's self-test, so the loop must not start there; it waits for a call
    // with three banners.
    Offer({.script = Script(Titled("打转") + OnThreeBanners("while true do end"))});
    Start();
    Player& player = Enter();
    Achieve(Deed::Win, 2);
    const int coins = player.Tap("刷新").Hero().coins;
    EXPECT_TRUE(Sees(player, "山野盛会"));
    EXPECT_EQ(player.Tap("领取").Hero().coins, coins + 60);
    EXPECT_TRUE(Sees(player, "已领取"));
}

// With the built-in script, and on a platform that runs none.
class EventsPage : public Updates, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Platforms, EventsPage, testing::Values("windows", "other"));

TEST_P(EventsPage, OpensAtWhatCanBeClaimedAndRemembersThePlace) {
    Player& player = Start(GetParam());
    EXPECT_TRUE(Sees(Enter(), "第 1 / 3 场"));
    // Comparing with a std::string compares the text; two const char* would compare addresses.
    EXPECT_EQ(player.Sees("结束后无法补领"), GetParam() == std::string("other"));
    Achieve(Deed::Brew, 7);
    EXPECT_TRUE(Sees(player.Tap("刷新"), "第 1 / 3 场"));
    EXPECT_TRUE(Sees(player.Tap("下一页"), "2 / 2 页    ·    共 2 份可领"));
    EXPECT_FALSE(player.Sees("下一页"));
    Look(player, "events-second-page");
    EXPECT_TRUE(Sees(player.Go("home").Go("events"), "2 / 2 页"));
    // Going back from the first event wraps round to the third.
    EXPECT_TRUE(Sees(player.Tap("上一场"), "第 3 / 3 场"));

    player.Trail().BackTitle();
    // A new login does not return to the third event but opens the second, where rewards wait.
    EXPECT_TRUE(Sees(player.Login("阿栗", kPassword).Go("events"), "第 2 / 3 场"));
    network.DelayNextReply(5);
    player.hasty = true;
    // The position is taken once, so the second tap hits the same spot while the reply is still
    // held back. Only one claim may be sent.
    const Vec2 claim = player.Find("领取");
    player.Tap(claim.x, claim.y).Tap(claim.x, claim.y);
    player.hasty = false;
    EXPECT_TRUE(Sees(player.Wait(4), "本场可领 1 份"));
    Look(player, "events");
    EXPECT_EQ(network.Count("events", "claim"), 1);
    EXPECT_EQ(player.Tap("去吐纳").Page(), "home");
}

TEST_F(Updates, ALinkOpensTheEventsPageAtTheMostPressingGoal) {
    Player& player = Start();
    Enter();
    Achieve(Deed::Win, 12);
    const EventBanner weekly = player.Tap("刷新").Session().net->events->list.at(0);
    player.Trail().events.PresetBanner(weekly.id, false);
    EXPECT_TRUE(Sees(player.Go("events"), "1 / 2 页"));

    // A fixed point on the screen, which must follow the goal if the layout moves.
    const Vec2 fiveWins{584, 853};
    player.Tap(fiveWins.x, fiveWins.y).Go("home").Trail().events.PresetBanner(weekly.id, false);
    EXPECT_TRUE(Sees(player.Go("events"), "2 / 2 页"));
    player.Trail().events.PresetBanner(weekly.id, true);
    EXPECT_TRUE(Sees(player.Go("events"), "1 / 2 页"));
}

TEST_F(Updates, TheEventsPageCopesWithWhateverAStationSends) {
    Player& player = Start();
    Enter();
    network.EditNextReply([](Reply& reply) {
        reply.events->list.resize(1);
        reply.events->list[0].goals.clear();
    });
    EXPECT_TRUE(Sees(player.Tap("刷新"), "1 / 1 页"));
    EXPECT_FALSE(player.Sees("下一场"));
    // An empty list means no events now, while the absent one below is taken for a station too old
    // to know events.
    network.EditNextReply([](Reply& reply) { reply.events->list.clear(); });
    EXPECT_TRUE(Sees(player.Tap("刷新"), "眼下没有正在举行的盛会"));
    Look(player, "events-none");
    network.EditNextReply([](Reply& reply) { reply.events.reset(); });
    EXPECT_TRUE(Sees(player.Tap("刷新"), "请先将驿站更新到 1.2 版"));
}

// The track is 354 wide. One of 100 would be 3.54, but any progress shows at least 5; INT32_MAX of
// 2 stops at 354 and must not overflow on the way, and a goal of 0 counts as full.
TEST(EventFill, StaysOnItsTrack) {
    EXPECT_EQ(EventFill(0, 5), 0);
    EXPECT_EQ(EventFill(1, 100), 5);
    EXPECT_EQ(EventFill(1, 2), 177);
    EXPECT_EQ(EventFill(INT32_MAX, 2), 354);
    EXPECT_EQ(EventFill(1, 0), 354);
}

}  // namespace
}  // namespace jichuan
