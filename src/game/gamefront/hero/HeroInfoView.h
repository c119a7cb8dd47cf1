#pragma once

#include "game/ui/gamefront/hero/HeroInfoUI.h"
#include "routes/hero.h"

/// A hero's card, from static data alone: description, bonds and where its souls are found.
class HeroInfoView : public HeroInfoUI {
public:
    HeroInfoView();

    void init(const HeroInfoArgs& args);
    void close(const QString& type = {}) override;

private:
    void setDataSource(const Ref<HeroVO>& record);

    Ref<HeroVO> hero;
};
