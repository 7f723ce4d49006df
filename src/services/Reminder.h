// Return reminders: six local notifications that invite the player back, set when the game goes to
// the background and withdrawn when it comes back.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "state/GameData.h"

namespace plk {

// Keeps the player's return reminders in step with whether the game is in front. Registered
// fetches the shared record, which a pause then reads for the level and its goal; Start and a
// resume both clear whatever is scheduled.
class Reminder : public LongLived<Reminder> {
 public:
  GameData* Data = nullptr;

  void Start() override;
  void OnApplicationPause(bool pauseStatus) override;

  // The numbered methods fix the id and the delay; the caller supplies the texts, the same for all
  // six.
  void ScheduleCustom0(const std::string& AppName, const std::string& Nextstep);
  void ScheduleCustom1(const std::string& AppName, const std::string& Nextstep);
  void ScheduleCustom2(const std::string& AppName, const std::string& Nextstep);
  void ScheduleCustom3(const std::string& AppName, const std::string& Nextstep);
  void ScheduleCustom4(const std::string& AppName, const std::string& Nextstep);
  void ScheduleCustom5(const std::string& AppName, const std::string& Nextstep);
  // Short-delay twins of the methods above, with the same ids, used in debug mode.
  void TestAlarm0(const std::string& AppName, const std::string& Nextstep);
  void TestAlarm1(const std::string& AppName, const std::string& Nextstep);
  void TestAlarm2(const std::string& AppName, const std::string& Nextstep);
  void TestAlarm3(const std::string& AppName, const std::string& Nextstep);
  void TestAlarm4(const std::string& AppName, const std::string& Nextstep);
  void TestAlarm5(const std::string& AppName, const std::string& Nextstep);

 protected:
  void Registered() override;

 private:
  // The delay is in seconds, so callers that think in hours must multiply first.
  void Schedule(int id, double delay_seconds, const std::string& title, const std::string& message);
};

}  // namespace plk
