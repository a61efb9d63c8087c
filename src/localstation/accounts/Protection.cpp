/*
 * Answers requests about an account's password, recovery code and signed-in devices. Load reads
 * the credentials in one transaction, Decide checks guesses and edits a copy with no transaction
 * open, and Store writes that copy in a second transaction. The loaded credentials stay untouched
 * throughout, both to check guesses against and to notice a change made meanwhile. A failed step
 * throws, and AnswerIdentity turns that into a reply.
 */
#include "localstation/accounts/Protection.h"

#include <optional>

#include "base/SecureRandom.h"
#include "base/Text.h"
#include "localstation/Service.h"
#include "localstation/accounts/Sessions.h"

namespace jichuan::localstation {
namespace {

constexpr int64_t kConfirmWithin = 600;
constexpr char kWrongCode[] = "账号或恢复码不对";

// One request, in three steps so that no one waits for a hash: read the credentials, work on a copy of them outside
// any transaction, and store the copy unless they have changed meanwhile.
class Protection {
public:
    Protection(Line& line, IdentityRequest request)
        : line(line), secrets(line.service.secrets), request(std::move(request)) {}

    IdentityReply Answer() {
        Load();
        Decide();
        // Gives the hasher back before Store, so that others need not wait for its transaction.
        turn.reset();
        Store();
        return reply;
    }

private:
    // Runs in Load and again in Store, so a session that ended or a world that closed during the
    // hashing still stops the request.
    int Identify(Transaction& transaction) {
        if (request.op != "recover") return line.Admit(transaction, request.token);
        line.EnsureOpen(transaction);
        // A name without an account goes on to be tried against no code, so that it takes as long as a real one.
        const Account* found = transaction.In(line.world).FindAccount(Trim(request.name));
        // In Load the account is still 0, so an unknown name passes. In Store a nonzero account
        // means the name was found before and must be found again.
        CheckInput(found || account == 0, kWrongCode);
        return found ? found->id : 0;
    }

    void Load() {
        Transaction transaction(line.service.storage);
        account = Identify(transaction);
        // Without an account both copies keep their defaults.
        if (account > 0) credentials = loaded = transaction.In(line.world).Read<Credentials>({account});
        reply.now = transaction.Now();
    }

    void Decide() {
        // These work out a hash or two, so they take a turn at the hasher before any try is counted.
        const std::string_view op = request.op;
        if (op == "change" || op == "recover" || op == "prepare" || op == "confirm") turn.emplace(secrets, line.client);
        if (op == "change") return Change();
        if (op == "recover") return Recover();
        if (op == "prepare") return Prepare();
        if (op == "confirm") return Confirm();
        if (op != "list" && op != "revoke" && op != "others") RefuseAction();
    }

    bool Guess(Secrets::Kind kind, const Secret& secret, std::string_view text) {
        const std::string name = Trim(request.name);
        const Secrets::Guesser guesser{
            .account = account, .world = line.world, .name = name, .client = line.client, .patience = line.patience};
        return secrets.Guess(*turn, guesser, kind, secret, text, reply.now);
    }

    void CheckPassword() {
        CheckInput(Guess(Secrets::Kind::Password, loaded.password, request.current), "当前口令不对");
    }

    void Change() {
        // Comes before the guess, so an unfit new password is refused without using up a try.
        CheckNewPassword(request.replacement);
        CheckPassword();
        CheckInput(request.replacement != request.current, "请换一个不同的新口令");
        ReplacePassword();
    }

    void Recover() {
        CheckNewPassword(request.replacement);
        CheckInput(Guess(Secrets::Kind::Recovery, loaded.recovery, CleanCode(request.recovery)), kWrongCode);
        // Earlier wrong passwords should not count against the new one.
        secrets.ForgetMisses(account, Secrets::Kind::Password);
        ReplacePassword();
    }

    void ReplacePassword() {
        // Only the post box is carried over. The other fields return to their defaults, so a new
        // password also drops the recovery code and any prepared one.
        credentials = {.postBox = loaded.postBox, .password = secrets.Hash(*turn, request.replacement)};
        reply.message = "口令已更新，请重新登录";
    }

    void Prepare() {
        CheckPassword();
        reply.recovery = ToUpper(RandomId());
        // Only the hash is stored, so this reply is the one chance to read the code. The old
        // recovery code stays in force until Confirm.
        credentials.prepared = secrets.Hash(*turn, reply.recovery);
        credentials.preparedUntil = reply.until = reply.now + kConfirmWithin;
        reply.message = "请抄下恢复码并确认";
    }

    void Confirm() {
        const std::string code = CleanCode(request.recovery);
        reply.message = "恢复码已启用";
        // The prepared code is kept once it is enabled, so that a confirmation whose answer was lost can be repeated.
        const bool enabled = loaded.activated > 0 && loaded.prepared == loaded.recovery;
        // A code prepared at 1000 is accepted up to 1599 and refused from 1600. Once enabled it no
        // longer expires, so a repeated confirmation still succeeds.
        if (!enabled && reply.now >= loaded.preparedUntil) throw Rejection(Code::kExpired, "临时码已过期，请重新生成");
        CheckInput(Guess(Secrets::Kind::Prepared, loaded.prepared, code), "临时码不对，请重新生成");
        // A repeat changes nothing and keeps the first activation time.
        if (enabled) return;
        credentials.recovery = loaded.prepared;
        credentials.activated = reply.now;
    }

    void Store() {
        Transaction transaction(line.service.storage);
        Identify(transaction);
        Credentials& stored = transaction.In(line.world).Edit<Credentials>({account});
        // Of two requests that loaded the same credentials, the first to commit a change wins. The
        // other is refused here instead of overwriting it.
        if (stored != loaded) throw Rejection(Code::kBusy, "账号信息刚有变化，请重试");
        stored = credentials;

        Sessions sessions(transaction);
        if (credentials.password != loaded.password) {
            // Ends the caller's own session too, so the reply lists no sessions.
            sessions.EndAll(account);
        } else {
            EndChosen(sessions);
            reply.sessions = sessions.List(account, request.token);
        }
        transaction.Commit();
        // Set only after the commit, since a commit that throws is answered as a refusal.
        reply.ok = true;
        reply.code = Code::kOk;
        reply.activated = credentials.activated;
    }

    void EndChosen(Sessions& sessions) {
        if (request.op == "others") {
            sessions.EndOthers(account, request.token);
            reply.message = "其他设备已全部下线";
        } else if (request.op == "revoke") {
            // Relies on List putting the session of the given token first.
            CheckInput(request.device != sessions.List(account, request.token).front().device, "不能让当前设备下线");
            sessions.EndDevice(account, request.device);
            reply.message = "这台设备已下线";
        }
    }

    Line& line;
    Secrets& secrets;
    const IdentityRequest request;
    IdentityReply reply;
    int account = 0;
    Credentials loaded;
    Credentials credentials;
    std::optional<Secrets::Turn> turn;
};

}  // namespace

std::string AnswerIdentity(Line& line, std::string_view body) {
    try {
        // Parsing happens inside the try, so a malformed body gets a reply as well.
        return ToJson(Protection(line, ParseBody<IdentityRequest>(body)).Answer());
    } catch (const std::exception&) {
        const Reply refusal = line.Refused();
        return ToJson(IdentityReply{.code = refusal.code, .message = refusal.message, .now = refusal.now});
    }
}

}  // namespace jichuan::localstation
