/*
 * Tests the scripts that plan the event page, at three levels. LuaEvents runs one script within
 * limits and checks its answer, LuaPatch keeps signed releases on disk, and EventModules uses the
 * newest release that works and falls back to the built-in script. Most of the planning tests take
 * the built-in script and add a few lines that spoil its answer or its run. The tests of the cache
 * share a fixture with a fresh folder, a disk that can be told to fail, and a helper that signs
 * whatever manifest it is given.
 */
#include <filesystem>

#include "base/Hash.h"
#include "base/Log.h"
#include "updates/Samples.h"
#include "updates/events/EventModules.h"

namespace jichuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Of twelve goals, none and one.
std::vector<EventBanner> ThreeBanners() {
    std::vector<EventBanner> banners(3);
    banners[0].goals.resize(12);
    // With five goals to a page, index 10 is the first row of the third page.
    banners[0].goals[10].claimed = true;
    banners[2].goals.resize(1);
    return banners;
}

// What the host has against that script's answer for the last page of the first banner.
std::string Complaint(const std::string& source) try {
    // Asks for page 3, one past the last, so the script has to come back to page 2.
    LuaEvents(source).Plan(ThreeBanners(), 0, 3);
    return "none";
} catch (const InvalidData& failure) {
    // Just InvalidData is turned into text; another kind of exception escapes and fails the test.
    return failure.what();
}

TEST(LuaEvents, TheBuiltInScriptPlansEveryShapeOfList) {
    LuaEvents script(Script());
    const EventPagePlan last = script.Plan(ThreeBanners(), 0, 3);
    // The list of banners is a ring: before banner 0 comes 2. Twelve goals fill pages 0 and 1 and
    // leave two rows for page 2.
    EXPECT_EQ(std::tuple(last.page, last.previous, last.following), std::tuple(2, 2, 1));
    ASSERT_EQ(last.rows.size(), 2u);
    EXPECT_EQ(last.rows[0].text, "已领取");
    EXPECT_THAT(script.Plan(ThreeBanners(), 1, 0).rows, IsEmpty());
    // A selection of -1 and a page of 4 are both out of range, yet a single banner is still
    // followed by itself.
    EXPECT_EQ(script.Plan(std::vector<EventBanner>(1), -1, 4).following, 0);
    for (int i = 0; i < 3000; ++i) script.Plan(ThreeBanners(), 0, 0);  // more than its memory, were any of it kept
}

// The right answer is banner 0 at page 2. A float with a whole value, 2.0, passes as an integer,
// but 1.5 and 0 / 0, which is NaN, do not. Page 1 is well formed and still refused, because it is
// not the page that was due. Three lanterns fit in a title, and one more character does not.
TEST(LuaEvents, AnAnswerIsCheckedFieldByField) {
    // clang-format off
    const std::pair<const char*, const char*> tweaks[] = {
        {"answer.page = 2.0",                 "none"},
        {"answer.title = '🏮🏮🏮'",           "none"},
        {"answer.selection = 2",              "Selection changed"},
        {"answer.selection = 4",              "selection"},
        {"answer.selection = '1'",            "selection"},
        {"answer.page = 1",                   "Calendar or page selection changed"},
        {"answer.page = 1.5",                 "page"},
        {"answer.page = 0 / 0",               "page"},
        {"answer.title = '🏮🏮🏮灯'",         "Invalid event label"},
        {"answer.title = 3",                  "Invalid event label"},
        {"answer.title = '\\u{3000} '",       "Invalid event label"},
        {"answer.hint = 'a<b'",               "Invalid event label"},
        {"answer.hint = 'a\\0b'",             "Control character"},
        {"answer.previous = 2",               "Invalid event navigation"},
        {"answer.rows[3] = answer.rows[2]",   "Event row count"},
        {"answer.rows = 'ab'",                "Event row count"},
        {"answer.rows[1].action = 'claim'",   "Invalid event action"},
        {"answer.rows[2] = 7",                "Invalid event action"},
        {"answer.rows[2].text = '一二三四五六'", "Invalid event label"},
    };
    // clang-format on
    for (const auto& [tweak, complaint] : tweaks)
        EXPECT_EQ(Complaint(Script(OnThreeBanners(tweak))), complaint) << tweak;
    EXPECT_EQ(Complaint(Script("if selection == 0 then return plan(events, 1, 0) end")), "Invalid event selection");
}

TEST(LuaEvents, AHostileScriptOnlyFails) {
    // The entries strain different limits: running time, depth of calls, memory in one string or
    // in thousands, and library work done inside a single instruction. Forty doublings of one
    // character, for instance, would take 2^40 bytes.
    for (const char* attack : {
             "while true do end",
             "local function deeper() return 1 + deeper() end deeper()",
             "local s = 'x' for i = 1, 40 do s = s .. s end",
             "local s, all = 'x', {} for i = 1, 9 do s = s .. s end for i = 1, 9000 do all[i] = s .. i end",
             "local s = '\\0' for i = 1, 16 do s = s .. s end local slow = s <= s",
             "local s = (''):rep(1 << 62)",
             "local s = ('aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'):find('a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b')",
             "meter(false)",
             "pcall(function() end)",
         }) {
        // As a tweak the code runs while the page is planned; put in front of the script, below,
        // it runs while the script loads. Both must end in the same error.
        EXPECT_EQ(Complaint(Script(OnThreeBanners(attack))), "event script error") << attack;
        EXPECT_EQ(Complaint(attack + ("\n" + Script())), "event script error") << attack;
    }
    // Compiled Lua starts with an escape byte; it is refused as such, with a message of its own.
    EXPECT_THAT(Complaint("\x1BLuaT"), testing::HasSubstr("binary chunk"));
}

// Each turn of its loop is a few instructions that copy 40,000 values: within the count, but not within the time.
TEST(LuaEvents, SlowInstructionsRunOutOfTime) {
    // Each step of `grow` adds 200 values, so grow(20) returns 4,000. Both functions end in tail
    // calls, which keeps the stack of calls flat and leaves the copying as the cost.
    const std::string nils = Join(std::vector<std::string>(200, "nil"), ",");
    const std::string slow = "local function grow(n, ...) if n == 0 then return ... end return grow(n - 1, " + nils +
                             ", ...) end local function spin(n, ...) if n > 0 then return spin(n - 1, ...) end end ";
    // The same helpers with little to copy must pass, which shows that the next line fails by its
    // amount of work.
    EXPECT_EQ(Complaint(slow + "spin(1, grow(20)) " + Script()), "none");
    EXPECT_EQ(Complaint(slow + "spin(10000, grow(200)) " + Script()), "event script error");
}

class ScriptCache : public testing::Test {
protected:
    static std::string Manifest(int release, const std::string& script) {
        // Size and digest are taken from the script, so the two agree unless a test changes one of
        // them.
        return ToJson(LuaManifest{1, 1, release, 21, std::ssize(script), "events", Sha256Hex(script)});
    }
    bool Store(const std::string& json, const std::string& script) {
        return cache.Install(json, TestKey().Sign(json), script, Anything);
    }
    bool Store(int release, const std::string& script = "text") { return Store(Manifest(release, script), script); }
    // Accepts any script in place of the self-test, so that plain words such as "text" can be
    // stored.
    static bool Anything(const std::string&) { return true; }

    TemporaryFolder root;
    Disk disk;
    HotSeal seal{TestKey().Modulus()};
    // Holds a pointer to `seal`, so it must be declared after it and be destroyed before it.
    LuaPatch cache{disk, root.Path(), ClientBuild, std::bind_front(&HotSeal::Verify, &seal)};
};

TEST_F(ScriptCache, OnlyASignedNewerSourceTextIsStored) {
    const std::string good = Manifest(7, "text");
    // Each patch breaks one field of a good manifest and is then signed: "text" has four bytes,
    // for example, so 5 is wrong.
    for (const char* patch : {R"({"module": "Events"})", R"({"api": 2})", R"({"schema": 0})", R"({"minBuild": 0})",
                              R"({"minBuild": 22})", R"({"release": 0})", R"({"bytes": 5})"}) {
        EXPECT_FALSE(Store(MergePatch(good, patch), "text")) << patch;
    }
    // Compiled Lua, a zero byte, malformed UTF-8 and a text one byte too long. The length 3 is
    // needed, since the literal would otherwise end at its zero byte.
    for (const std::string& script : {std::string("\x1BLua"), std::string("a\0b", 3), std::string("\xC0\x80"),
                                      std::string(LuaPatch::MaxFile + 1, ' ')}) {
        EXPECT_FALSE(Store(7, script));
    }
    // The same length but another digest.
    EXPECT_FALSE(Store(good, "texT"));
    EXPECT_FALSE(cache.Install(good, TestKey().Sign(good + " "), "text", Anything));
    EXPECT_THAT(disk.List(root.Path()), IsEmpty());

    EXPECT_TRUE(Store(7));
    // A release number is used once: other text under 7 is refused, and so is a lower number.
    EXPECT_FALSE(Store(7, "other"));
    EXPECT_FALSE(Store(6));
}

TEST_F(ScriptCache, PruningKeepsTwoSparesAndNothingThatWasPassedOver) {
    // Names that resemble a release but are not written as the cache writes them. Pruning must
    // leave them alone.
    for (const char* foreign : {"release-007", "release-+7", "release-99a", "release-0"}) {
        disk.MakeFolder(root.Path(foreign));
    }
    for (const int release : {6, 7, 8, 9}) Store(release);
    EXPECT_THAT(cache.Releases(), ElementsAre(9, 8, 7));

    // The limit of 8 passes over 9, which is why the next Store drops 9 and keeps 8 and 7 as
    // spares.
    EXPECT_EQ(cache.TryLoad(Anything, 8), 8);
    Store(10);
    EXPECT_THAT(cache.Releases(), ElementsAre(10, 8, 7));
    // The four foreign folders and three releases.
    EXPECT_EQ(disk.List(root.Path()).size(), 7u);

    disk.Write(cache.Folder(10) + "/notes.txt", "mine");
    Store(11);
    // Pruning removes the release's own files, but not one that someone else put there, nor the
    // folder that holds it.
    EXPECT_THAT(disk.List(cache.Folder(10)), ElementsAre("notes.txt"));
}

TEST_F(ScriptCache, AReleaseThatWasAlteredOrRenamedNeverLoads) {
    for (const int release : {6, 7, 8}) Store(release);
    // Release 8 no longer matches its digest, and 7, once renamed, no longer matches the number in
    // its manifest. That leaves 6.
    disk.Write(cache.Folder(8) + "/" + Sha256Hex("text") + ".lua", "texT");
    std::filesystem::rename(cache.Folder(7), cache.Folder(9));
    EXPECT_EQ(cache.TryLoad(Anything, INT_MAX), 6);
}

TEST_F(ScriptCache, AFailingDiskLeavesAWholeReleaseOrNone) {
    // Fails the first disk step, then the second, and so on. It ends after the first run with
    // fewer steps than `failAt`, in which nothing failed. The number also serves as the release,
    // so each run stores a newer one.
    for (int failAt = 1, steps = 1; steps >= failAt - 1; ++failAt) {
        steps = 0;
        disk.fault = [&](Disk::Step, const std::string&) { return ++steps == failAt; };
        const bool stored = Store(failAt);
        // Cleared first, so that the checks below read from a working disk.
        disk.fault = nullptr;

        const bool listed = disk.Exists(cache.Folder(failAt));
        // A release's folder may exist only if the release can be loaded.
        EXPECT_EQ(listed, cache.TryLoad(Anything, INT_MAX) == failAt) << failAt;
        // Success requires the release to be there. The reverse is allowed: a late step may fail
        // when the release is already in place.
        EXPECT_TRUE(listed || !stored) << failAt;
        EXPECT_THAT(disk.List(root.Path()), testing::Each(testing::StartsWith("release-"))) << failAt;
    }
}

TEST_F(ScriptCache, TheChooserFallsBackOneReleaseAtATime) {
    const Log::Capture log;
    const auto failingOn = [](int page) { return fmt::format("if page >= {} then fail() end ", page); };
    // The built-in script fails from page 30 on, release 11 from page 20 and release 12 from page
    // 10, so the page number chooses how far to fall.
    EventModules modules(cache, [&] { return Script(Titled("随包") + failingOn(30)); });
    const auto install = [&](int release, const std::string& script) {
        const std::string json = Manifest(release, script);
        return modules.Install(json, TestKey().Sign(json), script);
    };
    const auto title = [&](int page) { return modules.Plan(ThreeBanners(), 0, page).value_or(EventPagePlan{}).title; };

    EXPECT_EQ(title(0), "随包");
    // Refused at installation, because its source does not return a function.
    EXPECT_FALSE(install(10, "return 1"));
    install(11, Script(Titled("十一") + failingOn(20)));
    install(12, Script(Titled("十二") + failingOn(10)));
    EXPECT_EQ(title(0), "十二");
    EXPECT_EQ(title(10), "十一");
    // Page 0 would work in release 12, but a release that has failed once is not tried again.
    EXPECT_EQ(title(0), "十一");
    EXPECT_EQ(modules.Release(), 11);
    EXPECT_EQ(title(20), "随包");
    // With the built-in script failed too there is no plan at all, and the empty title stands for
    // that.
    EXPECT_EQ(title(30), "");
    EXPECT_EQ(title(0), "");
    // One line for each fall: from 12, from 11 and from the built-in script.
    EXPECT_EQ(log.lines.size(), 3u);

    // A new release brings planning back even after everything before it has failed.
    install(13, Script(Titled("十三")));
    EXPECT_EQ(title(0), "十三");
}

}  // namespace
}  // namespace jichuan
