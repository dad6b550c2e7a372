#pragma once
// The site plan opened through its menu on a project of the temporary data folder, with the
// stored site plan written beforehand, clicks given through the canvas and the dimension
// dialog answered from a script.

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <cstdlib>
#include <vector>

#include "common/vb/tool_state.h"
#include "plan/shell/form_suin.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/site/form_sikic.h"
#include "plan/site/site_mode.h"
#include "plan/site/site_tables.h"
#include "plan/store/sheet_file.h"
#include "tests/plan/shell/shell_fixture.h"

namespace site_test {

// A length in mm as canvas tenths of the 1820 mm module (960 tenths).
inline float Tenths(double mm) { return static_cast<float>(mm / 1820 * 960); }

using Row = std::array<int16_t, 5>;

class SiteTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
    // A question nobody scripted is answered "0", which the site's questions ask again:
    // stop a run that would go round for ever.
    ui.OnUnexpected([this](const QString& what) {
      ADD_FAILURE() << what.toStdString();
      if (++unexpected_ > 50) std::abort();
    });
  }
  int unexpected_ = 0;

  QString SitePath() { return P.Folders(1) + P.ProjectName + ".M8"; }

  // A stored site plan of these rows (in file order) and header positions 1-16.
  void StoreSite(const std::vector<Row>& rows, const std::array<int16_t, 16>& header = {}) {
    P.LineList.ReDim(1, 5, 1, plan::kLineListRows);
    int r = 0;
    for (const Row& row : rows) {
      ++r;
      for (int f = 1; f <= 5; ++f) P.LineList(f, r) = row[static_cast<size_t>(f - 1)];
    }
    P.LineCount = static_cast<int16_t>(r + 1);
    P.Entities2D.ReDim(1, 1, 1, 5, 1, 5);
    for (int p = 1; p <= 16; ++p) P.Entities2D(1, (p - 1) % 5 + 1, (p - 1) / 5 + 1) = header[static_cast<size_t>(p - 1)];
    common::Guard g = P.MakeGuard();
    ASSERT_TRUE(g.run([&] { plan::WriteSitePlanFile(P, g); }));
  }

  // A stored site plan written byte by byte: the header values, then every body slot as given
  // (empty cells included), 25 to a record.
  void StoreSiteBytes(const std::vector<Row>& cells, const std::array<int16_t, 16>& header = {}) {
    QByteArray bytes(256 * (2 + static_cast<int>(cells.size()) / 25), '\0');
    auto put = [&](int offset, int16_t v) {
      bytes[offset] = static_cast<char>(static_cast<uint16_t>(v) & 0xFF);
      bytes[offset + 1] = static_cast<char>(static_cast<uint16_t>(v) >> 8);
    };
    for (int p = 0; p < 16; ++p) put(2 * p, header[static_cast<size_t>(p)]);
    for (size_t i = 0; i < cells.size(); ++i) {
      const int base = 256 * (1 + static_cast<int>(i) / 25) + 10 * (static_cast<int>(i) % 25);
      for (int f = 0; f < 5; ++f) put(base + 2 * f, cells[i][static_cast<size_t>(f)]);
    }
    QFile f(SitePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  QByteArray FileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
  }

  void OpenSite() {
    P.PitchIndex = 6;  // clicks are taken where they fall, without the pitch
    M().Fmenu8_Click();
    ASSERT_EQ(P.DrawingMode, plan::kModeSitePlan);
  }

  plan::FormSikic& Palette() { return P.FormSikic(); }
  plan::SiteTables& S() { return P.Site; }
  QString AreaShown() { return Palette().Label1->text(); }

  void Move(float x, float y) { P.FormSakuz().Picture3_MouseMove(0, 0, x, y); }
  void Click(float x, float y) {
    Move(x, y);
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
  }
  // Canvas points (whole units) of a polygon; the first is clicked again at the end.
  void ClickPolygon(const std::vector<std::pair<float, float>>& points) {
    for (const auto& [x, y] : points) Click(x, y);
    Click(points.front().first, points.front().second);
  }

  // The dimension dialog answers `typed` (cancelled when null); `prompt` gets its prompt.
  void Type(const QString& typed, QString* prompt = nullptr) {
    ui.Modal<plan::FormSuin>([typed, prompt](plan::FormSuin& f) {
      if (prompt) *prompt = f.Label3->text();
      if (typed.isNull()) return f.Command2_Click();
      f.Text1->setText(typed);
      f.Command1_Click();
    });
  }
  void TypeAll(const std::vector<const char*>& values) {
    for (const char* v : values) Type(QString::fromUtf8(v));
  }

  // The boundary vertices 1 .. count (+ the closing copy when asked).
  std::vector<std::pair<int, int>> Vertices(bool withClosingCopy = false) {
    std::vector<std::pair<int, int>> out;
    const int n = S().BoundaryVertexCount() + (withClosingCopy ? 1 : 0);
    for (int v = 1; v <= n; ++v) out.emplace_back(S().BoundaryVertices(1, v), S().BoundaryVertices(2, v));
    return out;
  }

  // A closed boundary with side lengths in mm, as boundary entry leaves it.
  void SetBoundary(const std::vector<std::pair<int, int>>& vertices, const std::vector<double>& lengthsMm,
                   bool fixed = false) {
    int v = 0;
    for (const auto& [x, y] : vertices) {
      ++v;
      S().BoundaryVertices(1, v) = static_cast<int16_t>(x);
      S().BoundaryVertices(2, v) = static_cast<int16_t>(y);
      S().SiteLengths(1, v) = static_cast<float>(lengthsMm[static_cast<size_t>(v - 1)] / 1820 * 960);
    }
    S().BoundaryVertices(1, v + 1) = S().BoundaryVertices(1, 1);
    S().BoundaryVertices(2, v + 1) = S().BoundaryVertices(2, 1);
    S().BoundaryVertexCount() = static_cast<int16_t>(v);
    S().BoundaryClosed() = 1;
    S().SideLengthsEntered() = 1;
    S().SiteShapeFixed() = fixed ? 1 : 0;
  }

  // Saves through the menu, answering the confirmation Yes.
  void SaveSite() {
    ui.Answer(platform::MsgResult::Yes);
    M().Fmenu12_Click();
  }
};

}  // namespace site_test
