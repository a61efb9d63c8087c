/*
 * Splits a list into pages and draws the visible rows with their paging buttons. `Show` has to run
 * first, because it sets the page count and pulls `page` into range for the position text and the
 * turns.
 */
#include "ui/Pager.h"

#include <fmt/core.h>

#include <algorithm>

#include "ui/Choose.h"
#include "ui/Context.h"

namespace jichuan {

void Pager::Rows(const Context& context, int count, const Layout& layout, const Row& row) {
    for (const auto [index, place] : Show(count, layout.size)) row(index, layout.top + layout.step * place);

    if (!OnFirstPage()) context.ui.B("上一页", 50, layout.y, 180, 66, Previous(context.shell), Green, 26);
    context.ui.T(Position(layout.slash), 260, layout.y, 200, 66, 25, Ink);
    if (!OnLastPage()) context.ui.B("下一页", 490, layout.y, 180, 66, Next(context.shell), Green, 26);
}

std::vector<Pager::Slot> Pager::Show(int count, int size) {
    // Rounds up: 7 rows at 3 a page make 3 pages, the last with one row. An empty list still has
    // one page, and `size` must not be zero.
    pages = std::max(1, (count + size - 1) / size);
    page = std::clamp(page, 0, pages - 1);

    std::vector<Slot> slots;
    const int first = page * size;
    for (int place = 0; place < std::min(size, count - first); ++place) slots.push_back({first + place, place});
    return slots;
}

std::string Pager::Position(std::string_view slash) const {
    return fmt::format("{}{}{}", page + 1, slash, pages);
}

Action Pager::Turn(Shell& shell, int step) {
    // Adding `pages` keeps a step back from page 0 positive: (0 + 3 - 1) % 3 = 2.
    return Choose(shell, page, (page + pages + step) % pages);
}

}  // namespace jichuan
