#pragma once

#include "engine/text/typesetting.h"

namespace Engine {

class Batch;

/// Inks placed glyphs: every lip, then every outline, then every face, so that no outline cuts into a neighbour.
void PaintText(Batch& batch, const Typesetting::Placement& placement, const Markup& markup, const TextStyle& style);

}  // namespace Engine
