// Photograph loading into picture slots: the synchronous and the asynchronous loader, missing files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "backends/headless/Headless.h"
#include "backends/headless/TemporaryFolder.h"
#include "backends/shared/DiskFiles.h"
#include "catalogue/PhotoScreen.h"
#include "engine/Log.h"
#include "engine/UiSprites.h"
#include "support/TestPictures.h"

using namespace plk;

namespace {

// Holds asynchronous reads until the test answers them, in any order.
struct HeldFiles : DiskFiles {
  using DiskFiles::DiskFiles;
  // In the order of the requests. Answered entries stay, so an index keeps its meaning throughout
  // a test.
  std::vector<std::pair<std::string, std::function<void(std::optional<Bytes>)>>> held;
  void RequestRead(const std::string& path, std::function<void(std::optional<Bytes>)> done) override {
    held.emplace_back(path, std::move(done));
  }
  // The file is read only now, and the callback runs before this returns. `i` must belong to a
  // request already made.
  void Answer(size_t i) { held[i].second(ReadAll(held[i].first)); }
};

// A screen with three slots; slot 1 is shown twice, as the two-player screen does.
struct Slots : PhotoScreen {
  std::array<std::string, 3> names;
  // Images 0 to 2 belong to the slot of the same number; image 3 is the second view of slot 1.
  std::array<Image*, 4> images{};
  std::string PhotoNameOf(int slot) const override { return names[static_cast<size_t>(slot)]; }
  std::vector<Image*> ImagesOf(int slot) const override {
    if (slot == 1) return {images[1], images[3]};
    return {images[static_cast<size_t>(slot)]};
  }
};

struct PhotoScreenTest : ::testing::Test {
  headless::TemporaryFolder scratch{"plinketo-photos"};  // outlives the host and the files it reads
  const std::string folder = scratch.Path();
  std::unique_ptr<headless::Headless> host;
  std::unique_ptr<HeldFiles> held;
  Slots* screen = nullptr;
  Node* shown = nullptr;  // the images live apart from the screen, to see what lands after it is gone

  // Each test calls this first, with the platform whose way of loading it checks. The platform is
  // set before the screen is created, so the screen meets no other one.
  void Make(RuntimePlatform platform) {
    const std::string data = folder + "/app";
    // Made before the host, which is handed a plain pointer to it.
    held = std::make_unique<HeldFiles>(folder + "/user", data, [](auto) {});
    std::filesystem::create_directories(data + "/StreamingAssets");
    // Three different widths, so that a sprite's size also tells which file it came from.
    for (auto [name, w] : {std::pair{"Pomme0", 16}, {"Pomme2", 24}, {"Banane1", 32}})
      WriteFileAtomically(data + "/StreamingAssets/" + name + ".jpg", test::SolidJpeg(w, w, 90, 90, 90, TJSAMP_420));
    headless::Options o;
    o.data_path = data;
    o.files = held.get();
    host = std::make_unique<headless::Headless>(o);
    host->device.platform = platform;
    shown = &host->GetScene().CreateRoot("Shown");
    screen = &host->GetScene().CreateRoot("Screen").AddComponent<Slots>();
    // The images and names are filled in before the first frame runs, so no frame sees the screen
    // with null images.
    for (auto& image : screen->images) image = &shown->AddChild("Image").AddImage();
    screen->names = {"Pomme0", "Pomme2", "Banane1"};
    host->Frame();
  }
  std::string Shows(size_t i) const { return screen->images[i]->SpriteName(); }
};

TEST_F(PhotoScreenTest, OnTheDesktopEachChangeReadsTheFileAtOnce) {
  Make(RuntimePlatform::Desktop);
  for (int slot = 0; slot < 3; ++slot) screen->ChangeImage(slot);
  EXPECT_EQ(Shows(0), "Pomme0");
  EXPECT_EQ(Shows(1), "Pomme2");
  EXPECT_EQ(Shows(3), "Pomme2") << "both players' slot 1 after one load";
  EXPECT_EQ(Shows(2), "Banane1");
  EXPECT_EQ(screen->images[2]->sprite->width(), 32);
  EXPECT_EQ(screen->images[2]->sprite->pixels_per_unit, PhotoScreen::PIXELS_PER_UNIT);
  // The desktop loader must not go through RequestRead at all; a held request would mean that it
  // waits for an answer.
  EXPECT_TRUE(held->held.empty());
  // Nothing is cached: the same photograph shown again is a new picture.
  host->Frame();
  const size_t pictures = host->pictures.Held();
  // Holding the old sprite keeps its address from being used again, so the comparison below is
  // between two living objects. It is let go before the pictures are counted, since it could
  // otherwise keep its own picture alive.
  auto before = screen->images[0]->sprite;
  screen->ChangeImage(0);
  EXPECT_NE(screen->images[0]->sprite, before);
  before.reset();
  host->Frames(2);  // the frame that still drew the old one passes
  EXPECT_EQ(host->pictures.Held(), pictures) << "the old photograph's pixels went with it";
}

TEST_F(PhotoScreenTest, WhereReadsAreFetchedEachSlotGetsItsOwnPictureInWhateverOrderTheyComeBack) {
  Make(RuntimePlatform::Web);
  for (int slot = 0; slot < 3; ++slot) screen->ChangeImage(slot);
  // One request per slot, not per image: slot 1 fills two images from a single read.
  ASSERT_EQ(held->held.size(), 3u);
  EXPECT_EQ(held->held[0].first, host->GetFiles().DataPath() + "/StreamingAssets/Pomme0.jpg");
  host->Frame();
  EXPECT_EQ(Shows(0), "") << "nothing before the answer";
  // Answered last first. A loader that paired answers with slots by order of arrival would put
  // Banane1 in slot 0 and fail below.
  for (size_t i : {2u, 1u, 0u}) {
    held->Answer(i);
    host->Frame();
  }
  EXPECT_EQ(Shows(0), "Pomme0");
  EXPECT_EQ(Shows(1), "Pomme2");
  EXPECT_EQ(Shows(2), "Banane1");
}

TEST_F(PhotoScreenTest, OnAndroidTheAddressPointsIntoThePackage) {
  Make(RuntimePlatform::Android);
  screen->ChangeImage(0);
  ASSERT_EQ(held->held.size(), 1u);
  // In a jar address the part before the `!` names the package and the part after it the entry
  // inside. The request is left unanswered, as only its address matters here.
  EXPECT_EQ(held->held[0].first, "jar:file://" + host->GetFiles().DataPath() + "!/assets/Pomme0.jpg");
}

TEST_F(PhotoScreenTest, AScreenRemovedWithLoadsInFlightSetsNothing) {
  Make(RuntimePlatform::Web);
  for (int slot = 0; slot < 3; ++slot) screen->ChangeImage(slot);
  // Copied because `screen` must not be used once its node is destroyed.
  const std::array<Image*, 4> images = screen->images;  // they outlive the screen
  host->GetScene().Destroy(&screen->GetNode());
  host->Frame();
  // These callbacks were made while the screen existed. Running them now shows that a late answer
  // neither reaches the removed screen nor changes an image that is still there.
  for (size_t i = 0; i < 3; ++i) held->Answer(i);
  host->Frames(2);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(images[i]->SpriteName(), "") << i;
}

TEST_F(PhotoScreenTest, AMissingOrDamagedPhotoShowsANeutralCardAndIsLoggedOnce) {
  Make(RuntimePlatform::Desktop);
  // Begins with a JPEG's start marker but has no frame or picture data, so the file is found and
  // read, and the failure comes from decoding.
  WriteFileAtomically(host->GetFiles().DataPath() + "/StreamingAssets/broken.jpg", Bytes{0xFF, 0xD8, 0xFF, 0x00});
  std::vector<std::string> warnings;
  // Keeps only warnings that mention a photograph, so that other warnings logged along the way do
  // not upset the count.
  auto previous = log::SetSink([&](log::Level level, std::string_view line) {
    if (level == log::Level::Warning && line.find("photograph") != std::string_view::npos) warnings.emplace_back(line);
  });
  screen->names = {"Pomme0", "nothere", "broken"};
  screen->ChangeImage(0);
  // Asks for the same missing file three times, which may add only one warning. With the one for
  // the broken file that makes the two expected below.
  for (int i = 0; i < 3; ++i) screen->ChangeImage(1);
  screen->ChangeImage(2);
  // The sink refers to the local `warnings`, so the previous one must be back before this test
  // ends.
  log::SetSink(previous);
  EXPECT_EQ(screen->images[1]->sprite, ui::NeutralCard());
  EXPECT_EQ(screen->images[3]->sprite, ui::NeutralCard());
  EXPECT_EQ(screen->images[2]->sprite, ui::NeutralCard()) << "never the previous level's picture";
  EXPECT_EQ(warnings.size(), 2u) << "once per photograph";
}

}  // namespace
