#pragma once

#include "station/ReplyListener.h"
#include "ui/Context.h"

namespace jichuan {

class Trail;

// Who hears of a request and of its outcome. Operations are in ReplyDispatch.cpp, the hero's actions in Actions.cpp.
class ReplyDispatch final : public ReplyListener, Context {
public:
    ReplyDispatch(const Context& context, Trail& trail) : Context(context), t(trail) {}

    // Sends one action of the hero, unless its page takes the tap over.
    void Act(std::string action, int arg);
    // The outcome of an action that the station has carried out.
    void After(const std::string& action, std::string message, int arg);

    bool Admits(const Request& request) override;
    void Sending(const Request& request) override;
    bool StaleFits(const Request& request, const Reply& reply) override;
    bool ShowsWrite(const Request& request, const Reply& reply) override;
    bool CheckRead(const Request& request, const Reply& reply) override;
    void Holding() override;
    void DropDraft() override;
    void Failed(const Request& request, const Reply* reply) override;
    bool ShowFailure(const Request& request, const Reply* reply, const std::string& issue) override;
    void StaleAdopted() override;
    void HeroMissing(const Request& request) override;
    void Adopting(const Request& request, const Reply& reply) override;
    void Adopted(const Reply& reply) override;
    void Deliver(const Request& request, const Reply& reply) override;
    void SignedIn(bool newAccount) override;
    void Arrive(bool newAccount, const std::string& message) override;

private:
    Trail& t;
};

}  // namespace jichuan
