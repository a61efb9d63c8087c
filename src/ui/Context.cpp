/*
 * Builds the navigation actions and reads the clock and the pointer. The actions capture the shell
 * rather than this context, so they may outlive the part that made them.
 */
#include "ui/Context.h"

#include "engine/Engine.h"

namespace jichuan {

Action Context::Link(std::string target) const {
    return [&shell = shell, target = std::move(target)] { shell.Go(target); };
}

Action Context::Back() const {
    return [&shell = shell] { shell.NavigateBack(); };
}

double Context::Time() const {
    return engine.clock.Time();
}

bool Context::FingerDown() const {
    return engine.input.AnyPointerDown();
}

}  // namespace jichuan
