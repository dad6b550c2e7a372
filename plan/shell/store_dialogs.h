#pragma once
// The two dialogs of the project store that the main window opens: the project dialog
// (FormFile) and the general settings dialog (FormKihon), both shown modal.

namespace plan {

struct PlanProgram;

// The project dialog: lists the projects of the data folder and chooses or creates one. When
// it closes at DrawingMode 99 it enables the drawing menus.
void ShowProjectDialog(PlanProgram& P);

// The general settings dialog; it may change Folders(1) and ProjectName.
void ShowGeneralSettings(PlanProgram& P);

}  // namespace plan
