#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"
#include "rules/Hero.h"
#include "rules/Records.h"
#include "wire/CalendarViews.h"
#include "wire/Codes.h"
#include "wire/CommunityViews.h"
#include "wire/ContestViews.h"
#include "wire/JourneyViews.h"
#include "wire/PartyViews.h"
#include "wire/RelayViews.h"
#include "wire/ShopViews.h"
#include "wire/Station.h"
#include "wire/WeeklyViews.h"

namespace jichuan {

// The answer of /api and /party/watch. Times are unix seconds on the station clock.
struct Reply {
    bool ok = false;
    bool sandbox = false;
    bool protectedAccount = false;  // the account has a recovery code
    bool compact = false;           // the bulky views are left out and carry over from the previous reply
    std::string code;
    std::string message;
    std::string token;
    std::string postBox;  // 64 upper-case hexadecimal digits that name the ticket file
    int64_t rev = 0;      // raised by exactly one by each write
    int64_t now = 0;
    int id = 0;
    std::optional<Hero> hero;
    std::optional<Shop> shop;
    std::optional<Inbox> inbox;
    std::optional<CommunityView> community;
    std::optional<FestivalView> festival;
    std::optional<ArenaView> arena;
    std::optional<EventsView> events;
    std::optional<LeagueView> league;
    std::optional<PartyView> party;
    std::optional<TrailbookView> trailbook;
    std::optional<FeastView> feast;
    std::optional<KettleView> kettle;
    std::optional<TrialView> trial;
    std::optional<CalendarView> calendar;
    std::optional<ReceiptBook> receiptBook;
    int helpUnread = 0;
    std::optional<HelpDeskView> helpDesk;
    int muralDisplay = 0;  // the season on display + 1; 0 for none
    int muralRank = 0;
    std::optional<MuralView> mural;
    std::optional<ParcelView> parcel;
    std::optional<JourneySlip> journey;  // the trip just run
    std::vector<JourneySlip> journeys;
    int kettlePending = 0;
    std::optional<RelayView> relay;
    int world = 0;
    int relayPending = 0;
    bool linked = false;
    int feastPending = 0;
    int outfitJade = 0;
    int trailPending = 0;
    bool trailReturn = false;
    bool hasTrailbook = false;
    std::string version;
    std::optional<BulletinView> bulletin;
    int protocol = 0;
    std::vector<Peer> players;
    std::vector<Clan> clans;
    std::vector<Post> posts;
    int clan = 0;
    int gifts = 0;  // sent today
    int donations = 0;
    int raids = 0;

    JICHUAN_RECORD(ok, sandbox, protectedAccount, compact, code, message, token, postBox, rev, now, id, hero, shop,
                   inbox, community, festival, arena, events, league, party, trailbook, feast, kettle, trial, calendar,
                   receiptBook, helpUnread, helpDesk, muralDisplay, muralRank, mural, parcel, journey, journeys,
                   kettlePending, relay, world, relayPending, linked, feastPending, outfitJade, trailPending,
                   trailReturn, hasTrailbook, version, bulletin, protocol, players, clans, posts, clan, gifts,
                   donations, raids)
};

}  // namespace jichuan
