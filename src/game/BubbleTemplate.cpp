// Bubble template: the round see-through bubble picture.
#include "Bubble.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace plk {

// Builds the bubble's node and gives its image to the Bubble component, which glides and fades it.
void BuildBubble(Node& root) {
  root.rect.Place({0.5f, 0.5f}, {0, 0}, {160, 160});
  Image& image = root.AddImage();
  image.sprite = root.GetScene().GetEngine().GetSprites().Get("bubble");
  image.raycast_target = false;
  auto& bubble = root.AddComponent<Bubble>();
  bubble.Bulle = &image;
  // From an alpha of 1, about 25 steps of 0.1 s, or 2.5 s: as long as the glide.
  bubble.FadeAmount = 0.04f;
  bubble.FadeTiming = 0.1f;
  bubble.Speed = 2.5f;
}

}  // namespace plk
