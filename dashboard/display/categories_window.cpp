#include "dashboard/display/categories_window.h"

#include "dashboard/display/later_features.h"

namespace dashboard::display {

bool ShowCategoriesWindow(QWidget&, DashboardDocument&) {
    NotAvailableYet("The categories window");
    return true;
}

}  // namespace dashboard::display
