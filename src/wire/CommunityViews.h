// Players, guilds, mail and the help desk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"
#include "wire/ChatViews.h"

namespace jichuan {

struct Peer {
    int id = 0;
    int path = 0;
    int level = 0;
    int stage = 0;
    int tower = 0;
    int power = 0;
    int clan = 0;
    int wins = 0;
    int outfit = 0;
    std::string name;
    bool friend_ = false;  // followed by the player; "friend" on the wire
    bool gifted = false;   // sent a gift today

    JICHUAN_RECORD(id, path, level, stage, tower, power, clan, wins, outfit, name, friend_, gifted)
};

struct Clan {
    int id = 0;
    int level = 0;
    int bonus = 0;  // meditation bonus in percent
    int members = 0;
    int points = 0;
    int hp = 0;
    int maxHp = 0;
    int kills = 0;
    std::string name;

    JICHUAN_RECORD(id, level, bonus, members, points, hp, maxHp, kills, name)
};

// A message on the guild wall.
struct Post {
    int id = 0;  // the author's account
    std::string name;
    std::string text;
    int64_t at = 0;

    JICHUAN_RECORD(id, name, text, at)
};

struct CommunityView {
    int head = 0;
    int credit = 0;  // the player's merit
    int fund = 0;
    int meditation = 0;
    int hunt = 0;
    int harvest = 0;
    std::vector<int> elders;
    int64_t rejoinAt = 0;
    std::optional<ChatFeed> feed;

    JICHUAN_RECORD(head, credit, fund, meditation, hunt, harvest, elders, rejoinAt, feed)
};

struct Letter {
    int id = 0;
    int64_t at = 0;
    int64_t expires = 0;
    std::string title;
    std::string body;
    std::string reward;  // empty without an attachment
    bool claimed = false;

    JICHUAN_RECORD(id, at, expires, title, body, reward, claimed)
};

struct Inbox {
    int pending = 0;  // all unclaimed letters
    std::vector<Letter> letters;

    JICHUAN_RECORD(pending, letters)
};

struct HelpMessage {
    bool staff = false;
    std::string body;
    int64_t at = 0;

    JICHUAN_RECORD(staff, body, at)
};

struct HelpThread {
    int id = 0;
    int kind = 0;
    int version = 0;
    int refId = 0;
    std::string state;  // open, working, replied or closed
    std::string reference;
    int64_t created = 0;
    int64_t updated = 0;
    bool unread = false;
    std::optional<std::vector<HelpMessage>> messages;  // a valid thread has the list, even if empty

    JICHUAN_RECORD(id, kind, version, refId, state, reference, created, updated, unread, messages)
};

struct HelpDeskView {
    int quota = 0;                                // new letters left today
    int active = 0;                               // threads not closed
    std::optional<std::vector<HelpThread>> rows;  // a valid view has the list, even if empty

    JICHUAN_RECORD(quota, active, rows)
};

}  // namespace jichuan
