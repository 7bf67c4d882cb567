#include "dashboard/editor/library_objects.h"

#include "dashboard/display/program_objects.h"
#include "platform/components/component_factory.h"
#include "platform/services/process.h"
#include "platform/stores/registry_store.h"

namespace dashboard::editor {
namespace {

class AssociationChartReader : public ChartFileInspector {
  public:
    std::string GetKelvanePathAndFileNameForOpenCommand() override {
        const std::string command = platform::GetAssociationOpenCommand(".kvf");
        return command.empty() ? std::string() : platform::SplitCommandLine(command).program;
    }
    bool IsKVFileSetToUpdateOnOpen(const std::string&) override { return false; }
};

}  // namespace

std::shared_ptr<DialLocator> CreateDashboardObject() { return display::CreateDashboardObject(); }

std::shared_ptr<ChartFileInspector> CreateChartReader() {
    if (platform::IsClassRegistered(tallyscope::kReaderClassId)) {
        return display::CreateChartReaderObject();
    }
    return std::make_shared<AssociationChartReader>();
}

ChartTitleSource* ProgramChartTitles() { return nullptr; }

}  // namespace dashboard::editor
