// The drag threshold of the screen that carries it.
#include "ScrollGesture.h"

#include "engine/Engine.h"

namespace plk {

void ScrollGesture::Start() {
  const Canvas& canvas = myCanvas ? *myCanvas : GetEngine().GetCanvas();
  GetEngine().GetInput().SetDragThreshold(THRESHOLD * canvas.ScaleFactor());
}

}  // namespace plk
