#pragma once

// The framework's namespaces, and the types that other headers only point at.

namespace Talvik::InjectionFramework {
class DiContainer;
class Injector;
}  // namespace Talvik::InjectionFramework

namespace Talvik::SignalHub {
class SignalHub;
}

namespace Talvik::UIFramework {
class UIFrame;
class UILayer;
class UIScreenBase;
class UITransition;
namespace ScreenQueueManager {
class ScreenQueueManager;
}
}  // namespace Talvik::UIFramework

namespace Talvik::DataFramework {
class DataManager;
namespace Implementations {}
}  // namespace Talvik::DataFramework

namespace Talvik::InventoryFramework {
class InventoryManager;
struct InventoryChangeInfo;
}  // namespace Talvik::InventoryFramework

namespace Talvik::BuiltInTransitions {}
namespace Talvik::ObjectPooling {}
namespace Talvik::Utility::IdGeneration {}
namespace Talvik::Utility::LogWrapper {}
namespace Talvik::Utility::TickableManager {}
namespace Quillmere::Internal::Settings {}
namespace Quillmere::Internal::SOEvent {}
namespace Zendral::BuiltInTransitions {}
namespace ZendralPackages::Tech {}

/// One short name for all of the above: `Framework::UIFrame`, `Framework::SOSingleton<T>`.
namespace Framework {
using namespace Quillmere::Internal;
using namespace Quillmere::Internal::Settings;
using namespace Quillmere::Internal::SOEvent;
using namespace Talvik::BuiltInTransitions;
using namespace Talvik::DataFramework;
using namespace Talvik::DataFramework::Implementations;
using namespace Talvik::InjectionFramework;
using namespace Talvik::InventoryFramework;
using namespace Talvik::ObjectPooling;
using namespace Talvik::SignalHub;
using namespace Talvik::UIFramework;
using namespace Talvik::UIFramework::ScreenQueueManager;
using namespace Talvik::Utility::IdGeneration;
using namespace Talvik::Utility::LogWrapper;
using namespace Talvik::Utility::TickableManager;
using namespace Zendral::BuiltInTransitions;
using namespace ZendralPackages::Tech;

// The queue shares its name with its namespace; this says which of the two is meant.
using Talvik::UIFramework::ScreenQueueManager::ScreenQueueManager;
}  // namespace Framework
