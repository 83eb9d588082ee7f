#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Engine {

/// A named piece of animation, written as a function of its progress.
struct Clip {
    struct Cue {
        /// From 0 to 1.
        float at;
        std::function<void()> call;
    };

    float seconds = 1;
    /// Poses the object for a progress from 0 to 1. It may capture what lives under the animator's object.
    std::function<void(float)> pose;
    bool loop = false;
    /// The clip that follows this one, if any.
    std::string next;
    std::vector<Cue> cues;
};

/// Plays one of its clips at a time, while it is active and enabled. Deactivating it stops the clip where it is.
///
///     animator.Add("Wobble", {.seconds = 0.4f, .pose = [&body](float t) { body.SetLocalAngle(9 * sin(2 * Pi * t));
///     }});
class Animator : public Component {
public:
    /// Played whenever the animator is enabled with nothing playing.
    std::string defaultClip;
    TimeBase timeBase = TimeBase::Scaled;
    float speed = 1;
    /// With the clip's name, when one that does not loop reaches its end.
    Event<const std::string&> finished;

    Animator& Add(std::string name, Clip clip);
    bool Has(std::string_view name) const { return clips.contains(name); }
    /// In seconds; 0 for an unknown clip.
    float Length(std::string_view name) const;

    /// Starts the clip over, and poses its first moment at once. An unknown name is a warning.
    void Play(std::string_view name, float normalizedTime = 0);
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    bool IsPlaying(std::string_view name) const { return playing && current == name; }
    /// How many times the clip played last has run through.
    float NormalizedTime() const { return progress; }

    /// A trigger plays the clip of its name.
    void SetTrigger(std::string_view name) { Play(name); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance();

    std::map<std::string, Clip, std::less<>> clips;
    std::string current;
    float progress = 0;
    /// Tells `Advance` that a cue started another clip.
    int playCount = 0;
    bool playing = false;
};

}  // namespace Engine
