/*
 * Builds a level by piling up portions from a PortionDeck, each at the spot the one below gives
 * for the next. BuildLevel carries the pile to the wanted height, and AddPortion turns one
 * description into objects. OnStart then switches off the portions above a set height.
 */
#include "minigames/stacking/stack_game.h"

#include "gameplay/rooms/piece_kinds.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float HiddenAbove = 10;

}  // namespace

void StackGame::BuildLevel(const Stack& stack) {
    SeedRandom();
    PortionDeck deck(Info().content["portions"], stack.deal);
    Vec2 base = stack.base;
    while (base.y < stack.top) {
        const Json* drawn = deck.Draw(stack.fixedRoll);
        if (!drawn) break;
        base = AddPortion(*drawn, base).NextPortionPos();
    }
    if (const Json* last = deck.DrawLast()) AddPortion(*last, base);
}

Portion& StackGame::AddPortion(const Json& description, Vec2 base) {
    description.AllowOnly({"name", "difficulty", "next", "pieces"});
    const Vec2 next = description["next"].As<Vec2>();
    // A mixed deck can go on dealing for ever, so BuildLevel relies on each portion leading upward
    // to reach its end.
    if (next.y <= 0) description["next"].Fail("must be above the base");

    Object& root = object.AddChild(description["name"].As<std::string>());
    root.transform.SetLocalPosition2D(base);
    for (const Json& entry : description["pieces"].Items()) {
        // The game's own kinds are looked up first, so one named like a room's piece takes its
        // place.
        if (const auto own = pieceKinds.find(entry["kind"].As<std::string>()); own != pieceKinds.end())
            own->second(Pieces::Place(root, entry), entry);
        else
            Pieces::Add(root, entry);
    }
    return *portions.emplace_back(root.Add<Portion>(next));
}

void StackGame::OnStart() {
    for (Portion* portion : portions)
        if (portion->Height() > HiddenAbove) portion->object.SetActive(false);
}

}  // namespace Gonflo
