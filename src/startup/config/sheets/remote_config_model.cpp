/*
 * Keeps a local folder of JSON sheets in step with a published one, then loads the records from
 * the local folder. `Init` gathers the sheet ids and starts `Load`, which seeds the folder, waits
 * for `UpdateData` and hands the cached texts to the `ModelProcessor`. Downloads go to the
 * processor only by way of the cache, so a failed or broken one leaves the earlier sheet in use. A
 * cached index of hashes by sheet id decides what to fetch again.
 */
#include "startup/config/sheets/remote_config_model.h"

#include "engine/net/http.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/resources.h"

using namespace Engine;

namespace Zendral::Data::Remote::Config::Model {
namespace {

constexpr const char* LocalAssetPath = "tables/RemoteConfigModel/Data/";
constexpr const char* IndexId = "index";
constexpr float TimeoutSeconds = 3;

std::string FileOf(const std::string& id) {
    return id + ".json";
}

/// An object with the hash of each sheet, or nothing when the text is not one.
std::optional<Json> ParseIndex(const std::string& text) {
    const std::optional<Json> index = Json::TryParse(text);
    const auto isHash = [](const Json::Member& entry) { return entry.second.IsString(); };
    // An empty object passes, and then lists no sheet; a single value that is not a string rejects
    // the whole index.
    return index && index->IsObject() && std::ranges::all_of(index->Members(), isHash) ? index : std::nullopt;
}

bool IsSheet(const std::string& text) {
    const std::optional<Json> sheet = Json::TryParse(text);
    return sheet && sheet->IsArray();
}

}  // namespace

void RemoteConfigModel::Init(std::function<void()> onComplete, const std::vector<std::string>& extraSheetsToLoad) {
    SheetIds sheets;
    for (const ConfigSheet& sheet : adminData.Sheets)
        if (sheet.LoadByDefault) sheets.push_back(sheet.ID);
    sheets.insert(sheets.end(), extraSheetsToLoad.begin(), extraSheetsToLoad.end());
    RunRoutine(*this, Load(std::move(sheets), std::move(onComplete)));
}

// Both parameters are taken by value because the routine can outlive the call to `Init`, and the
// steps below borrow `sheets` from it.
Routine RemoteConfigModel::Load(SheetIds sheets, std::function<void()> onComplete) {
    EnsureCachedDataExists(sheets);
    co_await UpdateData(sheets);
    if (const std::string error = LoadTheModel(sheets); !error.empty()) {
        Log::Warning("{}", error);
        co_return;
    }
    initialised = true;
    if (onComplete) onComplete();
}

void RemoteConfigModel::EnsureCachedDataExists(const SheetIds& sheets) const {
    // The folder itself marks the seeding as done, so this has to run before `UpdateData` writes
    // anything there.
    if (DataFolder::Exists(adminData.GetCachedPath())) return;
    for (const std::string& id : sheets)
        if (const auto text = Resources::TryText(LocalAssetPath + FileOf(id))) DataFolder::Write(CachedFile(id), *text);
}

Routine RemoteConfigModel::UpdateData(SheetIds sheets) {
    const std::string folder = adminData.GetS3Path();
    std::optional<std::string> indexText;
    GetURLHelper(folder + FileOf(IndexId), [&](const std::string& text) { indexText = text; });
    // A failed download sets `indexText` too, to the empty text, so this wait ends either way and
    // the parse decides what follows.
    co_await Until([&] { return indexText.has_value(); });
    const std::optional<Json> published = ParseIndex(*indexText);
    if (!published) {
        Log::Warning("No S3 Bucket defined or broken index file.  Checked [url={}] Using only local settings!", folder);
        co_return;
    }

    // A hash is recorded only together with its sheet, so that a failed download is tried again next time.
    Json cached = ParseIndex(DataFolder::Read(CachedFile(IndexId)).value_or("")).value_or(Json::Object());
    int downloads = 0;
    for (const std::string& id : sheets) {
        const std::string hash = published->Get<std::string>(id, "");
        // A sheet that the published index does not list counts as current, and is requested only
        // when it has no cached file. With hash "2" published and "1" cached the sheet is fetched;
        // with "2" in both it is skipped as long as its file exists.
        const bool isCurrent = !published->Has(id) || (cached.Has(id) && cached[id] == Json(hash));
        if (isCurrent && DataFolder::Exists(CachedFile(id))) continue;
        // Counted before the request, so that an answer that comes at once still finds its own
        // count to take away.
        ++downloads;
        // `downloads` and `cached` are borrowed from this routine, which waits below for the last
        // answer; `id` and `hash` belong to one turn of the loop, and are copied.
        GetURLHelper(folder + FileOf(id), [&, id, hash](const std::string& text) {
            --downloads;
            if (IsSheet(text)) {
                if (DataFolder::Write(CachedFile(id), text)) cached.Set(id, hash);
            } else if (!text.empty()) {
                Log::Warning("The published sheet {} is broken, and was not kept", id);
            }
        });
    }
    co_await Until([&] { return downloads == 0; });
    // Written after the sheets: if the game stops before this, they keep their old hashes and are
    // fetched again.
    DataFolder::Write(CachedFile(IndexId), cached.Dump());
}

void RemoteConfigModel::GetURLHelper(const std::string& url, std::function<void(const std::string&)> done) const {
    Http::Get(*this, url, TimeoutSeconds, [url, done = std::move(done)](const Http::Response& response) {
        if (response.IsSuccess()) return done(response.body);
        Log::Warning("URL error: url={} error:{}", url,
                     response.IsConnectionError() ? "ConnectionError" : "ProtocolError");
        done({});
    });
}

std::string RemoteConfigModel::LoadTheModel(const SheetIds& sheets) const {
    ModelProcessor& processor = Use<ModelProcessor>();
    processor.InitConfigModelData();
    for (const std::string& id : sheets) {
        // A sheet without a cached file is passed on as empty text, so the processor decides
        // whether that is an error.
        const std::string error = processor.ProcessConfigModelData(DataFolder::Read(CachedFile(id)).value_or(""));
        if (!error.empty()) return error;
    }
    return processor.ValidateModelReferences();
}

std::string RemoteConfigModel::CachedFile(const std::string& id) const {
    return adminData.GetCachedPath() + FileOf(id);
}

}  // namespace Zendral::Data::Remote::Config::Model
