#pragma once

#include "support/Client.h"

/// How to bring one screen, or one state of it, onto the stage of the grown role.
struct Scene {
    /// "ClassName" or "ClassName-state". If the class is a screen, it must be open afterwards.
    QString name;
    std::function<void(Client&)> show;
    /// The scene starts the client itself.
    bool beforeLogin = false;
};

/// A file in scenes/ declares its own: `const Scenes hero{{"HeroInfoView", [](Client& game) { … }}, …};`
/// A screen that opens without arguments needs none.
struct Scenes {
    Scenes(std::initializer_list<Scene> scenes);

    /// Those declared, and one for every other registered screen.
    static std::vector<Scene> all();
    /// Shows it and returns what is wrong: a screen that did not open, pictures that the pack lacks.
    static QStringList play(const Scene& scene, Client& game);
};
