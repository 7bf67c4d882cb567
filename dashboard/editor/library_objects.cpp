/*
 * Creates the library objects the editor uses for dashboards and charts, choosing by whether the
 * reader library's class is registered. When it is, the chart reader and the title source are
 * objects of that class. When it is not, CreateChartReader returns AssociationChartReader, which
 * finds the charting program from the ".kvf" association and reports no file as updating on open,
 * and ProgramChartTitles returns nullptr.
 */
#include "dashboard/editor/library_objects.h"

#include "dashboard/display/program_objects.h"
#include "platform/components/component_factory.h"
#include "platform/services/process.h"
#include "platform/stores/registry_store.h"
#include "tallyscope/service/read_kv_files.h"

namespace dashboard::editor {
namespace {

class AssociationChartReader : public ChartFileInspector {
  public:
    std::string GetKelvanePathAndFileNameForOpenCommand() override {
        const std::string command = platform::GetAssociationOpenCommand(".kvf");
        // With no association the result is empty. Otherwise only the program part of the open
        // command is kept, without its arguments.
        return command.empty() ? std::string() : platform::SplitCommandLine(command).program;
    }
    bool IsKVFileSetToUpdateOnOpen(const std::string&) override { return false; }
};

// The registered chart reader library read for titles and graphs of files
// being added.
class ReaderChartTitles final : public ChartTitleSource {
  public:
    explicit ReaderChartTitles(std::shared_ptr<tallyscope::clsReadKVFiles> reader)
        : reader_(std::move(reader)) {}
    Integer ReadMaxGType(const std::string& path) override {
        Integer highest = 0;
        platform::Flag failed = platform::kFalse;
        reader_->ReadMaxGtypeFromKVFile(path, highest, failed);
        // A failed read gives 0 rather than an error.
        return platform::IsTrue(failed) ? 0 : highest;
    }
    std::optional<std::string> ReadTitle(const std::string& path, Integer gtype) override {
        platform::Flag failed = platform::kFalse;
        std::string title = reader_->ReadTitleFromKVFile(path, gtype, failed);
        // A failed read is nullopt, so the caller can tell it from an empty title.
        if (platform::IsTrue(failed)) return std::nullopt;
        return title;
    }

  private:
    std::shared_ptr<tallyscope::clsReadKVFiles> reader_;
};

}  // namespace

std::shared_ptr<DialLocator> CreateDashboardObject() { return display::CreateDashboardObject(); }

std::shared_ptr<ChartFileInspector> CreateChartReader() {
    if (platform::IsClassRegistered(tallyscope::kReaderClassId)) {
        return display::CreateChartReaderObject();
    }
    return std::make_shared<AssociationChartReader>();
}

std::unique_ptr<ChartTitleSource> ProgramChartTitles() {
    if (!platform::IsClassRegistered(tallyscope::kReaderClassId)) return nullptr;
    // An object that is not of the reader class casts to nullptr, and nullptr is returned just as
    // when the class is unregistered.
    auto reader = std::dynamic_pointer_cast<tallyscope::clsReadKVFiles>(
        platform::CreateObject(tallyscope::kReaderClassId));
    if (!reader) return nullptr;
    return std::make_unique<ReaderChartTitles>(std::move(reader));
}

}  // namespace dashboard::editor
