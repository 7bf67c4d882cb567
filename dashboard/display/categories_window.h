#pragma once
// The Pareto categories window ("Categories"): the category rows of the
// dashboard's Pareto settings, edited in a modal window the tool box opens.
#include "dashboard/core/dashboard_document.h"

class QWidget;

namespace dashboard::display {

// Shows a new categories window modally, placed over `opener` (the tool box),
// and returns its `blnCancel`: true when nothing was written to `document`.
bool ShowCategoriesWindow(QWidget& opener, DashboardDocument& document);

}  // namespace dashboard::display
