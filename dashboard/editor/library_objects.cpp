#include "dashboard/editor/library_objects.h"

#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "gaugery/model/registration.h"
#include "platform/components/component_factory.h"
#include "platform/services/process.h"
#include "platform/stores/registry_store.h"

namespace dashboard::editor {
namespace {

constexpr char kChartReaderClassId[] = "Tallyscope.clsReadKVFiles";

class GaugeryDialLocator : public DialLocator {
  public:
    explicit GaugeryDialLocator(std::shared_ptr<gaugery::clsDashboard> model)
        : model_(std::move(model)) {}
    platform::Long BusinessObjectiveCount() override {
        return model_->BusinessObjectives()->Count();
    }
    platform::Long DialCount(platform::Long objective) override {
        return model_->BusinessObjectives()->Item(objective)->Dials()->Count();
    }
    std::string DialTag(platform::Long objective, platform::Long dial) override {
        return model_->BusinessObjectives()->Item(objective)->Dials()->Item(dial)->Tag();
    }

  private:
    std::shared_ptr<gaugery::clsDashboard> model_;
};

class AssociationChartReader : public ChartFileInspector {
  public:
    std::string GetKelvanePathAndFileNameForOpenCommand() override {
        const std::string command = platform::GetAssociationOpenCommand(".kvf");
        return command.empty() ? std::string() : platform::SplitCommandLine(command).program;
    }
    bool IsKVFileSetToUpdateOnOpen(const std::string&) override { return false; }
};

}  // namespace

std::shared_ptr<DialLocator> CreateDashboardObject() {
    return std::make_shared<GaugeryDialLocator>(
        platform::CreateObjectAs<gaugery::clsDashboard>(gaugery::kDashboardClassId));
}

std::shared_ptr<ChartFileInspector> CreateChartReader() {
    if (platform::IsClassRegistered(kChartReaderClassId)) {
        return platform::CreateObjectAs<ChartFileInspector>(kChartReaderClassId);
    }
    return std::make_shared<AssociationChartReader>();
}

ChartTitleSource* ProgramChartTitles() { return nullptr; }

}  // namespace dashboard::editor
