/*
 * Encodes values as AMF 0 or AMF 3 into one growing buffer. Each write pushes its root as a step
 * and works until the stack is empty; a container writes its header and pushes its members in
 * reverse, so that they come off in order. Hash tables give each text, record type and container
 * the number that a reader will give it, and repeats are written as that number. Numbers must
 * therefore be handed out in exactly the order in which the definitions are written.
 */
#include "amf/Amf.h"
#include "amf/Markers.h"

#include <QSet>
#include <cmath>

namespace amf {

class Writer::State {
public:
    /// Works from a stack of its own, as writeAmf3() does.
    void writeAmf0(const Value& root) {
        steps.push_back({.value = root});
        while (!steps.empty()) {
            // Taken off the stack before it is written, since writing a container pushes new
            // steps.
            const Step step = std::move(steps.back());
            steps.pop_back();
            if (step.ends)
                endContainer0(step);
            else if (step.isName)
                writeName0(step.value.text().toUtf8());
            else
                writeValue0(step.value);
        }
    }

    // Only for the top level: the stack is shared, so a call in the middle of writeAmf0() would
    // write the remaining AMF 0 steps as AMF 3.
    void writeSwitched(const Value& value) {
        put(Marker0::Switch);
        writeAmf3(value);
    }

    /// Works from a stack of its own, because linked records nest deeper than the call stack could follow.
    void writeAmf3(const Value& root) {
        steps.push_back({.value = root});
        while (!steps.empty()) {
            const Step step = std::move(steps.back());
            steps.pop_back();
            if (step.isName)
                writeText3(step.value.text());
            else
                writeValue3(step.value);
        }
    }

    QByteArray out;

private:
    struct Step {
        Value value;
        bool isName = false;
        /// Closes the AMF 0 object or list that is its value.
        bool ends = false;
    };

    // Keeps the low 8 bits only, which putU29() relies on.
    void put(auto byte) { out.append(char(byte)); }

    template <class T>
    void putBig(T number) {
        char bytes[sizeof(T)];
        qToBigEndian(number, bytes);
        out.append(bytes, sizeof(T));
    }

    // The number must be below 2^29. It takes one to four bytes, with the top bit set on those
    // that have another after them; a fourth byte carries 8 bits instead of 7. So 300 becomes 0x82
    // 0x2c, as 2 * 128 + 44 = 300.
    void putU29(quint32 number) {
        if (number >= 1 << 21) {
            for (const int shift : {22, 15, 8})
                put(number >> shift | 0x80);
            return put(number);
        }
        // When the first shift leaves something, so does the second, so no middle byte is ever
        // left out.
        for (const int shift : {14, 7})
            if (number >> shift)
                put(number >> shift | 0x80);
        put(number & 0x7f);
    }

    void writeText0(const QByteArray& text) {
        // Measured in UTF-8 bytes: 65535 still fits the short form, 65536 needs the long one.
        const bool isLong = text.size() > 0xffff;
        put(isLong ? Marker0::LongText : Marker0::Text);
        isLong ? putBig(quint32(text.size())) : putBig(quint16(text.size()));
        out += text;
    }

    void writeValue0(const Value& value) {
        switch (value.kind()) {
        case Value::Kind::Absent:
            return put(Marker0::Undefined);
        case Value::Kind::Null:
            return put(Marker0::Null);
        case Value::Kind::Flag:
            put(Marker0::Flag);
            return put(value.truthy());
        case Value::Kind::Number:
            put(Marker0::Number);
            return putBig(value.toNumber());
        case Value::Kind::Text:
            return writeText0(value.text().toUtf8());
        case Value::Kind::List:
            if (!writeReference0(value, value.sharedList().get()))
                beginList0(value.items());
            return;
        case Value::Kind::Object:
            if (!writeReference0(value, value.sharedObject().get()))
                beginObject0(*value.sharedObject());
            return;
        }
    }

    /// AMF 0 numbers every object and list that it writes out, and its references reach only the first 65536. One
    /// seen before but beyond that is written out again, unless it contains itself, which then cannot be said.
    bool writeReference0(const Value& value, const void* address) {
        if (const auto known = references0.constFind(address); known != references0.cend()) {
            if (*known <= 0xffff) {
                put(Marker0::Reference);
                putBig(quint16(*known));
                return true;
            }
            if (open0.contains(address)) {
                put(Marker0::Null);
                return true;
            }
        } else {
            // Keeps the number of the first writing, even if the same container is written out
            // again later.
            references0.insert(address, written0);
            written.push_back(value);
        }
        // Counts repeats as well, because a reader gives a new number to every container that it
        // opens, including one it has seen before.
        ++written0;
        open0.insert(address);
        // Pushed before the members, so it comes off after the last of them.
        steps.push_back({.value = value, .ends = true});
        return false;
    }

    void beginList0(const Values& items) {
        put(Marker0::Array);
        putBig(quint32(items.size()));
        // Pushed from last to first, so the first item is written next.
        for (int i = items.size(); i-- > 0;)
            steps.push_back({.value = items[i]});
    }

    void beginObject0(const Object& object) {
        const RecordType* type = object.recordType();
        // A type without an alias is written as a plain object, still with all its fields.
        if (type && !type->alias.isEmpty()) {
            put(Marker0::TypedObject);
            const QByteArray alias = type->alias.toUtf8();
            putBig(quint16(alias.size()));
            out += alias;
        } else {
            put(Marker0::Object);
        }
        // An index rather than an iterator, because pushing may reallocate. It also leaves the
        // closing step below out of the reversal.
        const auto first = std::ssize(steps);
        if (type) {
            for (const Field& field : type->fields) {
                steps.push_back({.value = field.name, .isName = true});
                steps.push_back({.value = object.asGiven(field)});
            }
        }
        if (object.entries()) {
            for (const auto& [key, value] : *object.entries()) {
                if (key.isEmpty()) // it would end the object
                    continue;
                steps.push_back({.value = key, .isName = true});
                steps.push_back({.value = value});
            }
        }
        // Names and values pushed as a, 1, b, 2 now lie as 2, b, 1, a, so they come off the stack
        // as a, 1, b, 2.
        std::reverse(steps.begin() + first, steps.end());
    }

    void endContainer0(const Step& step) {
        const bool isList = step.value.isList();
        // From here on, meeting this container again is a repeat and no longer a cycle.
        open0.remove(isList ? static_cast<const void*>(step.value.sharedList().get())
                            : step.value.sharedObject().get());
        // A list needs no end marker, since its count was written at the start.
        if (!isList) {
            putBig(quint16(0));
            put(Marker0::ObjectEnd);
        }
    }

    void writeName0(const QByteArray& name) {
        // The length prefix has 16 bits, so a longer name is cut to 65535 bytes.
        const QByteArray kept = name.left(0xffff);
        putBig(quint16(kept.size()));
        out += kept;
    }

    void writeValue3(const Value& value) {
        switch (value.kind()) {
        case Value::Kind::Absent:
            return put(Marker3::Undefined);
        case Value::Kind::Null:
            return put(Marker3::Null);
        case Value::Kind::Flag:
            return put(value.truthy() ? Marker3::True : Marker3::False);
        case Value::Kind::Number:
            return writeNumber3(value.toNumber());
        case Value::Kind::Text:
            put(Marker3::Text);
            return writeText3(value.text());
        case Value::Kind::List:
            // The marker comes first even for a repeat; the number after it tells a reference from
            // a definition.
            put(Marker3::Array);
            if (!writeReference(value, value.sharedList().get()))
                beginList(value.items());
            return;
        case Value::Kind::Object:
            put(Marker3::Object);
            if (!writeReference(value, value.sharedObject().get()))
                beginObject(*value.sharedObject());
            return;
        }
    }

    // Whole numbers from -2^28 to 2^28 - 1 go as integers, the rest as doubles. Negative zero
    // stays a double to keep its sign, and NaN does too, since it equals nothing. -1 is masked to
    // 0x1fffffff, which the parser extends back to -1.
    void writeNumber3(double number) {
        const int whole = toInt(number);
        if (whole == number && whole >= -(1 << 28) && whole < 1 << 28 && (whole != 0 || !std::signbit(number))) {
            put(Marker3::Integer);
            putU29(quint32(whole) & 0x1fffffff);
        } else {
            put(Marker3::Double);
            putBig(number);
        }
    }

    // Values, member names and aliases share one table. A first text "hi" is written as 5 (length
    // 2, low bit set) and its two bytes; the next time it is just 0, for entry 0.
    void writeText3(const QString& text) {
        if (const auto known = texts.constFind(text); known != texts.cend())
            return putU29(*known << 1);
        // Empty text is never numbered, as on the reading side, and so is written in full each
        // time.
        if (!text.isEmpty())
            texts.insert(text, quint32(texts.size()));
        const QByteArray bytes = text.toUtf8();
        putU29(quint32(bytes.size()) << 1 | 1);
        out += bytes;
    }

    // When this returns false, the container has its number and the caller must write the
    // definition. Being numbered before its members, a container that holds itself ends in a
    // reference instead of an endless walk.
    bool writeReference(const Value& value, const void* address) {
        if (const auto known = references.constFind(address); known != references.cend()) {
            putU29(*known << 1);
            return true;
        }
        references.insert(address, quint32(references.size()));
        written.push_back(value);
        return false;
    }

    void beginList(const Values& items) {
        putU29(quint32(items.size()) << 1 | 1);
        // The empty text says that there are no named members. A list of three starts with 7 and
        // 1.
        writeText3({});
        for (int i = items.size(); i-- > 0;)
            steps.push_back({.value = items[i]});
    }

    void beginObject(const Object& object) {
        writeTraits(object.recordType(), object.entries() != nullptr);
        const auto first = std::ssize(steps);
        // Only values go out here, as the traits hold the names. Both must follow the order of
        // `fields`.
        if (object.recordType())
            for (const Field& field : object.recordType()->fields)
                steps.push_back({.value = object.asGiven(field)});
        if (object.entries()) {
            for (const auto& [key, value] : *object.entries()) {
                if (key.isEmpty()) // it would end the object
                    continue;
                steps.push_back({.value = key, .isName = true});
                steps.push_back({.value = value});
            }
            // This step without a name closes the dynamic members, and is needed even when there
            // are none.
            steps.push_back({.isName = true});
        }
        std::reverse(steps.begin() + first, steps.end());
    }

    // Plain objects share the entry for a null type. The first object of a type settles the names
    // and the dynamic flag for all later ones, which write only the number of the traits.
    void writeTraits(const RecordType* type, bool dynamic) {
        if (const auto known = traits.constFind(type); known != traits.cend())
            return putU29(*known << 2 | 1);
        traits.insert(type, quint32(traits.size()));
        // The two low bits mean that object and traits are both given here, 8 means dynamic, and
        // the field count starts at bit 4. Three fields and no dynamic members give 3 * 16 + 3 =
        // 51.
        putU29(quint32(type ? type->fields.size() : 0) << 4 | (dynamic ? 8 : 0) | 3);
        writeText3(type ? type->alias : QString());
        if (type)
            for (const Field& field : type->fields)
                writeText3(field.name);
    }

    // Empty between writes, while the tables below live as long as the writer, so later values can
    // refer to earlier ones.
    std::vector<Step> steps;
    QHash<QString, quint32> texts;
    QHash<const RecordType*, quint32> traits;
    /// Each encoding numbers its own objects: an AMF 3 reference counts only what AMF 3 wrote.
    QHash<const void*, quint32> references;
    QHash<const void*, quint32> references0;
    /// The AMF 0 objects and lists written out so far, and those of them that are still open.
    quint32 written0 = 0;
    QSet<const void*> open0;
    /// Kept alive, so that no later value can take the address of one that is known by it.
    std::vector<Value> written;
};

Writer::Writer() : state(std::make_unique<State>()) {}

Writer::~Writer() = default;

void Writer::writeAmf0(const Value& value) {
    state->writeAmf0(value);
}

void Writer::writeAmf3(const Value& value) {
    state->writeAmf3(value);
}

void Writer::writeSwitched(const Value& value) {
    state->writeSwitched(value);
}

// Refers to the live buffer, so later writes show up in it, and it must not outlive the writer.
const QByteArray& Writer::bytes() const {
    return state->out;
}

} // namespace amf
