#pragma once

#include "ane/NativeExtensions.h"
#include "display/Node.h"
#include "plugin/gateway/Host.h"
#include "plugin/sdk/ISDK.h"

/// The application's main object. Put on the stage, it reads config.json, makes the adapter and starts the game.
class Test : public Node {
public:
    explicit Test(Host host) : host(std::move(host)) {}
    ~Test() override;

protected:
    /// Makes the adapter.
    virtual std::unique_ptr<ISDK> init();
    void addedToStage() override;

    const Host host;

private:
    void onConfigLoad(const QString& text);
    void onKeyPress(const KeyEvent& event);

    std::unique_ptr<ISDK> sdk;
};

/// The edition: an installed application that logs in through the channel.
class TestDRVM : public Test {
public:
    TestDRVM(Host host, NativeExtensions extensions) : Test(std::move(host)), extensions(std::move(extensions)) {}

protected:
    std::unique_ptr<ISDK> init() override;

private:
    NativeExtensions extensions;
};
