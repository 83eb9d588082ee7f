#pragma once

#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace Gonflo {

/// Loads scenes by index.
class QZSceneManager {
public:
    /// A load that waits until it is let in.
    struct HeldLoad {
        int index = Engine::Scenes::None;

        void AllowActivation() const { Engine::Use<Engine::Scenes>().Release(index); }
    };

    /// Where the boot scene keeps its two loads until start-up lets them finish.
    HeldLoad async0To1;
    HeldLoad async1To2;

    static QZSceneManager& Instance() { return Engine::Use<QZSceneManager>(); }
    static void LoadScene(int index) { Engine::Use<Engine::Scenes>().Load(index); }
    [[nodiscard]] static HeldLoad LoadSceneAsync(int index) {
        Engine::Use<Engine::Scenes>().LoadHeld(index);
        return {index};
    }
};

}  // namespace Gonflo
