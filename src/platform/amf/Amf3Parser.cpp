/*
 * Decodes AMF 3 values from the shared byte reader into nodes made by the Graph. The loop in
 * read() lets readValue() either hand a finished value to deliver() or open a container on the
 * stack; advance() then tells whether the top container wants another value, and deliver() stores
 * it there. The tables of texts, traits and references carry over from one read() to the next.
 * They must fill in the order of the input, which names their entries by number.
 */
#include "amf/Amf3Parser.h"

namespace amf {
namespace {

constexpr size_t deepest = 250'000;

// The index comes from the input, so it is checked before use: a table of three accepts 0 to 2.
template <class Table>
const auto& lookUp(const Table& table, quint32 index) {
    if (index >= table.size())
        throw DecodeError("AMF reference to nothing");
    return table[index];
}

/// The self-serialising classes whose body is just one value.
bool isWrapper(const QString& alias) {
    return alias.endsWith(u".ArrayCollection") || alias.endsWith(u".ArrayList") || alias.endsWith(u".ObjectProxy");
}

} // namespace

Value Amf3Parser::read() {
    // A read that threw may have left containers open.
    stack.clear();
    readValue();
    while (!stack.empty()) {
        if (advance(stack.back())) {
            readValue();
        } else {
            // The slot is copied out because popping destroys the entry. The finished container
            // then goes to its parent as a value not met before, so a list field can copy it at
            // once.
            const size_t slot = stack.back().slot;
            stack.pop_back();
            deliver(references[slot]);
        }
    }
    return std::exchange(result, {});
}

void Amf3Parser::readValue() {
    switch (const auto marker = Marker3(in.byte())) {
    case Marker3::Undefined:
        return deliver({});
    case Marker3::Null:
        return deliver(nullptr);
    case Marker3::False:
    case Marker3::True:
        return deliver(marker == Marker3::True);
    case Marker3::Integer:
        // Moves bit 28 into the sign bit and back, which extends the sign: 0x1fffffff becomes -1.
        return deliver(qint32(readU29() << 3) >> 3);
    case Marker3::Double:
        return deliver(in.big<double>());
    case Marker3::Text:
        return deliver(readText());
    default:
        if (marker > Marker3::Dictionary)
            throw DecodeError("unknown AMF 3 marker");
        const quint32 header = readU29();
        // A set low bit means that a definition follows; otherwise the rest is the number of an
        // earlier one, so 4 means reference 2. That one may still be open, hence `true`.
        return header & 1 ? readDefinition(marker, header >> 1) : deliver(lookUp(references, header >> 1), true);
    }
}

void Amf3Parser::readDefinition(Marker3 marker, quint32 header) {
    // Dates, XML and number lists take a place in the reference table too, or later references
    // would point to the wrong entry.
    const auto whole = [this](Value value) { deliver(references.emplace_back(std::move(value))); };
    // Relies on the order of Marker3: the vectors and the dictionary come last, and each has this
    // extra byte.
    if (marker >= Marker3::IntVector)
        in.byte(); // fixed length, or weak keys
    switch (marker) {
    case Marker3::Array:
        return openArray(header);
    case Marker3::Object:
        return openObject(header);
    case Marker3::ObjectVector:
        readText(); // the entries' type
        return open(graph.newList(), {.expects = Open::Expects::Items, .count = header});
    case Marker3::Dictionary:
        return open(graph.newObject(), {.expects = Open::Expects::Key, .count = header});
    case Marker3::Date:
        return whole(in.big<double>());
    case Marker3::ByteArray:
        return whole(readNumbers<quint8>(header));
    case Marker3::IntVector:
        return whole(readNumbers<qint32>(header));
    case Marker3::UintVector:
        return whole(readNumbers<quint32>(header));
    case Marker3::DoubleVector:
        return whole(readNumbers<double>(header));
    default:
        return whole(QString::fromUtf8(in.bytes(header)));
    }
}

// An empty first name means a dense list. Otherwise the array becomes an object: named members
// first, then `count` items under the names "0", "1" and so on.
void Amf3Parser::openArray(quint32 count) {
    const QString firstName = readText();
    if (firstName.isEmpty())
        return open(graph.newList(), {.expects = Open::Expects::Items, .count = count});
    open(graph.newObject(), {.expects = Open::Expects::Named, .count = count, .name = firstName});
}

void Amf3Parser::openObject(quint32 header) {
    // A full header of 0x0b arrives here as 5: its low bit asks for new traits, and the remaining
    // 2 says dynamic, with no sealed names. The table is a deque, so pointers to its entries
    // outlast later additions.
    const Traits& traits = header & 1 ? readTraits(header >> 1) : lookUp(knownTraits, header >> 1);
    // Null holds the wrapper's place in the table until deliver() replaces it with the body, so
    // references to the wrapper give the body itself.
    if (traits.wrapper)
        return open(nullptr, {.expects = Open::Expects::Wrapped, .count = 1});
    // A record costs memory for every field, whether or not the input names it.
    if (traits.type)
        graph.spend(qsizetype(traits.type->fields.size()));
    open(graph.newObject(traits.type), {.expects = Open::Expects::Sealed, .traits = &traits});
}

void Amf3Parser::open(Value container, Open state) {
    if (stack.size() >= deepest)
        throw DecodeError("AMF value is nested too deeply");
    // The container gets its number before its members are read, so that they can refer back to
    // it.
    state.slot = references.size();
    references.push_back(std::move(container));
    stack.push_back(std::move(state));
}

/// Reads up to the container's next value; false when it has no more.
bool Amf3Parser::advance(Open& top) {
    using enum Open::Expects;
    if (top.expects == Sealed) {
        if (top.done < top.traits->names.size())
            return true;
        if (!top.traits->dynamic)
            return false;
        top.expects = Named;
        top.done = 0;
    }
    if (top.expects == Named) {
        // The name is already there when openArray() has read it. deliver() takes it away after
        // use, and an empty name from the input ends the named members.
        if (top.name.isEmpty())
            top.name = readText();
        if (!top.name.isEmpty())
            return true;
        top.expects = Numbered;
    }
    // Objects leave `count` at 0, so they end here after their last named member.
    return top.done < top.count;
}

void Amf3Parser::deliver(Value value, bool referenced) {
    if (stack.empty()) {
        result = std::move(value);
        return;
    }
    using enum Open::Expects;
    Open& top = stack.back();
    Value& container = references[top.slot];
    Object* const object = container.sharedObject().get();
    switch (top.expects) {
    case Items:
        container.sharedList()->push_back(std::move(value));
        break;
    case Sealed:
        if (const Field* field = top.traits->fields[top.done])
            graph.setField(*object, *field, value, referenced);
        else
            graph.setMember(*object, top.traits->names[top.done], value, referenced);
        break;
    case Named:
        // Returns without counting, so `done` is still 0 when an array's numbered items begin.
        return graph.setMember(*object, std::exchange(top.name, {}), value, referenced);
    case Numbered:
        graph.setMember(*object, QString::number(top.done), value, referenced);
        break;
    case Key:
        // A list or object has no usable text as a key, so the entry's index stands in: the second
        // entry is named "1".
        top.name = value.kind() < Value::Kind::List ? value.toString() : QString::number(top.done);
        top.expects = Keyed;
        return;
    case Keyed:
        graph.setMember(*object, top.name, value, referenced);
        top.expects = Key;
        break;
    case Wrapped:
        container = std::move(value);
        break;
    }
    ++top.done;
}

template <class T>
Value Amf3Parser::readNumbers(quint32 count) {
    ByteReader numbers(in.bytes(qsizetype(count * sizeof(T))));
    Value list = graph.newList();
    while (!numbers.atEnd())
        list.sharedList()->push_back(double(numbers.big<T>()));
    return list;
}

// The low bit marks a wrapper, the next one dynamic members, and the rest counts the sealed names.
// The traits join the table once complete.
const Amf3Parser::Traits& Amf3Parser::readTraits(quint32 header) {
    const QString alias = readText();
    // A short text reference can repeat a long alias, so its length is charged each time.
    graph.spend(alias.size() / 8);
    Traits traits{.type = graph.typeOf(alias), .dynamic = bool(header & 2), .wrapper = bool(header & 1)};
    if (traits.wrapper && !isWrapper(alias))
        throw DecodeError("AMF object in a format of its own");
    for (quint32 left = traits.wrapper ? 0 : header >> 2; left > 0; --left) {
        const QString& name = traits.names.emplace_back(readText());
        traits.fields.push_back(traits.type ? traits.type->field(name) : nullptr);
    }
    return knownTraits.emplace_back(std::move(traits));
}

QString Amf3Parser::readText() {
    const quint32 header = readU29();
    if (!(header & 1))
        return lookUp(texts, header >> 1);
    // Empty text never enters the table, so it must not use up a number.
    if (header == 1)
        return QStringLiteral("");
    return texts.emplace_back(QString::fromUtf8(in.bytes(header >> 1)));
}

// Three bytes give 7 bits each while their top bit is set; a fourth gives all 8, for 29 in total.
// The bytes 0x82 0x2c make 2 * 128 + 44 = 300.
quint32 Amf3Parser::readU29() {
    quint32 number = 0;
    for (int i = 0; i < 3; ++i) {
        const quint8 byte = in.byte();
        number = number << 7 | (byte & 0x7f);
        if (byte < 0x80)
            return number;
    }
    return number << 8 | in.byte();
}

} // namespace amf
