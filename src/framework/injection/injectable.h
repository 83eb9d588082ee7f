#pragma once

#include "framework/forward.h"

namespace Talvik::InjectionFramework {

/// Whatever receives services. An installer injects its scene as it wakes; a template instantiated later carries an
/// `AutoInjector`, or is injected by whoever makes it.
class Injectable {
public:
    virtual ~Injectable() = default;

    /// Lists the fields to fill, `in(signalHub, uiFrame)`, and then calls its base's `Inject`, if there is one.
    virtual void Inject(Injector& in) = 0;
};

class IInitializable {
public:
    virtual ~IInitializable() = default;

    /// Called once by the installer, after it has injected everything.
    virtual void Init() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;

    /// Called when the installer that bound the object is destroyed.
    virtual void Dispose() = 0;
};

/// A service names the interfaces it can be found by, inherited ones too: `using Interfaces = TypeList<IData>;`.
/// The two above need not be listed.
template <class... Types>
struct TypeList {};

}  // namespace Talvik::InjectionFramework
