/*
 * Puts the page's question to a Lua planner and turns its table into a checked `EventPagePlan`.
 * The constructor runs the bootstrap, passes the script through the loader it returns, stores the
 * resulting planner in the registry and tests it. `Plan` then pushes banners, selection and page,
 * calls the planner and lets `Read` compare the answer with the same banners. Positions count from
 * 1 in Lua and from 0 here, whereas pages count from 0 on both sides.
 */
#include "updates/events/LuaEvents.h"

#include <cmath>
#include <lua.hpp>

#include "base/Text.h"

namespace jichuan {
namespace {

// Returns the loader, which turns a script's source into its budgeted planner.
constexpr std::string_view Bootstrap = R"lua(
local function budgeted(work, ...)
    meter(true)
    local ok, result = pcall(work, ...)
    meter(false)
    if not ok then error("event script error", 0) end
    return result
end

return function(source)
    local planner = budgeted(assert(load(source, "@events", "t", {})))
    assert(type(planner) == "function", "the script must return a function")
    return function(...)
        local answer = budgeted(planner, ...)
        assert(type(answer) == "table", "the planner must return a table")
        return answer
    end
end
)lua";

void Require(bool holds, const char* complaint) {
    if (!holds) throw InvalidData(complaint);
}

// --- The question ---

void SetFlag(lua_State* lua, const char* key, bool value) {
    lua_pushboolean(lua, value);
    // The value just pushed is on top, so the table lies at -2; `lua_setfield` pops the value and
    // leaves the table there.
    lua_setfield(lua, -2, key);
}

// Leaves the new table on the stack, as `push` must leave one item. Item 0 is stored at index 1,
// where Lua lists begin.
template <class Item>
void PushList(lua_State* lua, const std::vector<Item>& items, void (*push)(lua_State*, const Item&)) {
    lua_createtable(lua, items.size(), 0);
    for (size_t i = 0; i < items.size(); ++i) {
        push(lua, items[i]);
        lua_seti(lua, -2, i + 1);
    }
}

// These four fields are all that a script learns of a goal. Labels, prizes and progress stay on
// this side.
void PushGoal(lua_State* lua, const EventGoal& goal) {
    lua_createtable(lua, 0, 4);
    SetFlag(lua, "daily", goal.daily);
    SetFlag(lua, "ready", goal.ready);
    SetFlag(lua, "claimed", goal.claimed);
    lua_pushlstring(lua, goal.kind.data(), goal.kind.size());
    lua_setfield(lua, -2, "kind");
}

void PushBanner(lua_State* lua, const EventBanner& banner) {
    lua_createtable(lua, 0, 2);
    lua_pushinteger(lua, banner.pending);
    lua_setfield(lua, -2, "pending");
    PushList(lua, banner.goals, PushGoal);
    lua_setfield(lua, -2, "goals");
}

// --- The answer. Each reader takes a field of the table on top of the stack, and converts nothing. ---

// Empty for what is not a string.
std::string Word(lua_State* lua, const char* key) {
    std::string word;
    // The type is tested first because `lua_tostring` would also convert a number, in place. The
    // explicit length keeps any zero bytes, for `Label` to judge.
    if (lua_getfield(lua, -1, key) == LUA_TSTRING) word.assign(lua_tostring(lua, -1), lua_rawlen(lua, -1));
    lua_pop(lua, 1);
    return word;
}

// The limit counts UTF-16 units, not bytes: a common Chinese character is three bytes in UTF-8 but
// one unit. Blank text is refused, and so are angle brackets.
std::string Label(lua_State* lua, const char* key, int max) {
    std::string text = Word(lua, key);
    Require(!IsBlank(text) && Utf16Length(text) <= max && text.find_first_of("<>") == text.npos, "Invalid event label");
    Require(!AnyCharacter(text, IsControl), "Control character");
    return text;
}

int Number(lua_State* lua, const char* key, int min, int max) {
    Require(lua_getfield(lua, -1, key) == LUA_TNUMBER, key);
    const double value = lua_tonumber(lua, -1);
    lua_pop(lua, 1);
    // The range is checked before the cast, which would be undefined for a value too large for an
    // `int`. NaN fails every comparison, and 2.5 differs from its floor.
    Require(value >= min && value <= max && value == std::floor(value), key);
    return static_cast<int>(value);
}

std::vector<EventPagePlan::Row> ReadRows(lua_State* lua, const EventBanner& banner, int page) {
    // The number of rows follows from the banner: with 7 goals, page 1 must have exactly 2.
    const int count = GoalsOnPage(banner, page);
    Require(lua_getfield(lua, -1, "rows") == LUA_TTABLE && luaL_len(lua, -1) == count, "Event row count");
    std::vector<EventPagePlan::Row> rows;
    for (int i = 0; i < count; ++i) {
        // Worked out here from the goal, so the script can only repeat the action, not choose
        // another.
        const char* action = GoalAction(banner.goals[page * EventPagePlan::PageSize + i]);
        Require(lua_geti(lua, -1, i + 1) == LUA_TTABLE && Word(lua, "action") == action, "Invalid event action");
        std::string prefix = Label(lua, "prefix", 6);
        std::string text = Label(lua, "text", 5);
        rows.push_back({std::move(prefix), action, std::move(text)});
        lua_pop(lua, 1);
    }
    return rows;
}

EventPagePlan Read(lua_State* lua, const std::vector<EventBanner>& banners, int selected, int requestedPage) {
    const int n = std::ssize(banners);
    EventPagePlan plan;
    plan.index = Number(lua, "selection", 1, n) - 1;
    // Once a banner is selected, the script may not move away from it. Only -1 leaves the choice
    // open.
    Require(selected < 0 || plan.index == selected, "Selection changed");

    const EventBanner& banner = banners[plan.index];
    const int last = LastPage(banner);
    plan.page = Number(lua, "page", 0, last);
    // With a selection, the requested page is merely brought into range: page 4 of a banner with 6
    // goals becomes page 1.
    Require(selected < 0 || plan.page == std::clamp(requestedPage, 0, last), "Calendar or page selection changed");

    plan.title = Label(lua, "title", 6);
    plan.hint = Label(lua, "hint", 20);
    plan.previous = Number(lua, "previous", 1, n) - 1;
    plan.following = Number(lua, "following", 1, n) - 1;
    Require(plan.previous == (plan.index + n - 1) % n && plan.following == (plan.index + 1) % n,
            "Invalid event navigation");
    // Must be read last, since it leaves the `rows` table on top of the stack, where the other
    // readers would look for their fields.
    plan.rows = ReadRows(lua, banner, plan.page);
    return plan;
}

}  // namespace

LuaEvents::LuaEvents(std::string_view source) {
    vm.Run([&](lua_State* lua) {
        if (luaL_loadbufferx(lua, Bootstrap.data(), Bootstrap.size(), "event-host", "t") != LUA_OK) lua_error(lua);
        lua_call(lua, 0, 1);
        // The loader lies on the stack beneath the source. The call replaces both with the
        // planner, which `luaL_ref` pops and keeps from being collected.
        vm.PushSource(source);
        lua_call(lua, 1, 1);
        render = luaL_ref(lua, LUA_REGISTRYINDEX);
    });
    SelfTest();
}

// Left to choose, a script must go to the banner and the page with something to claim.
void LuaEvents::SelfTest() {
    const EventGoal open{.kind = "wins"};
    const EventGoal claimed{.claimed = true};
    const EventGoal ready{.daily = true, .ready = true};
    std::vector<EventBanner> samples(2);
    samples[0].goals = {open};
    // Six goals make two pages, with the ready one at position 5 and so on page 1. A script that
    // stays on page 0 when left to choose fails.
    samples[1].goals = {open, open, open, open, claimed, ready};
    samples[1].pending = 1;

    const EventPagePlan free = Plan(samples, -1, 0);
    const EventPagePlan first = Plan(samples, 0, 0);
    // The results are not needed: `Read` throws if the script strays from the banner or page
    // requested.
    Plan(samples, 1, 1);
    Plan(samples, 1, 0);
    Require(free.index == 1 && free.page == 1 && first.index == 0, "Invalid event selection");
}

EventPagePlan LuaEvents::Plan(const std::vector<EventBanner>& banners, int selected, int page) {
    EventPagePlan plan;
    vm.Run([&](lua_State* lua) {
        // Each question builds fresh tables that are garbage afterwards, so a little collecting is
        // done every time.
        lua_gc(lua, LUA_GCSTEP, 0);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, render);
        PushList(lua, banners, PushBanner);
        // Selection -1 becomes 0, which matches no Lua position and so means that the script is to
        // choose.
        lua_pushinteger(lua, selected + 1);
        lua_pushinteger(lua, page);
        lua_call(lua, 3, 1);
        plan = Read(lua, banners, selected, page);
    });
    return plan;
}

}  // namespace jichuan
