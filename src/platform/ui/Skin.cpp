/*
 * Finds the picture for a name, at once from the libraries or the cache, or later through a load.
 * rest() drops the pixels but keeps the name and any file bytes, from which image() restores them
 * on demand.
 */
#include "ui/Skin.h"

#include "display/Runtime.h"

const QImage& Skin::image() const {
    if (std::exchange(resting, false)) {
        Runtime& runtime = Runtime::current();
        picture = file.isEmpty() ? runtime.assets.bitmap(current) : runtime.pictures.decode(current, file).image;
    }
    return picture;
}

void Skin::rest() {
    // Only a picture that was there is marked for restoring; a second rest() keeps the mark.
    resting |= !std::exchange(picture, {}).isNull();
}

bool Skin::set(const QString& name) {
    // The same name is tried again if its last attempt ended without a picture.
    if (name == current && (isLoading || resting || !picture.isNull() || name.isEmpty()))
        return false;
    Runtime& runtime = Runtime::current();
    const bool isAddress = name.contains(u'/');
    // Drops the callbacks of the former name, which could otherwise overwrite the new picture.
    load.end();
    current = name;
    resting = false;
    const BulkLoader::Loaded atHand =
        isAddress ? runtime.pictures.cached(name) : BulkLoader::Loaded{runtime.assets.bitmap(name)};
    picture = atHand.image;
    file = atHand.file;
    isLoading = isAddress && picture.isNull();
    if (isLoading) {
        runtime.pictures.load(name, {load, [this](const BulkLoader::Loaded& loaded) {
                                         picture = loaded.image;
                                         file = loaded.file;
                                         isLoading = false;
                                         arrived();
                                     }});
    } else if (picture.isNull() && !name.isEmpty()) {
        runtime.assets.onMissing(name);
        // A dialog can open while the libraries are still loading.
        runtime.assets.onLibraryAdded.connect(load, [this, &runtime] {
            if (image().isNull() && !(picture = runtime.assets.bitmap(current)).isNull())
                arrived();
        });
    }
    return true;
}
