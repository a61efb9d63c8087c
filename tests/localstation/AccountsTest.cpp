/*
 * Tests how accounts are made, signed in to, protected and closed, and how the station limits
 * those who try too often. Most tests post requests through the fixture's station and compare the
 * code of the answer, moving the clock by hand where a limit or a sign-in runs out. Those that
 * care about hashing build a Service of their own and call its answering functions on a Line, so
 * that they can count the hashes worked out, hold places at the hasher or read how long an answer
 * is to be kept back.
 */
#include <fmt/core.h>

#include <future>
#include <latch>
#include <list>
#include <thread>

#include "base/Text.h"
#include "localstation/Api.h"
#include "localstation/Service.h"
#include "localstation/StationTest.h"
#include "localstation/accounts/Protection.h"
#include "wire/Identity.h"

namespace jichuan::localstation {
namespace {

// Starts each test with 阿栗 registered and signed in as player. The helpers act for that account
// from the loopback address unless a test names another, and they return refusals as they come, so
// that a test can check them.
class Accounts : public StationTest {
protected:
    // Differs from the loopback address that the helpers use by default, so tries from here are
    // counted apart from the owner's.
    static constexpr char kStranger[] = "192.168.1.66";

    Reply TryLogIn(const std::string& password, std::string_view client = LocalStation::kLoopback) {
        return Post("/api", Request{.op = "login", .name = "阿栗", .password = password}, 1, client);
    }

    IdentityReply Ask(IdentityRequest request, std::string_view client = LocalStation::kLoopback) {
        // Overwrites whatever token the request had, so a request from another account has to go
        // through Post, as the revoke by a stranger does below.
        request.token = player.token;
        return Post<IdentityReply>("/identity", request, 1, client);
    }

    std::string EnableCode() {
        const std::string code = Ask({.op = "prepare", .current = kPassword}).recovery;
        // A prepared code does nothing until it is confirmed, so the helper does both steps and
        // checks that the code counts from this moment.
        EXPECT_EQ(Ask({.op = "confirm", .recovery = code}).activated, now);
        return code;
    }

    // Success sets the password to another, so a test that recovers can sign in only with that
    // afterwards.
    IdentityReply Recover(const std::string& code, std::string_view client = LocalStation::kLoopback) {
        return Ask({.op = "recover", .name = "阿栗", .replacement = "another", .recovery = code}, client);
    }

    Caller player = Register("阿栗");
};

TEST_F(Accounts, RegistrationChecksItsFields) {
    // The first row has neither name nor password and is still refused for its world, so the world
    // is checked first. Lengths count characters and not bytes: five Chinese characters take 15
    // bytes in UTF-8 and are too short for a password, while twelve just fit a name. The padded 阿栗
    // meets the rule about taken names, because the spaces around it are dropped. Quotes in a name
    // are plain text.
    const struct {
        Request request;
        const char* code;
    } cases[] = {
        {{.world = 99}, "WORLD"},
        {{.name = "栗", .password = "123456"}, "INPUT"},
        {{.name = "一二三四五六七八九十百千万", .password = "123456"}, "INPUT"},
        {{.name = "a\nb", .password = "123456"}, "INPUT"},
        {{.name = "青禾", .password = "一二三四五"}, "INPUT"},
        {{.name = "青禾", .password = "123456", .path = 5}, "RULE"},
        {{.name = "\u3000阿栗 ", .password = "123456"}, "RULE"},
        {{.name = "一二三四五六七八九十百千", .password = "123456", .world = 1}, "OK"},
        {{.name = "'; DROP --", .password = "123456"}, "OK"},
    };
    // Each row is copied, so the op can be filled in although the table is const.
    for (auto [request, code] : cases) {
        request.op = "register";
        EXPECT_EQ(Post("/api", request).code, code) << request.name;
    }
}

TEST_F(Accounts, WorldsKeepTheirOwnAccounts) {
    const Caller namesake = Register("阿栗", 2);
    EXPECT_NE(namesake.id, player.id);
    // A token from world 1 means nothing in world 2, even though an account of the same name
    // exists there.
    EXPECT_THAT(Post("/api", player.Stamp({.op = "sync"}), 2), RefusedWith("AUTH"));
    EXPECT_TRUE(player.Sync().linked);
    EXPECT_FALSE(Register("阿栗", 0).Sync().linked);
}

TEST_F(Accounts, ASignInEndsByLogoutAgeOrAFifthDevice) {
    // Registration was the first sign-in, and this is the second; the one two lines below is the
    // third. The post box is the same for both, so it belongs to the account and not to the
    // sign-in.
    const Reply first = TryLogIn(kPassword);
    EXPECT_THAT(first.postBox, testing::MatchesRegex("[0-9A-F]{64}"));
    EXPECT_EQ(TryLogIn(kPassword).postBox, first.postBox);
    EXPECT_TRUE(first.bulletin && first.shop.value().sandbox);
    Caller fourth = LogIn("阿栗");
    // The player is active right before the fifth device arrives and is still the one signed out,
    // so the oldest sign-in goes, not the one idle longest.
    player.Sync();
    Caller fifth = LogIn("阿栗");
    EXPECT_THAT(player.Send({.op = "sync"}), RefusedWith("AUTH"));

    Post("/api", Request{.op = "logout", .token = fourth.token});
    EXPECT_THAT(fourth.Send({.op = "sync"}), RefusedWith("AUTH"));
    // Still works, so the logout ended only the fourth device. After 90 days it ends as well.
    fifth.Sync();
    PassDays(90);
    EXPECT_THAT(fifth.Send({.op = "sync"}), RefusedWith("AUTH"));
}

TEST_F(Accounts, GuessesAreLimited) {
    for (int i = 0; i < 4; ++i) EXPECT_THAT(TryLogIn("wrong one"), RefusedWith("INPUT"));
    // The wrong current password is the fifth miss after four failed logins, so both ways of
    // trying a password share one count, and even the right password is then refused. Recovery
    // codes have a count of their own, which still allows five tries.
    EXPECT_THAT(Ask({.op = "prepare", .current = "wrong one"}), RefusedWith("INPUT"));
    EXPECT_THAT(TryLogIn(kPassword), RefusedWith("RATE"));
    for (int i = 0; i < 5; ++i) EXPECT_THAT(Recover(""), RefusedWith("INPUT"));
    EXPECT_THAT(Recover(""), RefusedWith("RATE"));
    now += 60;
    EXPECT_TRUE(TryLogIn(kPassword).ok);
}

TEST_F(Accounts, AStrangersGuessesSlowOnlyTheStranger) {
    const std::string code = EnableCode();
    // Uses up the stranger's five tries at the password and at the code. After that even the right
    // ones are refused from there, while the owner's address still has all of its own.
    for (int i = 0; i < 5; ++i) {
        EXPECT_THAT(TryLogIn("wrong one", kStranger), RefusedWith("INPUT"));
        EXPECT_THAT(Recover("WRONG", kStranger), RefusedWith("INPUT"));
    }
    EXPECT_THAT(TryLogIn(kPassword, kStranger), RefusedWith("RATE"));
    EXPECT_THAT(Recover(code, kStranger), RefusedWith("RATE"));

    EXPECT_TRUE(TryLogIn(kPassword).ok);
    // Comes last because it replaces the password that the line above signs in with.
    EXPECT_TRUE(Recover(code).ok);
}

TEST_F(Accounts, GuessesFromManyAddressesMeetACeiling) {
    const auto address = [](int n) { return "10.0.0." + std::to_string(n); };
    // Four misses from each of five addresses stay below the limit of five for one address, but
    // make 20 at this name. The next try is refused from a new address and from the owner's alike,
    // until a minute has passed.
    for (int n = 1; n <= 5; ++n) {
        for (int i = 0; i < 4; ++i) EXPECT_THAT(TryLogIn("wrong one", address(n)), RefusedWith("INPUT"));
    }
    EXPECT_THAT(TryLogIn("wrong one", address(6)), RefusedWith("RATE"));
    EXPECT_THAT(TryLogIn(kPassword), RefusedWith("RATE"));
    now += 60;
    EXPECT_TRUE(TryLogIn(kPassword).ok);
}

// One address that makes up names to try is stopped too, and its refusals cost no hashes.
TEST_F(Accounts, OneAddressGuessingAtManyNamesMeetsACeiling) {
    // A second service with the fixture's options, which knows 阿栗 as well, and whose count of
    // hashes the test can read.
    Service service(StationOptions());
    const auto logIn = [&](const std::string& name, std::string_view client) {
        Line line(service, 1, client);
        return FromJson<Reply>(AnswerApi(line, ToJson(Request{.op = "login", .name = name, .password = kPassword})));
    };
    EXPECT_TRUE(logIn("阿栗", LocalStation::kLoopback).ok) << "a sign-in is no miss";
    // Each name is tried only once, so no limit on a single name is met: the 30 misses add up for
    // the address alone.
    for (int name = 0; name < 30; ++name) {
        EXPECT_THAT(logIn("无此人" + std::to_string(name), kStranger), RefusedWith("INPUT"));
    }
    // Taken after the last allowed try. The two refusals must leave it unchanged, which shows that
    // the limit is checked before a password is hashed, even for an account that exists.
    const int64_t hashes = service.secrets.Derivations();
    EXPECT_THAT(logIn("无此人又一", kStranger), RefusedWith("RATE"));
    EXPECT_THAT(logIn("阿栗", kStranger), RefusedWith("RATE"));
    EXPECT_EQ(service.secrets.Derivations(), hashes);
    EXPECT_TRUE(logIn("阿栗", LocalStation::kLoopback).ok);
    EXPECT_THAT(logIn("无此人又一", "192.168.1.67"), RefusedWith("INPUT"));
    now += 60;
    EXPECT_THAT(logIn("无此人又一", kStranger), RefusedWith("INPUT"));
}

// Each sign-in that waits for a hash holds a thread of the station, so a crowd that signs in at once from addresses of
// its own, right passwords and all, is told to come back rather than left to take them all.
TEST_F(Accounts, ACrowdSigningInAtOnceCannotHoldEveryThread) {
    Options options = StationOptions();
    options.scryptCost = Options().scryptCost;  // slow enough for the crowd to meet
    Service service(options);
    Line home(service, 1, LocalStation::kLoopback);
    // Registered through this service, so that the stored hash has the slow cost set above.
    const Request registration{.op = "register", .name = "青禾", .password = kPassword};
    ASSERT_TRUE(FromJson<Reply>(AnswerApi(home, ToJson(registration))).ok);
    // Three times as many callers as there are places, so some have to find them all taken.
    constexpr int kCrowd = 3 * Secrets::kMostHashing;
    // Read after the registration, which works out a hash too.
    const int64_t before = service.secrets.Derivations();
    std::latch together(kCrowd);
    std::vector<std::future<std::string>> codes;
    for (int one = 0; one < kCrowd; ++one) {
        // The async policy gives every caller a thread. Deferred calls would run one at a time,
        // and the first would wait at the latch for ever. The index is captured by value because
        // the loop goes on changing it.
        codes.push_back(std::async(std::launch::async, [&service, &together, one] {
            // An address for each caller keeps the share of a single address out of play, so only
            // the total can turn somebody away.
            const std::string client = fmt::format("192.168.2.{}", one);
            Line line(service, 1, client);
            const Request request{.op = "login", .name = "青禾", .password = kPassword};
            together.arrive_and_wait();
            return FromJson<Reply>(AnswerApi(line, ToJson(request))).code;
        }));
    }
    int toldToComeBack = 0;
    for (auto& code : codes) {
        const std::string answer = code.get();
        EXPECT_THAT(answer, testing::AnyOf("OK", "RATE"));
        toldToComeBack += answer == "RATE";
    }
    EXPECT_GT(toldToComeBack, 0);
    // Each caller let in costs exactly one hash, and each one turned away costs none.
    EXPECT_EQ(service.secrets.Derivations() - before, kCrowd - toldToComeBack);
}

// A sign-in waits for a place at the hasher before any try is counted, so one told to come back has spent none. Each
// row holds some places, tries once from the stranger's address, gives the places back, and then counts the misses
// that the address has left at that name.
TEST_F(Accounts, ASignInToldToComeBackSpendsNoTry) {
    constexpr int kShare = Secrets::kShareOfOneAddress;
    constexpr int kAll = Secrets::kMostHashing;
    // In the last three rows the places held come to kShare - 1 + kAll - kShare = kAll - 1, which
    // leaves one for the try. Five misses left is the full allowance, so 4 means that the try
    // itself was counted.
    const struct {
        const char* what;
        int own;     // places that the stranger's address holds
        int others;  // and other addresses
        const char* name;
        const char* password;
        const char* code;
        int hashes;
        int missesLeft;
    } cases[] = {
        {"its share is taken", kShare, 0, "阿栗", kPassword, "RATE", 0, 5},
        {"every place is taken", 0, kAll, "阿栗", kPassword, "RATE", 0, 5},
        {"every place is taken, at a made-up name", 0, kAll, "无此人", "wrong one", "RATE", 0, 5},
        {"one place is left", kShare - 1, kAll - kShare, "阿栗", kPassword, "OK", 1, 5},
        {"a miss", kShare - 1, kAll - kShare, "阿栗", "wrong one", "INPUT", 1, 4},
        {"a made-up name hashes nothing", kShare - 1, kAll - kShare, "无此人", "wrong one", "INPUT", 0, 4},
    };
    for (const auto& row : cases) {
        // A new service for every row, so that neither misses nor places carry over.
        Service service(StationOptions());
        const auto logIn = [&](const char* password) {
            Line line(service, 1, kStranger);
            return FromJson<Reply>(
                AnswerApi(line, ToJson(Request{.op = "login", .name = row.name, .password = password})));
        };
        // Each turn holds its place for as long as it lives. A list builds the turns where they
        // stay and does not move them.
        std::list<Secrets::Turn> held;
        for (int one = 0; one < row.own; ++one) held.emplace_back(service.secrets, kStranger);
        for (int one = 0; one < row.others; ++one)
            held.emplace_back(service.secrets, fmt::format("10.1.0.{}", one / 2));
        const int64_t before = service.secrets.Derivations();
        EXPECT_EQ(logIn(row.password).code, row.code) << row.what;
        EXPECT_EQ(service.secrets.Derivations() - before, row.hashes) << row.what;
        // The places must be free before the misses are counted, or RATE would come from a full
        // hasher and not from the limit on misses. The count stops at ten in case no limit is met.
        held.clear();
        int misses = 0;
        while (misses < 10 && logIn("wrong two").code == "INPUT") ++misses;
        EXPECT_EQ(misses, row.missesLeft) << row.what;
    }
}

// Answering a made-up name at once would tell that it has no account; working out a hash for it would let a crowd of
// such names keep every lane busy. Its answer is held as long as a hash takes, and its address's place with it.
TEST_F(Accounts, AMadeUpNameIsHeldAsLongAsAHashWithoutOne) {
    Options options = StationOptions();
    options.scryptCost = Options().scryptCost;  // a hash takes long enough to see the place held
    Service service(options);
    // Receives the time before which an answer must not go out. The call itself returns at once,
    // and waiting is left to the caller.
    Patience patience;
    const auto logIn = [&](const std::string& name) {
        Line line(service, 1, kStranger);
        line.patience = &patience;
        return FromJson<Reply>(AnswerApi(line, ToJson(Request{.op = "login", .name = name, .password = kPassword})));
    };
    const auto asked = Patience::Steady::now();
    // Each call has returned, yet keeps one of the address's places until its answer is due, so
    // these fill the whole share.
    for (int one = 0; one < Secrets::kShareOfOneAddress; ++one) {
        EXPECT_THAT(logIn("无此人" + std::to_string(one)), RefusedWith("INPUT"));
    }
    EXPECT_GT(patience.notBefore, asked + std::chrono::milliseconds(10)) << "held on the caller's timer";
    EXPECT_THAT(logIn("无此人又一"), RefusedWith("RATE")) << "its address's places are still taken";
    // Once the answers are due the places are free, and the same name gets the ordinary refusal
    // again. No hash has been worked out in the whole test.
    std::this_thread::sleep_until(patience.notBefore);
    EXPECT_THAT(logIn("无此人又一"), RefusedWith("INPUT"));
    EXPECT_EQ(service.secrets.Derivations(), 0);
}

TEST_F(Accounts, OneAddressRegistersOnlyAFewAMinute) {
    Options options = StationOptions();
    // Puts back the default limit in place of the one that StationOptions sets for tests, and the
    // station is built anew to take it up.
    options.registrationsPerMinute = Options().registrationsPerMinute;
    station.emplace(options);
    const auto join = [&](const std::string& name, std::string_view client) {
        return Post("/api", Request{.op = "register", .name = name, .password = kPassword}, 1, client);
    };
    for (int i = 0; i < options.registrationsPerMinute; ++i) EXPECT_TRUE(join("客" + std::to_string(i), kStranger).ok);
    EXPECT_THAT(join("迟客", kStranger), RefusedWith("RATE"));
    // The count belongs to the address, so a neighbour can still register while the stranger has
    // to wait out the minute.
    EXPECT_TRUE(join("邻客", "192.168.1.67").ok);
    now += 60;
    EXPECT_TRUE(join("迟客", kStranger).ok);
}

// A registration too waits for a place at the hasher before it is counted, so one told to come back costs none of them.
TEST_F(Accounts, ARegistrationToldToComeBackIsNotCounted) {
    Options options = StationOptions();
    options.registrationsPerMinute = Options().registrationsPerMinute;
    Service service(options);
    const auto join = [&](const std::string& name) {
        Line line(service, 1, kStranger);
        return FromJson<Reply>(AnswerApi(line, ToJson(Request{.op = "register", .name = name, .password = kPassword})));
    };
    {
        // Lives only inside this block, so the places are given back before the registrations that
        // are meant to succeed.
        std::list<Secrets::Turn> held;
        for (int one = 0; one < Secrets::kShareOfOneAddress; ++one) held.emplace_back(service.secrets, kStranger);
        // If these three were counted, the loop below would run into the limit before its end.
        for (int again = 0; again < 3; ++again) EXPECT_THAT(join("迟客"), RefusedWith("RATE"));
    }
    for (int i = 0; i < options.registrationsPerMinute; ++i) EXPECT_TRUE(join("客" + std::to_string(i)).ok);
    EXPECT_THAT(join("迟客"), RefusedWith("RATE"));
}

// Which names exist must not show in how long the answer takes: a name or a code that can match works out a hash, and
// one that cannot is held as long instead.
TEST_F(Accounts, AnUnknownNameTakesAsLongAsAKnownOne) {
    Service service(StationOptions());
    Patience patience;
    Line line(service, 1, LocalStation::kLoopback);
    line.patience = &patience;
    // Asks one question and returns how many hashes it cost, checking the refusal's text and
    // whether the answer is to be held. A login's answer is read as an IdentityReply too, since
    // only the code and the message matter here.
    const auto hashes = [&](const std::function<std::string()>& ask, std::string_view message, bool held) {
        std::this_thread::sleep_until(patience.notBefore);  // as the front would, before the next
        // Cleared so that the time left by the question before cannot pass for a hold on this one.
        patience = {};
        const int64_t before = service.secrets.Derivations();
        const auto asked = Patience::Steady::now();
        const auto reply = FromJson<IdentityReply>(ask());
        EXPECT_EQ(reply.code, "INPUT");
        EXPECT_EQ(reply.message, message);
        EXPECT_EQ(patience.notBefore > asked, held) << message;
        return service.secrets.Derivations() - before;
    };
    const auto logIn = [&](const std::string& name) {
        // Returns the question instead of asking it, so that it runs between the two readings of
        // the hash count.
        return [&line, name] {
            return AnswerApi(line, ToJson(Request{.op = "login", .name = name, .password = "wrong one"}));
        };
    };
    const auto recover = [&](const std::string& name) {
        return [&line, name] {
            return AnswerIdentity(
                line,
                ToJson(IdentityRequest{.op = "recover", .name = name, .replacement = "another", .recovery = "ABCDEF"}));
        };
    };
    // Known and unknown names get the same words. The known one pays with a hash and is not held;
    // the unknown one is held and costs no hash.
    EXPECT_EQ(hashes(logIn("阿栗"), "账号或口令不对", false), 1);
    EXPECT_EQ(hashes(logIn("无此人"), "账号或口令不对", true), 0);
    // 阿栗 has no recovery code yet.
    EXPECT_EQ(hashes(recover("阿栗"), "账号或恢复码不对", true), 0);
    EXPECT_EQ(hashes(recover("无此人"), "账号或恢复码不对", true), 0);
}

TEST_F(Accounts, DevicesAreListedAndSignedOut) {
    Caller second = LogIn("阿栗");
    Caller third = LogIn("阿栗");
    Caller stranger = Register("青禾");
    // The asking device comes first and the others follow from newest to oldest: sessions[1] is
    // third and sessions[2] is second. The checks below depend on that order.
    const auto sessions = Ask({.op = "list"}).sessions;
    ASSERT_EQ(sessions.size(), 3u);
    EXPECT_TRUE(sessions[0].self && !sessions[1].self && !sessions[2].self);
    EXPECT_EQ(sessions[1].device.size(), 32u);

    // A stranger who knows the device's id still cannot sign it out, as the second device's sync
    // below shows.
    Post<IdentityReply>("/identity",
                        IdentityRequest{.op = "revoke", .token = stranger.token, .device = sessions[2].device});
    // The asking device cannot be revoked by its id; logout is the way to end it.
    EXPECT_THAT(Ask({.op = "revoke", .device = sessions[0].device}), RefusedWith("INPUT"));
    EXPECT_EQ(Ask({.op = "revoke", .device = sessions[1].device}).sessions.size(), 2u);
    EXPECT_THAT(third.Send({.op = "sync"}), RefusedWith("AUTH"));
    second.Sync();
    // Ends every sign-in of this account but the asking one. The stranger's, on another account,
    // goes on.
    EXPECT_EQ(Ask({.op = "others"}).sessions.size(), 1u);
    EXPECT_THAT(second.Send({.op = "sync"}), RefusedWith("AUTH"));
    stranger.Sync();
}

TEST_F(Accounts, ARecoveryCodeWorksOnceAndOnlyWhenConfirmed) {
    const std::string code = EnableCode();
    now += 3600;
    // Confirming the active code again is accepted, even an hour later.
    EXPECT_TRUE(Ask({.op = "confirm", .recovery = code}).ok);
    EXPECT_TRUE(TryLogIn(kPassword).protectedAccount);

    // A second code is prepared but never confirmed, so it cannot be used. It expires at the very
    // second given by until, not after it.
    const IdentityReply late = Ask({.op = "prepare", .current = kPassword});
    EXPECT_THAT(Recover(late.recovery), RefusedWith("INPUT"));
    now = late.until;
    EXPECT_THAT(Ask({.op = "confirm", .recovery = late.recovery}), RefusedWith("EXPIRED"));

    // The first code still works, because an unconfirmed one does not replace it. Lower case, a
    // dash and a space within the code make no difference.
    EXPECT_TRUE(Recover(ToLower(code.substr(0, 4) + "- " + code.substr(4))).ok);
    EXPECT_THAT(Recover(code), RefusedWith("INPUT"));
    // Recovery has also ended the sign-ins from before, the player's included.
    EXPECT_THAT(Ask({.op = "list"}), RefusedWith("AUTH"));
    EXPECT_THAT(TryLogIn(kPassword), RefusedWith("INPUT"));
    EXPECT_TRUE(TryLogIn("another").ok);
}

TEST_F(Accounts, ANewPasswordEndsEverySignInAndTheCode) {
    const std::string code = EnableCode();
    const std::string box = TryLogIn(kPassword).postBox;
    EXPECT_THAT(Ask({.op = "change", .current = "wrong one", .replacement = "another"}), RefusedWith("INPUT"));
    EXPECT_TRUE(Ask({.op = "change", .current = kPassword, .replacement = "another"}).ok);
    // The device that changed the password is signed out as well and has to sign in anew.
    EXPECT_THAT(player.Send({.op = "sync"}), RefusedWith("AUTH"));
    EXPECT_THAT(Recover(code), RefusedWith("INPUT"));
    // The post box outlasts the change of password.
    EXPECT_EQ(TryLogIn("another").postBox, box);
}

TEST_F(Accounts, NoSecretReachesTheDisk) {
    const std::string code = EnableCode();
    std::string stored;
    for (const std::string& file : Disk().List(data.Path())) stored += Disk().Read(data.Path(file)).value();
    // Shows that the files were really read and hold text that can be searched. Without it the
    // checks below would pass on an empty string.
    ASSERT_TRUE(Contains(stored, "阿栗"));
    for (const std::string& secret : {code, player.token, std::string(kPassword)})
        EXPECT_FALSE(Contains(stored, secret));
}

TEST_F(Accounts, MaintenanceClosesOneWorldForItsWindow) {
    const auto bulletin = [&] { return Post<Station>("/bulletin", 0).bulletin.value(); };
    // An id of 0 stands for no bulletin.
    EXPECT_EQ(bulletin().id, 0);
    station->Run("bulletin", {{"--world", "1"}, {"--maintenance", ""}, {"--starts", std::to_string(now + 60)}});
    // Announced but not yet begun: the bulletin is there, and play goes on until its start.
    EXPECT_TRUE(bulletin().id > 0 && !bulletin().maintenance);
    player.Sync();

    now += 60;
    // The window is closed from its first second. The refusal still carries the bulletin, the
    // station's time and the account's flags.
    const Reply closed = player.Send({.op = "act", .action = "breath"});
    EXPECT_THAT(closed, RefusedWith("MAINTENANCE"));
    EXPECT_TRUE(closed.bulletin.value().maintenance && closed.linked && closed.sandbox);
    EXPECT_EQ(closed.now, now);
    EXPECT_THAT(TryLogIn(kPassword), RefusedWith("MAINTENANCE"));
    EXPECT_THAT(Ask({.op = "list"}), RefusedWith("MAINTENANCE"));
    Register("青禾", 2).Sync();

    // The window's last moment is already open again. The revision is still 1, so the refused
    // action left no trace.
    now = bulletin().ends;
    EXPECT_EQ(player.Sync().rev, 1);
    EXPECT_EQ(bulletin().id, 0);
}

}  // namespace
}  // namespace jichuan::localstation
