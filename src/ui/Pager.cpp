#include "ui/Pager.h"

#include <fmt/core.h>

#include <algorithm>

#include "ui/Context.h"

namespace jichuan {
namespace {

int LastPage(int count, int size) {
    return std::max(0, (count - 1) / size);
}

}  // namespace

void Pager::Rows(const Context& context, int count, const Layout& layout, const Row& row) {
    BareRows(count, layout, row);

    const auto turn = [this, &shell = context.shell](int by) -> Action {
        return [this, &shell, by] {
            page += by;
            shell.Draw();
        };
    };
    const int last = LastPage(count, layout.size);
    if (page > 0) context.ui.B("上一页", 50, layout.y, 180, 66, turn(-1), Green, 26);
    context.ui.T(fmt::format("{}{}{}", page + 1, layout.slash, last + 1), 260, layout.y, 200, 66, 25, Ink);
    if (page < last) context.ui.B("下一页", 490, layout.y, 180, 66, turn(1), Green, 26);
}

void Pager::BareRows(int count, const Layout& layout, const Row& row) {
    page = std::clamp(page, 0, LastPage(count, layout.size));
    const int first = page * layout.size;
    for (int i = first; i < std::min(first + layout.size, count); ++i) row(i, layout.top + layout.step * (i - first));
}

}  // namespace jichuan
