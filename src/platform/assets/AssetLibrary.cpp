/*
 * Reads a .swf container and hands out its exported bitmaps and sprites by name. Contents unpacks
 * and indexes the file once, at construction: definitions by numeric id, and export names to ids.
 * bitmap() and sprite() go from name to id to tag and decode anew at each call, turning a
 * DecodeError into a null result and a report through broken().
 */
#include "assets/AssetLibrary.h"

#include "base/Zlib.h"
#include "swf/Bitmaps.h"
#include "swf/Flatten.h"
#include "swf/Shapes.h"

using swf::Tag;

class AssetLibrary::Contents {
public:
    explicit Contents(const QByteArray& file) : bytes(file) {
        ByteReader in(bytes);
        const QByteArrayView signature = in.bytes(3);
        in.byte(); // version
        const qsizetype length = in.little<quint32>();
        if (signature == "CWS") {
            constexpr qsizetype largest = 256 << 20;
            // The length is the file's own claim, so it is capped at 256 MB. The reader must then
            // start over, as the buffer that it was reading has been replaced.
            bytes = inflated(in.bytes(in.remaining()), std::min(length, largest));
            in = ByteReader(bytes);
        } else if (signature != "FWS") {
            throw DecodeError("not an asset library");
        }
        swf::skipRectangle(in);
        in.bytes(4); // frame rate and count
        for (const Tag& tag : swf::readTags(in))
            take(tag);
    }

    // An unknown name, or an id without a definition, gives a default Tag, so callers look at the
    // code before they decode.
    Tag exported(const QString& name) const {
        return ids.contains(name) ? dictionary.characters.value(ids[name]) : Tag();
    }

    swf::Dictionary dictionary;
    QHash<QString, quint16> ids;

private:
    void take(const Tag& tag) {
        ByteReader in(tag.body);
        if (swf::isBitmap(tag.code) || swf::isShape(tag.code) || tag.code == Tag::Code::Sprite) {
            const auto id = in.little<quint16>();
            dictionary.characters[id] = {tag.code, in.bytes(in.remaining())};
        } else if (tag.code == Tag::Code::JpegTables) {
            dictionary.jpegTables = tag.body;
        } else if (tag.code == Tag::Code::SymbolClass || tag.code == Tag::Code::ExportAssets) {
            // A count, then pairs of id and name: 1, 5, "star" sets ids["star"] to 5, and
            // exported("star") returns the tag kept under 5. A repeated name takes the last id.
            for (int left = in.little<quint16>(); left > 0; --left) {
                const auto id = in.little<quint16>();
                ids[swf::readText(in)] = id;
            }
        }
    }

    /// The tags are views into it.
    QByteArray bytes;
};

AssetLibrary::AssetLibrary(const QByteArray& file, Callback<const QString&> onBroken)
    : contents(std::make_unique<Contents>(file)), onBroken(std::move(onBroken)) {}

// Defined here, where Contents is complete, as unique_ptr needs in order to delete it.
AssetLibrary::~AssetLibrary() = default;

QStringList AssetLibrary::names() const {
    QStringList names = contents->ids.keys();
    // Leaves out exports that neither bitmap() nor sprite() would serve, such as bare shapes.
    names.removeIf([this](const QString& name) {
        const Tag::Code code = contents->exported(name).code;
        return !swf::isBitmap(code) && code != Tag::Code::Sprite;
    });
    names.sort();
    return names;
}

QImage AssetLibrary::bitmap(const QString& name) const {
    try {
        const Tag tag = contents->exported(name);
        return swf::isBitmap(tag.code) ? swf::decodeBitmap(tag, contents->dictionary.jpegTables) : QImage();
    } catch (const DecodeError& error) {
        broken(name, error);
        return {};
    }
}

std::shared_ptr<const Sprite> AssetLibrary::sprite(const QString& name) const {
    if (contents->exported(name).code != Tag::Code::Sprite)
        return nullptr;
    try {
        // The whole dictionary goes along, since a sprite is put together from other characters.
        return std::make_shared<Sprite>(swf::flatten(contents->dictionary, contents->ids.value(name)));
    } catch (const DecodeError& error) {
        broken(name, error);
        return nullptr;
    }
}

void AssetLibrary::broken(const QString& name, const std::exception& error) const {
    // Once: a library that has one bad picture often has many.
    std::exchange(onBroken, {})(name + ": " + QString::fromUtf8(error.what()));
}
