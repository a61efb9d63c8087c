#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string_view>

struct lua_Debug;
struct lua_State;

namespace jichuan {

// A Lua interpreter with little memory and no library but `base`. The string library above all is left out: any string
// value would lead to it, and no budget can stop a function of it once it runs. The global `meter(true)` starts a
// fresh budget of instructions and of time, past which the running code fails; `meter(false)` lifts it.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;

    // Lets `work` use the interpreter, on an empty stack. A Lua error, running out of memory included, comes out as
    // InvalidData; what `work` itself throws comes out as it is.
    void Run(const std::function<void(lua_State*)>& work);
    // Within `Run`: pushes a script's source, the one string that may be long.
    void PushSource(std::string_view source);

private:
    static void* Allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize);
    static Sandbox& Of(lua_State* lua);
    static int Meter(lua_State* lua);
    static void Spend(lua_State* lua, lua_Debug*);

    int instructionsLeft = 0;
    std::chrono::nanoseconds deadline{};
    std::size_t used = 0;
    bool pushingSource = false;
    lua_State* state;
};

}  // namespace jichuan
