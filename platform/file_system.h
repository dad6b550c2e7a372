#pragma once
// Files and folders by name, as the system asks about them: a file's length, deleting a file,
// whether a file or folder is there, making a folder. Names are the system's own texts with
// "/" between folders. Failures raise RuntimeError with the system's file error numbers.

#include <QString>
#include <cstdint>

namespace platform {

// The length of a file in bytes (FileLen). 53 when there is no such file.
int64_t FileLength(const QString& path);

// Deletes a file (Kill). 53 when there is no such file, 76 when its folder is missing,
// 70 when the file may not be deleted.
void DeleteFile(const QString& path);

// Whether a plain file / a folder of that name exists. Never creates anything, never raises.
bool FileExists(const QString& path);
bool FolderExists(const QString& path);

// Makes a folder (MkDir). 75 when something of that name exists already, 76 when the folder
// it belongs in is missing, 70 when it may not be made there.
void MakeFolder(const QString& path);

// What the system's error numbers are for a failed system call on a file.
enum class FileAction { Open, Read, Write };
int32_t FileErrorNumber(int posixErrno, FileAction action);

// The folder part of a name, ending in "/" ("" for a bare name, which lies in the current folder).
QString FolderOf(const QString& path);

// The name as the file system wants it (bytes in the locale's encoding).
QByteArray NativePath(const QString& path);

}  // namespace platform
