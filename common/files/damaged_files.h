#pragma once
// What a program knows of the damaged stored files its readers met: which ones the user was
// told about (once for the bytes a file holds: the same damaged file read again by the next
// mode, or as an underlay, is not reported twice), and which ones the load under way met, so
// that a mode can ask before it makes a new drawing over an unreadable stored one.

#include <QByteArray>
#include <QString>
#include <set>
#include <utility>
#include <vector>

namespace platform {
class Ui;
}

namespace common {

struct DamagedFileLog {
  // (file, digest of its bytes) pairs the user has been told about: a file damaged anew is
  // told again.
  std::set<std::pair<QString, QByteArray>> told;
  // Files met since the last BeginLoad, in the order met.
  std::vector<QString> met;

  void BeginLoad() { met.clear(); }
  bool Met(const QString& path) const;
};

// The message naming the file and its kept copy ("" when none could be kept).
QString DamagedFileMessage(const QString& path, const QString& kept);

// Records the file as met and, the first time for these bytes, tells the user.
void TellDamagedFile(platform::Ui& ui, DamagedFileLog& log, const QString& path, const QString& kept);

}  // namespace common
