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

TEST(Address, AFileJoinsBelowTheFolderAndTheFolderQueryStaysAfterIt) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"http://host/cdn", "ui/version", "http://host/cdn/ui/version"},
        {"http://host/cdn/", "ui/version", "http://host/cdn/ui/version"},
        {"http://host/cdn?sig=X", "ui/version", "http://host/cdn/ui/version?sig=X"},
        {"http://host/cdn#part", "ui/version", "http://host/cdn/ui/version#part"},
        {"https://host/res/?token=X&t=1#part", "ui/db/brelt.db", "https://host/res/ui/db/brelt.db?token=X&t=1#part"},
        {"brelt?v=2", "ui/db/caches.db", "brelt/ui/db/caches.db?v=2"},
        {"ui/", "brelt/ui/version?v=2", "ui/brelt/ui/version?v=2"},
        {"http://host/ui/?sig=X#part", "brelt/ui/version?v=2", "http://host/ui/brelt/ui/version?v=2&sig=X#part"},
        {"", "config.json", "config.json"},
    };
    for (const auto& [folder, file, joined] : cases)
        EXPECT_EQ(fileAddress(folder, file), joined) << folder;
}

TEST(Address, AQueryJoinsOnBeforeTheFragment) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://host/api", "http://host/api?a=1"},
        {"http://host/api?", "http://host/api?a=1"},
        {"http://host/api?k=2", "http://host/api?k=2&a=1"},
        {"http://host/api?k=2&", "http://host/api?k=2&a=1"},
        {"http://host/api#top", "http://host/api?a=1#top"},
        {"http://host/api?k=2#top?x", "http://host/api?k=2&a=1#top?x"},
    };
    for (const auto& [address, joined] : cases)
        EXPECT_EQ(withQuery(address, "a=1"), joined);
}

TEST(Address, AFileIsFoundBelowItsFolderWhateverEitherCarries) {
    const std::tuple<const char*, const char*, std::optional<QString>> cases[] = {
        {"http://host/cdn?sig=X", "http://host/cdn/ui/version?sig=X", "ui/version"},
        {"http://host/cdn/", "http://user:pw@host/cdn/ui/version#part", "ui/version"},
        {"ui/brelt?v=2", "ui/brelt/ui/db/caches.db?v=2", "ui/db/caches.db"},
        {"http://host/cdn", "http://host/cdnx/ui/version", std::nullopt},
        {"http://host/cdn", "http://other/cdn/ui/version", std::nullopt},
        {"", "ui/version", std::nullopt},
    };
    for (const auto& [folder, address, path] : cases)
        EXPECT_EQ(pathBelow(folder, address), path) << address;
}

} // namespace
