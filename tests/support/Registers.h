#pragma once

#include "display/Blend.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

/// The two paths of the loops that pick their registers by the processor: its widest, and the narrow one that a
/// processor without them takes.
inline constexpr blend::Width eitherWidth[] = {blend::Width::Widest, blend::Width::Narrow};

namespace blend {
inline void PrintTo(Width width, std::ostream* out) {
    *out << (width == Width::Widest ? "widest" : "narrow");
}
} // namespace blend

/// Keeps the loops to `width` for as long as it lives.
class WidthLimit {
public:
    explicit WidthLimit(blend::Width width) { blend::limitWidth(width); }
    ~WidthLimit() { blend::limitWidth(blend::Width::Widest); }
    WidthLimit(const WidthLimit&) = delete;
    WidthLimit& operator=(const WidthLimit&) = delete;
};

/// A test of the stage that runs on each path.
class StageTestOnEitherPath : public StageTest, public testing::WithParamInterface<blend::Width> {
    const WidthLimit limit{GetParam()};
};

/// Runs each test of `Suite`, a StageTestOnEitherPath, on each path: `Suite.Test/Narrow` on the narrow one.
#define ON_EITHER_PATH(Suite)                                                                                          \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(eitherWidth),                                                  \
                             [](const testing::TestParamInfo<blend::Width>& info) {                                    \
                                 return info.param == blend::Width::Widest ? "Widest" : "Narrow";                      \
                             })
