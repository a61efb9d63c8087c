// Choosing moves automatically, and saying why.
#include <optional>

#include "rules/Battle.h"
#include "rules/Beyond.h"
#include "rules/Growth.h"
#include "rules/Road.h"

namespace jichuan::Rules {
namespace {

constexpr int kLastRestRound = 18;  // later there is no time left to win after recovering

// Also tested before Recover is advised in RoadTactic and ScoredTactic, so with fewer than two
// points neither suggests resting.
bool CanBurst(const Hero& h) {
    return h.energy >= 2;
}

bool Finishes(const Hero& h, int move) {
    return Strike(h, move, false) >= h.foeHp;
}

// An estimate from Attack, not from the damage of a move: with an attack of 55 the limit is 440 /
// 10 = 44. JourneyAdvice uses the same test, so its text agrees with RoadTactic.
bool NearlyBeaten(const Hero& h) {
    return h.foeHp <= 8 * Attack(h) / 10;
}

// Whether a hero low on health has time, and reason, to recover.
bool WorthRecovering(const Hero& h, int lastRound) {
    // With a FightAttack of 40, a foe at 120 health is close enough to press and one at 121 is
    // not.
    return h.foeHp > 3 * FightAttack(h) && h.round <= lastRound && !SpecialOf(h, FoeKind::Dusting);
}

// The order decides: a nearly beaten foe is struck even when a heavy blow is coming, and the blow
// is met before energy is considered. The quarter is rounded down here: of 103 health it is 25, so
// recovery starts at 24.
int RoadTactic(const Hero& h) {
    if (NearlyBeaten(h)) return Move::Strike;
    if (Heavy(h)) return Move::Defend;
    if (!CanBurst(h)) return Move::Strike;
    return h.hp < h.maxHp / 4 && WorthRecovering(h, 11) ? Move::Recover : Move::Burst;
}

// The lamp trail and the trial score the fight, so here exact damage decides.
int ScoredTactic(const Hero& h) {
    const bool burstFinishes = CanBurst(h) && Finishes(h, Move::Burst);
    if (burstFinishes && InTrialSeason(h, SeasonKind::Winter)) return Move::Burst;  // the season's goal
    // Strike comes before Burst when both would finish, which keeps the energy. Winter is the
    // exception above, because its goal asks for a burst as the last blow.
    if (Finishes(h, Move::Strike)) return Move::Strike;
    if (burstFinishes) return Move::Burst;
    if (Heavy(h)) return Move::Defend;
    if (!CanBurst(h)) return Move::Strike;
    // Multiplying avoids the rounding of RoadTactic: at 25 of 103 health, 100 < 103 holds and
    // recovery is considered.
    if (4 * h.hp < h.maxHp && WorthRecovering(h, 14)) return Move::Recover;
    const bool burstWasted = InTrailArea(h, 0) && SpecialOf(h, FoeKind::Armoured) && h.burst != BurstKind::Piercing;
    return burstWasted ? Move::Strike : Move::Burst;
}

// The move comes from Tactic unchanged; the forecast serves the explanation.
AdvisedMove SteadyMove(const Hero& h) {
    const int move = Tactic(h);
    const BattleForecast forecast = Forecast(h, move);
    if (h.mode == FightMode::Beyond) {
        if (forecast.hit >= h.foeHp) return {move, "预估伤害足以收尾，抢先出招。"};
        const int favoured = InTrailArea(h, 2) ? Move::Burst : Move::Defend;
        // The trail's own tip replaces the general advice when the move suits the area, or when
        // Strike is chosen although a burst is affordable. In that second case JourneyAdvice could
        // tell the player to save up for a burst that is already paid for.
        if (move == favoured || (move == Move::Strike && CanBurst(h))) return {move, BeyondTip(h)};
    }
    return {move, JourneyAdvice(h, forecast.heavy, move)};
}

// The swift and the nurturing tactic: weigh the forecasts of all four moves.
class Adviser {
public:
    Adviser(const Hero& hero, bool nurturing) : h(hero), nurturing(nurturing) {}

    // The first matching rule wins, so the order is the tactic. Finishing moves come first, then
    // the last round, where saving health gains nothing, then survival, heavy blows and resting.
    AdvisedMove Advise() const {
        // Must precede the finishing checks: RestEarnsStar itself requires that Strike would
        // finish, so below them it could not be reached.
        if (nurturing && RestEarnsStar()) return {Move::Recover, "先回春补到半血，再收尾争取加星。"};
        if (strike.hit >= h.foeHp) return {Move::Strike, "摇铃足以收尾，留住灯气。"};
        if (defend.hit >= h.foeHp) return {Move::Defend, "防守也能收尾，无需耗气。"};
        if (burst.ready && burst.hit >= h.foeHp) return {Move::Burst, "绝招可以抢先收尾，免受反击。"};
        if (h.round == MaxRounds) return {attackMove, "只剩最后一回合，争取会心取胜。"};
        if (After(attack) <= 0) return Survive();
        if (strike.heavy) return MeetHeavyBlow();
        if (nurturing && h.round <= kLastRestRound) {
            if (std::optional<AdvisedMove> rest = Rest()) return *rest;
        }
        return PressOn();
    }

private:
    // Health left after the exchange: 30 health, 10 healed and 25 taken leave 15. Zero or less
    // means the hero falls.
    int After(const BattleForecast& move) const { return h.hp + move.healed - move.taken; }

    // Ending on half health earns a star, unless the delay forfeits the time star or a bonus that finishes the foe.
    bool RestEarnsStar() const {
        // With 100 maximum health, a hero at 45 qualifies if recovery leaves at least 50. The
        // round limit is tested for equality, since earlier rounds leave one to spare and later
        // ones have lost the time star already.
        return h.mode == FightMode::Beyond && recover.ready && 2 * h.hp < h.maxHp && 2 * After(recover) >= h.maxHp &&
               h.round <= kLastRestRound && strike.hit >= h.foeHp && h.guard == 0 && h.burn == 0 &&
               !SpecialOf(h, FoeKind::Rooting) && h.round != BeyondLimit(h.beyond.node);
    }

    // Reached when attacking would leave no health. Recover must beat Defend outright, so a tie
    // goes to Defend. If neither leaves 1 health, attacking costs nothing more.
    AdvisedMove Survive() const {
        if (recover.ready && After(recover) >= 1 && After(recover) > After(defend)) {
            return {Move::Recover, "直接进攻会倒下，先回春接住这一击。"};
        }
        if (After(defend) >= 1) return {Move::Defend, "直接进攻会倒下，先守住这一回合。"};
        return {attackMove, "已经难以接招，争取会心抢先收尾。"};
    }

    AdvisedMove MeetHeavyBlow() const {
        if (defend.hit >= attack.hit) return {Move::Defend, "反震伤害不低于进攻，还能减轻重击。"};
        // The swift tactic accepts the blow if a quarter of its health remains: of 200, 50 is
        // enough and 49 is not. The nurturing one defends in either case.
        if (!nurturing && 4 * After(attack) >= h.maxHp) return {attackMove, "接得住这次重击，抢先压低对手气血。"};
        return {Move::Defend, "硬接重击会损失太多气血，先防守。"};
    }

    // An empty result hands the choice to PressOn. Recovery needs a net gain in health and at most
    // three fifths of the maximum: at 60 of 100, 300 <= 300 still passes. Defending to gather
    // energy is considered only while a burst is not ready.
    std::optional<AdvisedMove> Rest() const {
        if (recover.ready && After(recover) > h.hp && After(recover) > After(attack) && 5 * h.hp <= 3 * h.maxHp &&
            !SpecialOf(h, FoeKind::Dusting)) {
            return {{Move::Recover, "气血只剩六成或更少，先回春养息。"}};
        }
        if (burst.ready) return std::nullopt;
        if (SpecialOf(h, FoeKind::Draining)) return {{Move::Defend, "对手会吸走灯气，先防守攒气。"}};
        if (After(defend) > After(attack) && 2 * After(attack) < h.maxHp) {
            return {{Move::Defend, "灯气不足，先防守攒气，保留气血。"}};
        }
        return std::nullopt;
    }

    // The branches split by reason: Burst was the better attack, Strike hits harder than an
    // available burst, or a burst is not available.
    AdvisedMove PressOn() const {
        if (attackMove == Move::Burst) {
            return {Move::Burst,
                    h.burst == BurstKind::Healing ? "落梅雨能打出伤害，也能回复气血。" : "灯气够用，用绝招加快收尾。"};
        }
        if (burst.ready) return {Move::Strike, "此时摇铃打得更重，还可以攒气。"};
        if (SpecialOf(h, FoeKind::Draining)) return {Move::Strike, "对手会吸气，先用摇铃抢攻。"};
        return {Move::Strike, "灯气不足两点，先摇铃攒气。"};
    }

    // Declaration order matters from here on. Members are initialised in this order, so the
    // forecasts need h, attackMove needs two forecasts, and attack needs attackMove.
    const Hero& h;
    const bool nurturing;
    const BattleForecast strike = Forecast(h, Move::Strike);
    const BattleForecast burst = Forecast(h, Move::Burst);
    const BattleForecast defend = Forecast(h, Move::Defend);
    const BattleForecast recover = Forecast(h, Move::Recover);
    // On equal damage the burst wins.
    const int attackMove = burst.ready && burst.hit >= strike.hit ? Move::Burst : Move::Strike;
    const BattleForecast attack = attackMove == Move::Burst ? burst : strike;
};

// Indexed by Hero::stance.
constexpr const char* kStanceAdvice[] = {
    "撑伞接下重击可蓄力，下回合攻击更强。",
    "回声壁能在重击时反震，仍会受到部分伤害。",
    "归巢能减轻重击，还可恢复气血。",
};

constexpr const char* kBurstAdvice[] = {
    "灯花诀耗两点灯气，随后两回合还会灼烧。",
    "穿林风可以穿透石甲，出招要花两点灯气。",
    "落梅雨兼顾攻守，还能让对手灼烧一回合。",
};

}  // namespace

int Tactic(const Hero& h) {
    return h.mode == FightMode::Beyond || h.mode == FightMode::Trial ? ScoredTactic(h) : RoadTactic(h);
}

// A plan that is neither Steady nor Nurturing is played as the swift tactic.
AdvisedMove JourneyMove(const Hero& h, int plan) {
    if (plan == TacticKind::Steady) return SteadyMove(h);
    return Adviser(h, plan == TacticKind::Nurturing).Advise();
}

// Tests in the order of RoadTactic, so that the reason given is the one that led to the move. The
// nearly beaten case therefore comes before the heavy blow.
std::string JourneyAdvice(const Hero& h, bool heavy, int suggestion) {
    if (suggestion == Move::Strike && NearlyBeaten(h)) return "对手气血不多。摇铃不耗灯气，试试收尾。";
    if (heavy) return kStanceAdvice[h.stance];
    if (suggestion == Move::Strike) {
        return h.fighting && SpecialOf(h, FoeKind::Draining) ? "对手会吸走灯气。也可防守，保住灯气。"
                                                             : "摇铃可攒一点灯气，攒够两点再出绝招。";
    }
    if (suggestion == Move::Recover) return "气血不足四分之一。先回春，再承受这一招。";
    return kBurstAdvice[h.burst];
}

}  // namespace jichuan::Rules
