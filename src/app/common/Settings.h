// The build settings of the game, with their defaults, and the command-line flags that override them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plk {

struct Settings {
  // Test build: no analytics, the ad network's test unit, reminders after seconds, a start-up check
  // of every photo file.
  bool DebugMode = false;
  bool EnableAnalytics = true;
  // Added to the lives on each wrong touch: every wrong touch uses up one allowed touch.
  int MalusFalseImage = -1;

  std::string AndroidRateURL = "https://play.google.com/store/apps/details?id=com.vornholt.plinketo";
  std::string IOsRateURL = "https://apps.apple.com/app/plinketo/id0000000000";
  std::string RGPDURL = "https://vornholt.example/plinketo/privacy";
  // The pages the consent screen links to besides the maker's own.
  std::string GooglePolicyURL = "https://policies.google.com/technologies/partner-sites";
  std::string AdcolonyPrivacyURL = "https://www.adcolony.com/privacy-policy/";
  std::string EnginePrivacyURL = "https://vornholt.example/plinketo/analytics-privacy";
  std::string FeedbackMail = "plinketo@vornholt.example";
  // Who keeps the analytics events: named on the consent screen beside its privacy page.
  std::string AnalyticsProviderName = "Vornholt Analytics";

  // Advertising network ids; the test unit is the network's published sample unit.
  std::string AdApplicationId = "ca-app-pub-0000000000000000~0000000000";
  std::string AdUnitAndroid = "ca-app-pub-0000000000000000/0000000001";
  std::string AdUnitIOS = "ca-app-pub-0000000000000000/0000000002";
  std::string AdUnitTest = "ca-app-pub-3940256099942544/5224354917";

  // The house provider of rewarded videos (desktop, web): how long a video takes to arrive and how
  // long its sponsor card shows before the reward is earned; a test build may make every load fail.
  double HouseVideoLoadSeconds = 1.5;
  double HouseVideoCountdownSeconds = 5;
  bool HouseVideoFails = false;

  // Support and testing.
  std::string language;          // empty: ask the device
  std::string data_dir;          // empty: the platform's per-user folder
  std::optional<uint64_t> seed;  // fixed random stream
};

struct ParsedArgs {
  Settings settings;
  std::vector<std::string> rest;  // arguments not understood here, for the caller
  std::string error;              // non-empty when a flag is malformed
};

// Understands --debug, --lang CODE, --data-dir PATH, --seed N, --video-load SECONDS, --no-videos
// (also as --flag=value).
ParsedArgs ParseSettings(const std::vector<std::string>& args, Settings defaults = {});

}  // namespace plk
