#include "dashboard/display/program_objects.h"

#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "gaugery/model/registration.h"
#include "platform/components/component_factory.h"

namespace dashboard::display {
namespace {

class GaugeryDialLocator final : public DialLocator {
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
    std::shared_ptr<gaugery::clsDashboard> DrawingModel() override { return model_; }

  private:
    std::shared_ptr<gaugery::clsDashboard> model_;
};

class KVFileReader final : public ChartFileInspector {
  public:
    explicit KVFileReader(std::shared_ptr<tallyscope::clsReadKVFiles> reader)
        : reader_(std::move(reader)) {}
    std::string GetKelvanePathAndFileNameForOpenCommand() override {
        return reader_->GetKelvanePathAndFileNameForOpenCommand();
    }
    bool IsKVFileSetToUpdateOnOpen(const std::string& chartFile) override {
        return reader_->IsKVFileSetToUpdateOnOpen(chartFile) != 0;
    }
    void GetDialInfoForKVFile(const tallyscope::DialInfoRequest& request,
                              tallyscope::DialInfo& info) override {
        reader_->GetDialInfoForKVFile(request, info);
    }
    platform::Flag DoesKVFileNeedUpdating(const std::string& chartFile,
                                          platform::Flag& blnErrorOrCancel) override {
        return reader_->DoesKVFileNeedUpdating(chartFile, blnErrorOrCancel);
    }
    void ReadLastDataPartitionStart1FromKVFile(const std::string& chartFile,
                                               platform::Integer& intLastDataPartition,
                                               platform::Flag& blnError) override {
        reader_->ReadLastDataPartitionStart1FromKVFile(chartFile, intLastDataPartition, blnError);
    }

  private:
    std::shared_ptr<tallyscope::clsReadKVFiles> reader_;
};

}  // namespace

std::shared_ptr<DialLocator> CreateDashboardObject() {
    return std::make_shared<GaugeryDialLocator>(
        platform::CreateObjectAs<gaugery::clsDashboard>(gaugery::kDashboardClassId));
}

std::shared_ptr<ChartFileInspector> CreateChartReaderObject() {
    auto object = platform::CreateObject(tallyscope::kReaderClassId);
    if (auto inspector = std::dynamic_pointer_cast<ChartFileInspector>(object)) return inspector;
    auto reader = std::dynamic_pointer_cast<tallyscope::clsReadKVFiles>(object);
    if (!reader) platform::RaiseError(platform::error_number::kTypeMismatch);
    return std::make_shared<KVFileReader>(std::move(reader));
}

std::shared_ptr<gaugery::clsDashboard> DocumentDrawingModel(const DashboardDocument& document) {
    return document.dashboardObject ? document.dashboardObject->DrawingModel() : nullptr;
}

}  // namespace dashboard::display
