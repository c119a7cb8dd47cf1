#pragma once

#include "App.h"
#include "core/events/EventManager.h"
#include "ui/View.h"

/// Gives a view bus subscriptions that end when it leaves the stage.
template <class Base>
class Listening : public Base {
public:
    using Base::Base;

    template <class F>
    void listen(const QString& event, F listener) {
        App::events->add(event, this->shown, std::move(listener));
    }
    template <class F>
    void listen(std::initializer_list<const char*> events, F listener) {
        for (const char* event : events)
            listen(event, listener);
    }
};

/// A plain view inside a panel: a cell, a row, a strip.
class UIClip : public Listening<View> {
public:
    using Listening::Listening;
};
