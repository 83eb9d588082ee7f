#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// A side button that pays a fixed number of coins for a video.
class IAPRVCoins : public Engine::Component {
public:
    static constexpr int Amount = 30;

    static IAPRVCoins& Build(Engine::Object& root);

private:
    void OnClicked();
    static void AddCurrency();
};

}  // namespace Gonflo
