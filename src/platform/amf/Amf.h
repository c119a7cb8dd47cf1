#pragma once

#include "base/ByteReader.h"
#include "base/Record.h"

// AMF 0 and AMF 3. Reference tables last as long as their reader or writer: one message, or one file.
namespace amf {

/// Throws DecodeError on bad bytes. An unknown alias gives a plain object; an undeclared field is skipped.
class Reader {
public:
    Reader(QByteArrayView bytes, const AliasTable& aliases);
    ~Reader();

    bool atEnd() const;
    /// Follows the switch to AMF 3 where a value asks for it.
    Value readAmf0();
    Value readAmf3();

    /// Every object read so far. Whoever keeps a cyclic graph must clear() them to free it.
    std::vector<std::shared_ptr<Object>> objects() const;

private:
    class State;
    std::unique_ptr<State> state;
};

class Writer {
public:
    Writer();
    ~Writer();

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
