/*
 * Runs the tests without display or sound; both variables are set before Qt starts, and an
 * uncaught error fails the running test.
 */
#include "base/Guard.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);

    Lifetime run;
    uncaughtErrors().connect(run, [](const QString& what) { ADD_FAILURE() << "uncaught: " << what.toStdString(); });
    return RUN_ALL_TESTS();
}
