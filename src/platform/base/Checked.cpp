#include "base/Checked.h"

#include <stdexcept>
#include <string>

void throwMissing() {
    throw std::logic_error("followed a reference to nothing");
}

void throwOutOfRange(std::ptrdiff_t index, std::size_t size) {
    throw std::out_of_range("index " + std::to_string(index) + " in a list of " + std::to_string(size));
}
