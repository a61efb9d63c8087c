#include "localstation/Feature.h"

namespace jichuan::localstation {

// Each is defined by the file of that name.

// Core
Feature BulletinFeature();
Feature HeroesFeature();
Feature PurseFeature();
Feature ReceiptsFeature();

// Growth
Feature StoreFeature();

// Journey
Feature TrailbookFeature();
Feature TrialFeature();
Feature TripsFeature();

// Community: players, guilds, chat
Feature PlayersFeature();
Feature GuildHallFeature();
Feature ChatFeature();

// Community: mail, help desk
Feature MailFeature();
Feature HelpDeskFeature();

// Community: contests
Feature ArenaFeature();
Feature LeagueFeature();

// Community: co-op, relay
Feature PartyFeature();
Feature RelayFeature();

// Calendar: kitchen, weekly events
Feature SoupRunFeature();
Feature FeastFeature();
Feature LightsFeature();
Feature MuralFeature();

// Calendar: festival, gift tray, rows
Feature FestivalFeature();
Feature ParcelFeature();
Feature CalendarFeature();

// Events
Feature EventsFeature();

// Hooks of one kind run in this order.
const std::vector<Feature>& Features() {
    // clang-format off
    static const std::vector<Feature> features = {
        // Core
        BulletinFeature(),
        HeroesFeature(),
        PurseFeature(),
        ReceiptsFeature(),

        // Growth
        StoreFeature(),

        // Journey
        TrailbookFeature(),
        TrialFeature(),
        TripsFeature(),

        // Community: players, guilds, chat
        PlayersFeature(),
        GuildHallFeature(),
        ChatFeature(),

        // Community: mail, help desk
        MailFeature(),
        HelpDeskFeature(),

        // Community: contests
        ArenaFeature(),
        LeagueFeature(),

        // Community: co-op, relay
        PartyFeature(),
        RelayFeature(),

        // Calendar: kitchen, weekly events
        SoupRunFeature(),
        FeastFeature(),
        LightsFeature(),
        MuralFeature(),

        // Calendar: festival, gift tray, rows
        FestivalFeature(),
        ParcelFeature(),
        CalendarFeature(),

        // Events
        EventsFeature(),
    };
    // clang-format on
    return features;
}

}  // namespace jichuan::localstation
