/*
 * Runs each scene of the gallery as a test of its own: the scene is played, the stage is checked
 * for stranded lines and for anything under the console's handle, and then the dialogs are closed.
 * The views are gathered before closing, so that they can still be asked afterwards whether they
 * wait on something.
 */
#include "core/global/MyLogManager.h"
#include "core/global/SplashScreen.h"
#include "gallery/Scenes.h"
#include "support/GameTest.h"

namespace {

// Walks the tree depth first. The shared pointers keep the views alive after closeAll() has taken
// them from the stage.
void collectViews(Node& node, std::vector<std::shared_ptr<View>>& views) {
    if (const auto view = std::dynamic_pointer_cast<View>(node.shared_from_this()))
        views.push_back(view);
    for (const auto& child : node.children())
        collectViews(*child, views);
}

struct Gallery : ClientTest, testing::WithParamInterface<QString> {};

TEST_P(Gallery, OpensPaintsAndCloses) {
    // With the developer's tools, which stand over the screens.
    services.stage->parameters.emplace_back("dev", "1");
    const auto scenes = Scenes::all();
    EXPECT_THAT(Scenes::play(*std::ranges::find(scenes, GetParam(), &Scene::name), *this), testing::IsEmpty());

    EXPECT_EQ(strandedLines(), QStringList());

    // Wherever the developer's console shows folded, its handle covers nothing that the screen shows.
    if (ui.visible("DebugPanelView._btnFold") && !ui.visible("DebugPanelView._mcBody")) {
        const std::set<const Node*> tools{App::splash.get(), App::log.get(), services.stage->child("DebugPanelView"),
                                          services.stage->child("FPS")};
        EXPECT_EQ(shownWithin(ui.get("DebugPanelView._btnFold").boundsIn(*services.stage), tools), QStringList());
    }

    std::vector<std::shared_ptr<View>> views;
    collectViews(*App::dialog, views);
    App::dialog->closeAll();
    ui.rest();
    for (const auto& view : views)
        EXPECT_TRUE(view->stage() || view->shown.idle())
            << qUtf8Printable(view->name) << " is still waiting on something";
}

QStringList sceneNames() {
    QStringList names;
    for (const Scene& scene : Scenes::all())
        names << scene.name;
    return names;
}

// GoogleTest allows only letters, digits and underscores in these names, so
// "BattleFightView-4-cry" becomes "BattleFightView_4_cry".
INSTANTIATE_TEST_SUITE_P(Screens, Gallery, testing::ValuesIn(sceneNames()),
                         [](const auto& info) { return QString(info.param).replace(u'-', u'_').toStdString(); });

} // namespace
