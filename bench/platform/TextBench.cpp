#include "ui/TextBlock.h"

#include <benchmark/benchmark.h>

namespace {

/// Hints, descriptions and story lines of the sample's length, broken to a hint's width. At that width most leave
/// their last character alone, and carrying it down lays them out twice.
void text_wrap(benchmark::State& state) {
    const QStringList texts{
        "别忘了给武将穿上装备。",
        "多打战役，主公升级最快。",
        "每天都有免费招募的机会。",
        "甄氏商铺时常有稀罕货。",
        "凑齐缘分，武将的属性会大涨。",
        "战星攒够了可以领取宝箱。",
        "副将也能为主将助阵。",
        "觉醒圆满的武将可以进阶。",
        "江东书生，拜将于危难之际。一把火能烧遍敌军全阵，最擅以寡敌众。",
        "向王司徒借来的宝刀，三日之后须得归还。",
    };
    for (auto _ : state)
        for (const QString& text : texts)
            benchmark::DoNotOptimize(TextBlock({text}, {.size = 19, .wrapWidth = 184}).size());
}

} // namespace

BENCHMARK(text_wrap)->Unit(benchmark::kMicrosecond);
