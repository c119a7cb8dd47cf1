/*
 * Shows the player's own code, takes a friend's and lists the reward tiers with their progress.
 * The tiers are sorted and set once, on construction. init() and the callbacks of both requests go
 * through redraw(), which draws the rows from the passport again, so counts, claims and the
 * accepted state follow the data.
 */
#include "game/gamefront/friend/invite/InviteListView.h"

#include "game/Game.h"
#include "plugin/sdk/ISDK.h"

namespace {

bool wasInvited() {
    return App::db->passport->invited == 1;
}

/// Never more than the tier needs.
double countTowards(const InviteVO& tier) {
    // A friend counts once the number in the entry reaches the tier's level; a missing level
    // counts as 0.
    const auto reached = std::ranges::count_if(entriesOf(App::db->passport->invitefriends), [&](const auto& invited) {
        return invited.second.toNumber() >= orZero(tier.level);
    });
    // With 7 friends far enough and an amount of 5 this gives 5, shown as 5/5.
    return std::min(double(reached), tier.amount);
}

} // namespace

InviteListView::InviteListView() {
    _btnCopy.onClick = [this] { App::sdk->setClipboard(_tfMyCode.text()); };
    _btnInvite.onClick = [this] { activate(); };
    _tfInvite.onFocus = [this](bool focused) {
        // The hint goes at the first focus only: std::exchange drops the flag, so a code typed
        // since survives a later focus.
        if (focused && !wasInvited() && std::exchange(prompting, false))
            _tfInvite.setText("");
    };
    _mcList.onRender([this](InviteTierUI& cell, const Ref<InviteVO>& tier) { drawTier(cell, tier); });
    auto tiers = App::db->invite;
    // Compared as numbers, so 10 comes after 9 and not after 1.
    std::ranges::stable_sort(tiers, {}, [](const auto& tier) { return toInt(tier->uuid); });
    _mcList.setRows(tiers);
}

void InviteListView::init() {
    _tfMyCode.setText(App::db->passport->invitekey);
    _tfInvite.setText("填写好友邀请码");
    prompting = true;
    redraw();
    open();
}

void InviteListView::redraw() {
    _tfInvite.setReadOnly(wasInvited());
    if (wasInvited())
        _tfInvite.setText("已接受邀请");
    _mcList.refresh();
}

void InviteListView::drawTier(InviteTierUI& cell, const Ref<InviteVO>& tier) {
    const double count = countTowards(*tier);
    const bool reached = count >= tier->amount;
    const bool claimed = App::db->passport->inviterewards.contains(tier->id);
    cell._tfCount.setText(toText(count) + u'/' + toText(tier->amount));
    cell._tfDesc.setText(tier->level > 0 ? "好友需要达到\n" + toText(tier->level) + " 级" : QString("无等级要求"));
    cell._mcItem.setDataSource(tier->rewards.value(0));
    cell._mcNo.setVisible(!reached);
    cell._mcHave.setVisible(reached && claimed);
    cell._mcGet.setVisible(reached && !claimed);
    cell._btnGet.onClick = [this, tier] { App::action->invite.draw(tier->id, {shown, [this] { redraw(); }}); };
}

void InviteListView::activate() {
    if (wasInvited())
        return App::dialog->alert("用户已激活");
    App::action->invite.add(_tfInvite.text(), {shown, [this] { redraw(); }});
}
