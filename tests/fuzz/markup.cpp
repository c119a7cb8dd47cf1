/*
 * Parses the input as markup and aborts if a span has a negative start or length or ends beyond
 * the text.
 */
#include "ui/Markup.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const RichText parsed = parseMarkup(QString::fromUtf8(data, qsizetype(size)));
    for (const RichText::Span& span : parsed.spans)
        if (span.start < 0 || span.length < 0 || span.start + span.length > parsed.text.size())
            std::abort();
    return 0;
}
