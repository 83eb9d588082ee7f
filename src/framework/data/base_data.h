#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "framework/injection/injectable.h"

namespace Talvik::DataFramework {

using Completion = std::function<void()>;

/// What the data manager finds the saved records by.
class IData {
public:
    virtual ~IData() = default;
};

/// A record that is loaded once at start-up and saved whole. Its class name is its key, so never rename one.
class BaseData : public IData, public Framework::Injectable {
public:
    using Interfaces = Framework::TypeList<IData>;

    Engine::Event<> onMergedCallback;
    int modelVersion = 0;

    void Inject(Framework::Injector& in) override;

    void Save(Completion onComplete = {});
    void MergeWithOther(const BaseData& other);

    std::string ToJson() const;
    /// What the text does not name stays as it is. Throws, and changes nothing, when the text is unreadable.
    void FillFromJson(std::string_view text);

    virtual void OnLoaded() {}

protected:
    virtual void Merge(const BaseData& other) = 0;
    virtual void OnBeforeSave() {}
    virtual void OnSaved() {}

    virtual void WriteFields(Engine::Json& document) const = 0;
    /// Must change nothing if it throws.
    virtual void ReadFields(const Engine::Json& document) = 0;

private:
    DataManager* dataManager = nullptr;
};

}  // namespace Talvik::DataFramework
