#include "updates/events/Sandbox.h"

#include <cstdlib>
#include <ctime>
#include <exception>
#include <lua.hpp>
#include <string>

#include "base/Errors.h"

namespace jichuan {
namespace {

constexpr size_t kMostMemory = 4 * 1024 * 1024;
// Joining or comparing strings is one instruction, however long they are.
constexpr size_t kLongestString = 1024;

constexpr int kMostInstructions = 100'000;
constexpr int kInstructionsPerLook = 1000;
// One instruction may also copy the whole stack or collect all garbage. An honest budget is spent in a millisecond.
constexpr std::chrono::milliseconds kMostTime{100};

// Of this thread alone, so that a busy or suspended machine fails no script.
std::chrono::nanoseconds ProcessorTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

struct Job {
    const std::function<void(lua_State*)>& work;
    std::exception_ptr error;
};

// Lua's own errors are exceptions too, but not of this family; they pass through to the protected call.
int RunJob(lua_State* lua) {
    Job& job = *static_cast<Job*>(lua_touserdata(lua, 1));
    lua_settop(lua, 0);
    try {
        job.work(lua);
    } catch (const std::exception&) {
        job.error = std::current_exception();
    }
    return 0;
}

}  // namespace

Sandbox::Sandbox() : state(lua_newstate(Allocate, this)) {
    if (!state) throw std::bad_alloc();
    try {
        Run([](lua_State* lua) {
            luaL_requiref(lua, LUA_GNAME, luaopen_base, true);
            lua_register(lua, "meter", Meter);
        });
    } catch (...) {
        lua_close(state);
        throw;
    }
}

Sandbox::~Sandbox() {
    lua_close(state);
}

void Sandbox::Run(const std::function<void(lua_State*)>& work) {
    Job job{work};
    lua_settop(state, 0);
    lua_pushcfunction(state, RunJob);
    lua_pushlightuserdata(state, &job);
    if (lua_pcall(state, 1, 0, 0) != LUA_OK) {
        throw InvalidData(lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : "event script error");
    }
    if (job.error) std::rethrow_exception(job.error);
}

void Sandbox::PushSource(std::string_view source) {
    pushingSource = true;
    lua_pushlstring(state, source.data(), source.size());
    pushingSource = false;
}

Sandbox& Sandbox::Of(lua_State* lua) {
    void* sandbox = nullptr;
    lua_getallocf(lua, &sandbox);
    return *static_cast<Sandbox*>(sandbox);
}

int Sandbox::Meter(lua_State* lua) {
    Sandbox& self = Of(lua);
    self.instructionsLeft = kMostInstructions;
    self.deadline = ProcessorTime() + kMostTime;
    lua_sethook(lua, Spend, lua_toboolean(lua, 1) ? LUA_MASKCOUNT : 0, kInstructionsPerLook);
    return 0;
}

void Sandbox::Spend(lua_State* lua, lua_Debug*) {
    Sandbox& self = Of(lua);
    self.instructionsLeft -= kInstructionsPerLook;
    if (self.instructionsLeft <= 0 || ProcessorTime() > self.deadline) luaL_error(lua, "event script budget");
}

// For a new block, `oldSize` tells what kind of object it is for.
void* Sandbox::Allocate(void* sandbox, void* block, size_t oldSize, size_t newSize) {
    Sandbox& self = *static_cast<Sandbox*>(sandbox);
    const size_t others = self.used - (block ? oldSize : 0);
    if (newSize == 0) {
        std::free(block);
        self.used = others;
        return nullptr;
    }
    if (newSize > kMostMemory - others) return nullptr;
    if (!block && oldSize == LUA_TSTRING && newSize > kLongestString && !self.pushingSource) return nullptr;

    void* moved = std::realloc(block, newSize);
    if (moved) self.used = others + newSize;
    return moved;
}

}  // namespace jichuan
