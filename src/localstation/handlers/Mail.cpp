// Letters from the operator, and gift codes.
#include <fmt/core.h>

#include <algorithm>

#include "base/SecureRandom.h"
#include "base/Text.h"
#include "localstation/Feature.h"
#include "localstation/Purse.h"

namespace jichuan::localstation {
namespace {

// Limits both the letters shown and those that one ClaimAll takes on.
constexpr int kMostListed = 24;
constexpr int kLongestTitle = 16;
constexpr int kLongestBody = 160;
constexpr int kUsualDays = 30;
constexpr int kMostDays = 3650;
constexpr int kMostCodes = 1000;  // in one run
constexpr int kMostUses = 1000000;
constexpr int kCodeLength = 20;
constexpr std::string_view kCodeLetters = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";  // none that reads as another
constexpr std::string_view kEveryone = "*";

// `goods` is what Receive hands over, while the player is shown the letter, whose `reward`
// describes the goods in words.
struct Posted {
    Letter letter;
    std::vector<Goods> goods;

    JICHUAN_RECORD(letter, goods)
};

// Filed under `{account}`, newest first.
struct Mailbox {
    static constexpr char kKind[] = "mailbox";
    std::vector<Posted> letters;

    JICHUAN_RECORD(letters)
};

// Filed under `{.label = code}`.
struct GiftCode {
    static constexpr char kKind[] = "giftCode";
    std::string batch;
    std::vector<Goods> goods;
    // Counted separately in each world, because RunGiftCode files a copy of the code in every one.
    int uses = 0;  // left
    int64_t expires = 0;

    JICHUAN_RECORD(batch, goods, uses, expires)
};

// Filed under `{account}`.
struct Redeemed {
    static constexpr char kKind[] = "redeemed";
    // Batches rather than codes are remembered, so a second code of the same batch is refused.
    std::vector<std::string> batches;

    JICHUAN_RECORD(batches)
};

// Looks through the letters before asking for an editable mailbox, so the edit is made only when
// something has to go. A letter is gone from the very second of `expires`, and goods not yet
// claimed go with it.
void DropExpired(Context& context) {
    const auto expired = [now = context.now](const Posted& posted) { return now >= posted.letter.expires; };
    if (std::ranges::any_of(context.Mine<Mailbox>().letters, expired)) {
        std::erase_if(context.EditMine<Mailbox>().letters, expired);
    }
}

// Does not look at `claimed`, so callers must rule out a letter already received, or its goods
// would be given twice.
void Receive(Context& context, Posted& posted) {
    Give(context, posted.goods, "山中来信");
    posted.letter.claimed = true;
}

void Claim(Context& context) {
    std::vector<Posted>& letters = context.EditMine<Mailbox>().letters;
    const auto posted = std::ranges::find(letters, context.request.target, [](const Posted& p) { return p.letter.id; });
    Rules::Ensure(posted != letters.end(), "这封信已过期或不存在");
    Rules::Ensure(!posted->letter.claimed, "这封信已经收下了");
    Receive(context, *posted);
    // A letter without goods can be claimed too, which just marks it as read.
    context.reply.message = posted->goods.empty() ? "已标为已读" : "收下 " + posted->letter.reward;
}

// A letter that the bag has no room for stays where it is.
void ClaimAll(Context& context) {
    int received = 0;
    int left = 0;
    for (Posted& posted : context.EditMine<Mailbox>().letters) {
        // Letters that do not fit count towards the limit as well. ShowInbox lists unclaimed
        // letters first and in this same order, so the ones tried here are the ones it shows. Of
        // 30 unclaimed letters, the newest 24 are tried and 6 are left for another call.
        if (posted.letter.claimed || received + left == kMostListed) continue;
        // Tested anew for each letter, because those received before it have already filled the
        // bag. A smaller letter may still fit after a larger one did not.
        if (HasRoom(context, posted.goods)) {
            Receive(context, posted);
            ++received;
        } else {
            ++left;
        }
    }
    // When nothing was received, the message tells a full bag from an empty inbox.
    Rules::Ensure(received > 0, left > 0 ? "行囊已满，请先腾出位置" : "没有待收的信");
    context.reply.message = fmt::format("收下 {} 封信", received);
    if (left > 0) context.reply.message += fmt::format("，另有 {} 封行囊装不下", left);
}

void Redeem(Context& context) {
    const Key key{.label = ToUpper(context.request.text)};
    CheckInput(Utf16Length(key.label) == kCodeLength, "请核对兑换码的 20 位字母与数字");
    // Edit makes a record where there is none, which RunGiftCode relies on, so the code has to be
    // found before Edit is called with what the player typed.
    Rules::Ensure(context.world.Find<GiftCode>(key), "没有这个兑换码，请再核对");

    GiftCode& code = context.world.Edit<GiftCode>(key);
    std::vector<std::string>& batches = context.EditMine<Redeemed>().batches;
    // The batch, the expiry and the remaining uses are checked before anything is given. The use
    // is taken off and the batch noted after Give, so an exception there spends neither.
    Rules::Ensure(std::ranges::count(batches, code.batch) == 0, "这批山礼你已经领过了");
    Rules::Ensure(context.now < code.expires, "兑换码已过期");
    Rules::Ensure(code.uses > 0, "兑换码已被领完");
    Give(context, code.goods, "兑换山礼");
    --code.uses;
    batches.push_back(code.batch);
    context.reply.message = "兑换成功：" + Describe(code.goods);
}

void HandleMail(Context& context) {
    const std::string& action = context.request.action;
    if (action == "claim") return Claim(context);
    if (action == "all") return ClaimAll(context);
    if (action == "redeem") return Redeem(context);
    RefuseAction();
}

void ShowInbox(Context& context) {
    Inbox& inbox = *context.reply.inbox;
    // Two passes put unclaimed letters ahead of claimed ones, with the newest first in both.
    // `pending` counts the unclaimed letters beyond the listed 24 too, so it can exceed the length
    // of the list.
    for (const bool claimed : {false, true}) {
        for (const Posted& posted : context.Mine<Mailbox>().letters) {
            if (posted.letter.claimed != claimed) continue;
            if (!claimed) ++inbox.pending;
            if (std::ssize(inbox.letters) < kMostListed) inbox.letters.push_back(posted.letter);
        }
    }
}

// --- The operator's commands ---

// "coins=100,jade=5"
std::vector<Goods> ParseGoods(const Errand& errand) {
    std::vector<Goods> goods;
    if (!errand.Has("--give")) return goods;
    for (const std::string& line : Split(errand.Text("--give"), ',')) {
        const std::vector<std::string> parts = Split(line, '=');
        const std::string item = Trim(parts.front());
        // A missing count, a second "=" or text that is not a number becomes 0, which the range
        // check below refuses. Jade is allowed by name because it is tested apart from the item
        // lookup.
        const int count = parts.size() == 2 ? ParseInteger(Trim(parts.back())).value_or(0) : 0;
        if ((item != kJade && !Rules::Lookup(item)) || count < 1 || count > Rules::InventoryCap) {
            throw InvalidData(fmt::format("--give takes ITEM=COUNT, with counts from 1 to {} and items among {}, {}",
                                          Rules::InventoryCap, kJade,
                                          Join({Rules::ItemIds.begin(), Rules::ItemIds.end()}, ", ")));
        }
        goods.push_back({item, count});
    }
    return goods;
}

int64_t Expiry(const Errand& errand) {
    return errand.now + errand.Number("--days", 1, kMostDays, kUsualDays) * kSecondsPerDay;
}

// Goods, title, body and days are read before the first delivery, so a bad option stops the
// command with no letter sent. One letter serves as the pattern for all recipients.
std::string RunMail(Errand& errand) {
    const std::vector<Goods> goods = ParseGoods(errand);
    Letter letter{.at = errand.now,
                  .expires = Expiry(errand),
                  .title = errand.Prose("--title", kLongestTitle),
                  .body = errand.Prose("--body", kLongestBody),
                  .reward = Describe(goods)};
    int sent = 0;
    const auto deliver = [&](World& world, const Account& account) {
        std::vector<Posted>& letters = world.Edit<Mailbox>({account.id}).letters;
        // Numbers are drawn from the recipient's world, so the shared letter gets a new one for
        // each delivery.
        letter.id = world.NextId("letter");
        letters.insert(letters.begin(), {letter, goods});
        ++sent;
    };

    const std::string name = errand.Text("NAME");
    if (name == kEveryone) {
        for (World* world : errand.Worlds()) {
            for (const Account* account : world->Accounts()) deliver(*world, *account);
        }
    } else {
        World& world = errand.WorldOf(name);
        deliver(world, *world.FindAccount(name));
    }
    return fmt::format("letters sent: {}\n", sent);
}

std::string RunGiftCode(Errand& errand) {
    // Without --batch the codes of a run share one random batch, so an account can redeem just one
    // of them. With --count 3 and --uses 2 there are three codes, each good for two accounts in
    // each world.
    const GiftCode gift{.batch = errand.Has("--batch") ? errand.Text("--batch") : RandomId(),
                        .goods = ParseGoods(errand),
                        .uses = static_cast<int>(errand.Number("--uses", 1, kMostUses, 1)),
                        .expires = Expiry(errand)};
    // A letter may come without goods, but a code must carry some.
    if (gift.goods.empty()) throw InvalidData("--give is required");

    std::string printed;
    for (int64_t count = errand.Number("--count", 1, kMostCodes, 1); count > 0; --count) {
        std::string code;
        for (int i = 1; i <= kCodeLength; ++i) {
            code += kCodeLetters[RandomBelow(kCodeLetters.size())];
            printed += code.back();
            // Prints five groups of four, with a hyphen after letters 4, 8, 12 and 16 and a line
            // break after 20. The code is filed without the hyphens.
            if (i % 4 == 0) printed += i == kCodeLength ? '\n' : '-';
        }
        for (World* world : errand.Worlds()) world->Edit<GiftCode>({.label = code}) = gift;
    }
    return printed;
}

}  // namespace

Feature MailFeature() {
    const Command::Parameter give{"--give", "The goods, as in coins=100,jade=5"};
    const Command::Parameter days{"--days", "How long it lasts (default: 30)"};
    return {.operations = {{"mail", HandleMail}},
            .catchUp = DropExpired,
            .fullReply = ShowInbox,
            .commands = {{"mail",
                          "Send a letter, with or without goods",
                          {{"NAME", "The account, or * for everyone"},
                           {"--title", "The heading"},
                           {"--body", "The text"},
                           give,
                           days},
                          RunMail},
                         {"gift-code",
                          "Issue gift codes and print them",
                          {give,
                           {"--count", "How many codes (default: 1)"},
                           {"--uses", "How many accounts of each world may redeem each (default: 1)"},
                           {"--batch", "An account redeems only one code of a batch (default: a new one)"},
                           days},
                          RunGiftCode}}};
}

}  // namespace jichuan::localstation
