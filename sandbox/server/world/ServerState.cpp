/*
 * Builds the records of a server and its agent from the game data, the clock and a given list of
 * rivals. makeServer() creates the maps and sets the server time first, because the later steps
 * write into those maps and date the opening and the events back from that time. fillBoards() then
 * spreads the rivals over the rankings by their position in the list. It reads up to index 19, so
 * at least twenty rivals are needed, and more if the challenge board has over seven seats.
 */
#include "server/world/GrownRole.h"
#include "server/world/Holdings.h"

#include <cmath>

namespace sandbox {
namespace {

// In seconds, like the server time.
constexpr double day = 24 * 3600;

// The kind completes two ids: "supply" becomes "celebration_supply" and "celetype_supply".
struct CelebrationPlan {
    const char* kind;
    const char* name;
    const char* desc;
    /// Thresholds, days or places, by the kind.
    std::vector<int> tiers;
};

// Each tier yields three rewards that carry it as their weight; a plan without tiers gets no
// rewards here. Except for rankings, tiers must stand in ascending order, because the reward grows
// with the position in the list.
const CelebrationPlan celebrationPlans[] = {
    {"compensate", "开服贺礼", "烽火初燃，群雄并起！\n全服的主公都可领取一份贺礼，以壮行色。\n每位主公限领一次。", {0}},
    {"dailylogin", "连日点卯", "活动期间连续登录，每天都有犒赏。", {1, 2, 3, 4, 5}},
    {"supply", "累充豪礼", "活动期间累计充值达标，即可领取。", {300, 1000, 3000, 10000}},
    {"consume", "一掷千金", "活动期间累计消费元宝达标，即可领取。", {500, 2000, 5000}},
    {"dailysupply", "日进斗金", "连续每天充值，奖励逐日加厚。", {1, 2, 3}},
    {"finance",
     "钱庄理财",
     "钱庄开张，一本万利！\n购买理财之物，每天可在行囊中领取收益。\n活动期间每种限购一件，部分需要 VIP 等级。",
     {}},
    {"monthlycard",
     "月卡回馈",
     "感谢主公一路相伴！\n月卡仍在有效期内的主公，可额外领取一份厚礼。\n每位主公限领一次。",
     {0}},
    {"testsupply", "旧部归来", "故人归来，旧账不忘！\n在历史服充值过的主公可领取返还。", {0}},
    {"supplygift",
     "充值有礼",
     "兵马未动，粮草先行！\n活动期间任意充值，即有薄礼相赠。\n充值时留下联系方式，还可获得话费返还。",
     {0}},
    {"war", "战役加赠", "敌军辎重，尽入我手！\n活动期间，战役有几率额外掉落以下物品。", {0}},
    {"dashbroad",
     "争霸冲榜",
     "逐鹿中原，谁主沉浮？\n活动结束时，争霸前三名可获重赏。\n名次以结束那一刻为准。",
     {1, 2, 3}},
    {"supplyrank",
     "充值排行",
     "富甲一方，名扬四海！\n活动期间充值最多的主公可获以下重赏。\n前往排行榜，可查看当前的名次。",
     {1}},
    {"consumerank",
     "消费排行",
     "千金散尽还复来！\n活动期间消费最多的主公可获以下重赏。\n前往排行榜，可查看当前的名次。",
     {1}},
    {"cdkey", "同袍礼包", "等级达标即可领取礼包码，赠给好友。", {}},
};

Ref<CelebrationVO> celebrationOf(const CelebrationPlan& plan, double start) {
    const QString kind = plan.kind;
    const auto celebration = Ref<CelebrationVO>::make();
    celebration->id = "celebration_" + kind;
    celebration->celetype = "celetype_" + kind;
    celebration->name = plan.name;
    celebration->desc = plan.desc;
    celebration->createtime = celebration->starttime = start;
    celebration->endtime = start + 14 * day;
    // In these kinds the tier is a place, where a lower number deserves more.
    const bool byPlace = kind == "dashbroad" || kind.endsWith("rank");
    for (int index = 0; const int tier : plan.tiers) {
        // Places 1, 2 and 3 give sizes 3, 2 and 1. Otherwise size follows the position: the supply
        // tier 3000 is third, so it pays 150, 60000 and 3 of the items below.
        const int size = byPlace ? 4 - tier : index + 1;
        // The first pair names its type so that the list's element type can be deduced; the braced
        // ones convert to it.
        for (const auto& [item, unit] : {std::pair("attruse_m2", 50), {"attruse_m1", 20000}, {"itemopenbox_1", 1}})
            celebration->rewards.push_back(Value::object({{"item", item}, {"value", unit * size}, {"weight", tier}}));
        ++index;
    }
    return celebration;
}

Ref<ServerInfoVO> describeServer(int number, const QString& name, double now) {
    const auto info = Ref<ServerInfoVO>::make();
    info->id = "serverinfo:" + QString::number(number);
    info->sid = number;
    info->name = name;
    // Lies before the start of the events, which makeServer() sets three days back.
    info->open = now - 6 * day;
    info->customservice = "沙盒服务器不设客服";
    info->itemcdkey = 1;
    info->tokenexchange = 1;
    info->chargedisable = 0;
    // The two literals join into one JSON text, so the bracket opened in the first is closed in
    // the second.
    info->gametip = R"({"times": 5, "context": [{"context": "午间与晚间记得赴宴，可以恢复体力。", "times": 3},)"
                    R"( {"context": "有缘的武将一同上阵，属性大有提升。", "times": 3}]})";
    return info;
}

Ref<RoomMemberVO> memberOf(const PassportVO& player, double score) {
    const auto member = Ref<RoomMemberVO>::make();
    member->id = player.id;
    member->name = player.name;
    member->score = score;
    // Rounded up, so any positive score earns at least 1: 234560 gives 47.
    member->m2 = std::ceil(score / 5000);
    member->attackcdtime = member->castamount = 0;
    member->castrate = 1;
    return member;
}

void fillBoards(const DataBase& db, ServerVO& server, const Records<PassportVO>& rivals) {
    // Takes every third rival: seats get indices 0, 3, 6 and so on.
    for (int index = 0; const auto& seat : db.get<CampaignVO>("campaign_challenge")->ranks)
        server.challengeboard->set(seat->id, rivals[3 * index++]);
    server.worldbossstage = db.worldboss.front()->id;
    // Starts at full troop and must be set before the loop below subtracts from it.
    server.worldbosstroop = db.worldboss.front()->fighters.front()->troop;
    for (int place = 0; place < 10; ++place) {
        const PassportVO& rival = *rivals[place];
        // Runs from 10 for the first rival down to 1 for the tenth, and scales all the scores.
        const int lead = 10 - place;
        server.qualifierboard->set(rival.id, memberOf(rival, 50 * lead));
        server.qualifierresult.push_back(Value::object({{"name", rival.name}, {"integral", 50 * lead}}));
        // Keyed by name, whereas the boards beside it are keyed by id.
        server.qualifierweekly->set(rival.name, 150 * lead);
        server.worldbossboard->set(rival.id, memberOf(rival, 23456 * lead));
        // Keeps the boss in step with the damage on its board: 23456 * 55 = 1290080 in total.
        server.worldbosstroop -= 23456 * lead;
        server.worldbossresult.push_back(memberOf(rival, 81234 * lead));
    }
    // The boards take rivals 12 to 19, 6 to 13 and 0 to 7, so neighbouring boards share two. Steps
    // fall from 28 to 7 and stars from 70 to 14.
    for (int first = 12; Values * board : {&server.bloody0, &server.bloody1, &server.bloody2}) {
        for (int place = 0; place < 8; ++place)
            board->push_back(Value::object(
                {{"passport", rivals[first + place]}, {"step", 28 - 3 * place}, {"staramount", 70 - 8 * place}}));
        first -= 6;
    }
    server.worshipboss = rivals.front();
    server.worshipscore = 180;
}

} // namespace

Ref<ServerVO> makeServer(const DataBase& db, int number, const QString& name, const Records<PassportVO>& rivals,
                         const Clock& clock) {
    const auto server = Ref<ServerVO>::make();
    createMaps(*server);
    server->id = "server:" + QString::number(number);
    // The clock counts milliseconds, the record whole seconds.
    server->servertime = std::floor(clock.now() / 1000);
    server->serverinfo = describeServer(number, name, server->servertime);
    server->campaign = newMap("campaign");
    for (const auto& campaign : db.campaign)
        server->campaign.set(campaign->id, 1);
    // The event list goes by starting time.
    for (int order = 0; const CelebrationPlan& plan : celebrationPlans)
        server->celebrations.push_back(celebrationOf(plan, server->servertime - 3 * day + order++));
    for (const auto& code : db.itemcdkey)
        server->cdkeys->set(code->id, code->amount);
    server->lastlottery = {"4:2:7", "9:4:3", "1:1:8", "6:5:2", "3:7:7"};
    server->lastvote = "3:9:12:16:18";
    fillBoards(db, *server, rivals);
    return server;
}

Ref<AgentVO> makeAgent() {
    const auto agent = Ref<AgentVO>::make();
    // Comes before any field is filled, so that maps left unset are there to be used.
    createMaps(*agent);
    agent->id = "agent:sandbox";
    agent->agentinfo = Ref<AgentInfoVO>::make();
    agent->agentinfo->id = "agentinfo:sandbox";
    agent->agentinfo->name = "沙盒";
    // Prices and VIP thresholds are both held in ingots.
    agent->agentinfo->tokenrate = 10;
    agent->agentinfo->token = "元";
    return agent;
}

} // namespace sandbox
