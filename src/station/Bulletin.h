#pragma once

#include <optional>
#include <string>

#include "engine/Routine.h"
#include "ui/Context.h"

namespace jichuan {

class Identity;
class NetworkCheck;
class StationChoice;

// What a reply says of the station that sent it.
Station StationOf(const Reply& reply, bool sandbox);

// The page on which a station describes itself: open or closed, its clock and its news.
class Bulletin : Context {
public:
    Bulletin(const Context& context, StationChoice& choice, NetworkCheck& networkCheck, Identity& identity);

    // Fetches the bulletin and shows it.
    void ReadNotice();
    void ShowNotice(Station info);
    void CloseNotice();
    void NoticePage();

    std::optional<Station> station;

private:
    Routine FetchNotice();
    bool InMaintenance() const;
    void DrawHeading(const Station& info);
    void DrawNews(const Station& info);
    void DrawFooter();

    StationChoice& choice;
    NetworkCheck& networkCheck;
    Identity& identity;
    std::string beforeNotice = "home";
};

}  // namespace jichuan
