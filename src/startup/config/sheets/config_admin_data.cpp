/*
 * Reads the packaged table that lists the sheets, then derives from it the folders where they are
 * cached and published. Packaged() supplies the version and the host address, and both path
 * methods build on those fields.
 */
#include "startup/config/sheets/config_admin_data.h"

#include "engine/storage/resources.h"

using namespace Engine;

namespace Zendral::Data::Remote::Config::Model {
namespace {

#ifdef NDEBUG
// NDEBUG is the standard macro that switches assert off; a build that defines it counts as a
// release.
constexpr bool IsReleaseBuild = true;
#else
constexpr bool IsReleaseBuild = false;
#endif

}  // namespace

ConfigAdminData ConfigAdminData::Packaged() {
    const Json table = Resources::LoadJson("tables/RemoteConfigModel/ConfigAdminData.json");
    // A new setting in the table has to be named here as well as read below.
    table.AllowOnly({"Sheets", "S3Path", "Version", "Debug_TestProdCDN"});
    ConfigAdminData data;
    for (const Json& sheet : table["Sheets"].Items())
        data.Sheets.push_back({sheet["ID"].As<std::string>(), sheet["LoadByDefault"].As<bool>()});
    table.ReadInto("S3Path", data.S3Path);
    table.ReadInto("Version", data.Version);
    table.ReadInto("Debug_TestProdCDN", data.Debug_TestProdCDN);
    return data;
}

std::string ConfigAdminData::GetCachedPath() const {
    return fmt::format("RemoteConfigModel/Cache/{}/", Version);
}

std::string ConfigAdminData::GetS3Path() const {
    // A release build takes "prod" whatever the flag says, and a debug build takes "dev" unless
    // the flag is set. With version 12, a debug build gets the host address followed by
    // "/dev/12/".
    return fmt::format("{}/{}/{}/", S3Path, IsReleaseBuild || Debug_TestProdCDN ? "prod" : "dev", Version);
}

}  // namespace Zendral::Data::Remote::Config::Model
