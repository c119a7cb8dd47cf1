#include "assets/AssetRegistry.h"

#include "base/Memory.h"

void AssetRegistry::addLibrary(const std::shared_ptr<const AssetLibrary>& library) {
    for (const QString& name : library->names())
        if (!sources.contains(name))
            sources.insert(name, library);
    onLibraryAdded();
}

QImage AssetRegistry::bitmap(const QString& name) {
    if (const QImage* held = decoded.object(name))
        return *held;
    const auto library = sources.value(name);
    if (!library)
        return added.value(name);
    const QImage image = library->bitmap(name);
    const qsizetype before = decoded.totalCost();
    decoded.insert(name, new QImage(image), image.sizeInBytes());
    memory::letGo(before + image.sizeInBytes() - decoded.totalCost());
    return image;
}

std::shared_ptr<const Sprite> AssetRegistry::sprite(const QString& name) const {
    const auto library = sources.value(name);
    return library ? library->sprite(name) : nullptr;
}
