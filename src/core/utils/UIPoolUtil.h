#pragma once

#include "display/Node.h"

/// Idle views by class, for screens that show many short-lived ones. Last in, first out.
class UIPoolUtil {
public:
    /// Keep the pointer, or give the view a parent.
    template <class T>
    static std::shared_ptr<T> getObject() {
        const auto idle = take(typeid(T));
        return idle ? std::static_pointer_cast<T>(idle) : std::make_shared<T>();
    }
    /// Also takes it off the display.
    static void putObject(Node& object);
    static void putChildren(Node& container);
    static void clear();

private:
    static std::shared_ptr<Node> take(const std::type_info& type);
};
