/*
 * Lays copies of the templates in turn along a curve that has already been sampled, and removes
 * them again. Each template is measured once up front; then a running distance steps along the
 * curve, and each copy takes the frame found there.
 */
#include "engine/render/renderer.h"
#include "geometry/curves/bezier_curve.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Keeps flat templates and negative gaps from laying for ever.
constexpr float ShortestStep = 0.01f;

/// Nothing for a template that draws nothing. It is built and thrown away without ever waking.
std::optional<float> DepthOf(const Template<Object>& build) {
    const Construction sample("Measured", nullptr);
    const Renderer* renderer = build(sample.Root()).GetInChildren<Renderer>();
    return renderer ? std::optional(renderer->WorldBounds().Size().z) : std::nullopt;
}

}  // namespace

void BezierCurve::SpawnTemplates() {
    RemoveSpawnTemplates();
    if (!IsTemplateListOK()) return;
    Object& parent = spawnParent ? *spawnParent : object;

    std::vector<float> lengths;
    for (const auto& build : spawnTemplateList) {
        const auto depth = DepthOf(build);
        // A template that draws nothing counts as 1 long, whatever the scales.
        lengths.push_back(depth ? *depth * templateScale * parent.transform.WorldScale().z : 1);
    }

    for (float distance = 0; distance < totalCurveLength;) {
        // The number of copies so far picks the template, so the callback below must list each
        // copy for the turn to move on.
        const std::size_t index = spawnedTemplates.size() % lengths.size();
        // One template of length 2 with a gap of 0.5, on a curve of length 7, lands at 1, 3.5 and
        // 6; 8.5 is past the end.
        distance +=
            spawnedTemplates.empty() ? lengths[index] / 2 : std::max(ShortestStep, lengths[index] + shiftPosition.z);
        if (distance > totalCurveLength) break;

        BezierPos point = *GetBezierPointFastLerpAt(distance, false);
        point.ComputeGlobalPosition();
        Instantiate("Laid", &parent, [&](Object& laid) {
            spawnTemplateList[index](laid);
            laid.transform.SetPosition(point.globalPosition + point.globalRotation * shiftPosition);
            laid.transform.SetRotation(point.globalRotation);
            laid.transform.SetLocalScale(templateScale);
            spawnedTemplates.emplace_back(laid);
        });
    }
}

void BezierCurve::RemoveSpawnTemplates() {
    // The list is emptied before the first copy is destroyed, and copies that are already gone are
    // skipped.
    for (Object* laid : std::exchange(spawnedTemplates, {}))
        if (laid) laid->Destroy();
}

}  // namespace Gonflo
