/*
 * Runs the tower climb, with up to two runs at a time in bloodyarchive1 and bloodyarchive2. A won
 * battle moves the run on and leaves its reward waiting; draw must pay it, and enhance must take
 * an offer if there are any, before the next battle is allowed. Ending a run updates the boards
 * once a second run exists. When the day ends the better run goes to bloodyarchive3, which jump
 * later copies into a new run.
 */
#include "server/frame/Diff.h"
#include "server/frame/Module.h"
#include "server/world/Fight.h"
#include "server/world/Holdings.h"

#include <cmath>

// The trial tower. A run's `step` is the stage to fight next, so its number is the count of those passed.
namespace sandbox {
namespace {

constexpr int stagesBetweenOffers = 3;

Ref<BloodyGroupVO> groupOf(const Turn& turn) {
    Ref<BloodyGroupVO> own;
    // The last match wins, so the groups must be listed by rising level for the player to get the
    // highest one reached.
    for (const auto& group : turn.db.bloodygroup)
        if (group->level <= turn.player().level)
            own = group;
    turn.require(own, "等级不足");
    return own;
}

QString stepId(int stage, const BloodyGroupVO& group) {
    // stageOf reads the number back from between the underscores, so bloodystagegroup_14_2 gives
    // 14; the two must keep the same format.
    return QString("bloodystagegroup_%1_%2").arg(stage).arg(group.uuid);
}

int stageOf(const CampaignBloodVO& run) {
    return toInt(run.step.section(u'_', 1, 1));
}

Ref<CampaignBloodVO> newRun(const QString& id, const QString& step) {
    const auto run = Ref<CampaignBloodVO>::make();
    run->id = id;
    run->step = step;
    run->attack = run->defense = run->troop = run->momentum = 0;
    run->finished = run->staramount = run->starleft = run->starreward = run->m1 = 0;
    // A draw of 1 means that no reward is waiting; with 0 the battle call would refuse the first
    // fight.
    run->draw = 1;
    return run;
}

CampaignBloodVO& currentRun(const Turn& turn) {
    const auto run = turn.player().bloodyarchive2 ? turn.player().bloodyarchive2 : turn.player().bloodyarchive1;
    turn.require(run);
    return *run;
}

bool isOver(const Ref<CampaignBloodVO>& run) {
    // A run that ended with a win still has a reward to draw, so finished alone is not enough.
    return run && run->finished && run->draw;
}

Ref<CampaignBloodVO> bestRun(const PassportVO& player) {
    // Compares the stage first and the stars second; a missing run counts as stage -1 and loses to
    // a real one. Without runs the result is null.
    const auto standing = [](const auto& run) {
        return run ? std::pair(stageOf(*run), run->staramount) : std::pair(-1, 0.);
    };
    return std::ranges::max(player.bloodyarchive1, player.bloodyarchive2, {}, standing);
}

/// Takes the player off the boards and, given a run, enters that.
void rank(Turn& turn, const Ref<CampaignBloodVO>& run) {
    for (const auto& group : turn.db.bloodygroup) {
        const Value entries = turn.server().get("bloody" + group->uuid);
        std::vector<Value> board;
        std::ranges::copy_if(entries.items(), std::back_inserter(board),
                             [&](const Value& entry) { return entry["passport"]["id"].text() != turn.player().id; });
        if (run && turn.find<BloodyStageGroupVO>(run->step)->group == group)
            board.push_back(Value::object({{"passport", deepCopy(publicRecordOf(turn.player()))},
                                           {"step", stageOf(*run)},
                                           {"staramount", run->staramount}}));
        // Higher stage first, then more stars: 12 with 28 stars stands above 11 with 33. The sort
        // is stable and the player is appended last, so on a tie the earlier entries stay ahead.
        std::ranges::stable_sort(board, std::greater(), [](const Value& entry) {
            return std::pair(entry["step"].toInt(), entry["staramount"].toInt());
        });
        turn.server().set("bloody" + group->uuid, Value::list(board));
    }
}

void finish(Call& call, CampaignBloodVO& run) {
    run.finished = 1;
    if (call.player().bloodyarchive2)
        rank(call, bestRun(call.player()));
}

/// A stage gives its things once, and copper for every star beyond those already paid.
void payOut(Call& call, CampaignBloodVO& run, const BloodyStageGroupVO& won, double stars) {
    // The stars paid are kept per stage and shared by the runs until clearRuns, so a second run
    // earns only its improvement: 3 stars after a paid 1 give copper for 2.
    const double paid = numberIn(call.player().bloodydrawstars, won.id);
    if (paid == 0)
        call.give(won.stage->rewards);
    if (stars <= paid)
        return;
    call.give("attruse_m1", (stars - paid) * won.m1rate);
    run.m1 += (stars - paid) * won.m1rate;
    put(call.player().bloodydrawstars, won.id, stars);
}

/// One of each price, so that the cheapest is always within reach.
QString makeOffers(Call& call) {
    QStringList ids;
    for (const auto& terms : call.db.bloodyselect) {
        Records<BloodyEnhanceVO> alike;
        for (const auto& offer : call.db.bloodyenhance)
            if (offer->select == terms)
                alike.push_back(offer);
        ids << call.realm.random.pick(alike)->id;
    }
    return ids.join(u',');
}

void addBonus(CampaignBloodVO& run, const AttrHeroVO& attribute, double share) {
    // The attribute's uuid is also the name of the run's field. Shares add up rather than
    // compound: 0.15 and 0.1 make 0.25.
    run.set(attribute.uuid, run.get(attribute.uuid).toNumber() + share);
}

void start(Call& call) {
    PassportVO& player = call.player();
    call.require(!player.bloodyarchive1 || (isOver(player.bloodyarchive1) && !player.bloodyarchive2));
    const QString field = player.bloodyarchive1 ? "bloodyarchive2" : "bloodyarchive1";
    player.set(field, newRun(field, stepId(0, *groupOf(call))));
}

void firstEnhance(Call& call) {
    CampaignBloodVO& run = currentRun(call);
    call.require(run.attack + run.defense + run.troop + run.momentum == 0);
    // Integer division grants one more percent per five stars of the stored best: 37 stars give 37
    // / 5 + 10 = 17, a share of 0.17.
    addBonus(run, *call.record<AttrHeroVO>(0), (toInt(call.player().bloodystaramount) / 5 + 10) / 100.0);
}

void battle(Call& call) {
    CampaignBloodVO& run = currentRun(call);
    call.require(!run.finished && run.draw && run.enhance.isEmpty());
    const auto difficulty = call.record<BloodyDifficultyVO>(0);
    const auto step = call.find<BloodyStageGroupVO>(run.step);
    LineUp side = lineUpOf(call.db, call.player());
    for (Fighter& fighter : side.fighters)
        for (const auto& attribute : call.db.attrhero)
            fighter.attributes[*attribute] =
                std::floor(fighter.attributes[*attribute] * (1 + run.get(attribute->uuid).toNumber()));
    const auto result = fight(side, lineUpOf(call.db, *step, *difficulty), call.realm.random);
    call.result(result);
    if (result->winner != 1)
        return finish(call, run);

    // before keeps the beaten stage, because draw pays for that one after step has moved on.
    run.before = std::exchange(run.step, stepId(stageOf(run) + 1, *step->group));
    run.draw = 0;
    run.starreward = difficulty->staramount;
    run.staramount += difficulty->staramount;
    run.starleft += difficulty->staramount;
    // Reaching the last stage record ends the run without a fight there. This is tested before the
    // offers, so a finished run is not left with some to choose from.
    if (stageOf(run) == call.db.bloodystage.size() - 1)
        finish(call, run);
    else if (stageOf(run) % stagesBetweenOffers == 0)
        run.enhance = makeOffers(call);
}

void draw(Call& call) {
    CampaignBloodVO& run = currentRun(call);
    call.require(!run.draw);
    payOut(call, run, *call.find<BloodyStageGroupVO>(run.before), run.starreward);
    run.draw = 1;
}

void enhance(Call& call) {
    CampaignBloodVO& run = currentRun(call);
    const auto offer = call.record<BloodyEnhanceVO>(0);
    call.require(run.enhance.split(u',').contains(offer->id));
    call.require(run.starleft >= offer->select->starcost, tooLittle);
    // Only starleft is spent; staramount stays whole, as the boards and bestRun rank by it.
    run.starleft -= offer->select->starcost;
    addBonus(run, *offer->attrhero, offer->select->enhance);
    run.enhance = "";
}

void jump(Call& call) {
    const auto stored = call.player().bloodyarchive3;
    call.require(stored && call.vip()->bloody > 0);
    // start applies its own checks and creates the run that currentRun then returns, so it has to
    // come first.
    start(call);
    CampaignBloodVO& run = currentRun(call);
    for (const char* field : {"step", "attack", "defense", "troop", "momentum", "staramount", "starleft"})
        run.set(field, stored->get(field));
    const int passed = stageOf(run);
    // Each passed stage is paid at the average star count, rounded down: 40 stars over 15 stages
    // pay 2 each. With no stage passed the loop does not run, so nothing is divided by zero.
    for (int stage = 0; stage < passed; ++stage)
        payOut(call, run, *call.find<BloodyStageGroupVO>(stepId(stage, *groupOf(call))),
               std::floor(run.staramount / passed));
    if (passed == call.db.bloodystage.size() - 1)
        finish(call, run);
}

void clearRuns(PassportVO& player) {
    player.bloodyarchive1 = player.bloodyarchive2 = nullptr;
    player.bloodydrawstars = nullptr;
}

void reset(Call& call) {
    call.require(isOver(call.player().bloodyarchive2));
    clearRuns(call.player());
}

/// The day's better run becomes the journey that can be replayed.
void storeJourney(Turn& turn) {
    PassportVO& player = turn.player();
    // Without a run today the older journey stays in place. The chosen run must reach its new
    // field before clearRuns empties the other two.
    if (const auto best = bestRun(player)) {
        best->id = "bloodyarchive3";
        best->storetime = turn.now();
        player.bloodyarchive3 = best;
        player.bloodystaramount = best->staramount;
    }
    clearRuns(player);
    rank(turn, nullptr);
}

void addYesterdaysJourney(Turn& turn) {
    const auto run = turn.player().bloodyarchive3 = newRun("bloodyarchive3", stepId(14, *groupOf(turn)));
    run->attack = 0.33;
    run->troop = 0.03;
    run->staramount = turn.player().bloodystaramount;
    run->starleft = run->staramount - 18;
    run->storetime = turn.now();
}

const Module bloody("bloody", {.calls = {{"start", start},
                                         {"firstenhance", firstEnhance},
                                         {"battle", battle},
                                         {"draw", draw},
                                         {"enhance", enhance},
                                         {"jump", jump},
                                         {"reset", reset}},
                               .grownRole = addYesterdaysJourney,
                               .newDay = storeJourney});

} // namespace
} // namespace sandbox
