/*
 * Lists the servers, with the current one shown above, and hands the tapped one to the callback of
 * the latest init(). The rows arrive already sorted and marked as new by the caller.
 */
#include "plugin/gateway/SelectServerView.h"

namespace {

QString statusText(const QString& status) {
    static const QHash<QString, QString> texts{{"prepared", coloured("准备中", 0xcccccc)},
                                               {"normal", coloured("正常", 0x00ff00)},
                                               {"maintain", coloured("爆满", 0xff0000)}};
    // Case is ignored, and a status not in the table gives an empty text.
    return texts.value(status.toLower());
}

void onServerRender(ServerCellUI& cell, const ServerEntry& server) {
    cell._tfNumber.setText(server.zone);
    cell._tfName.setText(server.name);
    cell._tfStatus.setText(statusText(server.status));
    cell._mcNew.setVisible(server.isNew);
}

} // namespace

SelectServerView::SelectServerView() {
    _mcList.onRender(onServerRender);
    _mcList.onTap([this](const ServerEntry& server) {
        // The panel starts closing before the callback runs, so the choice is applied behind it.
        close();
        callback(server);
    });
}

void SelectServerView::init(const SelectServerArgs& args) {
    callback = args.callback;
    _tfNumber.setText(args.lastServer.zone);
    _tfName.setText(args.lastServer.name);
    _mcList.setRows(args.servers);
    open();
}
