#pragma once

#include "base/Lifetime.h"

#include <QByteArray>
#include <optional>

/// Gets the resource-cache index after the version check, and says when the resources are ready.
class ICacheManager {
public:
    virtual ~ICacheManager() = default;
    virtual void init(Callback<double> progress, Callback<> success, const std::optional<QByteArray>& index) = 0;
};

/// Uses the resources as they are.
class WebCacheManager final : public ICacheManager {
public:
    void init(Callback<double>, Callback<> success, const std::optional<QByteArray>&) override { success(); }
};
