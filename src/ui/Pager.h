#pragma once

#include <functional>
#include <string_view>

namespace jichuan {

struct Context;

// The page of a list that is shown, and the row of buttons that turns it. It must outlive the drawing.
class Pager {
public:
    struct Layout {
        int size;   // rows to a page
        float top;  // of the first row
        float step;
        float y = 1032;  // of the buttons
        std::string_view slash = "  /  ";
    };
    using Row = std::function<void(int index, float y)>;

    bool OnFirstPage() const { return page == 0; }
    void Rewind() { page = 0; }
    void TurnToRow(int index, int size) { page = index / size; }

    // Draws the buttons for a list of `count` rows, and has `row` draw those of the current page. A page beyond the end
    // of the list is pulled back.
    void Rows(const Context& context, int count, const Layout& layout, const Row& row);
    // The same without the buttons.
    void BareRows(int count, const Layout& layout, const Row& row);

private:
    int page = 0;
};

}  // namespace jichuan
