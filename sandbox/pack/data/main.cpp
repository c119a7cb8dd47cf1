/*
 * Builds the data part of a pack from the command line: reads the data files, compiles them into a
 * database, checks it and writes it out beside a small configuration. Faults travel as exceptions
 * up to main, which prints them and returns 1; a wrong number of arguments returns 2.
 */
#include "compiler/Compiler.h"
#include "db/DataBase.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <iostream>

namespace {

QList<pack::SourceFile> readFiles(const QString& folder, const QString& pattern) {
    QList<pack::SourceFile> files;
    // Sorted by name, so the records come in the same order on each run. Derived data depends on
    // that order, such as the bond with the next hero.
    for (const QFileInfo& entry : QDir(folder).entryInfoList({pattern}, QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            throw pack::DataError(entry.filePath(), file.errorString());
        files.append({entry.filePath(), QString::fromUtf8(file.readAll())});
    }
    // A mistyped folder would otherwise pass for an empty set of files.
    if (files.empty())
        throw pack::DataError(folder, "holds no " + pattern);
    return files;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile writes to a temporary file and replaces the old one in commit(), so a failed write
    // leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        throw pack::DataError(path, file.errorString());
}

void build(const QString& dataFolder, const QString& lookupFolder, const QString& root) {
    DataBase db;
    pack::compile(readFiles(dataFolder, "*.txt"), db);
    for (const pack::SourceFile& header : readFiles(lookupFolder, "*.h"))
        pack::checkLookups(header, db);
    // The last check before anything is written: a fault in the data leaves the former pack
    // untouched.
    pack::checkTables(db);

    // The pack is its own resource server, so both versions agree. The portal is known only once the sandbox runs.
    const QJsonObject config{{"dev", 0},
                             {"portal", ""},
                             {"brelt", "brelt"},
                             {"cacheURL", "brelt"},
                             {"username", "player"},
                             {"customService", "沙盒服务器不设客服"}};
    writeFile(root + "/config.json", QJsonDocument(config).toJson());
    writeFile(root + "/ui/brelt/ui/version", "1");
    writeFile(root + "/ui/brelt/ui/db/caches.db", {});
    writeFile(root + "/ui/brelt/ui/db/brelt.db", db.save());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: zendrik-pack-data DATA_FOLDER LOOKUP_FOLDER PACK_ROOT\n";
        return 2;
    }
    try {
        build(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
