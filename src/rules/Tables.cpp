/*
 * Defines the fixed content tables that the rules look up by position, so one index often reads
 * several tables at once. Items is the base: each row ties an id to a member pointer into Hero,
 * which lets Item::Read and Item::Write reach the counter without a switch. The pools and gift
 * lists refer back to those rows by id. ItemIds is filled from Items during static initialisation,
 * so it depends on the order of definitions here.
 */
#include "rules/Tables.h"

namespace jichuan::Rules {

// clang-format off
const std::array<Item, 10> Items{{
    {"coins", "铜钱", 4, "修缮山舍、强化行装、购买物资和制印", "过山、登塔、巡山、签到和悬赏", "shop", &Hero::coins},
    {"herbs", "草药", 5, "炼破境丹、酿灵露或炒松子", "药圃、过山、巡山、集市和苔芽滩", "craft", &Hero::herbs},
    {"ore", "星砂", 6, "强化行装、温养四季灯、刻灯和制印", "登塔、过山、巡山、悬赏、集市、晒盐坡、炭火窑和四时擂", "gear", &Hero::ore},
    {"pills", "破境丹", 23, "四重突破时自动扣除，亦可交付悬赏", "开炉、百工坊、主线功课和藕灯街", "craft", &Hero::pills},
    {"food", "松子", 22, "结识、培养伙伴", "巡山、签到、工坊、集市、杏花坞和谷雨仓", "pet", &Hero::food},
    {"dew", "灵露", 24, "饮用增长修为，亦可留给四季灯", "登塔、开炉、百工坊、功课、集市和芦雪港", "home", &Hero::dew},
    {"chest", "山灵匣", 26, "必得2残页，再抽取一份宝物", "每三关、每五层塔、巡山、扫荡、图鉴和驻足", "map", &Hero::chest},
    {"pages", "功法残页", 27, "研习功法，领悟新神通", "山灵匣、主线、巡山、扫荡、风筝埠、听雪亭和百工坊", "manual", &Hero::pages},
    {"polish", "洗练石", 28, "淬炼品质或重洗词条", "山灵匣、望灯塔、巡山、扫荡、空砚洞和百工坊", "temper", &Hero::polish},
    {"relic", "古宝碎片", 29, "集齐碎片即可复原、升星古宝", "山灵匣、望灯塔、巡山、扫荡、枫笺驿和百工坊", "relic", &Hero::relic},
}};

// The weights add up to 100, so each reads as a percentage: 35 for polish, 30 for relic, 20 for
// pages, 15 for dew.
const std::array<Reward, 4> ChestPool{{
    {"polish", 4, 35},
    {"relic", 5, 30},
    {"pages", 5, 20},
    {"dew", 2, 15},
}};

const std::array<Reward, 4> PatrolPool{{
    {"pages", 2, 40},
    {"polish", 2, 25},
    {"relic", 2, 20},
    {"chest", 1, 15},
}};

const std::array<Art, 4> Books{{
    {"松针谱", "每层攻势 +2%", 0, 16},
    {"石衣篇", "每层气血 +3%", 1, 17},
    {"听雨诀", "每层会心 +1%", 3, 21},
    {"萤火录", "每层静修 +5%", 6, 14},
}};

// Rows 0 to 2 line up with Hero::burst and rows 3 to 5 with Hero::stance plus 3. The advice texts
// in Tactics.cpp follow the same order and must move with them.
const std::array<Art, 6> Spells{{
    {"灯花诀", "爆发 · 灼烧两回合", 0, 20},
    {"穿林风", "爆发 · 穿透石甲，无灼烧", 2, 16},
    {"落梅雨", "爆发 · 回血14%，灼烧一回合", 7, 19},
    {"撑伞", "防守 · 减伤80%，可反制", 0, 21},
    {"回声壁", "防守 · 减伤60%，重击时反震", 4, 17},
    {"归巢", "防守 · 减伤75%，回血10%", 10, 18},
}};

const std::array<Art, 3> Antiques{{
    {"纸雁", "每星会心伤害 +6%", 0, 13},
    {"灶君印", "每星灯花类招式倍率 +5%", 2, 14},
    {"朝露盏", "每星回春多回复2%气血", 5, 24},
}};

const std::array<std::string, 4> Numerals{"一", "二", "三", "四"};
const std::array<std::string, 6> Realms{"拾露", "点星", "引月", "踏云", "照夜", "归山"};
const std::array<std::string, 5> Paths{"乘风", "抱石", "引火", "听泉", "寻木"};
// Row for row with Paths and PathKind: index 2 is 引火, Burn and the doubled burn damage.
const std::array<std::string, 5> Traits{
    "暴击率增加 25%", "气血增加 25%", "灼烧伤害翻倍", "每回合回复 4% 气血", "伙伴效果翻倍，修炼快 15%"};
const std::array<std::string, 4> Quality{"素", "翠", "青", "金"};
const std::array<std::string, 4> SetNames{"未成套", "春霞", "霜松", "云海"};
// Row 0 stands for no affix, and AffixStep holds 0 at that place.
const std::array<std::string, 5> AffixNames{"素面", "长风·攻势", "厚土·气血", "雀跃·会心", "静夜·静修"};
const std::array<std::string, 3> Gear{"风铃", "蓑衣", "草鞋"};
const std::array<std::string, 3> GearEffects{"攻势 +6%", "气血 +7%", "减伤 +2%"};
const std::array<std::string, 3> Pets{"菇仔", "小青翎", "黄团子"};
const std::array<std::string, 3> PetEffects{"回血", "增伤", "护体"};
const std::array<std::string, 5> Enemies{"苔石怪", "陶罐怪", "乌云怪", "树根怪", "蛾妖"};

const std::array<std::string, 4> BeyondRules{
    "摇铃伤害提高五成", "防守重击多回两成气血", "对手半血前，绝招增伤五成", "重击加重五成，防守可化解"};
const std::array<std::string, 4> StarText{"零星", "一星", "二星", "三星"};

const std::array<std::string, 3> TrialTiers{"试手", "登台", "问鼎"};
const std::array<std::string, 4> TrialSeasons{"春雷", "夏雨", "秋风", "冬雪"};
// Shares its index with TrialSeasons, TrialGoals and SeasonKind; TrialInfo reads the rule and the
// goal with one season number.
const std::array<std::string, 4> TrialRules{
    "奇数回合摇铃增伤五成", "防住重击回复两成气血", "换招时直接伤害提高四成", "开局两气，绝招增伤三成"};
const std::array<std::string, 4> TrialGoals{"最后一击用摇铃", "成功防守一次重击", "相邻回合选不同招式", "最后一击用绝招"};
const std::array<std::string, 3> TrialItems{"ore", "pages", "relic"};
// clang-format on

const std::array<std::string, 10> ItemIds = [] {
    std::array<std::string, 10> ids;
    // Items must stay defined above this. Objects in one source file are initialised in order of
    // definition, so an earlier ItemIds would copy strings that are not yet built.
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = Items[i].id;
    return ids;
}();

}  // namespace jichuan::Rules
