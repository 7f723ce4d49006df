// Real time, game time, the time scale and the fixed step.
#pragma once

namespace plk {

class Clock {
 public:
  static constexpr double FIXED_STEP = 1.0 / 60.0;    // [s] of game time
  static constexpr double MAX_GAME_STEP = 1.0 / 3.0;  // [s] longest game-time advance of one frame

  double RealTime() const { return real_time_; }    // [s] since start, never scaled
  double GameTime() const { return game_time_; }    // [s] since start, scaled
  double RealDelta() const { return real_delta_; }  // [s] real time of this frame
  double GameDelta() const { return game_delta_; }  // [s] game time of this frame
  double FixedTime() const { return fixed_time_; }  // [s] game time reached by the fixed steps
  long long FrameCount() const { return frame_count_; }

  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }  // 0 pauses the game

  int TargetFrameRate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }  // what the backend paces to

 private:
  friend class Engine;
  void BeginFrame(double real_dt) {
    if (real_dt < 0) real_dt = 0;
    ++frame_count_;
    real_delta_ = real_dt;
    real_time_ += real_dt;
    game_delta_ = (real_dt > MAX_GAME_STEP ? MAX_GAME_STEP : real_dt) * time_scale_;
    game_time_ += game_delta_;
  }
  // One more fixed step is due when its end lies within the game time reached.
  bool FixedStepDue() const { return fixed_time_ + FIXED_STEP <= game_time_ + 1e-9; }
  void AdvanceFixed() { fixed_time_ += FIXED_STEP; }

  double real_time_ = 0, game_time_ = 0, real_delta_ = 0, game_delta_ = 0, fixed_time_ = 0;
  long long frame_count_ = 0;
  float time_scale_ = 1;
  int target_frame_rate_ = 60;
};

}  // namespace plk
