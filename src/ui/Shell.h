#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace jichuan {

using Action = std::function<void()>;

// The narrow face of the app that pages call. Texts are taken by value wherever the call may replace their source.
class Shell {
public:
    // Throws the widget tree away and builds it again for the current page.
    virtual void Draw() = 0;

    // The one way to move to a page: gates, the back stack, a rebuild and the page's entry request.
    virtual void Go(std::string target) = 0;
    // As `Go`, but also knows the hub's keys that are a tab of some page ("spell", "guild").
    virtual void HubOpen(std::string key) = 0;
    // Jumps to a page of the bottom bar, forgetting the way back.
    virtual void RootPage(std::string target) = 0;
    virtual void ReturnPage() = 0;
    // One press of back: closes the topmost thing that is open, or else leaves the page.
    virtual void NavigateBack() = 0;
    // For the few pages that set the page key themselves: resets the page being left and records the move.
    virtual void ChangeRoute(std::string target) = 0;
    virtual void ResetRoutes() = 0;   // forgets the way back and how every page was left
    virtual void BackTitle() = 0;     // signs out
    virtual void RequireLogin() = 0;  // signs out and asks for a sign-in

    // Sends one action of the hero.
    virtual void Act(std::string action, int arg) = 0;

    // Opens the modal prompt. It closes before `action` runs.
    virtual void Ask(std::string title, std::string body, std::string yes, int art, Action action) = 0;
    virtual bool PromptOpen() const = 0;
    virtual void ClosePrompt() = 0;  // without a rebuild
    // A toast. The next rebuild removes it, so draw first and tell afterwards.
    virtual void Tell(std::string_view text) = 0;

    // Whether something waits behind a feature key.
    virtual bool ReadyDot(std::string_view key) const = 0;

protected:
    ~Shell() = default;
};

}  // namespace jichuan
