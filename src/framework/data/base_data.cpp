/*
 * Saves, merges and converts a record, while derived classes supply its fields through hooks.
 */
#include "framework/data/base_data.h"

#include "framework/data/data_manager.h"
#include "framework/injection/di_container.h"

namespace Talvik::DataFramework {

using namespace Engine;

namespace {
constexpr std::string_view VersionMember = "ModelVersion";
}

void BaseData::Inject(Framework::Injector& in) {
    in(dataManager);
}

void BaseData::Save(Completion onComplete) {
    OnBeforeSave();
    // The lambda holds a bare pointer to the record, which must therefore outlive the save.
    dataManager->Save(*this, [this, onComplete] {
        OnSaved();
        if (onComplete) onComplete();
    });
}

void BaseData::MergeWithOther(const BaseData& other) {
    Merge(other);
    onMergedCallback.Raise();
}

std::string BaseData::ToJson() const {
    Json document = Json::Object();
    WriteFields(document);
    document.Set(VersionMember, modelVersion);
    return document.Dump();
}

void BaseData::FillFromJson(std::string_view text) {
    const Json document = Json::Parse(text);
    if (!document.IsObject()) document.Fail("expected an object");
    // Read before the fields but stored after them, so a throw from either leaves the version
    // unchanged. Text without the member keeps the current version.
    const int version = document.Get(VersionMember, modelVersion);
    ReadFields(document);
    modelVersion = version;
}

}  // namespace Talvik::DataFramework
