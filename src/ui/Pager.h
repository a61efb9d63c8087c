#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Shell.h"

namespace jichuan {

struct Context;

// Which page of a list is shown. It must outlive the drawing.
class Pager {
public:
    void Open(int number) { page = number; }  // from 0
    void Rewind() { Open(0); }

    // --- A list with the usual "上一页" and "下一页" under it ---

    struct Layout {
        int size;   // rows to a page
        float top;  // of the first row
        float step;
        float y = 1032;  // of the buttons
        std::string_view slash = "  /  ";
    };
    using Row = std::function<void(int index, float y)>;

    void Rows(const Context& context, int count, const Layout& layout, const Row& row);

    // --- A list that draws its own buttons ---

    struct Slot {
        int index;  // in the list
        int place;  // on the page
    };
    // The rows to draw of a list of `count`, `size` to a page. A page beyond its end is pulled back. What follows
    // speaks of the list last shown.
    std::vector<Slot> Show(int count, int size);

    int Pages() const { return pages; }
    bool OnFirstPage() const { return page == 0; }
    bool OnLastPage() const { return page == pages - 1; }
    std::string Position(std::string_view slash = " / ") const;  // "2 / 5"
    // They turn one page, round the end if need be, and redraw.
    Action Previous(Shell& shell) { return Turn(shell, -1); }
    Action Next(Shell& shell) { return Turn(shell, 1); }

private:
    Action Turn(Shell& shell, int step);

    int page = 0;
    int pages = 1;
};

}  // namespace jichuan
