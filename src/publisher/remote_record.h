#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Gonflo {

/// A field of a remote record, of any type that remote configuration can fill.
struct RemoteField {
    template <class T>
    RemoteField(T& field) : target(&field) {}

    std::variant<bool*, int*, float*, std::string*, std::vector<int>*, std::vector<std::string>*> target;
};

/// Overwrites the fields that a record's remote values name, and leaves the others as they are.
class RecordSource {
public:
    virtual ~RecordSource() = default;

    /// `fieldNames` lists the names of `fields`, in order and separated by commas.
    virtual void Fill(std::string_view record, std::string_view fieldNames,
                      std::initializer_list<RemoteField> fields) = 0;

    /// A `Record` with the player's values over its defaults.
    template <class Record>
    Record Get() {
        Record record;
        record.FillFrom(*this);
        return record;
    }
};

}  // namespace Gonflo

/// Makes a plain struct a remote record. The names of the struct and of the listed fields are the remote format, so
/// renaming one disconnects it from every cohort.
#define REMOTE_RECORD(Record, ...)                         \
    void FillFrom(::Gonflo::RecordSource& source) {        \
        source.Fill(#Record, #__VA_ARGS__, {__VA_ARGS__}); \
    }
