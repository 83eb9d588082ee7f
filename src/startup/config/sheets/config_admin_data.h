#pragma once

#include <string>
#include <vector>

namespace Zendral::Data::Remote::Config::Model {

struct ConfigSheet {
    /// The sheet's key in the index, and the name of its file less ".json".
    std::string ID;
    bool LoadByDefault = true;
};

/// Which sheets there are, and where they are published.
struct ConfigAdminData {
    std::vector<ConfigSheet> Sheets;
    /// The address of the static host, without a slash at its end.
    std::string S3Path;
    /// Each version has its own folder, on the host and in the cache.
    int Version = 0;
    /// Has a debug build read the production folder.
    bool Debug_TestProdCDN = false;

    static ConfigAdminData Packaged();

    /// Both end in a slash. The cache lies in the data folder.
    std::string GetCachedPath() const;
    std::string GetS3Path() const;
};

}  // namespace Zendral::Data::Remote::Config::Model
