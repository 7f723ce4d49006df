// Consent screen template: a card with the question, the two answers and the privacy links.
#include "RGPD.h"
#include "engine/Node.h"
#include "ui/Look.h"
#include "ui/Widgets.h"

namespace plk {
namespace {
// A link: small accent-coloured text on a touchable strip.
Text& Link(Node& parent, const std::string& name, Vec2 at, std::function<void()> open) {
  Node& node = parent.AddChild(name);
  node.rect.Place({0.5f, 0}, at, {300, 140});
  node.AddButton().on_click = std::move(open);
  node.AddImage().color = CLEAR;  // takes the touch over the whole strip
  Node& label = node.AddChild("Text");
  label.rect.Stretch(8, 8, 8, 8);
  return widgets::Label(label, "", 40, look::NORMAL, true);
}
}  // namespace

void BuildRGPD(Node& root) {
  root.rect.Stretch();
  auto& consent = root.AddComponent<RGPD>();
  widgets::Veil(root, 0.45f);  // the start-up screen stays visible behind

  Node& card = widgets::Card(root, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {980, 1360});
  Node& message = card.AddChild("Message");
  message.rect.anchor_min = {0, 1};
  message.rect.anchor_max = {1, 1};
  message.rect.pivot = {0.5f, 1};
  message.rect.anchored_position = {0, -70};
  message.rect.size_delta = {-120, 560};
  consent.MessageText = &widgets::Label(message, "", look::TEXT_BODY + 4, look::INK);
  consent.MessageText->alignment = TextAnchor::UpperCenter;

  Node& yes = widgets::PillButton(card, "Relevant", "", look::GOOD, [&consent] { consent.ReleventAds(); });
  yes.rect.Place({0.5f, 0.5f}, {0, -60}, {860, 170});
  consent.TxtRelevent = yes.Find("Text")->text();
  consent.TxtRelevent->font_size = 46;
  Node& no = widgets::PillButton(card, "NotRelevant", "", look::NEUTRAL, [&consent] { consent.NoRGPD(); });
  no.rect.Place({0.5f, 0.5f}, {0, -260}, {860, 170});
  consent.TxtNotRelevent = no.Find("Text")->text();
  consent.TxtNotRelevent->font_size = 46;

  consent.Links0 = &Link(card, "Links0", {-160, 230}, [&consent] { consent.LaunchPrivacyVornholt(); });
  consent.Links1 = &Link(card, "Links1", {160, 230}, [&consent] { consent.LaunchPrivacyEngine(); });
  consent.Links2 = &Link(card, "Links2", {-160, 90}, [&consent] { consent.LaunchPrivacyGoogle(); });
  // The partner network's link: its label is the template's own.
  Link(card, "Links3", {160, 90}, [&consent] { consent.LaunchPrivacyAdcolony(); }).text = "AdColony";
}

}  // namespace plk
