#pragma once

#include <vector>

#include "engine/ui/canvas/canvas.h"

namespace Engine {

class Batch;

/// A UI object that is showing, with what it inherits from those over it.
struct UiNode {
    RectTransform* rect;
    Canvas* root;
    /// The canvas whose layer and order it is sorted by.
    Canvas* sorter;
    float alpha = 1;
    /// In screen pixels.
    Rect clip;
    bool groupsBlockRaycasts = true;
    bool canvasesRaycast = true;

    /// The part of a local rectangle that the clip leaves on the screen; empty or inside out when there is none.
    Rect VisiblePart(const Rect& local) const;
    bool Shows(const Rect& local) const;
};

/// The world service behind all canvases: it keeps them fitted to the screen, runs their layout and draws them.
class UiSystem : public Tracked {
public:
    UiSystem();

    void Add(Canvas& canvas);
    /// Brings canvases and layouts up to date.
    void Settle();
    /// Settles, then lists what is showing from back to front. Good until the tree next changes.
    std::vector<UiNode> Collect();
    /// Draws the nodes under one root canvas that lies in the scene.
    static void Draw(Canvas& root, Batch& batch);

private:
    /// Collects what the overlay will draw, before the cameras draw, so that they may be spared.
    void PlanOverlay(bool& covers);
    void DrawOverlay(Batch& batch);

    std::vector<Ref<Canvas>> canvases;
    /// What the overlay draws in this frame, from the node at `firstShown` on.
    std::vector<UiNode> planned;
    std::size_t firstShown = 0;
    bool isPlanned = false;
};

}  // namespace Engine
