/*
 * Wraps the two library objects behind the core's interfaces. GaugeryDialLocator answers dial
 * counts and tags by walking the drawing model's business objectives and their dials. KVFileReader
 * passes each chart-file question on to the reader, and it remembers which charts the
 * update-on-open check found unreadable. That memory is keyed by path and compared with the file's
 * last write time and size, so a chart that changed after the check is read again. The factories
 * create the objects by class identifier, and DocumentDrawingModel reaches the model through the
 * document's locator.
 */
#include "dashboard/display/program_objects.h"

#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "gaugery/model/registration.h"
#include "platform/components/component_factory.h"
#include "platform/runtime/text.h"

namespace dashboard::display {
namespace {

class GaugeryDialLocator final : public DialLocator {
  public:
    explicit GaugeryDialLocator(std::shared_ptr<gaugery::clsDashboard> model)
        : model_(std::move(model)) {}
    // Objective and dial indexes go straight to the model's collections, so their range and base
    // are whatever those collections accept.
    platform::Long BusinessObjectiveCount() override {
        return model_->BusinessObjectives()->Count();
    }
    platform::Long DialCount(platform::Long objective) override {
        return model_->BusinessObjectives()->Item(objective)->Dials()->Count();
    }
    std::string DialTag(platform::Long objective, platform::Long dial) override {
        return model_->BusinessObjectives()->Item(objective)->Dials()->Item(dial)->Tag();
    }
    // Hands out the same shared model it queries, so drawing and counting see one object.
    std::shared_ptr<gaugery::clsDashboard> DrawingModel() override { return model_; }

  private:
    std::shared_ptr<gaugery::clsDashboard> model_;
};

// What tells one version of a file from another: its time and size.
using FileStamp = std::pair<std::filesystem::file_time_type, std::uintmax_t>;

// Returns nothing when either the time or the size cannot be read, for example for a missing file,
// so a file without a stamp is never remembered as unreadable.
std::optional<FileStamp> StampOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path file = platform::ToFsPath(path);
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return FileStamp{written, size};
}

// One reader serves one update of the dials. The update-on-open check reads a
// chart whole; a chart it could not read (the reader has said why) is not
// read again for its dial while it is unchanged, so a damaged file is read
// and reported once per update, not once by the check and again by the dial.
class KVFileReader final : public ChartFileInspector {
  public:
    explicit KVFileReader(std::shared_ptr<tallyscope::clsReadKVFiles> reader)
        : reader_(std::move(reader)) {}
    std::string GetKelvanePathAndFileNameForOpenCommand() override {
        return reader_->GetKelvanePathAndFileNameForOpenCommand();
    }
    bool IsKVFileSetToUpdateOnOpen(const std::string& chartFile) override {
        platform::Flag unreadable = platform::kFalse;
        // The reader reports an unreadable chart through its out flag. The path is remembered only
        // when that flag is set and the file can be stamped; any other answer forgets an earlier
        // entry, so a repaired file is read normally next time.
        const bool due = reader_->IsKVFileSetToUpdateOnOpen(chartFile, unreadable) != 0;
        const std::optional<FileStamp> stamp = StampOf(chartFile);
        if (unreadable != 0 && stamp) {
            unreadable_[chartFile] = *stamp;
        } else {
            unreadable_.erase(chartFile);
        }
        return due;
    }
    void GetDialInfoForKVFile(const tallyscope::DialInfoRequest& request,
                              tallyscope::DialInfo& info) override {
        // A remembered path whose stamp is unchanged gets the error flag without a second read, so
        // the same damage is not reported twice; the other fields of info stay as the caller set
        // them.
        if (FoundUnreadable(request.strFileName)) {
            info.blnError = platform::kTrue;
            return;
        }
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
    bool FoundUnreadable(const std::string& chartFile) const {
        const auto found = unreadable_.find(chartFile);
        // The time and the size must both match. A file that can no longer be stamped gives
        // nullopt, which never equals a stored stamp, so that file is read again.
        return found != unreadable_.end() && StampOf(chartFile) == found->second;
    }

    std::shared_ptr<tallyscope::clsReadKVFiles> reader_;
    // Maps each path to the stamp its file had when found unreadable; it is kept only as long as
    // this reader, which serves one update.
    std::map<std::string, FileStamp> unreadable_;
};

}  // namespace

std::shared_ptr<DialLocator> CreateDashboardObject() {
    return std::make_shared<GaugeryDialLocator>(
        platform::CreateObjectAs<gaugery::clsDashboard>(gaugery::kDashboardClassId));
}

std::shared_ptr<ChartFileInspector> CreateChartReaderObject() {
    auto object = platform::CreateObject(tallyscope::kReaderClassId);
    // An object that already implements the core's interface is returned unchanged.
    if (auto inspector = std::dynamic_pointer_cast<ChartFileInspector>(object)) return inspector;
    // Otherwise the object must be a clsReadKVFiles, which is wrapped in a new KVFileReader with
    // an empty memory; anything else raises a type mismatch.
    auto reader = std::dynamic_pointer_cast<tallyscope::clsReadKVFiles>(object);
    if (!reader) platform::RaiseError(platform::error_number::kTypeMismatch);
    return std::make_shared<KVFileReader>(std::move(reader));
}

std::shared_ptr<gaugery::clsDashboard> DocumentDrawingModel(const DashboardDocument& document) {
    // Gives nullptr when the document holds no locator.
    return document.dashboardObject ? document.dashboardObject->DrawingModel() : nullptr;
}

}  // namespace dashboard::display
