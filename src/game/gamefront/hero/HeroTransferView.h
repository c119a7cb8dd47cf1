#pragma once

#include "game/ui/gamefront/hero/HeroTransferUI.h"
#include "routes/hero.h"

/// Transfer: a free hero retires and passes its experience to another.
class HeroTransferView : public HeroTransferUI {
public:
    HeroTransferView();

    void init(const OwnedHeroArgs& args);

private:
    void onShowSelectPanel();
    /// An empty key clears the source.
    void selectHero(const QString& key);
    void mcChangeClick();
    void onSelectItem(const QString& id);
    void onHeroUpGrade();
    void onTransferComplete();

    Callback<> transferred;
    Ref<PlayerHeroVO> target, source;
    QString itemId;
};
