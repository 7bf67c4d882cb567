#include "tallyscope/service/chart_engine_startup.h"

#include <exception>
#include <functional>

#include "platform/runtime/errors.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/text.h"
#include "platform/stores/settings.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/record_store.h"
#include "tallyscope/chartdata/undo_redo.h"
#include "tallyscope/service/user_info.h"
#include "tallyscope/spc/subgroup_constants.h"

namespace tallyscope {
namespace {

// Each step goes on past a run-time error, keeping its number.
void RunStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const platform::RuntimeError& error) {
        Chart().lngChartError = error.Number();
    }
}

Flag SettingAsFlag(const SettingKey& key) {
    return platform::ToFlag(platform::TextToBoolean(GetKelvaneSetting(key), true));
}

void ReadReaderSettings() {
    WorkingChart& c = Chart();
    RunStep([&] { c.Template = GetKelvaneSetting(kelvane_setting::kTemplate); });
    RunStep([&] { c.AddUserName = SettingAsFlag(kelvane_setting::kAddUserNameToComments); });
    RunStep([&] {
        c.CommentsUserName = platform::Trim(GetKelvaneSetting(kelvane_setting::kCommentsUserName));
        if (c.CommentsUserName.empty()) c.CommentsUserName = GetCurrentUserName();
    });
    RunStep([&] {
        c.UpdateAllChartsOnStartup = SettingAsFlag(kelvane_setting::kUpdateAllChartsOnStartup);
    });
}

// The store starts with the one record 0, the numbering of untitled charts
// at 1, and no undo or redo files named.
void StartChartStore() {
    // A reader object made while another lives on the thread would otherwise
    // leave that one's temporary files behind once their names are cleared.
    CloseUndoRedoFiles();
    StartChartRecords();
    WorkingChart& c = Chart();
    c.intCurrentChartRecord = 0;
    c.intUntitledChartNumber = 1;
    UndoRedoState& files = UndoRedo();
    files.UndoFileName.clear();
    files.RedoFileName.clear();
}

}  // namespace

std::string GetKelvaneSetting(const SettingKey& key) {
    try {
        return platform::GetSetting(kKelvaneApplication, key.section, key.key, key.defaultValue);
    } catch (const platform::RuntimeError&) {
        return {};
    }
}

void InitialiseChartEngine() { ReadKelvaneSettings(); }

void ReadKelvaneSettings() {
    Chart().lngChartError = 0;
    RunStep(InitialiseSubgroupConstants);
    ReadReaderSettings();
    RunStep(StartChartStore);
    RunStep(ResetWorkingChart);
    RunStep([] { Chart().blnStatsCalculated = kFalse; });
    RunStep(NameNextUntitledChart);
    RunStep([] { CopyWorkingChartToChartRecord(Chart().intCurrentChartRecord); });
}

}  // namespace tallyscope
