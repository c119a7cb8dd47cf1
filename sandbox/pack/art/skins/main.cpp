/*
 * Draws the collected skins on worker threads and writes them into SWF libraries, loose files
 * under "ui/" and a tab-separated listing. With --sheet it draws just the names that match a
 * regular expression, onto one contact sheet. drawMatching returns names and pictures in the map's
 * order, and the writers pair a picture with its encoded bitmap by that index.
 */
#include "output/Output.h"
#include "output/Swf.h"
#include "skins/Skins.h"

#include <QRegularExpression>

using namespace art;

namespace {

// Keyed by the second dot-separated part of a name: "png.dialog.x" gives "dialog". A name without
// a dot has no such part, so the empty key sends it to the game library.
const std::map<QString, QString> libraryOfGroup{
    {"comp", "ui/assets/comp.swf"},     {"components", "ui/assets/comp.swf"}, {"index", "ui/assets/index.swf"},
    {"dialog", "ui/assets/dialog.swf"}, {"battle", "ui/assets/battle.swf"},   {"", "ui/game/lib.swf"},
};

bool isFile(const QString& name) {
    return name.startsWith("ui/");
}

std::vector<Labelled> drawMatching(const Skins& skins, const QRegularExpression& pattern) {
    std::vector<Labelled> drawn;
    for (const auto& [name, skin] : skins.all())
        if (name.contains(pattern))
            drawn.push_back({name});
    // The list has its full size by now, so each thread fills its own entry and nothing moves
    // under it.
    inParallel(drawn.size(), [&](size_t i) {
        drawn[i].picture = skins.all().at(drawn[i].label).draw();
        if (drawn[i].picture.isNull())
            fail("the skin " + drawn[i].label + " is empty");
    });
    return drawn;
}

std::vector<QImage> framesOf(const QImage& strip, int count) {
    std::vector<QImage> frames;
    // Integer division: a strip 100 high with 3 frames gives 33 per frame and drops the last row.
    for (int i = 0, height = strip.height() / count; i < count; ++i)
        frames.push_back(strip.copy(0, i * height, strip.width(), height));
    return frames;
}

void writeLibraries(const QString& root, const Skins& skins, const std::vector<Labelled>& drawn) {
    std::vector<SwfBitmap> bitmaps(drawn.size());
    inParallel(drawn.size(), [&](size_t i) {
        const auto& [name, picture] = drawn[i];
        if (isFile(name))
            writeFile(root + '/' + name, encoded(picture, name.right(3)));
        else
            bitmaps[i] = name.startsWith("jpg.") ? SwfBitmap::jpeg(picture) : SwfBitmap::lossless(picture);
    });

    // Assembled on one thread, as operator[] below inserts writers into the map.
    std::map<QString, SwfWriter> libraries;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const QString& name = drawn[i].label;
        if (isFile(name))
            continue;
        const auto library = libraryOfGroup.find(name.section('.', 1, 1));
        if (library == libraryOfGroup.end())
            fail("the skin " + name + " belongs to no library");
        if (name.contains('.'))
            libraries[library->second].addBitmap(name, bitmaps[i]);
        else
            libraries[library->second].addClip(name, framesOf(drawn[i].picture, skins.all().at(name).cut.frames));
    }
    // operator[] also makes a writer for a library that got no skin, so its file is written
    // nonetheless.
    for (const auto& [group, file] : libraryOfGroup)
        writeFile(root + '/' + file, libraries[file].file());
}

void writeListing(const QString& path, const Skins& skins, const std::vector<Labelled>& drawn) {
    QString listing;
    for (const auto& [name, picture] : drawn) {
        const Cut& cut = skins.all().at(name).cut;
        // The height is that of one frame: a 60x200 strip of 4 frames is listed as 60x50.
        listing += QString("%1\t%2x%3").arg(name).arg(picture.width()).arg(picture.height() / cut.frames);
        if (cut.frames > 1)
            listing += QString("\tframes %1").arg(cut.frames);
        listing += cut.grid.isEmpty() ? "\n" : "\tgrid " + cut.grid + '\n';
    }
    writeFile(path, listing.toUtf8());
}

} // namespace

int main(int argc, char** argv) {
    return runTool(argc, argv, [](const QStringList& arguments) {
        const Skins skins = Skins::collect();
        if (arguments.size() == 3 && arguments[0] == "--sheet")
            return writeContactSheet(arguments[1], drawMatching(skins, QRegularExpression(arguments[2])));
        if (arguments.size() != 1)
            fail("usage: pack-skins ROOT | --sheet OUT.png REGEX");
        const auto drawn = drawMatching(skins, QRegularExpression("."));
        writeLibraries(arguments[0], skins, drawn);
        writeListing(arguments[0] + "/skins.txt", skins, drawn);
    });
}
