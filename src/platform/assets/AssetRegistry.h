#pragma once

#include "assets/AssetLibrary.h"
#include "base/Lifetime.h"
#include "base/Memory.h"

#include <QCache>

/// The pictures and sprites of the loaded libraries, by exported name.
class AssetRegistry {
public:
    /// A control was given a skin that no library holds.
    Signal<const QString&> onMissing;
    Signal<> onLibraryAdded;

    void addLibrary(const std::shared_ptr<const AssetLibrary>& library);
    void addBitmap(const QString& name, const QImage& image) { added.insert(name, image); }
    void dropBitmap(const QString& name) { added.remove(name); }

    bool has(const QString& name) const { return added.contains(name) || sources.contains(name); }
    /// Null when there is none.
    QImage bitmap(const QString& name);
    std::shared_ptr<const Sprite> sprite(const QString& name) const;

private:
    QHash<QString, std::shared_ptr<const AssetLibrary>> sources;
    QHash<QString, QImage> added;
    QCache<QString, memory::Held<QImage>> decoded{16 << 20};
};
