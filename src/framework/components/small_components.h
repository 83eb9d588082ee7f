#pragma once

#include <string>

#include "engine/core/core.h"
#include "framework/injection/installer.h"

// Components of a line or two each.
namespace Gonflo {

/// Turns a cue of an animation clip into an event.
class AnimationEventRelay : public Engine::Component {
public:
    Engine::Event<> animationEvent;

    void OnAnimationEvent() const { animationEvent.Raise(); }
    /// A cue that carries a value is not passed on.
    void OnAnimationEvent(const auto& /*value*/) const {}
};

/// Deactivates its object as soon as a finger is on the screen.
class DisableOnFirstTouch : public Engine::Component {
private:
    void Update() override;
};

/// A button's link: its click asks the system to open `url`, a web address or a page installed with the game
/// (`Platform::ResourceLink`).
class OpenURL : public Engine::Component {
public:
    std::string url;
    /// Raised with `url` when nothing could open it, so that the screen can say where the page is.
    Engine::Event<const std::string&> notOpened;

    void OnClickedOpenURL();
};

/// Keeps its object across scene loads.
class DontDestroyMeOnLoad : public Engine::Component {
public:
    /// After the scene's installer, which passes over what is already persistent.
    int ExecutionOrder() const override { return Framework::Installer::WakeOrder + 1; }

private:
    void Awake() override { object.MakePersistent(); }
};

/// Logs each step of its life, as an error so that it stands out.
class ObjectStateDebugger : public Engine::Component {
private:
    static void Report(const char* step) { Engine::Log::Error("^^^^^^ {} ^^^^^^^^^^^^^^", step); }

    void Awake() override { Report("awake"); }
    void Start() override { Report("start"); }
    void OnEnable() override { Report("enabling"); }
    void OnDisable() override { Report("disabling"); }
    void OnDestroy() override { Report("destroy"); }
};

/// Saves the screen as a PNG in the data folder.
class ScreenshotMaker : public Engine::Component {
public:
    std::string screenName;

    void MakeScreenshot();
};

/// A value that grows and shrinks with its object.
class RemoveToLock100 : public Engine::Component {
public:
    int value = 0;

    int GetValue() const { return Engine::TruncateToInt(transform.LocalScale().x * float(value)); }
};

}  // namespace Gonflo
