#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Days.h"
#include "localstation/storage/World.h"
#include "rules/Core.h"
#include "wire/Reply.h"
#include "wire/Request.h"

namespace jichuan::localstation {

// A refusal with a code of its own. The rules' Refusal (Rules::Ensure, Rules::Refuse) is answered as "RULE".
class Rejection : public std::runtime_error {
public:
    Rejection(const char* code, std::string_view message) : std::runtime_error(std::string(message)), code(code) {}

    const char* code;
};

// Refuses with "INPUT" unless the request's arguments are `valid`.
void CheckInput(bool valid, std::string_view message = "请求内容有误");
[[noreturn]] void RefuseAction();

// A posted body as a record, or a refusal with "INPUT".
template <class T>
T ParseBody(std::string_view body) {
    std::optional<T> parsed = TryFromJson<T>(body);
    CheckInput(parsed.has_value());
    return std::move(*parsed);
}

// One signed-in request. A handler changes what it likes, in any order, and refuses by throwing: then nothing is kept.
class Context {
public:
    Context(Transaction& transaction, World& world, int account, const Request& request, Reply& reply);

    const Request& request;
    Reply& reply;  // a handler sets `message` and its views; the envelope and the hero are filled in afterwards
    World& world;

    const int64_t now;
    const int day;   // today's number; FairAt(day) is its first second
    const int week;  // the number of this week's Monday

    const std::string restLine;  // what the time since the last request has earned; mostly empty
    const Account& account;      // its `rev` is raised after the handler, before the views are filled in
    const int id;
    Hero& hero;  // already ticked to now

    // The player's own documents.
    template <class T>
    const T& Mine(int64_t number = 0) {
        return world.Read<T>({id, number});
    }
    template <class T>
    T& EditMine(int64_t number = 0) {
        return world.Edit<T>({id, number});
    }

    // Makes a read count as a change to the account. A write raises `rev` by itself, and never more than once.
    void RaiseRevision() { raisesRevision = true; }
    bool RaisesRevision() const { return raisesRevision; }

    // Wakes the long polls on `topic` once the request is committed.
    void Announce(int topic);

    // For the few tables beside the documents.
    Database& Db();

private:
    Transaction& transaction;
    bool raisesRevision = false;
};

// An unpredictable number in 0..bound-1.
int RandomBelow(int bound);

}  // namespace jichuan::localstation
