// The real program, over real sockets.
#include <fmt/core.h>
#include <httplib.h>

#include <future>

#include "base/Text.h"
#include "localstation/StationTest.h"
#include "localstation/front/HttpFront.h"
#include "localstation/storage/Database.h"
#include "support/StationProcess.h"

namespace jichuan::localstation {
namespace {

// A failed connection gives an empty Reply. The writer loop in the kill test depends on this not
// being ok, since that is how it stops.
Reply Call(httplib::Client& client, const Request& request) {
    const auto result = client.Post("/api", ToJson(request), "application/json");
    return result ? FromJson<Reply>(result->body) : Reply{};
}

// Runs the built program as a child process on the fixture's data folder, so what the station in
// the test has stored is what the program finds.
class Program : public StationTest {
protected:
    // The clock file is written anew for each command line, so the program reads the same time as
    // the test has at that moment.
    std::string OnThisData(const std::string& arguments) {
        Disk().Write(data.Path("clock"), std::to_string(now));
        return fmt::format("{} --data '{}' --clock-file '{}'", arguments, data.Path(), data.Path("clock"));
    }

    // The one line that it prints, after "failed: " when it does.
    std::string Run(const std::string& arguments) {
        StationProcess process(OnThisData(arguments));
        const std::string line = process.ReadLine();
        EXPECT_EQ(process.ReadLine(), "");
        return process.Wait() == 0 ? line : "failed: " + line;
    }

    // Returns the address of world 1.
    std::string Serve() { return serving.emplace(OnThisData("serve --port 0")).AwaitReady().firstWorld; }

    // Kept in the fixture so that the served process outlives the call to Serve and the test can
    // stop it with a chosen signal.
    std::optional<StationProcess> serving;
};

TEST_F(Program, ServesBothWorldsOverHttpsUntilTerminated) {
    // The address can be asked for only while a station serves: it fails here and again after the
    // stop.
    EXPECT_THAT(Run("address"), testing::StartsWith("failed: "));
    Serve();
    httplib::Client client(Run("address"));
    // The station's certificate lies in its data folder, and the client has to be told to accept
    // it before the first request.
    client.set_ca_cert_path(data.Path("certificate.pem"));
    client.set_keep_alive(true);
    for (const auto& [path, world] : {std::pair{"/bulletin", 1}, {"/river/bulletin", 2}}) {
        const auto result = client.Get(path);
        ASSERT_TRUE(result) << result.error();
        EXPECT_EQ(FromJson<Station>(result->body).world, world);
        EXPECT_EQ(FromJson<Station>(result->body).now, now);
    }
    EXPECT_EQ(client.Post("/nowhere", "{}", "application/json")->status, 404);
    // A text of one mebibyte gets a proper refusal in the reply instead of a dropped connection.
    EXPECT_EQ(Call(client, {.op = "register", .text = std::string(1 << 20, 'x')}).code, "INPUT");
    EXPECT_THAT(Run("serve --port 0"), testing::HasSubstr("another station already serves"));

    EXPECT_EQ(serving->Stop(SIGTERM), 0);
    EXPECT_THAT(Run("address"), testing::StartsWith("failed: "));
}

// A newer program started beside an older one that serves must leave the older one's database as it is.
TEST_F(Program, ASecondStationChangesNothingBeforeItFindsTheFirst) {
    Serve();
    Database database(data.Path("station.db"), false);
    // The index goes first because SQLite will not drop a column that an index uses. With the
    // version set to 1, the file looks like an older program's, and an upgrade by the second
    // station would show as a higher number.
    database.Run("DROP INDEX accounts_by_power");
    database.Run("ALTER TABLE accounts DROP COLUMN power");
    database.Run("PRAGMA user_version = 1");
    EXPECT_EQ(Run("serve --port 0"), "failed: jichuan-station: another station already serves " + data.Path());
    EXPECT_EQ(database.Number("PRAGMA user_version"), 1);
}

TEST_F(Program, ATakenPortIsOneClearLine) {
    // The front inside the test holds a port, and the program is then told to take the same one.
    // The port is whatever follows the last colon of the address.
    const HttpFront front(*station, {.data = data.Path()});
    const std::string port = Split(front.Url(0), ':').back();
    EXPECT_THAT(Run("serve --port " + port), testing::StartsWith("failed: jichuan-station: cannot listen on"));
}

TEST_F(Program, TheOperatorChangesAHeroWhileItServes) {
    Caller player = Register("阿栗");
    httplib::Client client(Serve());
    EXPECT_EQ(Call(client, player.Stamp({.op = "sync"})).hero.value().coins, 150);
    // The change from outside moves the hero's revision on. The player's next action still has the
    // old one, so it is refused as stale, and the reply brings the new hero with 7 coins.
    EXPECT_EQ(FromJson<Hero>(Run(R"(hero 阿栗 --set '{"coins":7}')")).coins, 7);
    const Reply reply = Call(client, player.Stamp({.op = "act", .action = "breath"}));
    EXPECT_THAT(reply, RefusedWith("STALE"));
    EXPECT_EQ(reply.hero.value().coins, 7);

    for (const char* bad :
         {"hero 无名", "hero 阿栗 --world 2", R"(hero 阿栗 --set '{"coins":"x"}')", "bulletin --ends x"}) {
        EXPECT_THAT(Run(bad), testing::StartsWith("failed: jichuan-station: ")) << bad;
    }
    Run("bulletin --world 1 --maintenance");
    EXPECT_THAT(Call(client, player.Stamp({.op = "sync"})), RefusedWith("MAINTENANCE"));
}

TEST_F(Program, ACommandMakesNoStationInTheWrongFolder) {
    const TemporaryFolder other;
    // The folder is empty, so the command has to fail without creating a database there.
    EXPECT_NE(StationProcess(fmt::format("bulletin --maintenance --data '{}'", other.Path())).Wait(), 0);
    EXPECT_THAT(Disk().List(other.Path()), testing::IsEmpty());
}

TEST_F(Program, AWriteCutOffByAKillIsAppliedOnceOrNotAtAll) {
    Caller player = Register("阿栗");
    player.Edit([](Hero& hero) { hero.coins = hero.herbs = 1000000; });
    int applied = 0;
    for (int round = 1; round <= 4; ++round) {
        // The station in the test is closed before the program opens the same data, and Restart
        // brings it back after the kill.
        station.reset();
        httplib::Client client(Serve());
        client.set_tcp_nodelay(true);
        auto writer = std::async(std::launch::async, [&] {
            // Call does not update the player, so the revision is raised here after each accepted
            // brew. A failed call skips the increments and returns the very request whose fate is
            // unknown.
            for (;; ++player.rev, ++applied) {
                const Request brew = player.Stamp({.op = "act", .action = "brew", .arg = 2});
                if (!Call(client, brew).ok) return brew;
            }
        });
        // The writer does not finish by itself, so this is a pause of 17, 34, 51 and then 68
        // milliseconds, which puts the kill at different points of the work.
        writer.wait_for(std::chrono::milliseconds(17 * round));
        serving->Stop(SIGKILL);
        // Waits for the writer's end, and only then may this thread touch the player and the
        // count, which both threads share.
        Request lost = writer.get();

        Restart();
        // The request keeps its revision and other marks and only changes its operation, so the
        // station can look up whether that brew was recorded.
        lost.op = "receipts";
        lost.action = "resolve";
        const std::string status = player.Post(lost).receiptBook.value().status;
        EXPECT_THAT(status, testing::AnyOf("applied", "absent"));
        applied += status == "applied";
        // A brew costs 10 coins. With three answered brews and a lost one that was applied, the
        // count is 4 and the balance 999960, while an absent one leaves it at 999970.
        EXPECT_EQ(player.hero.coins, 1000000 - 10 * applied);
    }
}

TEST_F(Program, ServesThePublishedFilesAndNothingElse) {
    const Disk disk;
    // The length is given because the second byte is zero and would otherwise end the string. The
    // bytes are not valid text either, so the file has to be served as it is.
    const std::string index("{\0\xff}", 4);
    disk.MakeFolder(data.Path("site/updates-v2"));
    disk.Write(data.Path("site/updates-v2/latest.json"), index);
    disk.Write(data.Path("site/updates-v2/private.pem"), "secret");
    disk.Write(data.Path("site/latest.json"), "secret");
    // The link has a published name but points to a file outside the published folder.
    ASSERT_EQ(symlink("../latest.json", data.Path("site/updates-v2/latest.sig").c_str()), 0);

    const HttpFront front(*station, {.data = data.Path(), .updates = data.Path("site")});
    httplib::Client client(front.Url(1));
    EXPECT_EQ(client.Get("/updates-v2/latest.json")->body, index);
    const auto manyCopies = client.Get("/updates-v2/latest.json", {{"Range", "bytes=0-,0-,0-"}});
    // Asking for the whole file three times in one request must not return it even once in full.
    EXPECT_THAT(manyCopies->body, testing::Not(testing::HasSubstr(index)));
    // The file has 4 bytes. A range past the end is cut, so 1-99 gives bytes 1 to 3, and a suffix
    // longer than the file gives all of it. Numbers too big for 64 bits act the same, except as a
    // start, which like 4- lies beyond the last byte. Reversed, signed, zero-length and foreign
    // units give 416 with an empty body.
    for (const auto& [range, status, part] : {std::tuple{"bytes=1-2", 206, index.substr(1, 2)},
                                              {"bytes=-1", 206, index.substr(3)},
                                              {"bytes=2-", 206, index.substr(2)},
                                              {"bytes=1-99", 206, index.substr(1)},
                                              {"bytes=0-18446744073709551615", 206, index},
                                              {"bytes=-99", 206, index},
                                              {"bytes=1-99999999999999999999", 206, index.substr(1)},
                                              {"bytes=-99999999999999999999", 206, index},
                                              {"bytes=99999999999999999999-", 416, ""},
                                              {"bytes=-+1", 416, ""},
                                              {"bytes=4-", 416, ""},
                                              {"bytes=2-1", 416, ""},
                                              {"bytes=-0", 416, ""},
                                              {"lines=0-1", 416, ""}}) {
        const auto result = client.Get("/updates-v2/latest.json", {{"Range", range}});
        EXPECT_EQ(result->status, status) << range;
        EXPECT_EQ(result->body, part) << range;
    }
    // The station's own answers come whole, whatever the Range.
    for (const char* range : {"bytes=0-1", "lines=0-1"}) {
        const auto bulletin = client.Get("/bulletin", {{"Range", range}});
        EXPECT_EQ(bulletin->status, 200) << range;
        EXPECT_EQ(FromJson<Station>(bulletin->body).world, 1) << range;
        const auto reply = client.Post("/api", {{"Range", range}}, ToJson(Request{.op = "sync"}), "application/json");
        EXPECT_EQ(reply->status, 200) << range;
        // A request without a token is refused inside the reply, while the HTTP status stays 200.
        EXPECT_EQ(FromJson<Reply>(reply->body).code, "AUTH") << range;
    }
    EXPECT_EQ(client.Get("/download")->status, 200);
    // These are the link, a file that is not for publishing, two ways to climb out of the folder,
    // the folder itself and a file that does not exist.
    for (const char* path : {"/updates-v2/latest.sig", "/updates-v2/private.pem", "/updates-v2/../latest.json",
                             "/updates-v2/%2e%2e/latest.json", "/updates-v2/", "/updates-v2/events/6/manifest.json"}) {
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    }
}

}  // namespace
}  // namespace jichuan::localstation
