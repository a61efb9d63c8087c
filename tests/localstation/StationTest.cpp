/*
 * Lets a test play a signed-in client against a station in the same process, with requests and
 * replies passing through JSON. Stamp marks a request with the caller's token and revision, Post
 * sends it and checks the answer, and an accepted or stale reply replaces `rev` and `hero` for the
 * next request. Edits made on the station directly end with a sync, so that these copies do not
 * fall behind.
 */
#include "localstation/StationTest.h"

#include "base/SecureRandom.h"
#include "localstation/Purse.h"
#include "wire/Writes.h"

namespace jichuan::localstation {

Caller::Caller(LocalStation& station, const Reply& signIn)
    : station(&station),
      name(signIn.hero.value().name),
      world(signIn.world),
      id(signIn.id),
      token(signIn.token),
      rev(signIn.rev),
      hero(*signIn.hero) {}

Request Caller::Stamp(Request request) const {
    request.token = token;
    // A resend has to reuse the stamped request, because stamping it again draws another id and
    // makes it another write.
    request.rid = RandomId();
    request.rev = rev;
    request.compact =
        (request.op == "act" && request.action != "sync") || (request.op == "party" && request.action == "step");
    return request;
}

Reply Caller::Post(const Request& request) {
    const Reply reply =
        FromJson<Reply>(station->Handle(world, "/api", ToJson(request), LocalStation::kLoopback).value());
    SCOPED_TRACE(request.op + " " + request.action);
    EXPECT_NE(reply.code, Code::kBusy) << "the handler failed; see the log";
    // A plain refusal leaves `rev` and `hero` as they were. A stale one brings fresh state and
    // goes on through the checks.
    if (!reply.ok && reply.code != Code::kStale) return reply;

    EXPECT_EQ(reply.id, id);
    EXPECT_EQ(reply.token, token);
    EXPECT_EQ(reply.world, world);
    EXPECT_TRUE(reply.compact || (reply.shop && reply.inbox && reply.community && !reply.party.value().state.empty()));
    // A resend still holds the revision it was first stamped with, so it is exempt from the rise
    // by one.
    if (reply.ok && IsWrite(request.op, request.action) && request.rev == rev) {
        EXPECT_EQ(reply.rev, rev + 1);
    }
    rev = reply.rev;
    hero = reply.hero.value();
    return reply;
}

Reply Caller::Do(Request request) {
    const Reply reply = Send(request);
    EXPECT_TRUE(reply.ok) << request.op << " " << request.action << ": " << reply.code << " " << reply.message;
    return reply;
}

void Caller::Edit(const std::function<void(Hero&)>& change) {
    station->EditHero(world, name, change);
    Sync();
}

void Caller::Within(const std::function<void(Context&)>& step) {
    station->EditAs(world, name, step);
    Sync();
}

void Caller::GiveJade(int amount) {
    Within([&](Context& context) { ChangeJade(context, amount, "测试"); });
}

Options StationTest::StationOptions() {
    return {.data = data.Path(),
            .clock = [this] { return now.load(); },
            .durable = false,
            .scryptCost = 2,
            .registrationsPerMinute = 1000};
}

Caller StationTest::Register(const std::string& name, int world) {
    return {*station, Post("/api", Request{.op = "register", .name = name, .password = kPassword}, world)};
}

Caller StationTest::LogIn(const std::string& name, int world) {
    return {*station, Post("/api", Request{.op = "login", .name = name, .password = kPassword}, world)};
}

}  // namespace jichuan::localstation
