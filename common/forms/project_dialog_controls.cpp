/*
 * Fills the drive and folder lists of the project dialogs and supplies helpers for their boxes,
 * cells and names. Neither list moves the other: the form that owns both has to carry a new drive
 * or folder across. A folder that cannot be opened surfaces as a RuntimeError from
 * DirList::SetPath.
 */
#include "common/forms/project_dialog_controls.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStorageInfo>
#include <algorithm>

#include "platform/file_system.h"
#include "platform/runtime_error.h"

namespace common {

namespace {

QString WithSlash(QString folder) {
  if (!folder.endsWith('/')) folder += '/';
  return folder;
}

// A folder as the folder list holds it: absolute, clean, "/" only for the root.
QString CleanFolder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

}  // namespace

QString FolderText(const QString& folder) { return WithSlash(folder); }

void ShowFolder(QLineEdit* box, const QString& folder) {
  box->setText(folder);
  box->setCursorPosition(0);
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    // Containers mount single files too; only folders can be drives.
    if (volume.isValid() && platform::FolderExists(volume.rootPath()))
      roots << WithSlash(volume.rootPath());
  // The root is added whatever the system reports, so the list is never empty and the findText
  // below succeeds; a second "/" goes with the duplicates.
  roots << QStringLiteral("/");
  roots.removeDuplicates();
  std::sort(roots.begin(), roots.end());
  addItems(roots);
  setCurrentIndex(findText(QStringLiteral("/")));
}

QString DriveList::Drive() const { return currentText(); }

// Both sides end in "/", so "/mnt/data2" does not match the root "/mnt/data/". For
// "/mnt/usb/plans" both "/" and "/mnt/usb/" match and the longer one wins.
void DriveList::SetDriveOf(const QString& folder) {
  const QString f = WithSlash(CleanFolder(folder));
  int best = -1;
  for (int i = 0; i < count(); ++i)
    if (f.startsWith(itemText(i)) && (best < 0 || itemText(i).size() > itemText(best).size()))
      best = i;
  if (best >= 0) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(best);
  }
}

bool DriveList::SetDrive(const QString& root) {
  const int i = findText(root);
  if (i < 0) return false;
  const QSignalBlocker quiet(this);
  setCurrentIndex(i);
  return true;
}

DirList::DirList(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    try {
      // SetPath clears the list and this item with it, so the path is copied out of the item
      // first.
      SetPath(item->data(Qt::UserRole).toString());
    } catch (const platform::RuntimeError&) {
      // A folder that went away meanwhile: the list stays where it was.
    }
  });
  try {
    SetPath(QDir::currentPath());
  } catch (const platform::RuntimeError&) {
    SetPath(QStringLiteral("/"));
  }
}

// The checks come before path_ and the rows change, so a refused folder leaves the old list
// standing. An empty text is refused outright because QDir would take it for the current
// directory. "/home/plans" gives the rows "/", "home" and "plans", indented by 0, 2 and 4 blanks,
// then its subfolders by 6.
void DirList::SetPath(const QString& folder) {
  if (folder.isEmpty() || !platform::FolderExists(folder))
    throw platform::RuntimeError(platform::err::PathNotFound);
  const QString path = CleanFolder(folder);
  const QStorageInfo volume(path);
  if (volume.isValid() && !volume.isReady()) throw platform::RuntimeError(platform::err::DiskNotReady);
  path_ = path;
  clear();
  // The folder's parents from the root down, the folder itself, then its subfolders.
  QStringList parts = path_.split('/', Qt::SkipEmptyParts);
  QString at = QStringLiteral("/");
  auto add = [this](const QString& text, const QString& target, int depth) {
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + text, this);
    item->setData(Qt::UserRole, target);
    return item;
  };
  QListWidgetItem* current = add(QStringLiteral("/"), at, 0);
  for (int i = 0; i < parts.size(); ++i) {
    at = at == "/" ? "/" + parts[i] : at + "/" + parts[i];
    current = add(parts[i], at, i + 1);
  }
  const QStringList subfolders =
      QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& sub : subfolders)
    add(sub, path_ == "/" ? "/" + sub : path_ + "/" + sub, static_cast<int>(parts.size()) + 1);
  setCurrentItem(current);
}

void DirList::mouseReleaseEvent(QMouseEvent* e) {
  QListWidget::mouseReleaseEvent(e);
  emit released();
}

QLabel* BorderedLabel(QWidget* parent, Qt::Alignment align) {
  auto* label = new QLabel(parent);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  label->setAlignment(align);
  label->setAutoFillBackground(true);
  return label;
}

// Only shrinks: it starts from the cell's present font, so a later call with a shorter text does
// not enlarge it again. The cell must have its final width by then.
void FitCellFont(QLabel* cell, const QString& widest) {
  QFont font = cell->font();
  const int room = cell->contentsRect().width() - 2 * cell->margin() - 2;
  // A quarter point at a time, as the forms' sizes go; never below six points.
  while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(widest) > room) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  cell->setFont(font);
}

// A child widget must fill its own background for the colour to show, as BorderedLabel arranges.
void SetBackground(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
}

QString Upright(const QString& caption) {
  QStringList chars;
  for (QChar c : caption) chars << QString(c);
  return chars.join('\n');
}

// Only the plain blank counts; tabs and full-width blanks stay.
QString TrimTrailingBlanks(QString s) {
  while (s.endsWith(' ')) s.chop(1);
  return s;
}

// Only judges: trailing blanks are ignored here, but the caller's name keeps them.
bool UsableFileBase(const QString& name) {
  const QString bare = TrimTrailingBlanks(name);
  if (bare.isEmpty()) return false;
  for (QChar c : bare)
    if (c == '/' || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  return true;
}

}  // namespace common
