#include "base/Address.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace {

TEST(Address, IsShownWithoutUserQueryOrFragment) {
    const std::pair<const char*, const char*> cases[] = {
        {"rtmp://127.0.0.1:1935/zendrik", "rtmp://127.0.0.1:1935/zendrik"},
        {"rtmp://host/app?key=secret", "rtmp://host/app"},
        {"http://host/res?token=secret/ui/db/brelt.db", "http://host/res"},
        {"https://user:secret@host:8080/a/b#part", "https://host:8080/a/b"},
        {"http://host/images/a@2x.png", "http://host/images/a@2x.png"},
        {"brelt/ui/version", "brelt/ui/version"},
    };
    for (const auto& [address, shown] : cases)
        EXPECT_EQ(shownAddress(address), shown);
}

} // namespace
