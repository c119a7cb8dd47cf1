/*
 * Edits the sound and notification settings. The sound boxes change the live sound at a click,
 * while `Config::userConfig` keeps the saved state until `save`. Closing puts the sound back to
 * that state, which after a save is the new one.
 */
#include "game/gamefront/config/UserConfigView.h"

#include "game/Game.h"
#include "plugin/sdk/ISDK.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString toJson(const UserConfig& config) {
    const QJsonObject flags{
        {"muteMusic", config.muteMusic}, {"muteEffect", config.muteEffect}, {"stopNotify", config.stopNotify}};
    return QString::fromUtf8(QJsonDocument(flags).toJson(QJsonDocument::Compact));
}

} // namespace

UserConfigView::UserConfigView() {
    // The boxes say what is on and the settings what is muted, hence the negation here, in `init`
    // and in `save`.
    _btnMusic.onClick = [this] { App::sound->setMuteMusic(!_btnMusic.selected()); };
    _btnEffect.onClick = [this] { App::sound->setMuteEffect(!_btnEffect.selected()); };
    _btnLogout.onClick = [] { App::sdk->logout(); };
    _btnServer.onClick = [] { App::events->dispatch(SDKEvent::USER_RESELECT_SERVER); };
    _btnSave.onClick = [this] { save(); };
}

void UserConfigView::init() {
    _btnMusic.setSelected(!Config::userConfig.muteMusic);
    _btnEffect.setSelected(!Config::userConfig.muteEffect);
    _btnNotify.setSelected(!Config::userConfig.stopNotify);
    open();
}

// After a save the sound already matches and this changes nothing; otherwise it undoes the clicks.
void UserConfigView::gc() {
    // Unmuting starts the track over, even one that is playing.
    if (App::sound->muteMusic() != Config::userConfig.muteMusic)
        App::sound->setMuteMusic(Config::userConfig.muteMusic);
    App::sound->setMuteEffect(Config::userConfig.muteEffect);
}

void UserConfigView::save() {
    // Replaced before the request is sent, so a close from here on keeps the new choices.
    Config::userConfig = {
        .muteMusic = !_btnMusic.selected(), .muteEffect = !_btnEffect.selected(), .stopNotify = !_btnNotify.selected()};
    const auto onSaved = [this] {
        App::events->dispatch(SDKEvent::USERCONFIG_CHANGE);
        close();
    };
    App::action->setting.save(toJson(Config::userConfig), {life, onSaved});
}
