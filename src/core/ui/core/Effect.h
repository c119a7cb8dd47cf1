#pragma once

#include "base/Value.h"
#include "ui/View.h"

/// A short-lived view that the effect manager shows.
class Effect : public View {
public:
    Callback<const QString&> onClosed;

    virtual bool showCenter() const { return true; }
    virtual void init(const Value&) {}

    void close(const QString& type = {}) {
        removeFromParent();
        onClosed(type);
    }
};
