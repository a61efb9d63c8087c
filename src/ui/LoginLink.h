#pragma once

#include "ui/Shell.h"

namespace jichuan {

// An action that signs out and opens the login page.
inline Action LoginLink(Shell& shell) {
    return [&shell] {
        shell.BackTitle();
        shell.Go("login");
    };
}

}  // namespace jichuan
