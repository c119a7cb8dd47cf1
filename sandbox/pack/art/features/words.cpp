/*
 * Registers lettering pictures under one common prefix. `plainWords` covers names that are handed
 * over as bare lists, `phrases` pairs a name with a different text, and the loops in `feature`
 * build stamps, day labels and critical hit labels. A name must match exactly what a screen asks
 * for, so odd spellings and trailing underscores are part of the key.
 */
#include "skins/Skins.h"

namespace art {
namespace {

// Globals in one file are constructed from top to bottom, so this string is ready before `feature`
// is built. Keep it above.
const QString txt = "png.dialog.txt.";

// Blanks separate the names and adjoining literals are joined as they stand, so a literal needs
// its trailing blank or two names fuse. A name that itself contains a blank cannot go here and
// belongs in `phrases`.
void plainWords(Skins& skins) {
    skins.words(txt, "确定 取消 保存 发送 前往 开始 继续 领取 领取奖励 豪华领取 购买 购买1 充值1 兑换 重置 挑战 排行 "
                     "奖励 合成 搜寻 参赛");
    skins.words(txt, "公告_1 创建君主 创建君主1 角色名 群攻 血厚 高成长 跳过剧情 退出游戏 退出游戏_ 设置 攻略 "
                     "聊天 社交信息 "
                     "寻找好友 邀请好友 礼包兑换 查看战斗 跳过战斗 征伐 一键扫荡 急袭排行 奖励列表 奖励列表1 当前奖励");
    skins.words(
        txt, "武将 副将 武将信息 武将图鉴 更换武将 选择武将 选择武将魂魄 选择经验丹 招募 招募英雄 十连抽 传功 传功_btn "
             "散功 进阶 "
             "武神进阶 突破_btn 突破预览 天命将星 将星汇聚 属性 属性变化 基础属性 品质 简介 组合 武器 防具 马匹 令牌");
    skins.words(
        txt,
        "强化 强化_btn 一键强化 继续强化 熔炼 熔炼所 熔炼材料 重铸 神器 技能列表 替换技能 选择技能 残章合成 选择碎片 "
        "道具列表 物品信息 礼包信息 获得道具 获得途径 商城 甄氏商铺 购买提示 购买行动力 抢购月卡 首充奖励");
    skins.words(txt, "奇遇 进入奇遇 级解锁 争霸 争霸冷却 挑战冷却 擂台争霸 擂台争霸_t 擂主奖励 排名奖励 血战奖励 "
                     "天下烽歌 往期回顾 仙界倒计时 "
                     "仙界试练 试练 试练_btn 试练结果 选择试练方式 魔王的游戏 魔界至尊 膜拜至尊 当前信仰值 规则介绍 "
                     "规则说明 时时彩 投注信息 "
                     "投注信息_btn 投注奖励 系统随机 选择5个号码 上期中奖号码 上期投注号码 需要昨日排名");
    skins.words(txt, "活动 签到奖励 登录抽奖 在线奖励 升级奖励 日常任务 当前活跃度 需要活跃度 开服狂欢 狂欢倒计时 "
                     "新服开启 密码 三顾茅庐 "
                     "宴请宾朋 赴宴 招财进宝 摇钱树 摇一次 摇十次 万 军饷告急");
    skins.words(txt + "魔王的游戏.",
                "临时属性 剩余 属性加成 已闯关 无 最多闯关 累计得星 获得奖励统计 选择难度进行闯关");
    // The prefix ends in an underscore, not a dot. 商城, 征伐 and 招募 also occur in the lists above,
    // but under different full names.
    skins.words(txt + "btnName_", "充值 商城 征伐 战役 招募");
}

/// Names that do not spell their text. Runs of blanks leave room for the numbers that a screen lays over them.
void phrases(Skins& skins) {
    // The first part is the key and the second the text to draw. The blank at the end of "筛选 "
    // belongs to the key.
    const std::pair<QString, QString> titles[] = {
        {"筛选 ", "筛选"},
        {"wan", "万"},
        {"equip重铸", "装备重铸"},
        {"选择技能 【特】", "选择技能"},
        {"第天", "第　天"},
        {"20加强", "加强20%"},
        {"50加强", "加强50%"},
        {"充值横幅", "充值元宝 尊享特权"},
        {"敌羞", "敌军闻风丧胆"},
        {"一万年", "胜败乃兵家常事"},
        {"首抽紫将", "首抽必得紫将"},
        {"十连抽紫将", "十连必得紫将"},
    };
    for (const auto& title : titles)
        skins.add(txt + title.first, DRAW(word(title.second)));

    // Longer texts, drawn smaller and in parchment. A line break in the text splits it into two
    // lines, and keys starting with 魔王的游戏. join the group that `plainWords` opens under that
    // prefix.
    const std::pair<QString, QString> sentences[] = {
        {"vip背景文字_4", "再充值　　　元即可成为VIP　"},
        {"vip背景文字_5", "您已达到最高VIP等级"},
        {"vip背景文字_6", "君主达到　　级即可成为VIP　"},
        {"vip背景文字_8", "或充值　　　元直升VIP　"},
        {"翻牌提示", "今日还可翻牌　　次，VIP加赠　　次"},
        {"甄氏商铺描述", "甄家商队行遍天下，奇珍异宝定时上新"},
        {"魔王的游戏.魔王的游戏_1", "魔王设下重重关卡\n主公可敢一闯？"},
        {"魔王的游戏.魔王的游戏_2", "魔王恭候多时\n主公可愿再续征程？"},
        {"魔王的游戏.领取奖励1", "闯关成功，可领取以下奖励"},
        {"魔王的游戏.领取奖励2", "本关奖励今日已经领取"},
        {"魔王的游戏.领取奖励3", "得星超过上次，可补领以下奖励"},
    };
    for (const auto& sentence : sentences)
        skins.add(txt + sentence.first, DRAW(word(sentence.second, {.colour = parchment, .size = 42})));
}

const Feature feature([](Skins& skins) {
    plainWords(skins);
    phrases(skins);
    skins.words(txt, "可以免费抽取", {.colour = vivid(jade)});
    // These states get a green stamp; the next list keeps the stamp's default colour.
    for (const QString done : {"已上阵", "已强化", "已支援", "已装备", "已达成"})
        skins.add(txt + done, DRAW(stamp(done, lit(jade, .45))));
    for (const QString done : {"已售罄", "已购买", "已领取", "签到"})
        skins.add(txt + done, DRAW(stamp(done)));
    // Covers the longest month. Day 5 is stored as day.day_5 and reads 第5天.
    for (int day = 1; day <= 31; ++day)
        skins.add(txt + "day.day_" + QString::number(day), DRAW(word(QString("第%1天").arg(day))));
    skins.add(txt + "暴击", DRAW(glowing(word("暴击", {.size = 96}), 10, flame)));
    // The key has the bare number while the picture adds a multiplication sign: 暴击3 shows 暴击×3.
    // The label without a number is registered just above.
    for (int times = 1; times <= 10; ++times)
        skins.add(txt + "暴击" + QString::number(times),
                  DRAW(glowing(word(QString("暴击×%1").arg(times), {.size = 96}), 10, flame)));
});

} // namespace
} // namespace art
