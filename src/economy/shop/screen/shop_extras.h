#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

// Pieces for other layouts of the shop than the home screen's.
namespace Gonflo {

/// Shows each item that is unlocked, large and over all of `root`, until it is closed. A piece of an item is not shown.
class ItemViewer : public Engine::Component {
public:
    static ItemViewer& Build(Engine::Object& root);
    void Close() { object.SetActive(false); }

private:
    Engine::Ref<Engine::Image> image;
};

/// For trying the shop out: the debug panel's line of skins, whose buttons unlock and lock every item.
class ItemUnLocker : public Engine::Component {
public:
    void UnlockAllItems();
    void LockAllItems();
};

/// Fades the world sprites under its object along with its canvas group.
class CanvasGroupRenderer : public Engine::Component {
    void Update() override;

    float alpha = 1;
};

/// Frames things with the orthographic camera on its object.
class FillScreen : public Engine::Component {
public:
    /// Moves the camera to the height of `bounds`, and zooms until the sphere around them just fits.
    void RecalculateSize(const Engine::Bounds& bounds);

private:
    void Start() override;
};

}  // namespace Gonflo
