// Reminder texts and delays.
#include "Reminder.h"

#include "engine/Engine.h"
#include "texts/Trad.h"

namespace plk {
namespace {
// Schedules six notifications when the game is paused and cancels them when it resumes or starts.
// OnApplicationPause builds one title and message from the player's level and hands them to six
// small methods, which differ only in id and delay and all end in Schedule. Debug mode swaps the
// delays of days for seconds.
constexpr double HOUR = 3600;  // [s]
}

void Reminder::Registered() { Data = GameData::instance; }

// Reminders left from an earlier run are withdrawn: the player is here.
void Reminder::Start() { GetEngine().GetServices().notifications->CancelAll(); }

void Reminder::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus) {
    GetEngine().GetServices().notifications->CancelAll();
    return;
  }
  // The text is built at each pause, so it shows the level the player left at.
  const std::vector<std::string> texts = Trad::instance->TradBegin();
  const int level = Data->Level[0];
  // At level 3, GoalOf gives LevelToWin[3], so the two lines are filled with 3 and 8.
  const std::string Nextstep = Substitute(texts[begin::YOU_ARE_LEVEL], std::to_string(level)) + "\n" +
                               Substitute(texts[begin::LEVELS_IN_A_ROW_TO_GO_UP], std::to_string(Data->GoalOf(level)));
  // A reference into texts, which lives until all six calls are done.
  const std::string& AppName = texts[begin::TITLE];
  // Both sets use ids 0 to 5, and only one set is scheduled per pause.
  if (Data->DebugMode) {
    TestAlarm0(AppName, Nextstep);
    TestAlarm1(AppName, Nextstep);
    TestAlarm2(AppName, Nextstep);
    TestAlarm3(AppName, Nextstep);
    TestAlarm4(AppName, Nextstep);
    TestAlarm5(AppName, Nextstep);
  } else {
    ScheduleCustom0(AppName, Nextstep);
    ScheduleCustom1(AppName, Nextstep);
    ScheduleCustom2(AppName, Nextstep);
    ScheduleCustom3(AppName, Nextstep);
    ScheduleCustom4(AppName, Nextstep);
    ScheduleCustom5(AppName, Nextstep);
  }
}

// The one place where a notification is put together, so a change to sound, vibration or icon
// reaches all six.
void Reminder::Schedule(int id, double delay_seconds, const std::string& title, const std::string& message) {
  Notifications::Reminder r;
  r.id = id;
  r.delay_seconds = delay_seconds;
  r.title = title;
  r.message = message;
  r.sound = true;
  r.vibrate = true;
  r.small_icon = "search";  // the service's built-in search icon
  GetEngine().GetServices().notifications->Schedule(r);
}

// The first two are a little under a day and two days, so they land before the same hour.
void Reminder::ScheduleCustom0(const std::string& AppName, const std::string& Nextstep) {
  // 23 * 3600 = 82800 seconds, an hour short of a full day.
  Schedule(0, 23 * HOUR, AppName, Nextstep);
}
void Reminder::ScheduleCustom1(const std::string& AppName, const std::string& Nextstep) {
  Schedule(1, 47 * HOUR, AppName, Nextstep);
}
void Reminder::ScheduleCustom2(const std::string& AppName, const std::string& Nextstep) {
  // From here on the delays are whole days, 3 to 6, so these land at about the hour the player
  // left.
  Schedule(2, 72 * HOUR, AppName, Nextstep);
}
void Reminder::ScheduleCustom3(const std::string& AppName, const std::string& Nextstep) {
  Schedule(3, 96 * HOUR, AppName, Nextstep);
}
void Reminder::ScheduleCustom4(const std::string& AppName, const std::string& Nextstep) {
  Schedule(4, 120 * HOUR, AppName, Nextstep);
}
void Reminder::ScheduleCustom5(const std::string& AppName, const std::string& Nextstep) {
  Schedule(5, 144 * HOUR, AppName, Nextstep);
}
void Reminder::TestAlarm0(const std::string& AppName, const std::string& Nextstep) {
  // The test delays are plain seconds, without HOUR, and run from 5 to 50 so that all six can be
  // seen within a minute.
  Schedule(0, 5, AppName, Nextstep);
}
void Reminder::TestAlarm1(const std::string& AppName, const std::string& Nextstep) {
  Schedule(1, 10, AppName, Nextstep);
}
void Reminder::TestAlarm2(const std::string& AppName, const std::string& Nextstep) {
  Schedule(2, 20, AppName, Nextstep);
}
void Reminder::TestAlarm3(const std::string& AppName, const std::string& Nextstep) {
  Schedule(3, 30, AppName, Nextstep);
}
void Reminder::TestAlarm4(const std::string& AppName, const std::string& Nextstep) {
  Schedule(4, 40, AppName, Nextstep);
}
void Reminder::TestAlarm5(const std::string& AppName, const std::string& Nextstep) {
  Schedule(5, 50, AppName, Nextstep);
}

}  // namespace plk
