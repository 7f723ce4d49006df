// What a screen that offers "continue after a video" gives the advertising controller to call back.
#pragma once

namespace plk {

class ContinuesAfterVideo {
 public:
  virtual ~ContinuesAfterVideo() = default;
  // The video was watched to the end: go on with the lost game.
  virtual void ContinuePlay() = 0;
};

}  // namespace plk
