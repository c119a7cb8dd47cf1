#pragma once

#include "game/ui/gamefront/hero/HeroShipInfoUI.h"
#include "routes/hero.h"

/// One hero of any player's line-up with all that it carries. The player's own line-up is edited here.
class HeroShipInfoView : public HeroShipInfoUI {
public:
    HeroShipInfoView();

    void init(const HeroShipInfoArgs& args);
    void close(const QString& type = {}) override;

private:
    void showPosition(int index);
    void showHero();
    void showPartner();
    void showArtifact();
    void drawAttribute(ShipAttrUI& cell, const Ref<AttrHeroVO>& attribute) const;
    /// For the screens that edit the hero.
    template <class... Args>
    Callback<Args...> refresh();

    void openSkill(int slot);
    void openEquip(int slot);
    void openPartner();
    QString partnerId() const { return hero->partner.section(u':', -1); }

    Ref<PassportVO> player;
    Ref<PlayerHeroVO> hero;
    /// -1 outside the line-up.
    int position = -1;
    bool editable = false;
    QHash<QString, double> starBonuses;
    Callback<> closed;
};
