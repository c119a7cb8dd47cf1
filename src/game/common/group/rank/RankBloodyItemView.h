#pragma once

#include "base/Value.h"
#include "game/ui/common/group/rank/RankBloodyItemUI.h"

/// An entry of a trial tower board. The place and its reward are the list's to write.
class RankBloodyItemView : public RankBloodyItemUI {
public:
    void setDataSource(const Value& entry) {
        const auto blankForZero = [](const Value& number) { return number.truthy() ? number.text() : QString(); };
        _tfName.setText(entry["passport"]["name"].text());
        _tfStage.setText(blankForZero(entry["step"]));
        _tfStar.setText(blankForZero(entry["staramount"]));
    }
};
