// The take-off's studs (間柱) of small houses, worked out by hand, in every form of drawing their
// walls (whole, in pieces up to each opening, module by module in either order), each as written
// and drawn back and listed backwards, at several canvas places and turned a quarter, and with
// every wall clicked the other way.
//
// A stud stands every quarter module (240 tenths) inside a wall's line between its joints (a
// corner, a T): a line of L tenths holds L \ 240 - 1 of them. A window in the line takes away the
// share of a 3000 mm wall its fitting height leaves: n x (3000 - H) / 3000 made whole, n its own
// L \ 240 - 1. The class by the rooms either side: 1 大壁 without a 和室, 2 真壁 with a 和室 on both
// (a rectangle room holding the line on its edge stands on both its sides: the 和室's own outer
// walls are 真壁), 3 片真 with a 和室 on one side only (a partition between a 和室 and a 洋室); the
// lines are written class by class.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <vector>

#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

// A box of 4 x 3 modules (384 x 288 units) under a gable along x, a 洋室 inside, posts at the
// corners. The south and north walls 3840 tenths: 15 studs each; the east and west walls 2880:
// 11 each; 52 in all. (Not 55 or 56: the corners are joints, where no stud stands, and a stud
// every quarter module inside the 16 quarters of a 4-module wall is 15 of them.) `%1` more lines
// of the floor.
const char* const kBox =
    "project STB\nmodule 2000\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
    "area 1 48.0\nzoom 1.0\nfloor 1\n"
    "wall 0 0 384 0\nwall 384 0 384 288\nwall 384 288 0 288\nwall 0 288 0 0\n%1"
    "column 0 0\ncolumn 384 0\ncolumn 384 288\ncolumn 0 288\n"
    "roof 3000 500 4.0 0\n"
    "roofface -24 -24 408 -24 408 144 -24 144 -24 -24   192 -24\n"
    "roofface -24 144 408 144 408 312 -24 312 -24 144   192 312\n";

QString Box(const char* more) { return QString::fromLatin1(kBox).arg(QString::fromUtf8(more)); }

// The box as it is: 15 + 11 + 15 + 11.
const QString kPlainBox = Box("room 3 0 0 384 288\n");
// A window of 1 module (960 tenths, 3 studs of its own) 1100 mm high in the south wall: the wall
// keeps its 15, the window adds 3 x 1900 / 3000 = 1.9, 2: 54.
const QString kBoxWithWindow = Box("window 48 0 144 0 1 1100 2000\nroom 3 0 0 384 288\n");
// A partition x 192 from the south wall to the north one, a 和室 west of it and a 洋室 east: the
// south and north walls meet it at T's and are lines of 2 modules each side (1920 tenths, 7). Class
// 1 (the 洋室's outer walls): 7 + 7 + 11 = 25; class 2 (the 和室's): 7 + 7 + 11 = 25; class 3 (the
// partition between them): 11.
const QString kBoxWithPartition =
    Box("wall 192 0 192 288\ncolumn 192 0\ncolumn 192 288\nroom 2 0 0 192 288\nroom 3 192 0 384 288\n");

// Every wall line of the description clicked from its other end.
QString WallsTurned(QString description) {
  static const QRegularExpression kWall(QStringLiteral("^wall (\\S+) (\\S+) (\\S+) (\\S+)"),
                                        QRegularExpression::MultilineOption);
  return description.replace(kWall, QStringLiteral("wall \\3 \\4 \\1 \\2"));
}

class StudsEveryDrawing : public house_takeoff::HouseTakeoff {
 protected:
  // The quantities of the stud lines, class by class as written.
  std::vector<double> Studs(const QString& description) {
    std::vector<double> studs;
    for (const house_takeoff::ResultLine& l : CategoryNamed(description, "STD", 2))
      if (l.name.startsWith(QString::fromUtf8("間柱"))) studs.push_back(l.quantity);
    return studs;
  }
  void ExpectInEveryDrawing(const QString& house, const std::vector<double>& studs) {
    EXPECT_EQ(Studs(house), studs) << "as described";
    EXPECT_EQ(Studs(WallsTurned(house)), studs) << "walls clicked the other way";
    for (const house_takeoff::Drawing& d : house_takeoff::EveryDrawing(house, round_))
      EXPECT_EQ(Studs(d.description), studs) << d.what;
  }
  int round_ = 0;
};

TEST_F(StudsEveryDrawing, ABoxOfFourByThreeModulesHasFiftyTwo) {
  ExpectInEveryDrawing(kPlainBox, {52});
}

TEST_F(StudsEveryDrawing, AWindowAddsTheShareOfAWallItsHeightLeaves) {
  ExpectInEveryDrawing(kBoxWithWindow, {54});
}

TEST_F(StudsEveryDrawing, APartitionAtTsPartsItsWallsAndAJapaneseRoomSetsTheClasses) {
  ExpectInEveryDrawing(kBoxWithPartition, {25, 25, 11});
}

}  // namespace
