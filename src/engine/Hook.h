#pragma once

#include <functional>
#include <utility>

namespace jichuan {

// Calls `hook`, if it is set, in such a way that it may replace or clear itself. Copying it first would do the same,
// but allocates, and loses the state of a mutable lambda.
template <class... Params, class... Args>
void CallHook(std::function<void(Params...)>& hook, Args&&... args) {
    struct StandIn {
        void operator()(Params...) const {}
    };
    struct Loan {
        std::function<void(Params...)>& home;
        std::function<void(Params...)> running;
        ~Loan() {
            if (home.template target<StandIn>() != nullptr) home = std::move(running);
        }
    };
    if (!hook) return;
    Loan loan{hook, std::exchange(hook, StandIn{})};
    loan.running(std::forward<Args>(args)...);
}

}  // namespace jichuan
