#pragma once

#include "ui/Context.h"

namespace jichuan {

class Trail;

// 山中百事: the directory of every feature, each with a line on how it stands, and the account links.
class Hub : Context {
public:
    Hub(const Context& context, Trail& trail) : Context(context), trail(trail) {}

    void More();
    void SignOut() { hubGroup = 0; }

private:
    void DrawTitle();
    void DrawSectionTab(int section);
    void DrawEntries();
    void DrawAccountRow();
    void DrawFooter();
    std::string HubNote(std::string_view key, bool lit) const;

    Trail& trail;
    int hubGroup = 0;
};

}  // namespace jichuan
