/*
 * Searches for players by the text entered and lists them, closing once a friend request succeeds.
 * Opening the panel already runs a search, based on the player's own level.
 */
#include "game/gamefront/friend/FriendAddView.h"

#include "game/Game.h"
#include "game/common/Guidance.h"

namespace {

// Doubles as a marker: while the field still holds this exact text, getFriendList searches by the
// player's level instead. init must therefore set it before searching.
const QString prompt = "请输入等级或者名字";

} // namespace

FriendAddView::FriendAddView() {
    _btnFind.onClick = _tfText.onEnter = [this] { getFriendList(); };
    _tfText.onFocus = [this](bool focused) {
        if (focused)
            _tfText.setText("");
    };
    _mcItem.onRender([this](FoundPlayerUI& cell, const Ref<PassportVO>& player) {
        cell.showPlayer(player);
        cell._btnUse.onClick = [this, player] { App::action->friend_.add(player->id, {shown, [this] { close(); }}); };
    });
}

void FriendAddView::init() {
    _tfText.setText(prompt);
    _mcItem.setRows({});
    getFriendList();
    open();
    Guidance::initTask(*this);
}

void FriendAddView::getFriendList() {
    const QString wanted = _tfText.text() == prompt ? toText(App::db->passport->level) : _tfText.text();
    // Focusing the field empties it, and an empty field sends no query.
    if (!wanted.isEmpty())
        App::action->friend_.query(wanted, {shown, [this](const Value& answer) { showFound(answer); }});
}

void FriendAddView::showFound(const Value& answer) {
    Records<PassportVO> players;
    // Entries that do not convert to a PassportVO are skipped.
    for (const Value& entry : answer.items())
        if (const auto player = entry.as<PassportVO>())
            players.push_back(player);
    _mcItem.setRows(players);
    _mcItem.scrollTo(0);
}
