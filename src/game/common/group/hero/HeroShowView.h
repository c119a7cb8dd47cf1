#pragma once

#include "db/Records.h"
#include "game/ui/common/group/hero/HeroShowUI.h"

/// A character standing on a pedestal and breathing. Without one it is some hero's silhouette.
class HeroShowView : public HeroShowUI {
public:
    void setDataSource(const Ref<PlayerHeroVO>& hero);
    void setDataSource(const Ref<CharVO>& character);
    /// A hero's or a non-player character's id.
    void setDataSource(const QString& id);
    void clear() { setDataSource(Ref<CharVO>()); }

private:
    void show(const Ref<CharVO>& character, const Ref<HeroQualityVO>& grade, bool breathes);
    void place(const Ref<CharVO>& character, const QString& picture, const Ref<HeroQualityVO>& grade);
    void breathe(double depth);
    void addedToStage() override;

    bool breathing = false;
    /// The picture's scale at rest.
    std::optional<double> numScale;
};
