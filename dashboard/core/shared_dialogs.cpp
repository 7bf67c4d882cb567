/*
 * Holds the one process-wide dialog presenter behind a mutex. Installing replaces it, and each
 * lookup copies it under the lock, then withholds it in an unattended run unless the presenter
 * answers by itself.
 */
#include "dashboard/core/shared_dialogs.h"

#include <mutex>

#include "platform/dialogs/message_service.h"

namespace dashboard {
namespace {

// The programs install one presenter at start; process-wide like the
// platform's message service.
struct PresenterState {
    std::mutex mutex;
    std::shared_ptr<SharedDialogPresenter> installed;
};

PresenterState& State() {
    static PresenterState state;
    return state;
}

}  // namespace

void InstallSharedDialogPresenter(std::shared_ptr<SharedDialogPresenter> presenter) {
    std::lock_guard lock(State().mutex);
    State().installed = std::move(presenter);
}

std::shared_ptr<SharedDialogPresenter> SharedDialogPresenterForThisRun() {
    std::shared_ptr<SharedDialogPresenter> presenter;
    {
        std::lock_guard lock(State().mutex);
        // The copy keeps the presenter alive for this caller even if another thread installs a new
        // one once the lock is released.
        presenter = State().installed;
    }
    if (presenter && platform::IsUnattendedRun() && presenter->WaitsForAPerson()) return nullptr;
    return presenter;
}

}  // namespace dashboard
