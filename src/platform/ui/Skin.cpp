#include "ui/Skin.h"

#include "display/Runtime.h"

bool Skin::set(const QString& name) {
    if (name == current && (isLoading || !picture.isNull() || name.isEmpty()))
        return false;
    Runtime& runtime = Runtime::current();
    const bool isAddress = name.contains(u'/');
    load.end();
    current = name;
    picture = isAddress ? runtime.pictures.cached(name) : runtime.assets.bitmap(name);
    isLoading = isAddress && picture.isNull();
    if (isLoading) {
        runtime.pictures.load(name, {load, [this](const QImage& loaded) {
                                         picture = loaded;
                                         isLoading = false;
                                         arrived();
                                     }});
    } else if (picture.isNull() && !name.isEmpty()) {
        runtime.assets.onMissing(name);
        // A dialog can open while the libraries are still loading.
        runtime.assets.onLibraryAdded.connect(load, [this, &runtime] {
            if (picture.isNull() && !(picture = runtime.assets.bitmap(current)).isNull())
                arrived();
        });
    }
    return true;
}
