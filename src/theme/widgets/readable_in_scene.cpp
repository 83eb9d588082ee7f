/*
 * Measures each frame how large an em of the text looks on the screen, and scales the object up
 * when that is too small to read.
 */
#include "theme/widgets/readable_in_scene.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "theme/reach.h"

using namespace Engine;

namespace Theme {

void ReadableInScene::LateUpdate() {
    const Camera* camera = Camera::Main();
    const Object* holder = object.Parent();
    if (!camera || !holder) return;
    const Mat4& toWorld = holder->transform.LocalToWorld();
    const Vec3 at = transform.LocalPosition();
    // Goes through the parent's matrix, so the scale set in the last frame does not feed back into
    // the measure.
    const auto onScreen = [&](float up) {
        return Vec2(camera->WorldToScreenPoint(Vec3(toWorld * Vec4(at + Vec3(0, up, 0), 1))));
    };
    const float em = glm::distance(onScreen(0), onScreen(text->FittedSize()));
    const float smallest = Reach::SmallestText * CanvasScaler{}.PixelsPerUnit(Screen::Size());
    transform.SetLocalScale(em > 0 ? std::max(1.f, smallest / em) : 1.f);
}

}  // namespace Theme
