/*
 * Moves storage notices into a queue of its own and shows them one at a time as translated toasts.
 * Each update collects from storage first, before the checks on quiet time and scene, so notices
 * that arrive too early wait here in their order. A shown notice leaves the queue and starts the
 * quiet time.
 */
#include "frontend/widgets/saved_game_notices.h"

#include "engine/core/scenes.h"
#include "engine/core/time/time.h"
#include "framework/localization/qz_localization_manager.h"
#include "publisher/publisher.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// A toast stays about two seconds; the next waits until it has gone.
constexpr float SecondsBetweenToasts = 2.5f;

std::string TextOf(StorageNotices::Notice notice) {
    switch (notice) {
        case StorageNotices::Notice::SavedGameSetAside:
            return Translate("Your saved game could not be read. It is kept aside.");
        case StorageNotices::Notice::FileSetAside:
            return Translate("Some saved skins could not be read. The file is kept aside.");
        case StorageNotices::Notice::CannotSave: return Translate("Progress cannot be saved.");
    }
    return {};
}

}  // namespace

void SavedGameNotices::Update() {
    for (const StorageNotices::Notice notice : StorageNotices::Take()) waiting.push_back(notice);
    if (waiting.empty() || Time::UnscaledNow() < quietUntil) return;
    if (Use<Scenes>().ActiveIndex() < SceneIndex::Level) return;
    Publisher::Instance().ShowToast(TextOf(waiting.front()));
    waiting.pop_front();
    // A toast at 10 s holds the next one back until 12.5 s, in unscaled time, so slowed game time
    // does not stretch the gap.
    quietUntil = Time::UnscaledNow() + SecondsBetweenToasts;
}

}  // namespace Gonflo
