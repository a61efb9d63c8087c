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

// Community
Feature PlayersFeature();
Feature GuildHallFeature();
Feature ChatFeature();
Feature MailFeature();
Feature HelpDeskFeature();
Feature ArenaFeature();
Feature LeagueFeature();
Feature PartyFeature();
Feature RelayFeature();

// Calendar
Feature SoupRunFeature();
Feature FeastFeature();
Feature LightsFeature();
Feature MuralFeature();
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

        // Community
        PlayersFeature(),
        GuildHallFeature(),
        ChatFeature(),
        MailFeature(),
        HelpDeskFeature(),
        ArenaFeature(),
        LeagueFeature(),
        PartyFeature(),
        RelayFeature(),

        // Calendar
        SoupRunFeature(),
        FeastFeature(),
        LightsFeature(),
        MuralFeature(),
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
