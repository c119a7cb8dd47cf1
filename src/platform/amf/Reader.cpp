#include "amf/Amf.h"
#include "amf/Amf3Parser.h"

namespace amf {

class Reader::State {
public:
    State(QByteArrayView bytes, const AliasTable& aliases) : in(bytes), graph(bytes.size(), aliases) {}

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

    Value readAmf0(int depth) {
        // AMF 0 only frames commands, so unlike AMF 3 it may use the call stack.
        constexpr int deepest = 128;
        if (depth > deepest)
            throw DecodeError("AMF value is nested too deeply");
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
            return {};
        case Marker0::Date:
            return ByteReader(in.bytes(10)).big<double>(); // a time zone follows, which nobody fills in
        case Marker0::Object:
            return readMembers(nullptr, depth);
        case Marker0::NamedArray:
            in.big<quint32>(); // only a hint of the count
            return readMembers(nullptr, depth);
        case Marker0::TypedObject:
            return readMembers(graph.typeOf(readText<quint16>()), depth);
        case Marker0::Array:
            return readItems(depth);
        case Marker0::Reference:
            if (const size_t index = in.big<quint16>(); index < references.size())
                return references[index];
            throw DecodeError("AMF reference to nothing");
        case Marker0::Switch:
            return amf3.read();
        default:
            throw DecodeError("unknown AMF 0 marker");
        }
    }

    ByteReader in;
    Graph graph;
    Amf3Parser amf3{in, graph};

private:
    template <class Length>
    QString readText() {
        return QString::fromUtf8(in.bytes(in.big<Length>()));
    }

    Value readItems(int depth) {
        Value list = references.emplace_back(graph.newList());
        for (auto left = in.big<quint32>(); left > 0; --left)
            list.sharedList()->push_back(readAmf0(depth + 1));
        return list;
    }

    Value readMembers(const RecordType* type, int depth) {
        Value object = references.emplace_back(graph.newObject(type));
        for (QString name = readText<quint16>(); !name.isEmpty(); name = readText<quint16>())
            graph.setMember(*object.sharedObject(), name, readAmf0(depth + 1), true);
        if (Marker0(in.byte()) != Marker0::ObjectEnd)
            throw DecodeError("AMF object without an end");
        return object;
    }

    std::vector<Value> references;
};

Reader::Reader(QByteArrayView bytes, const AliasTable& aliases) : state(std::make_unique<State>(bytes, aliases)) {}

Reader::~Reader() = default;

bool Reader::atEnd() const {
    return state->in.atEnd();
}

Value Reader::readAmf0() {
    return state->whole([this] { return state->readAmf0(0); });
}

Value Reader::readAmf3() {
    return state->whole([this] { return state->amf3.read(); });
}

std::vector<Value> Reader::nodes() const {
    return state->graph.nodes();
}

std::vector<Value> Reader::takeNodes() {
    return state->graph.takeNodes();
}

void Reader::discard() {
    state->graph.discard();
}

} // namespace amf
