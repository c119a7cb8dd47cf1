/*
 * Builds the players the world starts with: a fresh one, a grown one and a set of rivals. The
 * latter two begin as a fresh role, drop its starting hero and skill, and overwrite the rest.
 * Order matters, since later steps read earlier ones: technologies come before the level, the
 * level before the equipment, and the ladder rank before the reports. Amounts and picks come from
 * one shared generator, so an added draw shifts all that follow it.
 */
#include "server/world/GrownRole.h"

#include "server/world/Fight.h"
#include "server/world/Holdings.h"

#include <cmath>
#include <utility>

namespace sandbox {
namespace {

constexpr double hour = 3600;
constexpr double day = 24 * hour;

// The clock counts in milliseconds, while the records hold whole seconds.
double secondsOf(const Clock& clock) {
    return std::floor(clock.now() / 1000);
}

QString numbered(const char* prefix, int number) {
    return prefix + QString::number(number);
}

// Appends to techstars without clearing it, so it is meant to run once per role.
void setLevel(const DataBase& db, PassportVO& player, int level) {
    player.level = level;
    // The total needed to reach the level plus 20, which puts the player slightly into it.
    player.exp = playerExpAt(db, level) + 20;
    player.task = QString();
    // Reads tech0 and tech1, which must be set by now. Stars lag 20 levels behind: a player of
    // level 60 gets those of level 40 and below.
    for (const auto& tech : {db.get<TechVO>(player.tech0), db.get<TechVO>(player.tech1)})
        for (const auto& star : tech->stars)
            if (star->level + 20 <= level)
                player.techstars.push_back(star->id);
}

/// One lasting piece of grade 甲 or 乙 in each ordinary slot.
void arm(const DataBase& db, PassportVO& player, PlayerHeroVO& hero, Random& random) {
    // Types are numbered from 0 but the hero's fields from 1, so type 0 goes into equip1. Each
    // type needs at least one fitting piece to pick from.
    for (int slot = 0; slot < 4; ++slot) {
        Records<EquipVO> fitting;
        for (const auto& equip : db.equip)
            if (toInt(equip->type->uuid) == slot && toInt(equip->quality->uuid) < 2 && !isNonZero(equip->timeout))
                fitting.push_back(equip);
        // Lags the player's level by 15 to 30, so level 60 gives 30 to 45. The floor matters for
        // the last rival, whose level of 14 would give a negative number.
        const double level = std::max(1.0, player.level - random.between(15, 30));
        hero.set(numbered("equip", slot + 1), addEquip(player, random.pick(fitting)->id, level));
    }
}

void addArmy(const DataBase& db, PassportVO& player, Random& random) {
    const std::pair<int, int> heroesAndPartners[] = {{120, 32}, {3, 39}, {95, 38}, {4, 20}, {2, 12}, {8, 69}};
    // Drops the starting hero's key, which newRole had put here.
    player.stagefighter = {};
    for (int place = 0; const auto& [own, partner] : heroesAndPartners) {
        // With place running from 0 to 5, the heroes get levels 60 down to 55 and their partners
        // 30 down to 25.
        const auto hero = addHero(db, player, numbered("hero_", own), 60 - place);
        hero->partner = addHero(db, player, numbered("hero_", partner), 30 - place)->id;
        hero->breakup = 2;
        for (const auto& attribute : db.attrhero)
            hero->set(attribute->pfield, random.between(10, 60));
        // The amount is not a level itself; skillLevelOf derives one from it.
        player.getSkill(hero->skill1)->amount = random.between(400, 2000);
        // Four skills are shared by six heroes, so the fifth and sixth repeat the first two. Each
        // copy still gets a key of its own.
        hero->skill2 = addSkill(player, numbered("skill_", 23 + place % 4), random.between(1, 600));
        // The condition also advances place, so the first two heroes get skill_9 and skill_10.
        // Code that needs the old place belongs above this line.
        if (place++ < 2)
            hero->skill3 = addSkill(player, numbered("skill_", 8 + place), 300);
        arm(db, player, *hero, random);
        player.stagefighter.push_back(hero->id);
    }
    // The leader is advanced and bears an artifact; the next one is ready to advance.
    const auto staged = stagedHeroes(player);
    staged[0]->stage = 1;
    staged[0]->equip5 = addEquip(player, "equip_29", 10);
    // Relies on arm having filled the first slot.
    player.getEquip(staged[0]->equip1)->amount += 1000;
    staged[1]->breakup = db.get<HeroVO>(staged[1]->template_)->cat->quality->breakMax;

    // The exchange hands over the old level and then raises it, so the eight spares get 1, 4, 7
    // and so on up to 22.
    for (int level = 1; const int spare : {23, 7, 18, 27, 30, 35, 40, 46})
        addHero(db, player, numbered("hero_", spare), std::exchange(level, level + 3));
    for (const auto& [hero, amount] : {std::pair(1, 32), {60, 12}, {16, 20}, {28, 4}, {120, 25}, {95, 30}, {4, 6}})
        putStack(*player.soul, numbered("hero_", hero), numbered("hero_", hero), amount);
    // Comes last because bonds depend on who is fielded, who is a partner and what is worn.
    refreshRelations(db, player);
}

void fillBag(const DataBase& db, PassportVO& player, double now, Random& random) {
    // The repeated 7 gives two separate pieces, as addEquip finds a free key for each.
    for (const int equip : {1, 5, 6, 7, 7, 8, 12, 14, 16, 19, 21, 22, 26, 28, 32})
        addEquip(player, numbered("equip_", equip), random.between(1, 12));
    // Keyed by the key of this one piece, not by the item, so other pieces of the same kind would
    // not expire with it.
    player.equiptimeout->set(addEquip(player, "equip_33"), now + 2 * day);
    for (const int skill : {1, 2, 7, 12, 15, 18, 19, 21, 25, 26})
        addSkill(player, numbered("skill_", skill));

    // The item's id is the key, so putting the same item again replaces the amount instead of
    // adding to it.
    const auto put = [&](const QString& id, int amount) { putStack(*player.baguse, id, id, amount); };
    const auto putEach = [&](const auto& table, int least, int most) {
        for (const auto& item : table)
            put(item->id, random.between(least, most));
    };
    putEach(db.itemuse, 2, 9);
    putEach(db.itemopenbox, 2, 6);
    putEach(db.itemherobox, 1, 1);
    putEach(db.itemtransfer, 2, 5);
    putEach(db.itemupgrade, 30, 60);
    putEach(db.equipmaterial, 40, 80);
    for (const char* id : {"itemdispatch_1", "itemdispatch_2", "itempandora_1", "itempandora_2", "itemfinance_0"})
        put(id, 1);
    for (const char* id : {"proptype_sweep", "proptype_chuanyin", "proptype_taobaoenforce"})
        put(id, 20);
    // Replaces the 10 that newRole gave.
    put("proptype_training", 500);
    for (const auto& [piece, amount] : {std::pair(1, 22), {2, 8}, {3, 5}, {8, 12}, {16, 6}, {22, 20}})
        put(numbered("itempiece_", piece), amount);

    // The first set is complete.
    for (int missing = 0; const int skill : {12, 3, 9, 24}) {
        const auto set = db.get<PieceSkillVO>(numbered("pieceskill_", skill));
        // Each set lacks one piece more than the one before: none for skill 12, then one, two and
        // three.
        for (int piece = 1; piece <= set->amount - missing; ++piece)
            putStack(*player.pieceskill, set->id + numbered(":", piece), set->id, random.between(1, 3));
        ++missing;
    }
    player.cdkeys->set("itemcdkey_0:XJ7K2M9Q", 1);
}

// Gives stars to the battles listed before the current one and stops there, so the current battle
// has none yet. The order of db.war and of its battles therefore decides what counts as won.
void advanceCampaign(const DataBase& db, PassportVO& player, Random& random) {
    player.currentwar = "war_4.6";
    player.warstardraw = {"war_1,1", "war_1,2", "war_2,1"};
    for (const auto& war : db.war)
        for (const auto& battle : war->battles) {
            if (battle->id == player.currentwar)
                return;
            // Rolls above 3 are cut to 3, which makes full stars the likeliest result.
            const int stars = war->uuid == "1" ? 3 : std::min(3, random.between(1, 5));
            putStack(*player.warstar, battle->id, battle->id, stars);
        }
}

// Reaches up to index 19, so it needs all twenty rivals. Those at the even places from 0 to 12
// become friends.
void addFriends(PassportVO& player, const Records<PassportVO>& rivals, double now) {
    for (int index = 0; index < 14; index += 2)
        player.friends->set(rivals[index]->id, rivals[index]);
    const std::tuple<int, const char*, const char*> mails[] = {{0, "in", "今晚讨伐魔神，八点见？"},
                                                               {0, "out", "一定到，我先去把关羽的刀磨一磨。"},
                                                               {0, "in", "好，别忘了赴宴攒体力。"},
                                                               {2, "in", "赤壁那一关怎么过？求指点。"},
                                                               {5, "in", "久仰大名，交个朋友吧。"}};
    // The rival at 5 is not among the friends, so his mail comes from a stranger.
    for (int index = 0; const auto& [rival, direction, content] : mails) {
        const auto mail = Ref<MessageVO>::make();
        // Raises index before the time is worked out below, so the mails date from 7 hours ago
        // down to 3, in the order listed.
        mail->id = numbered("message:", ++index);
        mail->friendid = rivals[rival]->id;
        mail->friendname = rivals[rival]->name;
        mail->direction = direction;
        mail->content = content;
        mail->createtime = now - (8 - index) * hour;
        player.messages->set(mail->id, mail);
    }
    player.invitefriends = newMap("invitefriends");
    for (const int index : {12, 15, 19})
        player.invitefriends.set(rivals[index]->id, rivals[index]->level);
}

// The first report quotes ladderrank, which the caller must have set before.
void addReports(PassportVO& player, const Records<PassportVO>& rivals, double now) {
    const std::pair<QString, QString> reports[] = {{"ladder", toText(player.ladderrank)},
                                                   {"challenge", "3"},
                                                   {"qualifier", "1"},
                                                   {"qualifier", "0"},
                                                   {"piece", "破军突袭"}};
    for (int index = 0; const auto& [type, ext] : reports) {
        const auto report = Ref<ReportVO>::make();
        // Numbering starts at 1 here, so the competitors are rivals 2, 4, 6, 8 and 10, and the
        // reports are 5 to 25 hours old.
        report->id = numbered("report:", ++index);
        report->type = "reporttype_" + type;
        report->ext = ext;
        report->competitorid = rivals[2 * index]->id;
        report->competitorname = rivals[2 * index]->name;
        report->createtime = now - 5 * index * hour;
        player.reports->set(report->id, report);
    }
}

/// Each screen gets something claimed, something to claim and something still out of reach.
void addHistory(const DataBase& db, PassportVO& player, const Clock& clock) {
    const double now = secondsOf(clock);
    // Six full days back makes this the player's seventh day.
    player.createtime = now - 6 * day;
    // Joined with today's entry from newRole, this makes four days in a row.
    for (int daysAgo = 1; daysAgo < 4; ++daysAgo)
        player.stat->set(dayKey(clock, daysAgo), 1);
    player.m3stat->set(dayKey(clock), 300);
    player.m3stat->set(dayKey(clock, 1), 900);
    player.m2stat->set(dayKey(clock), 450);
    player.m2stat->set(dayKey(clock, 1), 350);
    player.m3history = 600;
    player.m3items = {"itemchargetemplate_0.0", "itemchargetemplate_0.1"};
    // An end time, like the adviser's below, so it has to lie ahead of now.
    player.monthlycharge->set("itemchargemonthly_0", now + 24 * day);
    player.adviser = now + 5 * hour;
    player.enrolltimes->set("heroenroll_adviser", 6);
    player.stickdaily = player.sticksignup = 3;
    player.stickdailytime = player.sticksignuptime = now - day;
    player.sticklevel->set("stick_level.0", 1);
    player.sticklevel->set("stick_level.1", 1);
    player.shoptimes->set(db.get<VipVO>("vip_1")->shop->id, now - 2 * day);
    player.celestat->set("celebration_supply", 1200);
    player.celestat->set("celebration_consume", 800);
    player.festivityitems = {"festivity_1.0", "festivityarchive_0.0"};
    // Conditions that name no stat have nothing to count and are left out.
    for (const auto& condition : db.festivitycond)
        if (condition->stat)
            player.festivitystat->set(condition->uuid, 7);
    for (const auto& [task, times] : {std::pair(0, 6), {1, 2}, {3, 2}})
        putStack(*player.homework, numbered("homework_", task), numbered("homework_", task), times);
    player.lastvote = "3:7:12:18:20";
    player.votetime = now - 10 * hour;
    player.lastlottery = "4:1:7";
    player.bloodystaramount = 42;
}

} // namespace

// Steps back by calendar days in the clock's local time, not by spans of 24 hours. One day before
// "03/01/24" is "02/29/24".
QString dayKey(const Clock& clock, int daysAgo) {
    return clock.local(clock.now()).addDays(-daysAgo).toString("MM/dd/yy");
}

// For "passport:rival:9001" the last part is "9001", padded to "09001". A number of more than five
// digits is not cut, and the key grows longer.
QString inviteKeyOf(const QString& playerId) {
    return "X" + playerId.section(':', -1).rightJustified(5, '0');
}

Ref<PassportVO> newRole(const DataBase& db, const QString& id, const QString& name, const QString& heroId,
                        const Clock& clock) {
    const auto player = Ref<PassportVO>::make();
    // Has to come first, as the lines below write into these maps.
    createMaps(*player);
    player->id = id;
    player->name = name;
    player->level = 1;
    // Each field shares its name with the end of a record's id: m2 starts at the initvalue of
    // attruse_m2.
    for (const char* currency : {"exp", "m1", "m2", "m3", "action", "token", "score", "qualifierscore"})
        player->set(currency, db.get<AttrUseVO>(QString("attruse_") + currency)->initvalue);
    player->vip = 0;
    player->task = "task_1";
    player->currentwar = "war_1.0";
    player->tech0 = "tech_1";
    player->tech1 = "tech_5";
    player->ladderrank = 1000;
    player->invitekey = inviteKeyOf(id);
    player->createtime = player->starttime = secondsOf(clock);
    player->stat->set(dayKey(clock), 1);
    player->initsoul = "itemsoul_" + db.get<HeroVO>(heroId)->uuid;
    // Holds the hero's key in playerhero, not the record itself. The call also adds the hero's
    // first skill.
    player->stagefighter = {addHero(db, *player, heroId)->id};
    putStack(*player->baguse, "itemdispatch_0", "itemdispatch_0", 1);
    putStack(*player->baguse, "proptype_training", "proptype_training", 10);
    for (const char* game : {"adventurerandom_archery", "adventuremission_stargazing"})
        player->adventure->set(game, 3);
    // A slot's stock counts from 1.
    for (int slot = 0; slot < 6; ++slot)
        putStack(*player->taobao, numbered("slot", slot), db.taobao[2 * slot]->id, 2);
    player->taobaorefreshtime = player->starttime + 2 * hour;
    return player;
}

Ref<PassportVO> grownRole(const DataBase& db, const QString& id, const QString& name, const Records<PassportVO>& rivals,
                          const Clock& clock, Random& random) {
    const auto player = newRole(db, id, name, "hero_95", clock);
    // The starting hero returns with the army, grown.
    player->playerhero->entries()->clear();
    // The starting hero's skill has to go as well, or it would stay behind without an owner and
    // hold the first free key.
    player->skill->entries()->clear();
    setLevel(db, *player, 60);
    player->vip = 6;
    player->m3 = db.get<VipVO>("vip_6")->m2 + 1200;
    player->m1 = 2680000;
    player->m2 = 18800;
    player->action = 24;
    player->score = 5200;
    player->qualifierscore = 1500;
    player->ladderrank = 27;
    player->ladderrankbefore = 33;
    addArmy(db, *player, random);
    fillBag(db, *player, secondsOf(clock), random);
    advanceCampaign(db, *player, random);
    addFriends(*player, rivals, secondsOf(clock));
    addReports(*player, rivals, secondsOf(clock));
    addHistory(db, *player, clock);
    return player;
}

Records<PassportVO> makeRivals(const DataBase& db, const Clock& clock, Random& random) {
    const char* const names[] = {"北地枪王", "江东小霸王", "卧龙岗散人", "铜雀春深", "司马青衫", "月下貂蝉", "一骑当千",
                                 "煮酒客",   "长坂旧梦",   "东风不与",   "锦帆游侠", "南阳布衣", "上官无忌", "西凉孤烟",
                                 "白衣渡江", "洛水微澜",   "许都小吏",   "草船借过", "隆中晚钟", "初出茅庐"};
    // The places that fighters can take, each with the level that opens it.
    const auto& places = db.get<HeroTypeVO>("herotype_fighter")->stages;
    Records<PassportVO> rivals;
    for (int index = 0; const char* name : names) {
        const auto rival = newRole(db, numbered("passport:rival:", 9001 + index), name, "hero_7", clock);
        rival->playerhero->entries()->clear();
        rival->skill->entries()->clear();
        rival->stagefighter = {};
        // The first technology cycles through 1 to 4 while the second moves from 5 to 8 every five
        // rivals, so no two rivals share a pair.
        rival->tech0 = numbered("tech_", 1 + index % 4);
        rival->tech1 = numbered("tech_", 5 + index / 5);
        // Runs from 90 down to 14, and must follow the technologies because setLevel reads them.
        setLevel(db, *rival, 90 - 4 * index);
        rival->vip = (20 - index) / 2;
        // The first ten hold ranks 1 to 10. After that the gaps widen: index 10 gets 14, index 11
        // gets 26 and index 19 gets 410.
        rival->ladderrank = index < 10 ? index + 1 : 10 + 4 * (index - 9) * (index - 9);
        // Picked heroes are taken out of this list, so a rival never draws the same one twice. A
        // second copy would overwrite the first, as a hero's key is made from its id.
        Records<HeroVO> free = db.hero;
        for (const auto& place : places) {
            // Stops at the first place out of reach, which counts on the places being listed by
            // rising level.
            if (place->level > rival->level)
                break;
            const int pick = random.below(free.size());
            const auto hero = addHero(db, *rival, free[pick]->id, toInt(rival->level));
            free.removeAt(pick);
            hero->skill2 = addSkill(*rival, numbered("skill_", random.between(23, 26)));
            arm(db, *rival, *hero, random);
            rival->stagefighter.push_back(hero->id);
        }
        // Bonds depend on the line-up and the equipment, so this waits until both are complete and
        // still precedes the public copy.
        refreshHeroes(db, *rival);
        rivals.push_back(publicRecordOf(*rival));
        ++index;
    }
    return rivals;
}

} // namespace sandbox
