#pragma once
// What every page shares: the bold font and the program icon.

#include <QFont>
#include <QIcon>

namespace ui {

// Created once at start-up, after the application object exists.
void CreateSharedResources();
// The dialog font's family, bold, at the dialog font's size.
const QFont& BoldFont();
const QIcon& ProgramIcon();

} // namespace ui
