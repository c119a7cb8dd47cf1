/*
 * Command line tool that draws the pictures the static data asks for, and only those whose inputs
 * have changed. A run hashes the drawing code together with each subject, compares the result with
 * the ledger pictures.txt, renders what is due in parallel and writes the new ledger last. With
 * --sheet it renders no order, but gathers pictures named in the ledger on one contact sheet.
 */
#include "db/DataBase.h"
#include "output/Output.h"
#include "output/Swf.h"
#include "records/Orders.h"
#include "records/Painters.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRegularExpression>

using namespace art;

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a first run simply finds no ledger entries
    // and draws everything.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Changes with the drawing code, but not when the tool is merely linked again.
QByteArray codeFingerprint(const QString& sources) {
    QStringList files;
    for (const char* folder : {"/kit", "/output", "/records"})
        for (QDirIterator walk(sources + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
             walk.hasNext();)
            files << walk.next();
    // The directory walk promises no order; without sorting, the same sources could give another
    // hash.
    files.sort();
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const QString& file : files)
        hash.addData(contentsOf(file));
    return hash.result();
}

QByteArray render(const Painters& painters, const Order& order) {
    // A clip has many frames, while a Painter returns one image, so it bypasses the painters.
    if (order.ending == ".swf") {
        SwfWriter library;
        // A clip is played at its victim's feet.
        constexpr int chestHeight = 90;
        library.addClip(order.subject.id, skillClip(order.subject), chestHeight);
        return library.file();
    }
    const QImage picture = painters.find(order.subject.table, order.ending)(order.subject);
    // Endings other than ".jpg" get PNG data, ".gfx" among them.
    return encoded(picture, order.ending.endsWith(".jpg") ? "jpg" : "png");
}

void drawChanged(const QString& root, const QString& sources) {
    const QString folder = root + "/ui/brelt/", ledgerPath = root + "/pictures.txt";
    DataBase data;
    if (!data.load(contentsOf(folder + "ui/db/brelt.db")))
        fail("cannot read the static data in " + folder);
    const auto orders = ordersFor(data, Motifs(contentsOf(sources + "/motifs.txt")));

    const QByteArray code = codeFingerprint(sources), oldLedger = contentsOf(ledgerPath);
    QByteArray ledger;
    QStringList due;
    for (const auto& [path, order] : orders) {
        const QByteArray inputs =
            QCryptographicHash::hash(code + order.subject.fingerprint().toUtf8(), QCryptographicHash::Md5);
        // The path is part of the entry, so two pictures of one subject have separate entries
        // although their hashes are equal.
        const QByteArray entry = path.toUtf8() + '\t' + inputs.toHex() + '\n';
        ledger += entry;
        // A picture that was deleted is due even when its entry still stands in the ledger.
        if (!oldLedger.contains(entry) || !QFile::exists(folder + path))
            due << path;
    }

    // A run that fails half way leaves pictures that the old ledger does not describe.
    QFile::remove(ledgerPath);
    // Collected once, before the parallel work, which then only looks things up in painters,
    // orders and due.
    const Painters painters = Painters::collect();
    inParallel(due.size(), [&](size_t i) {
        const QString& path = due.at(qsizetype(i));
        writeFile(folder + path, render(painters, orders.at(path)));
    });
    writeFile(ledgerPath, ledger);
}

void showDrawn(const QString& root, const QString& sheet, const QRegularExpression& pattern) {
    std::vector<Labelled> pictures;
    // Paths come from the ledger, so this needs an earlier finished run. The empty piece after the
    // last newline fails the "ui/img/" test.
    for (const QString& entry : QString(contentsOf(root + "/pictures.txt")).split('\n'))
        if (const QString path = entry.section('\t', 0, 0); path.contains(pattern) && path.startsWith("ui/img/"))
            pictures.push_back({path.section('/', -1), QImage::fromData(contentsOf(root + "/ui/brelt/" + path))});
    writeContactSheet(sheet, pictures);
}

} // namespace

int main(int argc, char** argv) {
    return runTool(argc, argv, [](const QStringList& arguments) {
        if (arguments.size() == 4 && arguments[1] == "--sheet")
            return showDrawn(arguments[0], arguments[2], QRegularExpression(arguments[3]));
        if (arguments.size() != 2)
            fail("usage: pack-pictures ROOT ART_SOURCES | ROOT --sheet OUT.png REGEX");
        drawChanged(arguments[0], arguments[1]);
    });
}
