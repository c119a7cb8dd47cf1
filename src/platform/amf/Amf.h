#pragma once

#include "base/ByteReader.h"
#include "base/Record.h"

// AMF 0 and AMF 3. Reference tables last as long as their reader or writer: one message, or one file.
namespace amf {

/// Throws DecodeError on bad bytes. An unknown alias gives a plain object; an undeclared field is skipped.
/// A date reads as milliseconds, XML as text, a vector or byte array as a list, and a dictionary or an array with
/// named members as a plain object. What was read may be nested or linked to any depth and is still safe to drop.
class Reader {
public:
    Reader(QByteArrayView bytes, const AliasTable& aliases);
    ~Reader();

    bool atEnd() const;
    /// Follows the switch to AMF 3 where a value asks for it.
    Value readAmf0();
    Value readAmf3();

    /// Every object and list read so far. A cyclic graph is freed only if they are emptied, as Cycles does.
    std::vector<Value> nodes() const;
    /// The same, handed over: the reader keeps them only until it goes.
    std::vector<Value> takeNodes();
    /// Empties every object and list read so far, which frees their cycles. A failed read does so itself.
    void discard();

private:
    class State;
    std::unique_ptr<State> state;
};

class Writer {
public:
    Writer();
    ~Writer();

    /// All in AMF 0, which every reader takes: records as typed objects, and what a value holds more than once, itself
    /// included, by reference.
    void writeAmf0(const Value& value);
    void writeAmf3(const Value& value);
    /// An AMF 3 value within an AMF 0 stream.
    void writeSwitched(const Value& value);
    const QByteArray& bytes() const;

private:
    class State;
    std::unique_ptr<State> state;
};

} // namespace amf
