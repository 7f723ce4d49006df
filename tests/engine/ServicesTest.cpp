// Shared service implementations: crash-safe files, the preference file, JPEG decoding, pictures, randomness,
// calls posted from other threads and the background notification.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "backends/headless/Headless.h"
#include "backends/shared/DiskFiles.h"
#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "support/ExpectLog.h"
#include "support/TestPictures.h"

using namespace plk;
using plk::headless::Headless;

namespace {

// The second write is shorter than the first, so reading back exactly {9} rules out both appending
// and a leftover tail of the old three bytes.
TEST(DiskFilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
  Headless host;
  Files& files = host.GetFiles();
  const std::string path = files.PersistentDataPath() + "/Plinketo.dat";
  EXPECT_FALSE(files.Exists(path));
  EXPECT_FALSE(files.ReadAll(path).has_value());
  ASSERT_TRUE(files.WriteAtomically(path, Bytes{1, 2, 3}));
  ASSERT_TRUE(files.WriteAtomically(path, Bytes{9}));
  EXPECT_EQ(files.ReadAll(path), Bytes{9});
  // The temporary name is the target path plus ".tmp"; after a successful write nothing may remain
  // under it.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  test::ExpectLog refused(log::Level::Error, "cannot write");
  // The parent folders do not exist, so the write has nowhere to go: it must report false and log
  // an error.
  EXPECT_FALSE(files.WriteAtomically(files.PersistentDataPath() + "/missing/folder/x", Bytes{1}));
}

TEST(DiskFilesTest, PackagedReadsAnswerInALaterFrame) {
  Headless host;
  const std::string path = host.GetFiles().DataPath() + "/photo.jpg";
  std::ofstream(path) << "abc";
  // The callbacks capture these locals by reference, so the frame that answers them has to run
  // before the test returns.
  std::optional<Bytes> got;
  bool answered = false, missing_answered = false;
  host.GetFiles().RequestRead(path, [&](std::optional<Bytes> data) {
    got = std::move(data);
    answered = true;
  });
  // The flag turns true only if the callback runs and carries no data, so a missing file must
  // still be answered rather than dropped.
  host.GetFiles().RequestRead(path + ".none", [&](std::optional<Bytes> data) { missing_answered = !data; });
  // Checked before any frame runs: a callback made from inside RequestRead would fail here.
  EXPECT_FALSE(answered);
  host.Frame();
  EXPECT_TRUE(answered);
  EXPECT_EQ(got, (Bytes{'a', 'b', 'c'}));
  EXPECT_TRUE(missing_answered);
}

TEST(FilePrefsTest, ValuesSurviveAReloadAndMalformedLinesAreIgnored) {
  Headless host;
  const std::string path = host.GetFiles().PersistentDataPath() + "/prefs.txt";
  {
    FilePrefs prefs(path);
    prefs.SetInt("Records00", 42);
    prefs.SetInt("RGPD", -1);
    test::ExpectLog refused(log::Level::Warning, "preference key not stored");
    // '=' separates key from value in the file, so a key containing one could not be read back
    // unambiguously. It is refused with a warning, and the Save below still keeps the two good
    // entries.
    prefs.SetInt("bad=key", 5);
    prefs.Save();
  }
  // Two kinds of damage are appended after the saved entries: a line without '=' and a line whose
  // value is no number. Neither may hide the good lines before it.
  std::ofstream(path, std::ios::app) << "garbage line\nLevel0=notanumber\n";
  FilePrefs again(path);
  EXPECT_EQ(again.GetInt("Records00"), 42);
  EXPECT_EQ(again.GetInt("RGPD"), -1);
  EXPECT_FALSE(again.HasKey("bad=key"));
  EXPECT_FALSE(again.HasKey("Level0"));
  // A malformed value counts as an absent key, so the caller's fallback of 7 comes back rather
  // than 0.
  EXPECT_EQ(again.GetInt("Level0", 7), 7);
}

TEST(JpegDecoderTest, DecodesPixelsAndRefusesWhatIsNotAWholePicture) {
  Headless host;
  Bytes jpeg = test::SolidJpeg(32, 16, 200, 40, 40);
  auto bitmap = host.codecs.DecodeJpeg(jpeg);
  ASSERT_TRUE(bitmap.has_value());
  EXPECT_EQ(bitmap->width, 32);
  EXPECT_EQ(bitmap->height, 16);
  // JPEG is lossy, so colours are compared within 4 levels of the value that was encoded.
  EXPECT_NEAR(bitmap->Pixel(5, 5)[0], 200, 4);
  EXPECT_NEAR(bitmap->Pixel(5, 5)[1], 40, 4);
  // JPEG stores no alpha; the decoder has to fill it in as fully opaque.
  EXPECT_EQ(bitmap->Pixel(5, 5)[3], 255);

  test::ExpectLog refused(log::Level::Warning, "not a readable JPEG");
  // Four ways to be unreadable: empty, cut off right after the opening marker, no marker at all,
  // and the first 20 bytes of the good picture. The log expectation above covers all of them.
  for (Bytes bad : {Bytes{}, Bytes{0xFF, 0xD8, 0xFF}, Bytes(100, 0x42), Bytes(jpeg.begin(), jpeg.begin() + 20)})
    EXPECT_FALSE(host.codecs.DecodeJpeg(bad).has_value()) << bad.size() << " bytes";
}

TEST(PngDecoderTest, DecodesTransparencyAndRefusesDamagedFiles) {
  Headless host;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 4;
  image.height = 2;
  image.format = PNG_FORMAT_RGBA;
  // Two rows of four RGBA pixels, 32 bytes. Zeroes make every pixel transparent until one is set
  // below.
  std::vector<uint8_t> pixels(4 * 2 * 4, 0);
  // Pixel (1, 1) has index 1 * 4 + 1 = 5, so its four bytes start at offset 20 and its alpha is at
  // 23.
  pixels[4 * 5 + 0] = 255;  // pixel (1, 1): red, half transparent
  pixels[4 * 5 + 3] = 128;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only reports the size needed; the second call then writes into a
  // buffer of that size. The row stride of 0 means tightly packed rows.
  ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
  Bytes png(size);
  ASSERT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr));

  auto bitmap = host.codecs.DecodePng(png);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width, 4);
  // Red stays 255 beside an alpha of 128, so colours come back unmultiplied by alpha; multiplied,
  // red would be about 128.
  EXPECT_EQ(bitmap->Pixel(1, 1)[0], 255);
  EXPECT_EQ(bitmap->Pixel(1, 1)[3], 128);
  EXPECT_EQ(bitmap->Pixel(0, 0)[3], 0);
  test::ExpectLog refused(log::Level::Warning, "not a readable PNG");
  for (Bytes bad : {Bytes{}, Bytes(png.begin(), png.begin() + png.size() / 2), Bytes(64, 0x89)})
    EXPECT_FALSE(host.codecs.DecodePng(bad)) << bad.size() << " bytes";
}

TEST(HeadlessPicturesTest, HoldsDecodedPicturesUntilReleasedAndNeverGivesAHandleTwice) {
  Headless host;
  Pictures& pictures = *host.GetEngine().GetServices().pictures;
  // A starting count, because the host may hold pictures of its own before the test adds any.
  const size_t held = host.pictures.Held();
  const PictureHandle photo = pictures.Decode(test::SolidJpeg(32, 16, 200, 40, 40), PictureFormat::Jpeg);
  ASSERT_NE(photo, 0u);
  EXPECT_EQ(pictures.SizeOf(photo).width, 32);
  EXPECT_EQ(pictures.SizeOf(photo).height, 16);
  EXPECT_NEAR(host.pictures.PixelsOf(photo)->Pixel(5, 5)[0], 200, 4);
  {
    // A JPEG is not read as a PNG: each format is asked for by name.
    test::ExpectLog refused(log::Level::Warning, "not a readable PNG");
    EXPECT_EQ(pictures.Decode(test::SolidJpeg(8, 8, 1, 2, 3), PictureFormat::Png), 0u);
  }
  pictures.Release(photo);
  EXPECT_EQ(host.pictures.Held(), held) << "released pixels are freed";
  EXPECT_EQ(pictures.SizeOf(photo).width, 0) << "a released handle names nothing";
  pictures.Release(photo);  // twice is harmless
  const PictureHandle next = pictures.Make(std::make_shared<const Bitmap>(2, 2));
  // Handles only grow here, so the stale value in photo cannot come to name the new picture.
  EXPECT_GT(next, photo);
  {
    // Adopt takes over the handle from Make: there is no explicit Release, and leaving this scope
    // must free the pixels.
    const PictureRef adopted = BackendPicture::Adopt(pictures, next);
    EXPECT_EQ(adopted->Width(), 2);
  }
  EXPECT_EQ(host.pictures.PixelsOf(next), nullptr) << "the last reference released it";
  // Handle 0 is what a failed Decode returns, so adopting it gives a null reference instead of a
  // picture of size 0.
  EXPECT_EQ(BackendPicture::Adopt(pictures, 0), nullptr);
}

TEST(RandomTest, RangeIsHalfOpenAndASeedRepeatsTheStream) {
  Random::Seed(7);
  std::vector<int> first;
  std::set<int> seen;
  // With 2000 draws from three values, missing one of them by chance is practically impossible, so
  // the set shows both that 0 and 2 occur and that 3 does not.
  for (int i = 0; i < 2000; ++i) {
    int r = Random::Range(0, 3);
    first.push_back(r);
    seen.insert(r);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  Random::Seed(7);
  for (int expected : first) ASSERT_EQ(Random::Range(0, 3), expected);
  // An empty or reversed range gives its first argument: (5, 5) and (5, 2) both yield 5.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LT(f, 1.0f);
  }
}

struct PauseWatcher : Behaviour {
  // Keeps the order as well as the number of calls, so a repeated or swapped notification shows.
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST(EngineTest, CallsPostedFromAnotherThreadRunOnTheFrameThreadAndPauseReachesComponents) {
  Headless host;
  auto& watcher = host.GetScene().CreateRoot("W").AddComponent<PauseWatcher>();
  host.Frame();
  std::thread::id ran_on;
  // Joining first guarantees that the call is posted before the next frame and that no other
  // thread is left to touch ran_on. The default id matches no running thread, so a call that never
  // runs fails the check too.
  std::thread([&] { host.GetEngine().Post([&] { ran_on = std::this_thread::get_id(); }); }).join();
  host.Frame();
  EXPECT_EQ(ran_on, std::this_thread::get_id());

  // No frame is run between or after the two calls: components must have been told by the time
  // each returns.
  host.GetEngine().SetApplicationPaused(true);
  host.GetEngine().SetApplicationPaused(false);
  EXPECT_EQ(watcher.calls, (std::vector<bool>{true, false}));
}

}  // namespace
