#pragma once

#include "ui/Context.h"

namespace jichuan {

inline constexpr std::string_view kSignOutQuestion = "回到标题？";

// The two ways a message reaches the player. A prompt is page state, drawn by every rebuild until it is answered; a
// toast is drawn once and goes with its timer or with the next rebuild. One that is told while a request is in flight
// outlives the rebuild for the reply, which on a quick line would wipe it unread.
class Dialogs : Context {
public:
    struct Prompt {
        std::string title;
        std::string body;
        std::string yes;
        int art = 0;
        Action action;
    };

    explicit Dialogs(const Context& context) : Context(context) {}

    void Open(Prompt question) { prompt = std::move(question); }
    void Close() { prompt = {}; }
    bool IsOpen() const { return static_cast<bool>(prompt.action); }
    void DrawPrompt();

    void Tell(std::string_view text);
    void DrawKeptToast();

private:
    void DrawCancel();
    void Confirm();

    Prompt prompt;
    Handle<Node> toast;
    std::string keptToast;
};

}  // namespace jichuan
