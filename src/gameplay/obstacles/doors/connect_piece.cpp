/*
 * Lights sockets that a chain of balloons has joined. Contacts keep the list of touching balloon
 * colliders, and from it GetChain walks from link to link until it has found everything connected.
 * Two or more sockets in one chain are all lit together, whichever of them ran the check.
 */
#include "gameplay/obstacles/doors/connect_piece.h"

#include "engine/physics/colliders.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float CheckInterval = 0.1f;

/// Adds to `chain` all that is joined to `link`, which is in it already.
void GetChain(const IConnectable& link, std::vector<IConnectable*>& chain) {
    for (const Collider2D* collider : link.Colliders2D()) {
        IConnectable* next = collider ? collider->object.GetInParents<IConnectable>() : nullptr;
        const auto* balloon = dynamic_cast<const Balloon*>(next);
        // A balloon that is still inflating is left out, and the walk does not go on through it.
        // Links already in `chain` are skipped too, without which two that touch each other would
        // recurse for ever.
        if (!next || (balloon && balloon->isInflating) || std::ranges::count(chain, next) > 0) continue;
        chain.push_back(next);
        GetChain(*next, chain);
    }
}

}  // namespace

ConnectPiece& ConnectPiece::Build(Object& root, float radius) {
    root.SetLayer(LayersInt::WALL);
    auto& piece = root.Add<ConnectPiece>();
    root.Add<CircleCollider2D>(radius);
    piece.renderer = PieceArt::AddSprite(root, "pieces/socket_off", Vec2(2.1f * radius));
    piece.renderer->castShadows = true;
    piece.sparkles = PieceArt::AddSparkles(root);
    return piece;
}

void ConnectPiece::OnEnable() {
    StartRoutine(Check());
}

Routine ConnectPiece::Check() {
    // Contacts alone are not enough: a balloon may stop inflating, or two may meet in the middle
    // of the chain, without any new contact at this socket. The loop also ends when another
    // socket's check lights this one.
    while (!isConnected) {
        co_await Seconds(CheckInterval);
        CheckConnected();
    }
}

void ConnectPiece::OnCollisionEnter(const Contact2D& contact) {
    if (!Balloon::Of(contact.other)) return;
    // Removes an earlier entry for the same collider, so that it is listed once even if it enters
    // twice.
    OnCollisionExit(contact);
    colliders2D.emplace_back(contact.other);
    CheckConnected();
}

void ConnectPiece::OnCollisionExit(const Contact2D& contact) {
    std::erase_if(colliders2D, [&](const Collider2D* listed) { return listed == &contact.other; });
}

void ConnectPiece::CheckConnected() {
    std::vector<IConnectable*> chain{this};
    GetChain(*this, chain);
    // Keeps just the sockets. Socket, balloon, balloon, socket leaves 2; a result of 1 is this
    // socket alone. It also makes the static_cast below valid.
    std::erase_if(chain, [](IConnectable* link) { return !dynamic_cast<ConnectPiece*>(link); });
    if (chain.size() < 2) return;
    for (IConnectable* link : chain) static_cast<ConnectPiece*>(link)->SetConnected();
}

void ConnectPiece::SetConnected() {
    isConnected = true;
    renderer->sprite = Sprite("pieces/socket_on");
    sparkles->SetActive(true);
}

}  // namespace Gonflo
