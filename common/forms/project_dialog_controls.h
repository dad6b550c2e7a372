#pragma once
// The controls both programs' project dialogs are made of: the drive list (the file system's
// roots and mounts), the folder list (the folder, its parents and its subfolders) and the
// bordered cells of a project page. Folder texts end in "/".

#include <QColor>
#include <QComboBox>
#include <QListWidget>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace common {

// The drive list: the roots of the mounted volumes.
class DriveList : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveList(QWidget* parent);
  // The root chosen, ending in "/".
  QString Drive() const;
  // Chooses the volume that holds `folder` (the longest root it starts with); no change event.
  void SetDriveOf(const QString& folder);
  // Chooses a root by its text; no change event. False when the list does not hold it.
  bool SetDrive(const QString& root);
};

// The folder list: the current folder with its parents above it and its subfolders below.
// A double click (or Enter) opens a folder; releasing the mouse button reports `released`.
class DirList : public QListWidget {
  Q_OBJECT
 public:
  explicit DirList(QWidget* parent);
  // The current folder: "/" for the root, otherwise without a trailing "/".
  QString Path() const { return path_; }
  // Opens a folder; 76 when there is no such folder (the list is then unchanged).
  void SetPath(const QString& folder);

 signals:
  void released();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QString path_ = QStringLiteral("/");
};

// The folder text of a list's folder: "/" added when it does not end in one.
QString FolderText(const QString& folder);
// Puts a folder into a folder box showing its beginning (where the drive and the first folders
// are); the rest of a long folder is reached with the cursor.
void ShowFolder(QLineEdit* box, const QString& folder);

// A bordered cell of a project page, painted with its own background.
QLabel* BorderedLabel(QWidget* parent, Qt::Alignment align);
// Makes the cell's font as large as its own size allows, at most, for `widest` to stand whole
// inside its border with a pixel to spare on either side ("2010mm" in a module cell).
void FitCellFont(QLabel* cell, const QString& widest);
void SetBackground(QWidget* w, const QColor& colour);
// A drawing column's heading stands upright, one character a line.
QString Upright(const QString& caption);
QString TrimTrailingBlanks(QString s);
// Whether a stored name can be the base of the project's file names: something besides
// blanks, and nothing that would lead out of the folder or could not be in a file name.
bool UsableFileBase(const QString& name);

}  // namespace common
