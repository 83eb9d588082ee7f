#include "gameplay/flow/score/text_score_in_game.h"

#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui.h"
#include "framework/utility/random/qz_random.h"
#include "theme/typography.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Distances are in world units, of which one is this many canvas units on the HUD.
constexpr float HudUnit = 100;
constexpr float StartBelow = 1.2f;
constexpr float SpreadPerDraw = 0.003f;
constexpr float StartAlpha = 0.7f;
constexpr float FadeSeconds = 0.15f;

}  // namespace

ITextScoreInGame& ITextScoreInGame::Build(Object& root) {
    auto& floating = root.Add<ITextScoreInGame>();
    RectOf(root).SetPlace(Place::Center().Size(500, 120));
    floating.label = root.Add<Label>("", Theme::Type::Reward);
    // What a balloon pays into a lock rises from it and fades within half a second, as a passing notice, over the
    // lock, the button beside it and the pays before it that have not faded yet.
    root.Add<DeclaredOverlap>().overAnything = true;
    return floating;
}

ITextScoreInGame& ITextScoreInGame::BuildInWorld(Object& root) {
    auto& floating = root.Add<ITextScoreInGame>();
    floating.worldText = root.Add<WorldText>("", Theme::Type::Reward.Sized(2));
    return floating;
}

ITextScoreInGame& ITextScoreInGame::INIT(std::string_view text, Vec3 position) {
    label ? label->SetText(text) : worldText->SetText(text);
    const Canvas* canvas = label ? Canvas::RootOf(object) : nullptr;
    const float unit = canvas ? HudUnit * canvas->transform.WorldScale().y : 1;
    const float sideways = float(QZRandom::GetRandom100("TextScoreInGameUI") - 50) * SpreadPerDraw;
    transform.SetPosition(position + Vec3(sideways, -StartBelow, 0) * unit);
    SetAlpha(StartAlpha);
    Animate(unit);
    return *this;
}

void ITextScoreInGame::Animate(float unit) {
    if (label) {
        transform.SetLocalScale(1);
        Tweens::MoveY(transform, unit, 0.4f).Relative();
    } else {
        transform.SetLocalScale(0);
        Tweens::Scale(transform, 0.5f, 0.15f);
        Tweens::MoveY(transform, 1.1f, 0.3f).Relative();
    }
    Tweens::Value(*this, StartAlpha, 0.f, FadeSeconds, [this](float alpha) { SetAlpha(alpha); })
        .SetDelay(label ? 0.25f : 1.35f)
        .OnComplete(*this, [this] { ReturnToPool(); });
}

void ITextScoreInGame::OnDisable() {
    Tweens::Kill(*this);
    Tweens::Kill(transform);
    SetAlpha(1);
}

void ITextScoreInGame::SetColorScore() {
    SetTextColor(Theme::Palette::Yellow);
}

void ITextScoreInGame::SetColorPerfectText() {
    SetTextColor(Theme::Tone::Pink.top);
}

void ITextScoreInGame::SetTextColor(Color color) {
    label ? label->SetTextColor(color) : worldText->SetTextColor(color);
}

void ITextScoreInGame::SetAlpha(float alpha) {
    if (label) label->color.a = alpha;
    if (worldText) worldText->alpha = alpha;
}

}  // namespace Gonflo
