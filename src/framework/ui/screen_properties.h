#pragma once

#include <concepts>
#include <memory>
#include <typeindex>

#include "framework/forward.h"

namespace Talvik::UIFramework {

/// Base of the record that a screen is opened with. It has nothing virtual, so that records stay aggregates.
struct IScreenProperties {};

/// A properties record of any type, or none.
class ScreenProperties {
public:
    ScreenProperties() = default;
    template <std::derived_from<IScreenProperties> T>
    ScreenProperties(T properties)
        : record(std::make_shared<T>(std::move(properties))),
          type(typeid(T)),
          throwTyped([](IScreenProperties* erased) { throw static_cast<T*>(erased); }) {}

    explicit operator bool() const { return record != nullptr; }
    std::type_index Type() const { return type; }

    /// The record when it is a `T` or derives from one, else null.
    template <class T>
    T* As() const {
        if (!record || type == typeid(T) || std::same_as<T, IScreenProperties>) return static_cast<T*>(record.get());
        // Without a virtual table, only a catch clause can tell whether one type derives from another.
        try {
            throwTyped(record.get());
        } catch (T* match) {
            return match;
        } catch (...) {
        }
        return nullptr;
    }

private:
    std::shared_ptr<IScreenProperties> record;
    std::type_index type = typeid(void);
    void (*throwTyped)(IScreenProperties*) = nullptr;
};

}  // namespace Talvik::UIFramework
