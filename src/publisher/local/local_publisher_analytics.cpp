/*
 * Turns game events, transactions and ads into JSON entries, which all end in Report: it raises
 * them to the listeners and, where records may be kept, adds the time and logs them. Most events
 * take the path through TrackCustomEvent, while transactions and ads build entries of their own
 * kind. The last level and the counts of games and videos are kept in Prefs and do not pass
 * through Report.
 */
#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "publisher/local/local_publisher.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* LevelKey = "Publisher.Level";
constexpr const char* GameCountKey = "Publisher.GameCount";
constexpr const char* VideoCountKey = "Publisher.RewardedVideoCount";

// Indexed by the value of ItemType, so the order must follow the enum: consumable has the value 2
// and finds the third name. A new enumerator needs its name at the same position.
constexpr std::array ItemTypeNames{"soft_currency", "hard_currency", "consumable",
                                   "persistent",    "other",         "unclassified"};

// Each test leaves out one service, so Both passes the two of them. With copyToEngine as well, the
// result is partner, publisher, engine.
Json ProviderNames(const CustomEvent& event) {
    Json names = Json::Array();
    if (event.providers != AnalyticsProviders::PublisherOnly) names.Push("partner");
    if (event.providers != AnalyticsProviders::PartnerOnly) names.Push("publisher");
    if (event.copyToEngine) names.Push("engine");
    return names;
}

}  // namespace

void LocalPublisher::Report(Json entry) {
    // Listeners get every entry, before the question of consent and without a time, which is added
    // only for the log.
    reported.Raise(entry);
    if (!MayKeepRecords()) return;
    entry.Set("time", Clock::UtcNow().ToIso());
    log.Append(entry);
}

void LocalPublisher::ReportAd(std::string_view placement, const char* format) {
    Report(Json::Object({{"kind", "ad"}, {"name", placement}, {"format", format}}));
}

void LocalPublisher::TrackCustomEvent(const CustomEvent& event) {
    // Null properties are written as an empty object, so the member is there either way.
    Json entry = Json::Object({{"kind", "analytics"},
                               {"name", event.name},
                               {"properties", event.properties.IsNull() ? Json::Object() : event.properties},
                               {"providers", ProviderNames(event)}});
    // The type is left out when empty, so a reader of the log must not count on it.
    if (!event.type.empty()) entry.Set("type", event.type);
    Report(std::move(entry));
}

void LocalPublisher::TrackGameStarted(const GameStartedEvent& event) {
    // Stored before the event goes out, so a listener that asks for RecordedLevel or GameCount
    // already sees this game.
    Prefs::SetString(LevelKey, event.level);
    Prefs::Increment(GameCountKey);
    TrackCustomEvent({"game_started", Json::Object({{"level", event.level},
                                                    {"level_definition_id", event.levelDefinitionId},
                                                    {"progression", event.progression}})});
}

void LocalPublisher::TrackGameFinished(const GameFinishedEvent& event) {
    TrackCustomEvent({"game_finished", Json::Object({{"completed", event.completed},
                                                     {"level", event.level},
                                                     {"level_definition_id", event.levelDefinitionId},
                                                     {"progression", event.progression},
                                                     {"end_reason", event.endReason},
                                                     {"moves_used", event.movesUsed},
                                                     {"moves_left", event.movesLeft},
                                                     {"extra_plays", event.extraPlays},
                                                     {"rewarded_extra_plays", event.rewardedExtraPlays}})});
}

void LocalPublisher::TrackItemTransaction(const ItemTransactionEvent& event) {
    // The direction of the transaction is in "type" and units is passed on as given, so a reader
    // needs both to tell a gain from a cost.
    Json properties = Json::Object({{"item_type", ItemTypeNames[std::size_t(event.itemType)]},
                                    {"type", event.type == TransactionType::In ? "in" : "out"},
                                    {"units", event.units},
                                    {"balance", event.balance},
                                    {"placement", event.placement},
                                    {"level", event.level}});
    if (!event.subPlacement.empty()) properties.Set("sub_placement", event.subPlacement);
    // Reported directly, so a transaction has its own kind and, unlike a custom event, no list of
    // providers.
    Report(Json::Object({{"kind", "transaction"}, {"name", event.item}, {"properties", properties}}));
}

void LocalPublisher::ReportRewardedVideoButtonShown(std::string_view placement) {
    TrackCustomEvent(
        {"rv_button_shown", Json::Object({{"placement", placement}}), {}, AnalyticsProviders::PublisherOnly});
}

// There is no store to rate the game in, so the request is only recorded.
void LocalPublisher::ShowRatingPrompt() {
    // Properties keep their null default here and are logged as an empty object.
    TrackCustomEvent({.name = "rating_prompt", .providers = AnalyticsProviders::PublisherOnly});
}

// Play calls this only for a video that earned its reward, app-open videos included, so a video
// that failed is not counted.
void LocalPublisher::CountRewardedVideo() {
    Prefs::Increment(VideoCountKey);
}

// The level of the last game started; finishing a game does not change it.
std::string LocalPublisher::RecordedLevel() const {
    return Prefs::GetString(LevelKey);
}

int LocalPublisher::GameCount() const {
    return Prefs::GetInt(GameCountKey);
}

int LocalPublisher::RewardedVideoCount() const {
    return Prefs::GetInt(VideoCountKey);
}

}  // namespace Gonflo
