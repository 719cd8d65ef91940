#pragma once

#include <QByteArray>
#include <QString>

// The connection settings of section HTTPURL of System.ini.
struct TUrlInfo
{
    QString Url;
    bool UseProxy = false;
    QString ProxyAddress;
    QString ProxyPort;
    bool UserLogin = false;
    QString UserName;
    QString UserPassword;
};

// One file the version file lists (or one of the two fixed entries).
struct TFileInfo
{
    QString Folder;   // relative to the install folder, "/"-separated, may be empty
    QString Name;
    QString Date;     // listed local last-write time "yyyy-MM-dd hh:mm", may be empty
    QString SizeText; // free text shown in the log
    QString Version;  // only for the database and System.ini entries
    bool Current = false;
    QByteArray Sha256; // lower-case hex digest when the version file gives one
};

// One System.ini value carried over into a downloaded System.ini.
struct TVersionInfo
{
    QString Section;
    QString Key;
    QString Value;
};
