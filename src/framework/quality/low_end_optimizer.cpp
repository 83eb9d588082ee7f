/*
 * The first enabled optimiser to wake takes the shared slot and persists; a later or disabled one
 * destroys itself. Quality changes only store a level, which DOSwitchPerformance does not read.
 */
#include "framework/quality/low_end_optimizer.h"

#include "engine/platform/platform.h"
#include "engine/platform/screen.h"

using namespace Engine;

namespace Gonflo {
namespace {

struct Current {
    Ref<LowEndOptimizer> optimizer;
};

}  // namespace

LowEndOptimizer* LowEndOptimizer::Instance() {
    return Use<Current>().optimizer;
}

void LowEndOptimizer::DoTransitionLogic() {
    if (LowEndOptimizer* optimizer = Instance()) optimizer->DOSwitchPerformance(optimizer->currPerf);
}

void LowEndOptimizer::DOSwitchPerformance(PerfLevel) {
    Platform::SetRenderFrameInterval(1);
}

void LowEndOptimizer::SetScreenRes(float value) {
    Screen::SetRenderScale(value);
}

void LowEndOptimizer::Awake() {
    if (!autoQuality.enabled || Instance()) {
        SetEnabled(false);
        return object.Destroy();
    }
    Use<Current>().optimizer = this;
    object.MakePersistent();
}

void LowEndOptimizer::Start() {
    // Subscribing before init catches a change raised during it. Reading the level afterwards
    // covers an init that raises none: level 0 becomes LOW, 1 NORMAL.
    autoQuality.changed.Subscribe(*this, &LowEndOptimizer::QualityChanged);
    autoQuality.init();
    QualityChanged(autoQuality.level());
    DOSwitchPerformance(currPerf);
}

}  // namespace Gonflo
