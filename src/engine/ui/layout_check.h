#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {

/// Put where a screen is built: what is drawn under this object is meant to lie over what is drawn under `over` (the
/// parent, unless set), as a badge lies on its button or a number on its icon. The layout check lets the two overlap.
class DeclaredOverlap : public Component {
public:
    /// Null means the parent.
    Ref<Object> over;
    /// It may also lie over what the cameras show, as a word of praise over the balloons does.
    bool overTheScene = false;
    /// With `overTheScene`, it still keeps clear of the words and numbers that the cameras show, as a word of praise
    /// keeps clear of the balloons' numbers.
    bool clearOfTheScenesTexts = false;
    /// It may lie over anything at all, as a passing notice does; in the scene, anything may lie over it, as over a
    /// watermark on a backdrop.
    bool overAnything = false;
    /// It moves among what the cameras show, as a balloon does through the gates and into its lock: in the scene,
    /// anything may lie over it. What a canvas shows still keeps clear of it.
    bool amongTheScene = false;
    /// It may lie over what moves among what the cameras show, as a notice that waits for play lies over the enemies
    /// that roam the room under it; it still keeps clear of the scene's other pieces, as its padlocks.
    bool overWhatMovesInTheScene = false;

    /// Whether what is drawn under `a` may lie over what is drawn under `b`, or the other way round.
    static bool Allows(const Object& a, const Object& b);
    /// Whether it or what holds it is said to move among what the cameras show.
    static bool MovesAmongTheScene(const Object& object);
};

/// Makes what an object shows count, for the layout check, as a face that texts, buttons and other faces keep clear of:
/// a pill's panel on a canvas, or a padlock that the camera shows. On a canvas it is the object's rectangle; in the
/// scene the bounds of its renderers, its children's included, but for the bursts of particles that fly off it.
class LaidOutFace : public Component {
public:
    /// Named in what the check reports.
    std::string what;
    /// Where set, only what is drawn under that object keeps clear of it: a piece of a room that a tip explains is a
    /// face to the tip alone.
    Ref<Object> onlyFor;
};

/// Put on a text in the scene whose size a rule of the game sets rather than its layout, as a balloon's number takes
/// a share of its balloon that goes by the balloon's size: there the text may be smaller than a reader would wish, so
/// long as it is drawn no smaller than the rule gives. The rule sets the local scale of the text's holder, its parent.
class RuledTextSize : public Component {
public:
    /// The holder's local scale that the rule gives now.
    std::function<float()> holderScale;
};

}  // namespace Engine

/// What is drawn now, as boxes on the screen, and what of it collides. Nothing needs to have been drawn.
namespace Engine::LayoutCheck {

struct Box {
    enum class Kind { Text, Button, Face, Picture };

    Ref<Object> object;
    Kind kind;
    /// The text, the button's name, the face's own word or the picture's art.
    std::string what;
    /// In screen pixels from the bottom left: a text's letters, the rectangle that takes a button's touches (which may
    /// reach past its art), a face's rectangle, the area that a picture fills.
    Rect rect;
    /// Shown by a camera rather than drawn on a canvas.
    bool inScene = false;
    /// A text's em as it is drawn, in screen pixels, once it has shrunk to fit.
    float textSize = 0;
    /// For a text whose size a rule sets, the em that the rule gives it, in screen pixels; 0 for any other.
    float ruledSize = 0;
    /// A button's own rectangle, where its touch rectangle reaches past it.
    std::optional<Rect> art;
};

/// What a face in the scene draws, in the world, as a whole: none where nothing of it shows.
std::optional<Bounds> FaceBounds(const LaidOutFace& face);

/// What can be seen in front of the last thing that covers most of the screen (a dim, a full page), back to front,
/// with the scene's texts and faces first when nothing covers it. A box that something opaque in front hides
/// altogether is left out.
std::vector<Box> Boxes();

/// One line for each fault: a text over another text or over a button, face or picture that is not its own, a face
/// over another face, under a button or, on a canvas, in front of one, a text on a canvas or a face in the scene cut by
/// the edge of the screen, a text too long for its box, and a usable button whose middle something else takes. What the
/// cameras show is held to keeping clear of itself as of the canvases. A picture is a canvas's art that is not sliced
/// as a panel is. A line about the scene says "in the scene", and one about a scroll view's content and what lies over
/// it ends "as it scrolls": the scene and the content move under what lies over them by design, and only a still view
/// need keep clear. A clipped box overlaps by the part that shows, and a turned one by its own turned outline.
std::vector<std::string> Faults();

}  // namespace Engine::LayoutCheck
