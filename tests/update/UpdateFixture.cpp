/*
 * Prepares both sides of an update: an installed program in a temporary folder, and a test server
 * with newer files below /upd. The constructor fills both and joins them through the settings;
 * tests can then change the list of files or the version file before a run. Afterwards folder
 * snapshots and the recorded requests show what the run did. Errors while the install folder is
 * filled or the server started do not stop the constructor but end up in ready(), which a test has
 * to check first.
 */
#include "UpdateFixture.h"

#include "HttpFetcher.h"
#include "TestEnvironment.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

// Listed dates are local times: read in one pinned time zone, whatever the machine's.
KOVA_TEST_ENVIRONMENT(TZ, "Europe/Berlin");

// The tests link the transport in; the program loads it as a module (tested on its own).
[[maybe_unused]] const bool transportLinkedIn =
    (update::setTransportMaker(update::HttpFetcher::make), true);

namespace kovatest {

// Replaces an existing file and creates missing parent folders. A failed mkpath needs no check of
// its own, as the open then fails; a short write also gives false.
bool UpdateFixture::writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives a null array, which compares equal to an empty one, so a
// comparison alone cannot tell a missing file from an empty file.
QByteArray UpdateFixture::readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes a real SQLite file in a folder of its own and returns its bytes, so that the same content
// can be installed or served. SQL errors are not reported here.
QByteArray UpdateFixture::databaseBytes(const QString &version)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db"));
    // A fresh connection name for each call, since addDatabase replaces an existing connection of
    // the same name.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("CREATE TABLE DBVersion (VersionID TEXT)"));
            q.prepare(QStringLiteral("INSERT INTO DBVersion VALUES (?)"));
            q.addBindValue(version);
            q.exec();
            q.exec(QStringLiteral("CREATE TABLE Filler (T TEXT)"));
        }
        db.close();
    }
    // The inner block ends first so that the database and query objects are gone: Qt warns about a
    // connection still in use when it is removed while they live.
    QSqlDatabase::removeDatabase(name);
    return readAll(path);
}

UpdateFixture::UpdateFixture()
{
    m_install = m_root.filePath(QStringLiteral("program"));
    // Old and new program differ in length as well as content, 4500 against 5000 bytes, so a file
    // mixed from both cannot pass for either.
    oldProgram = UpdateTestServer::nonPeriodicBytes(4500, 3);
    newProgram = UpdateTestServer::nonPeriodicBytes(5000, 7);
    newPicture = UpdateTestServer::nonPeriodicBytes(3000, 9);
    bool ok = writeAll(m_install + QStringLiteral("/data/VLKData.db"), databaseBytes("1.0"));
    ok = ok && writeAll(m_install + QStringLiteral("/System.ini"),
                        "[System]\nAreaProduct=2\nDefaultLanguage=German\nIniFileVersion=1.0\n"
                        "[HTTPURL]\nUrl=http://site/\n");
    ok = ok && writeAll(m_install + QStringLiteral("/kova"), oldProgram);
    // A file written by writeAll is not executable, so the bits are added to the permissions it
    // already has.
    ok = ok && QFile::setPermissions(m_install + QStringLiteral("/kova"),
                                     QFile::permissions(m_install + QStringLiteral("/kova"))
                                         | QFile::ExeOwner | QFile::ExeGroup);
    ok = ok && writeAll(m_install + QStringLiteral("/img/a.bin"), "old picture");
    ok = ok && m_server.start();

    m_server.setFile(QStringLiteral("/upd/data/VLKData.db"), databaseBytes("2.0"));
    // AreaProduct and DefaultLanguage differ from the installed file and are the two keys the
    // version file names under VersionInfo. After a run their values show whether the user's
    // settings were kept: 2 and German if so, 0 and English if not. NewKey exists only on the
    // server.
    m_server.setFile(QStringLiteral("/upd/System.ini"),
                     "[System]\r\nAreaProduct=0\r\nDefaultLanguage=English\r\n"
                     "IniFileVersion=2.0\r\nNewKey=1\r\n");
    m_server.setFile(QStringLiteral("/upd/kova"), newProgram);
    m_server.setFile(QStringLiteral("/upd/img/a.bin"), newPicture);
    const QByteArray sha = QCryptographicHash::hash(newPicture, QCryptographicHash::Sha256).toHex();
    // An entry holds name, date and size, and optionally the SHA-256 of the content; the first has
    // none, the second has one. The backslash separates folders, so img\a.bin is the file served
    // as /upd/img/a.bin.
    listed = {QStringLiteral("kova;2026-05-04 10:07;5 KB"),
              QStringLiteral("img\\a.bin;2026-05-04 10:08;3 KB;") + QString::fromLatin1(sha)};
    publishVersionFile();

    // The same folder in two forms, without and with the closing slash.
    settings.installFolder = m_install;
    settings.programFolder = m_install + QLatin1Char('/');
    settings.executableName = QStringLiteral("kova");
    settings.url.urlInfo.Url = m_server.baseUrl();
    settings.url.filePath = QStringLiteral("upd");
    settings.stallMs = 5000;
    m_ready = ok;
}

// Publishes with the default database version 2.0, so a different version has to be published
// after this call, not before it.
void UpdateFixture::setListed(const QStringList &entries)
{
    listed = entries;
    publishVersionFile();
}

// Writes the version file from the current list. Changing the member listed directly reaches the
// server only with the next call of this method.
void UpdateFixture::publishVersionFile(const QByteArray &dbVersion)
{
    QByteArray text = "[FileVersion]\r\nDataBaseVersion=" + dbVersion
                      + "\r\nIniFileVersion=2.0\r\n[FileInfo]\r\nFileCount="
                      + QByteArray::number(listed.size()) + "\r\n";
    // The keys count from 1 while the list counts from 0: two entries give FileName[1] and
    // FileName[2] with FileCount=2.
    for (int i = 0; i < listed.size(); ++i)
        text += "FileName[" + QByteArray::number(i + 1) + "]=" + listed[i].toUtf8() + "\r\n";
    text += "[VersionInfo]\r\nInfoCount=2\r\nInfoString[1]=System;AreaProduct\r\n"
            "InfoString[2]=System;DefaultLanguage\r\n";
    m_server.setFile(QStringLiteral("/upd/VLK_VERSION.ini"), text);
}

// Maps relative paths to a description of what is there, so two snapshots can be compared as a
// whole and a missing, added or altered entry makes them differ.
QMap<QString, QString> UpdateFixture::folderSnapshot(const QString &folder)
{
    QMap<QString, QString> entries;
    // Hidden brings in names with a leading dot, and System brings in broken links and special
    // files, which would otherwise go unnoticed.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System
                                   | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The extra 1 drops the slash after the folder, so the folder must be passed without a
        // closing one: /t/program/img/a.bin below /t/program becomes img/a.bin.
        const QString relative = path.mid(folder.size() + 1);
        if (relative == QLatin1String("TmpVersion.ini"))
            continue;
        const QFileInfo info(path);
        // A link or a FIFO is recorded as what it is: reading it could wait for ever.
        if (info.isSymLink()) {
            entries.insert(relative, QStringLiteral("link to ") + info.symLinkTarget());
            continue;
        }
        if (!info.isDir() && !info.isFile()) {
            entries.insert(relative, QStringLiteral("special file"));
            continue;
        }
        // A file is described by hash, time in milliseconds and permissions, so rewriting it with
        // the same bytes still shows. A folder is recorded only as existing; its own time and
        // permissions are left out.
        entries.insert(relative,
                       info.isDir() ? QStringLiteral("folder")
                                    : QString::fromLatin1(
                                          QCryptographicHash::hash(readAll(path),
                                                                   QCryptographicHash::Sha256)
                                              .toHex())
                                          + QLatin1Char(' ')
                                          + info.lastModified().toString(Qt::ISODateWithMs)
                                          + QLatin1Char(' ')
                                          + QString::number(int(info.permissions()), 16));
    }
    return entries;
}

// Keeps repeated requests as separate entries, so the length of the list is also the number of GET
// requests for the path.
QStringList UpdateFixture::rangesOf(const QString &path) const
{
    QStringList ranges;
    for (const UpdateTestServer::Request &r : m_server.requests) {
        if (r.method == "GET" && r.path == path)
            ranges << QString::fromLatin1(r.range);
    }
    return ranges;
}

} // namespace kovatest
