#pragma once

#include "ui/Shell.h"

namespace jichuan {

// An action that sets a field of the page and redraws it.
template <class T>
Action Choose(Shell& shell, T& field, T value) {
    return [&shell, &field, value] {
        field = value;
        shell.Draw();
    };
}

}  // namespace jichuan
