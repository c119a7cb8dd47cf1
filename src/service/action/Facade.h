#pragma once

#include "service/rtmfp/RtmfpResponder.h"

/// The calls of one server module. A façade checks nothing: the server decides.
class Facade {
protected:
    enum class Mode { Covered, Uncovered, Deferred };

    struct Argument {
        /// A text stays a text on the wire, even a null QString.
        Argument(const QString& text) : value(text.isNull() ? Value("") : Value(text)) {}
        Argument(int number) : value(number) {}
        Argument(const Texts& texts) : value(Value::listOf(texts)) {}
        Argument(Value value) : value(std::move(value)) {}

        Value value;
    };

    Facade(RtmfpConnection& connection, const char* module) : connection(connection), module(module) {}

    /// An optional argument that was left out still takes its place.
    static Value orNull(const QString& text) { return text.isEmpty() ? Value(nullptr) : Value(text); }
    void request(const char* action, std::initializer_list<Argument> arguments, const OnAnswer& success,
                 const OnError& error, Mode mode = Mode::Covered);

private:
    RtmfpConnection& connection;
    const char* module;
};
