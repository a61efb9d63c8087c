#pragma once

#include <string>

namespace jichuan {

struct Reply;
struct Request;

// Every point at which a request on its way to the station and back concerns some feature. The station client knows
// none of them; the app answers for all. Where a reply is passed by pointer, null means that none arrived.
class ReplyListener {
public:
    virtual ~ReplyListener() = default;

    // --- Before sending ---

    // False drops the request without a word.
    virtual bool Admits(const Request& request) = 0;
    // The request is about to be stamped and sent.
    virtual void Sending(const Request& request) = 0;

    // --- Judging a reply ---

    // Whether a STALE refusal of a ticketed write is sound enough to settle it.
    virtual bool StaleFits(const Request& request, const Reply& reply) = 0;
    // Whether the feature's own view in a successful reply bears the ticketed write out.
    virtual bool ShowsWrite(const Request& request, const Reply& reply) = 0;
    // Judges the successful reply to a request without a ticket. A feature that rejects it says so to the player.
    virtual bool CheckRead(const Request& request, const Reply& reply) = 0;

    // --- A write in doubt ---

    // The game is about to be held on the receipts page, and still shows the page it was on. Whatever could act on
    // the side must stop, and the way back is forgotten.
    virtual void Holding() = 0;
    // What was put aside in `Holding` will not be asked for again.
    virtual void DropDraft() = 0;

    // --- Failure, in this order ---

    // Refused or unanswered: features note it, and leave the screen alone.
    virtual void Failed(const Request& request, const Reply* reply) = 0;
    // True when the feature has shown the failure on its own page. `issue` describes the last exchange.
    virtual bool ShowFailure(const Request& request, const Reply* reply, const std::string& issue) = 0;
    // The fresh state in a STALE refusal has been adopted; the redraw follows.
    virtual void StaleAdopted() = 0;

    // --- Success, in this order ---

    // The station reported success but sent no hero, so nothing is adopted.
    virtual void HeroMissing(const Request& request) = 0;
    // The session still holds the state from before the request.
    virtual void Adopting(const Request& request, const Reply& reply) = 0;
    // After every adoption, whatever asked for it.
    virtual void Adopted(const Reply& reply) = 0;
    // Hands the outcome to the feature that asked, which draws it. Not called for sign-ins and receipts.
    virtual void Deliver(const Request& request, const Reply& reply) = 0;

    // --- Sign-in, after `Adopted` ---

    // No page of the account has been drawn yet.
    virtual void SignedIn(bool newAccount) = 0;
    // Opens the first page. Not called when a write from an earlier visit must be checked first.
    virtual void Arrive(bool newAccount, const std::string& message) = 0;
};

}  // namespace jichuan
