/*
 * Builds and initialises screens from a path alone: add() stores two function pointers for a view
 * type, and these still know the type that the map has lost.
 */
#pragma once

#include "core/ui/core/Panel.h"
#include "routes/Jump.h"

#include <map>

/// From class path to the code that builds and initialises that screen.
class PanelTable {
public:
    struct Entry {
        std::shared_ptr<Panel> (*create)();
        void (*init)(Panel& panel, const std::any& args);
    };

    // emplace() keeps what is there, so adding a path again leaves its first entry.
    template <class... Views>
    void add() {
        (entries.emplace(Route<Views>::path, Entry{&create<Views>, &init<Views>}), ...);
    }

    /// Null when no screen has that path.
    const Entry* find(const QString& path) const {
        const auto found = entries.find(path);
        return found == entries.end() ? nullptr : &found->second;
    }
    const std::map<QString, Entry>& all() const { return entries; }

private:
    template <class View>
    static std::shared_ptr<Panel> create() {
        return std::make_shared<View>();
    }

    // The cast is unchecked: the panel must come from the same entry's create().
    template <class View>
    static void init(Panel& panel, const std::any& args) {
        // Decided at compile time, so a view without arguments needs no init() that takes them.
        if constexpr (std::is_same_v<ArgsOf<View>, NoArgs>)
            static_cast<View&>(panel).init();
        else
            static_cast<View&>(panel).init(argsFrom<ArgsOf<View>>(args));
    }

    std::map<QString, Entry> entries;
};
