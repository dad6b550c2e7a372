#pragma once
// The pieces of the site plan's command that its sections share (inside plan/site only): the
// working values of one call, the area, the shape solver, the numeric question and the
// drawing of one boundary side.

#include <QString>
#include <cstdint>

namespace plan {

struct PlanProgram;
struct SiteTables;

// The site plan's angles use this value of pi.
constexpr double kSitePi = 3.14159;

// The working values of one SiteCommand call: the clicked points in tenths and the results of
// the local routines; they start at zero on every call.
struct SiteCall {
  int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int16_t AreaSign = 0;  // of the last ComputeSiteArea: +1 counter-clockwise on the canvas
};

// The empty site: tolerance 40, words 2-10 and 14 zero, the dimension tables zero. Marks,
// building and areas stay.
void ResetSiteBoundary(SiteTables& S);

// The site area of the boundary into SiteFigures(2) and its orientation into c.AreaSign;
// with fewer than 3 vertices only a beep, and both keep their values.
void ComputeSiteArea(PlanProgram& P, SiteCall& c);
// SiteFigures(3): the given area when there is one, else the computed one; and its label.
void UpdateShownArea(PlanProgram& P);
// The palette's area label from SiteFigures(3), "###0.00" of the value cut to hundredths.
void ShowSiteArea(PlanProgram& P);

// The shape solver.
void VertexNeighbours(SiteTables& S, int v, int& previous, int& next);
// The angle between sides a and b opposite c; false (and `angle` as it was) when the three
// lengths make no triangle.
bool AngleFromSides(double a, double b, double c, double& angle);
double DirectionAngle(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
int CountDeterminedVertices(SiteTables& S);
// Fixes the boundary from its lengths and angles, centres it and redraws. False, with nothing
// changed, when a triangle of the figures has no angle.
bool ComputeSiteShape(PlanProgram& P, SiteCall& c);
// The message of a figure that cannot close: a beep and "※寸法が合わないため敷地の形が決まりません｡".
void RefuseUnclosableFigure(PlanProgram& P);

// A numeric question of the site tools: pending events, "0" as the start value, the dimension
// dialog with the tool's texts; the leading number of the answer (0 when empty or cancelled).
double AskSiteValue(PlanProgram& P, const QString& caption, const QString& name,
                    const QString& unit, const QString& prompt);

// Side s (vertex s to vertex s + 1) on the plan canvas in the colour value, copy pen.
void DrawSiteSide(PlanProgram& P, int s, int32_t colour);

// The sections of SiteCommand by tool.
void BoundaryEntrySection(PlanProgram& P, SiteCall& c);
// 1 when B (from L to p) crosses the side A (a1 to a2), 2 when both lie on one line, else 0.
int SegmentsCross(int16_t a1x, int16_t a1y, int16_t a2x, int16_t a2y, int16_t Lx, int16_t Ly,
                  int16_t px, int16_t py);
bool SavePreparationSection(PlanProgram& P);
void DivisionLineSection(PlanProgram& P, SiteCall& c);
void VertexAngleSection(PlanProgram& P, SiteCall& c);
void RotateSection(PlanProgram& P, SiteCall& c);
void MoveSection(PlanProgram& P, SiteCall& c);
void SiteDeleteSection(PlanProgram& P, SiteCall& c);
void BuildingImportSection(PlanProgram& P, SiteCall& c);
void BuildingDeleteSection(PlanProgram& P, SiteCall& c);
void OrientationMarkSection(PlanProgram& P, SiteCall& c);
void OrientationDeleteSection(PlanProgram& P, SiteCall& c);

}  // namespace plan
