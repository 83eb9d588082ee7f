#pragma once

#include "engine/core/time/routine.h"
#include "engine/core/world.h"
#include "startup/config/sheets/config_admin_data.h"
#include "startup/config/sheets/model_processor.h"

namespace Zendral::Data::Remote::Config::Model {

/// Brings the cached sheets up to date, downloading only those whose published hash has changed, and loads them.
/// Without a network it loads what is cached, which at first is the copy that ships with the game.
class RemoteConfigModel : public Engine::Tracked {
public:
    explicit RemoteConfigModel(ConfigAdminData adminData = ConfigAdminData::Packaged())
        : adminData(std::move(adminData)) {}

    /// Returns at once. A load that fails ends in a warning, and never calls `onComplete`.
    void Init(std::function<void()> onComplete, const std::vector<std::string>& extraSheetsToLoad = {});
    bool Initialised() const { return initialised; }

    template <class Record>
    auto GetConfigModel() const {
        return Engine::Use<ModelProcessor>().GetConfigModel<Record>();
    }

private:
    using SheetIds = std::vector<std::string>;

    Engine::Routine Load(SheetIds sheets, std::function<void()> onComplete);
    Engine::Routine UpdateData(SheetIds sheets);
    void EnsureCachedDataExists(const SheetIds& sheets) const;
    /// `done` gets the empty text when the download fails.
    void GetURLHelper(const std::string& url, std::function<void(const std::string&)> done) const;
    /// Returns the first error, or nothing.
    std::string LoadTheModel(const SheetIds& sheets) const;
    std::string CachedFile(const std::string& id) const;

    ConfigAdminData adminData;
    bool initialised = false;
};

}  // namespace Zendral::Data::Remote::Config::Model
