#pragma once

#include "station/PageHooks.h"
#include "ui/Context.h"

namespace jichuan {

class NetworkCheck;

// The cover of the game.
class TitlePage : Context {
public:
    TitlePage(const Context& context, NetworkCheck& networkCheck, const PageHooks& hooks)
        : Context(context), networkCheck(networkCheck), hooks(hooks) {}

    void Title();
    // Rewrites the tag under the updates button, if it is on the screen, without a rebuild.
    void RefreshUpdateTag();

private:
    void DrawName(float lift);
    void DrawSeal(float lift);
    void DrawSwitches(float lift);
    void DrawWaysIn();

    NetworkCheck& networkCheck;
    const PageHooks& hooks;
    Handle<Label> updateLabel;
};

}  // namespace jichuan
