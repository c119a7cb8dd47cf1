/*
 * Builds the messages for misused pointers and lists and throws them, out of line from the
 * templates that detect the misuse.
 */
#include "base/Checked.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

namespace {

std::string nameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free; when it fails it returns null and the
    // raw name serves.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          std::free);
    return readable ? readable.get() : type.name();
}

} // namespace

void throwMissing(const std::type_info& type, const MissingId* missing) {
    std::string what = "followed a reference to nothing: " + nameOf(type);
    // An empty id is most often a field that the server cleared or never sent.
    if (missing)
        what += missing->id.empty() ? std::string(", looked up by an empty id") : " \"" + missing->id + "\"";
    throw std::logic_error(what);
}

void throwOutOfRange(std::ptrdiff_t index, std::size_t size) {
    throw std::out_of_range("index " + std::to_string(index) + " in a list of " + std::to_string(size));
}
