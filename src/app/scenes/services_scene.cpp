#include "app/lists/lists.h"
#include "app/scenes/scenes.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/reward_manager.h"
#include "economy/shop/shop_manager.h"
#include "framework/audio/button_on_clicked_sound.h"
#include "framework/audio/sound_manager.h"
#include "framework/injection/binding.h"
#include "framework/quality/frame_rate_limiter.h"
#include "frontend/canvas_order.h"
#include "frontend/screens/ui_loading_page.h"
#include "frontend/widgets/scenes/scene_helpers.h"
#include "startup/ads/airplane_mode_controller.h"
#include "startup/ads/comeback_rewards.h"
#include "startup/ads/qz_kelda.h"
#include "startup/boot/boot_manager.h"
#include "startup/boot/installers.h"
#include "startup/boot/loading_screen.h"
#include "startup/boot/so.h"
#include "startup/quality/auto_quality.h"
#include "startup/quality/device_profile.h"
#include "theme/kit.h"
#include "theme/widgets/clicks.h"

namespace Gonflo {

// These wake BEFORE remote configuration is applied. A manager that reads it as it wakes belongs in the router scene.
void BuildServicesScene(Engine::SceneBuilder& scene) {
    SO& startUp = scene.Add("SO").Add<SO>();
    startUp.listSosingleton = ListSettingsAssets();
    startUp.object.Add<Framework::Binding>(std::string(SoInstaller::StartUpId)).Bind(startUp);
    scene.Add("Installer").Add<SoInstaller>();
    LoadingScreen::BuildLasting(AddLasting(scene, "LoadingScreen"));
    LoadingScreen::Build(scene.Add("LoadingScreen"));
    UILoadingPage::Build(scene.Add("LoadingPage"));
    AddLasting(scene, "BootManager").Add<BootManager>();

    // Sound
    const SoundManager& sounds = SoundManager::Build(scene.Add("SoundManager"));
    Kit::Clicked().Subscribe(sounds, [](Engine::Control&) { ButtonOnClickedSound::PlayClick(); });

    // Economy
    AddLasting(scene, "CurrencyManager").Add<CurrencyManager>();
    RewardManager::Build(AddLasting(scene, "RewardManager"));
    AddLasting(scene, "ShopManager").Add<ShopManager>();

    // Ads
    AddLasting(scene, "QZKelda").Add<QZKelda>();
    AirplaneModeController::Build(AddLasting(scene, "AirplaneMode"));
    AddLasting(scene, "AppOpenReward").Add<AppOpenReward>();
    // Where an advert that only plays sound would show its controls. It keeps itself across scenes.
    Kit::Canvas(scene.Add("AudioAdCanvas"), CanvasOrder::Offer).Root().Add<AudioAdCanvas>();

    // Quality. The optimiser asks the packaged settings whether it is wanted, as the remote ones are not in yet.
    Engine::Object& frameRate = AddLasting(scene, "OldDeviceDetection");
    frameRate.Add<OldDeviceDetection>();
    frameRate.Add<FrameRateLimiter>();
    AutoQuality::BuildOptimizer(scene.Add("LowEndOptimizer"));
}

}  // namespace Gonflo
