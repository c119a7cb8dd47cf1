#include "plugin/gateway/FatalView.h"

#include "display/Runtime.h"
#include "game/ui/plugin/gateway/FatalUI.h"

void showFatal(Stage& stage, const Host& host, const QString& file) {
    // Named where every failed file is, so that one that was not found is not named twice.
    Runtime::current().fetcher.failed(file);
    auto& view = stage.add<FatalUI>(at().named("FatalView"));
    view._tfInfo.setText("游戏无法启动\n文件缺失或已损坏：" + file);
    view._btnOK.onClick = [exit = host.exit] { exit(1); };
    const auto fit = [&] { view.setScale(std::min(stage.width() / view.width(), stage.height() / view.height())); };
    stage.onResize.connect(view.life, fit);
    fit();
}
