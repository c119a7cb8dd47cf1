/*
 * Finds pictures and sprites by name across libraries, where the first library to bring a name
 * keeps it, and caches the decoded library pictures but not the sprites.
 */
#include "assets/AssetRegistry.h"

void AssetRegistry::addLibrary(const std::shared_ptr<const AssetLibrary>& library) {
    for (const QString& name : library->names())
        if (!sources.contains(name))
            sources.insert(name, library);
    onLibraryAdded();
}

QImage AssetRegistry::bitmap(const QString& name) {
    if (const auto* held = decoded.object(name))
        return held->value;
    const auto library = sources.value(name);
    if (!library)
        return added.value(name);
    const QImage image = library->bitmap(name);
    // A null image is kept too, at cost 0, which spares decoding a broken picture at each call.
    decoded.insert(name, new memory::Held<QImage>(image, image.sizeInBytes()), image.sizeInBytes());
    return image;
}

std::shared_ptr<const Sprite> AssetRegistry::sprite(const QString& name) const {
    const auto library = sources.value(name);
    return library ? library->sprite(name) : nullptr;
}
