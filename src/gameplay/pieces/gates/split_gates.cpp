/*
 * Replaces a released balloon that enters the gate with smaller ones whose values add up to its
 * own. SplitBalloon settles the value of a piece, clones and shrinks the pieces, and passes them
 * to the manager; the original bursts afterwards.
 */
#include "gameplay/pieces/gates/split_gates.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/text/world_text.h"
#include "framework/localization/qz_localization_manager.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/pieces/gates/gate_look.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {

SplitGates& SplitGates::Build(Object& root, float width) {
    DressAsGate(root, width, Theme::Palette::Purple).SetText(Translate("SPLIT"));
    return root.Add<SplitGates>();
}

void SplitGates::OnTriggerEnter(const Contact2D& contact) {
    Balloon* balloon = Balloon::Of(contact.other);
    if (!balloon || balloon->isInflating || balloon->IsPopped()) return;
    if (std::ranges::count(splitBalloons, balloon, &BalloonHandle::Get) > 0) return;
    // The pieces are cloned from the balloon, so it may burst only after this.
    SplitBalloon(*balloon);
    balloon->Explode(false);
}

void SplitGates::SplitBalloon(const Balloon& balloon) {
    BalloonManager& manager = *BalloonManager::Instance();
    const int total = balloon.balloonValue;
    // The division rounds up, so there are never more pieces than asked for: 10 into 3 gives 1 + 9
    // / 3 = 4, hence 4, 4 and 2.
    const int asked = constantValueForSplitBalloons ? splitBalloonValue : 1 + (total - 1) / balloonsCountAfterSplit;
    // The balloon that splits leaves room for one of its pieces; the pieces grow larger rather than pass the bound.
    const int most = manager.RoomForMore() + 1;
    // A total of 100 in ones, with room for 20, gives 1 + 99 / 20 = 5 and so 20 pieces.
    const int each = std::max(asked, 1 + (total - 1) / most);
    std::vector<Balloon*> pieces;
    for (int left = total; left > 0; left -= each) {
        const int value = std::min(each, left);
        const float share = float(value) / float(total);
        Balloon& piece = CopyBeside(balloon, fmt::format("SplitGates {}", value));
        piece.UpdateVolume(value);
        piece.body->SetMass(piece.body->Mass() * share);
        // Area grows with the square of the scale, so a quarter of the value gets half the scale.
        piece.transform.SetLocalScale(piece.transform.LocalScale() * std::sqrt(share));
        piece.SaveRadius(piece.startRadius, piece.Scale());
        // Listed because it starts inside the gate, which would otherwise split it again.
        splitBalloons.emplace_back(&piece);
        pieces.push_back(&piece);
    }
    manager.AddBalloons(pieces);
}

}  // namespace Gonflo
