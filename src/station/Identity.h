#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "ui/Context.h"
#include "wire/Identity.h"

namespace jichuan {

class StationChoice;
class StationLink;

// Account protection: the signed-in devices, the password and the recovery code. Signed out, the same page resets a
// forgotten password. What is typed here lives only in memory, and only until it has been sent.
class Identity : Context {
public:
    Identity(const Context& context, StationChoice& choice) : Context(context), choice(choice) {}

    void OpenIdentity(bool recovering);
    void RequestIdentity(const std::string& op);
    void IdentityBack();
    // Abandons an exchange in flight and wipes the page.
    void ClearIdentity();
    void IdentityPage();

    bool hasRecovery = false;

private:
    enum class Protection { Devices, Change, Prepare, Confirm, Revoke };

    bool SignedIn() const { return session.net && !session.token.empty(); }
    // What is wrong with the entries for this operation; null when nothing is.
    const char* Objection(const std::string& op) const;
    IdentityRequest Compose(const std::string& op) const;
    Routine SubmitIdentity(std::string op, std::string body);
    void Receive(const std::string& op, const IdentityReply& reply);
    void Adopt(const std::string& op, const IdentityReply& reply);
    void ProtectionForm(Protection pane, std::optional<IdentitySession> device = {});
    void ClearPhrases();

    Action Submit(std::string op);
    Action ShowPane(Protection pane, std::optional<IdentitySession> device = {});
    void IdentityAddress();
    void ProtectionField(std::string_view label, std::string_view hint, std::string& value, float y, int limit = 64,
                         bool masked = true);
    void DrawReset();
    void DrawChange();
    void DrawNewPhrase(std::string_view button, std::string op, std::string_view note);
    void DrawPrepare();
    void DrawConfirm();
    void DrawRevoke();
    void DrawDevices();
    void DrawRecoveryCard();
    void DrawDevice(const IdentitySession& row, float middle);

    StationChoice& choice;
    Protection protection = Protection::Devices;
    std::vector<IdentitySession> devices;      // empty until a list has arrived
    std::optional<IdentitySession> departing;  // absent: all other devices
    int64_t recoverySince = 0;
    std::string identitySource = "more";
    std::string currentPhrase;
    std::string newPhrase;
    std::string repeatPhrase;
    std::string rescueCode;  // typed for a reset, or received and waiting to be confirmed
    std::string codeCheck;
    int64_t confirmUntil = 0;
    StationLink* protectionLink = nullptr;  // owned by the routine that waits for it
};

}  // namespace jichuan
