#include "amf/Amf.h"
#include "amf/Markers.h"

#include <cmath>

namespace amf {

class Writer::State {
public:
    void writeAmf0(const Value& value, bool nested) {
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
        default:
            // Commands need flat objects only. The rest may hold cycles, which AMF 3 deals with.
            return !nested && value.as<PlainObject>() ? writeObject0(value.entries()) : writeSwitched(value);
        }
    }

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
    };

    void put(auto byte) { out.append(char(byte)); }

    template <class T>
    void putBig(T number) {
        char bytes[sizeof(T)];
        qToBigEndian(number, bytes);
        out.append(bytes, sizeof(T));
    }

    void putU29(quint32 number) {
        if (number >= 1 << 21) {
            for (const int shift : {22, 15, 8})
                put(number >> shift | 0x80);
            return put(number);
        }
        for (const int shift : {14, 7})
            if (number >> shift)
                put(number >> shift | 0x80);
        put(number & 0x7f);
    }

    void writeText0(const QByteArray& text) {
        const bool isLong = text.size() > 0xffff;
        put(isLong ? Marker0::LongText : Marker0::Text);
        isLong ? putBig(quint32(text.size())) : putBig(quint16(text.size()));
        out += text;
    }

    void writeObject0(const ValueMap& entries) {
        put(Marker0::Object);
        for (const auto& [key, value] : entries) {
            const QByteArray name = key.toUtf8().left(0xffff);
            if (name.isEmpty())
                continue;
            putBig(quint16(name.size()));
            out += name;
            writeAmf0(value, true);
        }
        putBig(quint16(0));
        put(Marker0::ObjectEnd);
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

    void writeText3(const QString& text) {
        if (const auto known = texts.constFind(text); known != texts.cend())
            return putU29(*known << 1);
        if (!text.isEmpty())
            texts.insert(text, quint32(texts.size()));
        const QByteArray bytes = text.toUtf8();
        putU29(quint32(bytes.size()) << 1 | 1);
        out += bytes;
    }

    bool writeReference(const Value& value, const void* address) {
        if (const auto known = references.constFind(address); known != references.cend()) {
            putU29(*known << 1);
            return true;
        }
        references.insert(address, quint32(written.size()));
        written.push_back(value);
        return false;
    }

    void beginList(const Values& items) {
        putU29(quint32(items.size()) << 1 | 1);
        writeText3({});
        for (int i = items.size(); i-- > 0;)
            steps.push_back({.value = items[i]});
    }

    void beginObject(const Object& object) {
        writeTraits(object.recordType(), object.entries() != nullptr);
        const auto first = std::ssize(steps);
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
            steps.push_back({.isName = true});
        }
        std::reverse(steps.begin() + first, steps.end());
    }

    void writeTraits(const RecordType* type, bool dynamic) {
        if (const auto known = traits.constFind(type); known != traits.cend())
            return putU29(*known << 2 | 1);
        traits.insert(type, quint32(traits.size()));
        putU29(quint32(type ? type->fields.size() : 0) << 4 | (dynamic ? 8 : 0) | 3);
        writeText3(type ? type->alias : QString());
        if (type)
            for (const Field& field : type->fields)
                writeText3(field.name);
    }

    std::vector<Step> steps;
    QHash<QString, quint32> texts;
    QHash<const RecordType*, quint32> traits;
    QHash<const void*, quint32> references;
    /// Kept alive, so that no later value can take the address of one that is known by it.
    std::vector<Value> written;
};

Writer::Writer() : state(std::make_unique<State>()) {}

Writer::~Writer() = default;

void Writer::writeAmf0(const Value& value) {
    state->writeAmf0(value, false);
}

void Writer::writeAmf3(const Value& value) {
    state->writeAmf3(value);
}

void Writer::writeSwitched(const Value& value) {
    state->writeSwitched(value);
}

const QByteArray& Writer::bytes() const {
    return state->out;
}

} // namespace amf
