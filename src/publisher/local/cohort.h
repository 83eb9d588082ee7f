#pragma once

#include <set>
#include <string>

#include "engine/core/json.h"
#include "publisher/remote_record.h"

namespace Gonflo {

/// The remote values of one player: a JSON object with a member for each record that differs from its defaults.
/// What does not fit a record is warned of, once, and skipped.
class Cohort : public RecordSource {
public:
    /// Throws `JsonError` unless `records` is an object.
    explicit Cohort(Engine::Json records);

    void Fill(std::string_view record, std::string_view fieldNames, std::initializer_list<RemoteField> fields) override;
    /// Null when there is no such record.
    const Engine::Json* Find(std::string_view record);
    void WarnOfUnknownRecords() const;

private:
    Engine::Json records;
    std::set<std::string, std::less<>> requested;
};

}  // namespace Gonflo
