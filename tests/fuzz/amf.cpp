#include "amf/Amf.h"
#include "base/RecordDefinition.h"

namespace {

struct Sample : Object {
    RECORD(Object);
    FIELD(QString, t);
    FIELD(double, n);
    FIELD(Value, v);
    FIELD(Ref<Sample>, r);
    FIELD(Records<Sample>, l);
    FIELD(Numbers, m);
};
DEFINE_RECORD(Sample, "S")

} // namespace

/// Whatever can be read can be written, and what was written can be read.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const AliasTable aliases{{"S", &Sample::staticType()}};
    amf::Reader reader({data, qsizetype(size)}, aliases);
    amf::Writer writer;
    try {
        writer.writeAmf0(reader.readAmf0());
    } catch (const DecodeError&) {
        return 0;
    }
    amf::Reader again(writer.bytes(), aliases);
    again.readAmf0();
    again.discard();
    reader.discard();
    return 0;
}
