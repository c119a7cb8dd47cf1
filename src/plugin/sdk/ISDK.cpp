/*
 * Supplies the default clipboard and menu behaviour, which a platform's adapter may override.
 */
#include "plugin/sdk/ISDK.h"

#include "core/global/MyLogManager.h"
#include "game/Game.h"
#include "ui/Markup.h"

#include <QClipboard>
#include <QGuiApplication>

void ISDK::setClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // setText() returns nothing, so reading the clipboard back tells whether the copy worked.
    App::dialog->tip(clipboard->text() == text ? "已复制到系统剪贴板: " + escapeMarkup(text)
                                               : "复制失败: " + QString("剪贴板不可用"));
}

void ISDK::showMenu() {
    App::log->toggle();
}
