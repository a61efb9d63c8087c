#include "localstation/accounts/SignIn.h"

#include "base/Hash.h"
#include "base/SecureRandom.h"
#include "base/Text.h"
#include "localstation/Api.h"
#include "localstation/Bulletin.h"
#include "localstation/Service.h"
#include "localstation/accounts/Sessions.h"

namespace jichuan::localstation {
namespace {

constexpr char kWrongPassword[] = "账号或口令不对";

// First of all checks: the client's network check asks for a world that does not exist and waits for this answer.
void CheckWorld(const Line& line, const Request& request) {
    if (request.world != 0 && request.world != line.world) throw Rejection(Code::kWorld, "驿站编号不符，请重新选服");
}

bool IsUnprintable(char32_t character) {
    return IsControl(character) || IsFormat(character) || IsLineOrParagraphSeparator(character);
}

void CheckNewName(std::string_view name) {
    CheckInput(NameFits(name), "账号需为 2 至 12 字");
    CheckInput(!AnyCharacter(name, IsUnprintable), "账号含有无法显示的字符");
}

// Signs the account in and commits.
Reply Welcome(Line& line, Transaction& transaction, int account, Request request, std::string_view greeting) {
    request.token = Sessions(transaction).Open(account, request.text);
    Reply reply;
    Context context(transaction, transaction.In(line.world), account, request, reply);
    reply.message = context.restLine.empty() ? greeting : context.restLine;
    CatchUp(context);
    Complete(context);
    line.Seal(context);

    const Credentials& credentials = context.Mine<Credentials>();
    reply.postBox = credentials.postBox;
    reply.protectedAccount = credentials.activated > 0;
    reply.bulletin = CurrentBulletin(context.world, context.now);
    reply.hero = context.hero;
    transaction.Commit();
    return reply;
}

// Its turn at the hasher comes first, so that a registration told to come back counts for nothing.
Secret NewcomersPassword(Line& line, std::string_view password) {
    Secrets& secrets = line.service.secrets;
    const Secrets::Turn turn(secrets, line.client);
    secrets.AdmitNewcomer(line.client, line.service.options.clock());
    return secrets.Hash(turn, password);
}

// Whether `text` is the password. Its turn at the hasher is over before the account is opened.
bool Knows(Line& line, const Secrets::Guesser& guesser, const Secret& password, std::string_view text, int64_t now) {
    Secrets& secrets = line.service.secrets;
    Secrets::Turn turn(secrets, line.client);
    return secrets.Guess(turn, guesser, Secrets::Kind::Password, password, text, now);
}

}  // namespace

Reply Register(Line& line, const Request& request) {
    CheckWorld(line, request);
    const std::string name = Trim(request.name);
    CheckNewName(name);
    CheckNewPassword(request.password);
    const Secret password = NewcomersPassword(line, request.password);

    Transaction transaction(line.service.storage);
    line.EnsureOpen(transaction);
    World& world = transaction.In(line.world);
    Rules::Ensure(!world.FindAccount(name), "这个名字已有人用，请换一个或直接登录");
    const int account = world.CreateAccount(Rules::New(name, request.path, transaction.Now())).id;
    world.Edit<Credentials>({account}) = {.postBox = ToUpper(ToHex(RandomBytes(32))), .password = password};
    return Welcome(line, transaction, account, request, "路引已办妥，启程吧");
}

Reply LogIn(Line& line, const Request& request) {
    CheckWorld(line, request);
    const std::string name = Trim(request.name);
    Secrets::Guesser guesser{.world = line.world, .name = name, .client = line.client, .patience = line.patience};
    Secret password;
    int64_t now = 0;
    {
        Transaction transaction(line.service.storage);
        line.EnsureOpen(transaction);
        World& world = transaction.In(line.world);
        // A name without an account is tried against no password, which takes as long to tell.
        if (const Account* found = world.FindAccount(name)) {
            guesser.account = found->id;
            password = world.Read<Credentials>({found->id}).password;
        }
        now = transaction.Now();
    }
    CheckInput(Knows(line, guesser, password, request.password, now), kWrongPassword);
    const int account = guesser.account;

    Transaction transaction(line.service.storage);
    line.EnsureOpen(transaction);
    // The password may have been changed while it was being checked.
    CheckInput(transaction.In(line.world).Read<Credentials>({account}).password == password, kWrongPassword);
    return Welcome(line, transaction, account, request, "欢迎回到山居");
}

Reply LogOut(Line& line, const Request& request) {
    Transaction transaction(line.service.storage);
    Sessions(transaction).End(request.token);
    transaction.Commit();
    return {.ok = true, .code = Code::kOk, .now = transaction.Now(), .world = line.world};
}

}  // namespace jichuan::localstation
