#include "engine/ui/layout_check.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/veil.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas/ui_system.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/pointer/pointer_router.h"

namespace Engine {

bool DeclaredOverlap::Allows(const Object& a, const Object& b) {
    const auto liesOver = [](const Object& top, const Object& under) {
        for (const Object* object = &top; object; object = object->Parent())
            for (const DeclaredOverlap* declared : object->GetAll<DeclaredOverlap>()) {
                const Object* target = declared->over ? declared->over.Get() : object->Parent();
                if (declared->Enabled() && (declared->overAnything || (target && under.IsUnder(*target)))) return true;
            }
        return false;
    };
    return liesOver(a, b) || liesOver(b, a);
}

bool DeclaredOverlap::MovesAmongTheScene(const Object& from) {
    for (const Object* object = &from; object; object = object->Parent())
        for (const DeclaredOverlap* declared : object->GetAll<DeclaredOverlap>())
            if (declared->Enabled() && declared->amongTheScene) return true;
    return false;
}

}  // namespace Engine

namespace Engine::LayoutCheck {
namespace {

constexpr float FaintestVisibleAlpha = 0.02f;
/// Less than this, in pixels along both axes, is a touch rather than an overlap: outlines and shadows meet.
constexpr float Tolerance = 2;
/// A graphic this solid hides what lies wholly behind it.
constexpr float SolidAlpha = 0.95f;
/// The share of a picture's area on each side that its art may leave clear.
constexpr float PictureMargin = 0.25f;
/// A dim over this much of the screen puts what is behind it out of play, even if it leaves a bar uncovered.
constexpr float DimmedShare = 0.6f;

Rect WholeScreen() {
    return {{}, Screen::Size()};
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 size = Intersection(a, b).Size();
    return size.x > Tolerance && size.y > Tolerance;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - Tolerance && inner.min.y >= outer.min.y - Tolerance &&
           inner.max.x <= outer.max.x + Tolerance && inner.max.y <= outer.max.y + Tolerance;
}

using Corners = std::array<Vec2, 4>;

/// A box with what the check needs to know of where it was drawn.
struct Drawn {
    Box box;
    /// The clip of its node, for a canvas's box.
    Rect clip = WholeScreen();
    std::size_t node = 0;
    /// Of a canvas's box before it was squared to the screen, which differs where it is turned.
    Corners corners{};
    /// What takes a button's touches, which may reach past its art; what else it shows keeps clear of its art alone.
    std::optional<Rect> touch;
};

/// How long on the screen a text's em of that local size is, stood upright at its local origin.
float Measured(const std::function<Vec2(Vec2)>& toScreen, float size) {
    return glm::length(toScreen({0, size}) - toScreen({0, 0}));
}

Corners CornersOf(const RectTransform& rect, const Rect& local) {
    return {rect.LocalToScreen(local.min), rect.LocalToScreen(Vec2(local.max.x, local.min.y)),
            rect.LocalToScreen(local.max), rect.LocalToScreen(Vec2(local.min.x, local.max.y))};
}

const Graphic* SolidGraphicOf(const UiNode& node) {
    for (const Component* component : node.rect->object.Components())
        if (const auto* graphic = dynamic_cast<const Graphic*>(component))
            if (graphic->Enabled() && !graphic->additive && graphic->color.a * node.alpha >= SolidAlpha &&
                (graphic->IsOpaque() || graphic->raycastTarget))
                return graphic;
    return nullptr;
}

/// A dim or a page over everything: a graphic over most of the screen that stops the finger, or over all of it that
/// hides what is behind.
bool CoversScreen(const UiNode& node) {
    if (node.root->Mode() != CanvasMode::Overlay) return false;
    for (const Component* component : node.rect->object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component);
        if (!graphic || !graphic->Enabled() || graphic->additive) continue;
        const Rect covered = node.VisiblePart(graphic->Extent());
        const Vec2 share = glm::max(covered.Size(), Vec2()) / Screen::Size();
        if (graphic->raycastTarget && node.groupsBlockRaycasts && share.x * share.y >= DimmedShare) return true;
        if (graphic->IsOpaque() && graphic->color.a * node.alpha >= 1 && Inside(WholeScreen(), covered)) return true;
    }
    return false;
}

/// The camera that draws the bounds on the screen, or null.
const Camera* ViewerOf(const Object& object, const Bounds& bounds) {
    for (const Camera* camera : Use<Graphics>().Cameras())
        if (!camera->target && camera->DrawsLayer(object.Layer()) && camera->Sees(bounds)) return camera;
    return nullptr;
}

/// The em that the text's rule gives it, from the em that it is drawn at: as it would be were its holder at the rule's
/// scale and nothing under the holder scaled it. Zero for a text that follows no rule.
float RuledSize(const WorldText& text, float drawn) {
    const auto* rule = EnabledOn<RuledTextSize>(text.object);
    const Object* holder = text.object.Parent();
    if (!rule || !rule->holderScale || !holder) return 0;
    const float scaled = holder->transform.LocalScale().y * text.transform.LocalScale().y;
    return scaled > 0 ? drawn * rule->holderScale() / scaled : 0;
}

void AddSceneBoxes(std::vector<Drawn>& boxes) {
    for (WorldText* text : FindAllInScene<WorldText>()) {
        const float alpha = text->alpha * text->MaterialColor().a * Veil::OpacityOver(text->object);
        if (!text->IsVisible() || alpha < FaintestVisibleAlpha) continue;
        std::string plain = text->PlainText();
        if (plain.empty()) continue;
        const Rect letters = text->Letters();
        const Bounds bounds = Bounds{{letters.min, 0}, {letters.max, 0}}.Transformed(text->transform.LocalToWorld());
        if (const Camera* camera = ViewerOf(text->object, bounds)) {
            const Mat4 toWorld = text->transform.LocalToWorld();
            const float size = Measured(
                [&](Vec2 local) { return Vec2(camera->WorldToScreenPoint(Vec3(toWorld * Vec4(local, 0, 1)))); },
                text->FittedSize());
            boxes.push_back({.box = {text->object, Box::Kind::Text, std::move(plain), camera->WorldToScreenRect(bounds),
                                     true, size, RuledSize(*text, size)}});
        }
    }
    for (LaidOutFace* face : FindAllInScene<LaidOutFace>()) {
        if (!face->IsActiveAndEnabled() || face->object.Get<RectTransform>()) continue;
        if (Veil::OpacityOver(face->object) < FaintestVisibleAlpha) continue;
        const std::optional<Bounds> bounds = FaceBounds(*face);
        if (!bounds) continue;
        if (const Camera* camera = ViewerOf(face->object, *bounds))
            boxes.push_back(
                {.box = {face->object, Box::Kind::Face, face->what, camera->WorldToScreenRect(*bounds), true}});
    }
}

/// Art that shows, as an icon or a drawing does, rather than a sliced panel, a glow, what a camera sees or a backdrop
/// over most of the screen.
bool IsPicture(const Image& image, const UiNode& node) {
    const Sprite& sprite = image.GetSprite();
    if (sprite.Name().empty() || sprite.HasBorder() || image.additive || !(image.fillAmount > 0)) return false;
    if (node.alpha * image.color.a < FaintestVisibleAlpha) return false;
    const Rect shown = Intersection(node.VisiblePart(image.PictureArea()), WholeScreen());
    const Vec2 share = glm::max(shown.Size(), Vec2()) / Screen::Size();
    return share.x * share.y < DimmedShare;
}

void AddCanvasBoxes(const std::vector<UiNode>& nodes, std::size_t first, std::vector<Drawn>& boxes) {
    for (std::size_t i = first; i < nodes.size(); ++i) {
        const UiNode& node = nodes[i];
        Object& object = node.rect->object;
        if (node.alpha < FaintestVisibleAlpha) continue;
        const Corners own = CornersOf(*node.rect, node.rect->LocalRect());
        if (const auto* label = EnabledOn<Label>(object); label && !label->Text().empty()) {
            const Rect letters = node.rect->LocalToScreen(label->Letters());
            const bool faded = node.alpha * label->color.a * label->Style().color.a < FaintestVisibleAlpha;
            const float size =
                Measured([&](Vec2 local) { return node.rect->LocalToScreen(local); }, label->FittedSize());
            if (!faded && Overlap(Intersection(node.clip, letters), letters))
                boxes.push_back({{object, Box::Kind::Text, label->PlainText(), letters, false, size},
                                 node.clip,
                                 i,
                                 CornersOf(*node.rect, label->Letters())});
        }
        if (EnabledOn<Control>(object) && node.Shows(node.rect->LocalRect()))
            boxes.push_back({{object, Box::Kind::Button, object.name, node.rect->ScreenRect()},
                             node.clip,
                             i,
                             own,
                             node.rect->LocalToScreen(PointerRouter::TouchArea(node))});
        if (const auto* face = EnabledOn<LaidOutFace>(object); face && node.Shows(node.rect->LocalRect()))
            boxes.push_back({{object, Box::Kind::Face, face->what, node.rect->ScreenRect()}, node.clip, i, own});
        if (const auto* picture = EnabledOn<Image>(object); picture && IsPicture(*picture, node)) {
            const Rect area = picture->PictureArea();
            if (node.Shows(area))
                boxes.push_back(
                    {{object, Box::Kind::Picture, picture->GetSprite().Name(), node.rect->LocalToScreen(area)},
                     node.clip,
                     i,
                     CornersOf(*node.rect, area)});
        }
    }
}

/// Whether something solid drawn after it, and not part of what holds it, covers it all.
bool IsHidden(const Drawn& drawn, const std::vector<UiNode>& nodes) {
    const std::size_t from = drawn.box.inScene ? 0 : drawn.node + 1;
    for (std::size_t i = from; i < nodes.size(); ++i) {
        const Object& object = nodes[i].rect->object;
        if (!drawn.box.inScene && drawn.box.object->IsUnder(object)) continue;
        if (nodes[i].root->Mode() != CanvasMode::Overlay) continue;
        if (const Graphic* solid = SolidGraphicOf(nodes[i]);
            solid && Inside(drawn.box.rect, nodes[i].VisiblePart(solid->Extent())))
            return true;
    }
    return false;
}

std::vector<Drawn> Collect(std::vector<UiNode>& nodes) {
    nodes = Use<UiSystem>().Collect();
    std::size_t first = 0;
    for (std::size_t i = nodes.size(); i-- > 0;)
        if (CoversScreen(nodes[i])) {
            first = i;
            break;
        }
    std::vector<Drawn> boxes;
    if (first == 0) AddSceneBoxes(boxes);
    AddCanvasBoxes(nodes, first, boxes);
    std::erase_if(boxes, [&](const Drawn& drawn) { return IsHidden(drawn, nodes); });
    return boxes;
}

std::string Describe(const Box& box) {
    switch (box.kind) {
        case Box::Kind::Text: return fmt::format("\"{}\"{}", box.what, box.inScene ? " in the scene" : "");
        case Box::Kind::Button: return fmt::format("button {}", box.what);
        case Box::Kind::Face: return fmt::format("{}{}", box.what, box.inScene ? " in the scene" : "");
        case Box::Kind::Picture: return fmt::format("picture {}", box.what);
    }
    return {};
}

/// Whether the letters reach out of the text's own rectangle across: even at its smallest it does not fit. A clip
/// cuts nothing here, as it is a window that things scroll or slide through by design.
bool Overflows(const Drawn& drawn) {
    const Rect own = drawn.box.object->Get<RectTransform>()->ScreenRect();
    return drawn.box.rect.min.x < own.min.x - Tolerance || drawn.box.rect.max.x > own.max.x + Tolerance;
}

/// A field's text is its own, wherever it lies.
bool IsTextOf(const Box& text, const Box& control) {
    const auto* field = control.object->Get<InputField>();
    return field && field->ShowsItselfOn(*text.object);
}

/// The scroll view whose content holds the object, or null.
const Object* ScrolledIn(const Object& object) {
    for (const Object* at = &object; at->Parent(); at = at->Parent())
        if (const auto* view = at->Parent()->Get<ScrollView>(); view && &view->content.object == at) return at;
    return nullptr;
}

/// The least and the most of the corners along the axis.
std::pair<float, float> Shadow(const Corners& corners, Vec2 axis) {
    float least = INFINITY, most = -INFINITY;
    for (const Vec2& corner : corners) {
        least = std::min(least, glm::dot(corner, axis));
        most = std::max(most, glm::dot(corner, axis));
    }
    return {least, most};
}

/// How far two boxes, each turned as it may be, run into one another: the least overlap of their shadows across the
/// sides of either. Zero or less where they are apart.
float Depth(const Corners& a, const Corners& b) {
    float depth = INFINITY;
    for (const Corners* box : {&a, &b})
        for (int side = 0; side < 2; ++side) {
            const Vec2 edge = (*box)[side + 1] - (*box)[side];
            // No deeper than the box is thin.
            if (glm::length(edge) <= Tolerance) return 0;
            const Vec2 across = glm::normalize(Vec2(-edge.y, edge.x));
            const auto [aLeast, aMost] = Shadow(a, across);
            const auto [bLeast, bMost] = Shadow(b, across);
            depth = std::min(depth, std::min(aMost, bMost) - std::max(aLeast, bLeast));
        }
    return depth;
}

/// What of a box is sure to be drawn on: for a picture the middle half across, as art in a square may be round and
/// leave the corners clear; the whole box for anything else.
Drawn ArtOf(const Drawn& drawn) {
    if (drawn.box.kind != Box::Kind::Picture) return drawn;
    Drawn middle = drawn;
    const Vec2 margin = drawn.box.rect.Size() * PictureMargin;
    middle.box.rect = {drawn.box.rect.min + margin, drawn.box.rect.max - margin};
    const Vec2 center = (drawn.corners[0] + drawn.corners[2]) / 2.f;
    for (Vec2& corner : middle.corners) corner = center + (corner - center) * (1 - 2 * PictureMargin);
    return middle;
}

/// Whether the two boxes collide as they are drawn. A box squared to the screen grows as it turns, so what turns, as
/// a wheel's wedges or a card that wobbles, is measured by its own turned outline. A clip is upright on the screen and
/// cuts away what it does not show, so a clipped box is measured there, by the part that shows.
bool Collide(const Drawn& whole, const Drawn& other) {
    const Drawn a = ArtOf(whole), b = ArtOf(other);
    const bool isWhole = Inside(a.box.rect, a.clip) && Inside(b.box.rect, b.clip);
    if (isWhole && !a.box.inScene && !b.box.inScene) return Depth(a.corners, b.corners) > Tolerance;
    return Overlap(Intersection(a.clip, a.box.rect), Intersection(b.clip, b.box.rect));
}

/// Whether the two are held to keeping clear of each other, whatever they belong to.
bool AreCompared(const Drawn& first, const Drawn& second) {
    using enum Box::Kind;
    const Box &a = first.box, &b = second.box;
    if (a.kind == Text || b.kind == Text) return true;
    // Buttons and pictures may stand on a panel or a picture, and side by side; two faces may not lie on each other,
    // a button may not stand on a face in the scene, and no face on a canvas may lie in front of a button, as a
    // banner over the foot of a screen would.
    if (a.kind == Face && b.kind == Face) return true;
    if ((a.kind == Face && a.inScene && b.kind == Button) || (b.kind == Face && b.inScene && a.kind == Button))
        return true;
    const auto isInFront = [](const Drawn& face, const Drawn& button) {
        return face.box.kind == Face && button.box.kind == Button && !face.box.inScene && !button.box.inScene &&
               face.node > button.node;
    };
    return isInFront(first, second) || isInFront(second, first);
}

/// Whether something that holds the text, drawn after the picture, backs all of its letters solidly: a number on
/// its ball, a word on its card. The text is then that backing's, and the backing may stand on the picture.
bool IsBackedOver(const Drawn& text, const Drawn& picture, const std::vector<UiNode>& nodes) {
    for (std::size_t i = text.node; i-- > picture.node + 1;) {
        const UiNode& node = nodes[i];
        if (!text.box.object->IsUnder(node.rect->object)) continue;
        for (const Component* component : node.rect->object.Components()) {
            const auto* backing = dynamic_cast<const Graphic*>(component);
            if (backing && backing->Enabled() && !backing->additive && !dynamic_cast<const Label*>(backing) &&
                backing->color.a * node.alpha >= SolidAlpha &&
                Inside(text.box.rect, node.VisiblePart(backing->Extent())))
                return true;
        }
    }
    return false;
}

/// Whether one is a text that lies on a picture drawn before it, either wholly, as a word on its ribbon, or on a
/// backing of its own. A picture drawn over a text hides it, and one that a text only partly covers is crossed by it.
bool LiesOnItsPicture(const Drawn& a, const Drawn& b, const std::vector<UiNode>& nodes) {
    const auto liesOn = [&](const Drawn& text, const Drawn& picture) {
        return text.box.kind == Box::Kind::Text && picture.box.kind == Box::Kind::Picture && !text.box.inScene &&
               picture.node < text.node &&
               (Inside(text.box.rect, picture.box.rect) || IsBackedOver(text, picture, nodes));
    };
    return liesOn(a, b) || liesOn(b, a);
}

/// Whether one is a face that only something else keeps clear of.
bool IsAFaceForAnother(const Box& face, const Box& other) {
    const auto* laidOut = face.kind == Box::Kind::Face ? face.object->Get<LaidOutFace>() : nullptr;
    return laidOut && laidOut->onlyFor && !other.object->IsUnder(*laidOut->onlyFor);
}

bool MayMeet(const Box& a, const Box& b) {
    if (IsAFaceForAnother(a, b) || IsAFaceForAnother(b, a)) return true;
    if (a.inScene && b.inScene &&
        (DeclaredOverlap::MovesAmongTheScene(*a.object) || DeclaredOverlap::MovesAmongTheScene(*b.object)))
        return true;
    if (a.inScene != b.inScene) {
        const Box& onCanvas = a.inScene ? b : a;
        const Box& inScene = a.inScene ? a : b;
        const bool overAText = inScene.kind == Box::Kind::Text;
        const bool moves = DeclaredOverlap::MovesAmongTheScene(*inScene.object);
        const auto declares = [overAText, moves](const Object& from, bool overTheScene) {
            for (const Object* object = &from; object; object = object->Parent())
                for (const DeclaredOverlap* declared : object->GetAll<DeclaredOverlap>()) {
                    const bool overIt =
                        overTheScene && ((declared->overTheScene && !(overAText && declared->clearOfTheScenesTexts)) ||
                                         (declared->overWhatMovesInTheScene && moves));
                    if (declared->Enabled() && (overIt || declared->overAnything)) return true;
                }
            return false;
        };
        // A mark in the scene that anything may lie over, as a watermark on a backdrop.
        return declares(*onCanvas.object, true) || declares(*inScene.object, false);
    }
    // What is a button's or a face's own lies on it.
    if (a.kind != Box::Kind::Text && b.object->IsUnder(*a.object)) return true;
    if (b.kind != Box::Kind::Text && a.object->IsUnder(*b.object)) return true;
    if (IsTextOf(a, b) || IsTextOf(b, a)) return true;
    return DeclaredOverlap::Allows(*a.object, *b.object);
}

}  // namespace

std::optional<Bounds> FaceBounds(const LaidOutFace& face) {
    std::optional<Bounds> bounds;
    for (const Renderer* renderer : face.object.GetAllInChildren<Renderer>()) {
        // A burst flies off the picture and is gone in a moment: it is no part of what keeps clear.
        if (!renderer->IsVisible() || dynamic_cast<const ParticleSystem*>(renderer)) continue;
        const Bounds more = renderer->WorldBounds();
        if (!bounds) bounds = more;
        bounds->Include(more.min);
        bounds->Include(more.max);
    }
    return bounds;
}

std::vector<Box> Boxes() {
    std::vector<UiNode> nodes;
    std::vector<Box> boxes;
    for (Drawn& drawn : Collect(nodes)) {
        if (drawn.touch) {
            // The art is told apart only where the touch rectangle reaches past it.
            if (!Inside(*drawn.touch, drawn.box.rect)) drawn.box.art = drawn.box.rect;
            drawn.box.rect = *drawn.touch;
        }
        boxes.push_back(std::move(drawn.box));
    }
    return boxes;
}

std::vector<std::string> Faults() {
    std::vector<UiNode> nodes;
    const std::vector<Drawn> drawn = Collect(nodes);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Box& box = drawn[i].box;
        // The scene scrolls past the edges by design, and balloons float off them, as what moves among the scene
        // does; at rest, a piece of the room is seen whole or not at all.
        const bool isEdged = box.inScene
                                 ? box.kind == Box::Kind::Face && !DeclaredOverlap::MovesAmongTheScene(*box.object)
                                 : box.kind == Box::Kind::Text;
        if (isEdged && !Inside(box.rect, WholeScreen()))
            faults.push_back(Describe(box) + " is cut by the edge of the screen");
        else if (box.kind == Box::Kind::Text && !box.inScene && Overflows(drawn[i]))
            faults.push_back(Describe(box) + " does not fit its box");
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Box& other = drawn[j].box;
            if (!AreCompared(drawn[i], drawn[j]) || MayMeet(box, other) ||
                LiesOnItsPicture(drawn[i], drawn[j], nodes) || !Collide(drawn[i], drawn[j]))
                continue;
            const bool scrolls = !box.inScene && !other.inScene && ScrolledIn(*box.object) != ScrolledIn(*other.object);
            faults.push_back(
                fmt::format("{} overlaps {}{}", Describe(box), Describe(other), scrolls ? " as it scrolls" : ""));
        }
        const auto* control = box.object->Get<Control>();
        if (box.kind != Box::Kind::Button || !control || !control->IsUsable()) continue;
        const Vec2 middle = glm::round(Intersection(drawn[i].clip, box.rect).Center());
        Object* hit = PointerRouter::Hit(nodes, middle);
        Object* receiver = PointerRouter::Receiver(hit);
        if (receiver == box.object.Get() || !hit || hit->IsUnder(*box.object) ||
            DeclaredOverlap::Allows(*hit, *box.object))
            continue;
        const bool scrolls = ScrolledIn(*hit) != ScrolledIn(*box.object);
        faults.push_back(
            fmt::format("button {} is covered by {}{}", box.what, hit->Path(), scrolls ? " as it scrolls" : ""));
    }
    return faults;
}

}  // namespace Engine::LayoutCheck
