#pragma once

#include <vector>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

class StarElement : public Engine::Component {
public:
    static StarElement& Build(Engine::Object& root);

    void Init();
    void Show(float delay);
    /// In halves, from 0 to 2. A star that has been earned whole stays so until `Init`.
    void SetValue(int halves);
    float FillAmount() const;
    void ForceFullYellowValue(float amount);
    void AnimFullYellow();
    void AnimOutFullYellow();

private:
    Engine::Ref<Engine::Image> emptyWhite;
    Engine::Ref<Engine::Image> fullYellow;
    bool isCompleted = false;
};

/// Three stars, earned or lost a half at a time as the menu settings say. It starts hidden.
class StarsPanel : public Engine::Component {
public:
    std::vector<Engine::Ref<StarElement>> starElements;

    static StarsPanel& Build(Engine::Object& root);

    void Init();
    void Show();
    void Hide();
    /// These two do so at once.
    void SHOW_STAR_PANEL_EVENT() { SetShown(true); }
    void HIDE_STAR_PANEL_EVENT() { SetShown(false); }

    /// Amounts are in stars, rounded up to a half. Stars that are earned cannot be removed, nor those that are lost
    /// added.
    void AddStars(float amount);
    void RemoveStars(float amount);
    void Add1Half();
    void Remove1Half();
    void DO_ADD_STARS_EVENT(float valueToAdd);
    /// Counts from nothing again; the stars that are drawn stay.
    void DO_FORCE_STAR_VALUE_EVENT(float forcedValue);

private:
    void Awake() override;
    void SetShown(bool shown);

    Engine::Ref<Engine::Canvas> canvas;
    /// In halves.
    int count = 0;
};

}  // namespace Gonflo
