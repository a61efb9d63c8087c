#pragma once

#include "ui/Shell.h"

namespace jichuan {

// Turns a list whose pages wrap round at both ends by one, back or on, and redraws. `page` must outlive the action.
inline Action PageTurn(Shell& shell, int& page, int pages, int step) {
    return [&shell, &page, pages, step] {
        page = (page + pages + step) % pages;
        shell.Draw();
    };
}

}  // namespace jichuan
