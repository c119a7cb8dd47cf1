/*
 * Implements Reader: it decodes AMF 0 itself and passes AMF 3 to an Amf3Parser that shares its
 * byte position and its Graph. Both public reads go through whole(), which finishes the postponed
 * lists or, after a DecodeError, empties all nodes that the graph holds. The AMF 0 loop alternates
 * between closing the top container and reading the next value, then stores each finished value in
 * the container above it. AMF 0 and AMF 3 number their references separately.
 */
#include "amf/Amf.h"
#include "amf/Amf3Parser.h"

namespace amf {

class Reader::State {
public:
    State(QByteArrayView bytes, const AliasTable& aliases) : in(bytes), graph(bytes.size(), aliases) {}

    // complete() stays inside the try block because copying the postponed lists can also exceed
    // the allowance and throw.
    template <class Read>
    Value whole(Read read) {
        try {
            Value value = read();
            graph.complete();
            return value;
        } catch (const DecodeError&) {
            graph.discard();
            throw;
        }
    }

    /// Works from a stack of its own, as AMF 3 does: what is written as AMF 0 may nest as deeply.
    Value readAmf0() {
        // An earlier read that threw may have left containers open.
        open.clear();
        for (;;) {
            std::optional<Value> value;
            // For an object, complete() also reads the name under which the next value is stored,
            // so it must run exactly once before each member.
            if (!open.empty() && complete(open.back())) {
                value = std::move(open.back().container);
                open.pop_back();
            } else {
                value = readValue0();
            }
            // A container was just opened; its value is delivered once its members are in.
            if (!value)
                continue;
            if (open.empty())
                return *value;
            Open& top = open.back();
            if (top.isList) {
                top.container.sharedList()->push_back(*value);
                --top.left;
            } else {
                // Passing `true` for every value holds back each list meant for a list field until
                // complete(), which covers references to lists that are still open.
                graph.setMember(*top.container.sharedObject(), top.name, *value, true);
            }
        }
    }

    ByteReader in;
    Graph graph;
    // Must come after `in` and `graph`, which it is bound to on construction.
    Amf3Parser amf3{in, graph};

private:
    /// An object or a list whose members are still to come.
    struct Open {
        Value container;
        bool isList = false;
        /// Of a list's items.
        quint32 left = 0;
        /// Of the member whose value comes next.
        QString name;
    };

    /// Reads the name of an object's next member, or its end.
    bool complete(Open& top) {
        if (top.isList)
            return top.left == 0;
        top.name = readText<quint16>();
        if (!top.name.isEmpty())
            return false;
        // An object ends with the bytes 00 00 09: an empty name, then the end marker.
        if (Marker0(in.byte()) != Marker0::ObjectEnd)
            throw DecodeError("AMF object without an end");
        return true;
    }

    /// Nothing when it opened an object or a list, whose members follow.
    std::optional<Value> readValue0() {
        switch (Marker0(in.byte())) {
        case Marker0::Number:
            return in.big<double>();
        case Marker0::Flag:
            return in.byte() != 0;
        case Marker0::Text:
            return readText<quint16>();
        case Marker0::LongText:
        case Marker0::Xml:
            return readText<quint32>();
        case Marker0::Null:
            return nullptr;
        case Marker0::Undefined:
        case Marker0::Unsupported:
            return Value();
        case Marker0::Date:
            // Takes all ten bytes, eight for the number and two for the zone, so that the next
            // value starts in the right place.
            return ByteReader(in.bytes(10)).big<double>(); // a time zone follows, which nobody fills in
        case Marker0::Object:
            return begin(graph.newObject(), false);
        case Marker0::NamedArray:
            // The members are read up to the end marker like those of an object, whatever this
            // number says.
            in.big<quint32>(); // only a hint of the count
            return begin(graph.newObject(), false);
        case Marker0::TypedObject:
            return begin(graph.newObject(graph.typeOf(readText<quint16>())), false);
        case Marker0::Array:
            return begin(graph.newList(), true, in.big<quint32>());
        case Marker0::Reference:
            // The index counts AMF 0 containers in the order they were opened. Values read after a
            // switch to AMF 3 are not among them.
            if (const size_t index = in.big<quint16>(); index < references.size())
                return references[index];
            throw DecodeError("AMF reference to nothing");
        case Marker0::Switch:
            // Reads one AMF 3 value from the current byte, after which AMF 0 goes on.
            return amf3.read();
        default:
            throw DecodeError("unknown AMF 0 marker");
        }
    }

    // Opens a container and returns the empty optional that tells the loop to go on. It is
    // numbered before its members are read, so they can refer back to it.
    std::nullopt_t begin(Value container, bool isList, quint32 count = 0) {
        if (open.size() >= deepest)
            throw DecodeError("AMF value is nested too deeply");
        references.push_back(container);
        open.push_back({std::move(container), isList, count});
        return std::nullopt;
    }

    // The length counts UTF-8 bytes, not characters, and takes 16 or 32 bits according to
    // `Length`.
    template <class Length>
    QString readText() {
        return QString::fromUtf8(in.bytes(in.big<Length>()));
    }

    static constexpr size_t deepest = 250'000;
    std::vector<Value> references;
    std::vector<Open> open;
};

Reader::Reader(QByteArrayView bytes, const AliasTable& aliases) : state(std::make_unique<State>(bytes, aliases)) {}

Reader::~Reader() = default;

bool Reader::atEnd() const {
    return state->in.atEnd();
}

Value Reader::readAmf0() {
    return state->whole([this] { return state->readAmf0(); });
}

// The parser's tables last as long as the reader, so a later value can refer to texts, traits and
// objects of an earlier one.
Value Reader::readAmf3() {
    return state->whole([this] { return state->amf3.read(); });
}

std::vector<Value> Reader::nodes() const {
    return state->graph.nodes();
}

// A later failed read or discard() no longer empties these nodes.
std::vector<Value> Reader::takeNodes() {
    return state->graph.takeNodes();
}

void Reader::discard() {
    state->graph.discard();
}

} // namespace amf
