// Tutorial step template: a veil, the explanation card with the three pictures and their marks, the
// back button; and the booster hint card, which leaves the screen beneath touchable.
#include "TutoSTep.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {
namespace {
// The veil dims the game only behind the explanation: a booster hint must leave the button it points
// at touchable.
class VeilWithExplanation : public Behaviour {
 public:
  Node* veil = nullptr;
  Node* explanation = nullptr;
  void Update() override { veil->SetActive(explanation->ActiveSelf()); }
};
}  // namespace

void BuildTutoSTep(Node& root) {
  root.rect.Stretch();
  root.tag = tag::TUTO_STEP;
  SpriteLibrary& sprites = root.GetScene().GetEngine().GetSprites();
  auto& step = root.AddComponent<TutoSTep>();
  step.tic = {sprites.Get("mark_ok"), sprites.Get("mark_wrong")};
  Node& veil = widgets::Veil(root, 0.5f);
  veil.SetActive(false);

  Node& base = widgets::Card(root, "TutoBase", look::CARD_RADIUS);
  base.rect.Place({0.5f, 0.5f}, {0, 60}, {1000, 1300});
  Node& message = base.AddChild("Message");
  message.rect.Place({0.5f, 1}, {0, -190}, {900, 300});
  step.Message = &widgets::Label(message, "", 52, look::INK);
  const Vec2 places[3] = {{-235, 120}, {235, 120}, {0, -290}};
  for (size_t i = 0; i < 3; ++i) {
    Node& card = widgets::Card(base, "Picture" + std::to_string(i), 30);
    card.rect.Place({0.5f, 0.5f}, places[i], {380, 380});
    Node& photo = card.AddChild("Image");
    photo.rect.Stretch(22, 22, 22, 22);
    step.TreeImages[i] = &photo.AddImage();
    step.TreeImages[i]->preserve_aspect = true;
    Node& mark = card.AddChild("Tic");
    mark.rect.Place({1, 1}, {-50, -50}, {140, 140});
    step.ImgTics[i] = &mark.AddImage();
    step.ImgTics[i]->preserve_aspect = true;
    step.ImgTics[i]->raycast_target = false;
  }
  base.SetActive(false);
  step.TutoBase = &base;
  auto& dims = root.AddComponent<VeilWithExplanation>();
  dims.veil = &veil;
  dims.explanation = &base;
  Node& back = widgets::PillButton(root, "BackBtn", "", look::NORMAL, [&step] { step.DestroyObject(); });
  back.rect.Place({0.5f, 0}, {0, 170}, {600, 160});
  step.Back = back.Find("Text")->text();
  back.SetActive(false);
  step.BackBtn = &back;

  Node& click = widgets::Card(root, "TutoClick", look::CARD_RADIUS);
  click.rect.Place({0.5f, 0.5f}, {0, -250}, {920, 380});  // over the play buttons, clear of the boosters
  Node& hint = click.AddChild("MsgClick");
  hint.rect.Stretch(50, 40, 50, 40);
  step.MsgClick = &widgets::Label(hint, "", 50, look::INK);
  click.SetActive(false);
  step.TutoClick = &click;
}

}  // namespace plk
