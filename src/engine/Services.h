// What the game asks of the device and of outside services; each backend implements these once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Sprite.h"

namespace plk {

enum class RuntimePlatform { Android, IPhonePlayer, Desktop, Web };

class Device {
 public:
  virtual ~Device() = default;
  // ISO 639-1 code of the device's preferred language, lower case ("en", "fr", "nl"); asked anew at
  // every call, so a change of language reaches every screen opened afterwards.
  virtual std::string Language() = 0;
  virtual RuntimePlatform Platform() const = 0;
  virtual void Vibrate() = 0;
  virtual void Quit() = 0;
  virtual void OpenURL(const std::string& url) = 0;
};

// Integers under string keys, kept between runs.
class Prefs {
 public:
  virtual ~Prefs() = default;
  virtual int GetInt(const std::string& key, int default_value = 0) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void Save() = 0;  // makes what was set durable
};

using Bytes = std::vector<uint8_t>;

// Whole-file access to real paths. Paths are built by the game from the two folders.
class Files {
 public:
  virtual ~Files() = default;
  virtual std::string PersistentDataPath() const = 0;  // per-user folder of the game's own files
  virtual std::string DataPath() const = 0;            // the application's data, holds StreamingAssets/
  virtual bool Exists(const std::string& path) const = 0;
  virtual std::optional<Bytes> ReadAll(const std::string& path) const = 0;
  // Replaces the file as a whole or not at all: written aside, flushed, renamed over the old one.
  virtual bool WriteAtomically(const std::string& path, const Bytes& content) = 0;
  virtual bool Rename(const std::string& from, const std::string& to) = 0;  // replaces `to`
  // Reads a file of the application package; the answer (empty on failure) arrives on the frame
  // thread in a later frame, as on platforms where packaged files are fetched.
  virtual void RequestRead(const std::string& path, std::function<void(std::optional<Bytes>)> done) = 0;
};

struct PictureSize {
  int width = 0, height = 0;  // [px]
};

enum class PictureFormat { Jpeg, Png };

// Pictures the backend holds for the engine, in the manner of a render interface: the engine hands
// over what a picture is made of, keeps the handle it gets back, asks its size, and releases it
// when done (BackendPicture::Adopt does that last part). A handle is never 0; 0 is "could not be made".
class Pictures {
 public:
  virtual ~Pictures() = default;

  // Required.
  // JPEG or PNG bytes; 0 when the data is not a picture of that format it can read (logged).
  virtual PictureHandle Decode(const Bytes& data, PictureFormat format) = 0;
  // Pixels the engine drew; shared, not copied, by a backend that keeps them.
  virtual PictureHandle Make(std::shared_ptr<const Bitmap> pixels) = 0;
  virtual PictureSize SizeOf(PictureHandle picture) const = 0;  // zero for a handle it does not hold
  virtual void Release(PictureHandle picture) = 0;

  // Optional.
  // A picture of the application package, for a backend that loads the package's pictures itself
  // when they are first drawn (a browser fetches and decodes them then, never blocking a frame).
  // 0: the engine reads the file and decodes it.
  virtual PictureHandle LoadPackaged(const std::string& path) {
    (void)path;
    return 0;
  }
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void CustomEvent(const std::string& name) = 0;
};

class RewardedVideo {
 public:
  struct Request {
    std::vector<std::pair<std::string, std::string>> extras;  // e.g. {"npa", "1"}
  };
  // Delivered on the frame thread.
  struct Listener {
    std::function<void()> on_rewarded;  // the player earned the reward of the video showing
    std::function<void()> on_closed;    // the video was closed, rewarded or not
  };

  virtual ~RewardedVideo() = default;
  virtual void Initialize(const std::string& application_id) = 0;
  virtual void SetListener(Listener listener) = 0;
  virtual void Load(const Request& request, const std::string& unit_id) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class Notifications {
 public:
  struct Reminder {
    int id = 0;
    double delay_seconds = 0;
    std::string title;
    std::string message;
    bool sound = true;
    bool vibrate = true;
    std::string small_icon;  // the service's built-in icon name
  };
  virtual ~Notifications() = default;
  virtual void Schedule(const Reminder& reminder) = 0;
  virtual void CancelAll() = 0;
};

// Measures text for layout; backends measure with the font they draw with.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Width(std::string_view utf8, float size, bool bold) = 0;  // [canvas units]
  virtual float LineHeight(float size, bool bold) = 0;                    // [canvas units]
};

// Everything a backend hands the engine. None may be null.
struct Services {
  Device* device = nullptr;
  Prefs* prefs = nullptr;
  Files* files = nullptr;
  Pictures* pictures = nullptr;
  Analytics* analytics = nullptr;
  RewardedVideo* rewarded_video = nullptr;
  Notifications* notifications = nullptr;
  FontMetrics* fonts = nullptr;
};

}  // namespace plk
