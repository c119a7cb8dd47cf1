#pragma once

#include "amf/Graph.h"
#include "amf/Markers.h"
#include "base/ByteReader.h"

#include <deque>

namespace amf {

/// Reads AMF 3 with a stack of its own: linked records nest far deeper than the call stack could follow.
class Amf3Parser {
public:
    Amf3Parser(ByteReader& in, Graph& graph) : in(in), graph(graph) {}

    Value read();

private:
    struct Traits {
        const RecordType* type = nullptr;
        bool dynamic = false;
        bool wrapper = false;
        std::vector<QString> names;
        /// One for each name; null where the type does not declare it.
        std::vector<const Field*> fields;
    };

    /// A container whose members are still to come.
    struct Open {
        enum class Expects { Items, Sealed, Named, Numbered, Key, Keyed, Wrapped };

        Expects expects;
        /// Its place in the table of references.
        size_t slot;
        quint32 count = 0;
        quint32 done = 0;
        const Traits* traits = nullptr;
        QString name;
    };

    void readValue();
    void readDefinition(Marker3 marker, quint32 header);
    void openArray(quint32 count);
    void openObject(quint32 header);
    void open(Value container, Open state);
    bool advance(Open& top);
    void deliver(Value value, bool referenced = false);
    template <class T>
    Value readNumbers(quint32 count);
    const Traits& readTraits(quint32 header);
    QString readText();
    quint32 readU29();

    ByteReader& in;
    Graph& graph;
    std::vector<QString> texts;
    std::vector<Value> references;
    std::deque<Traits> knownTraits;
    std::vector<Open> stack;
    Value result;
};

} // namespace amf
