// What a player's device can do to the game: kill it at any moment, refuse or run out of room for its
// writes, lose or damage photographs. The game must go on and the progress must survive.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "backends/headless/TemporaryFolder.h"
#include "backends/shared/DiskFiles.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/UiSprites.h"
#include "game/GamePlay.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"
#include "state/ProgressJson.h"
#include "state/SaveRecord.h"

using namespace plk;
namespace fs = std::filesystem;

namespace {

long FromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// A folder of the test's own, gone at its end.
struct Scratch {
  headless::TemporaryFolder folder;
  const fs::path path{folder.Path()};
  explicit Scratch(const std::string& name) : folder("plinketo-" + name) {}
};

// Every Files call goes to the real files; a test overrides the calls it wants to go wrong.
struct FilesInFront : Files {
  Files* real = nullptr;  // set once the host that owns them exists
  std::string PersistentDataPath() const override { return real->PersistentDataPath(); }
  std::string DataPath() const override { return real->DataPath(); }
  bool Exists(const std::string& path) const override { return real->Exists(path); }
  std::optional<Bytes> ReadAll(const std::string& path) const override { return real->ReadAll(path); }
  bool WriteAtomically(const std::string& path, const Bytes& content) override {
    return real->WriteAtomically(path, content);
  }
  bool Rename(const std::string& from, const std::string& to) override { return real->Rename(from, to); }
  void RequestRead(const std::string& path, std::function<void(std::optional<Bytes>)> done) override {
    real->RequestRead(path, std::move(done));
  }
};

bool IsSaveFile(const std::string& path) { return fs::path(path).filename() == "Plinketo.dat"; }

// Plays as a person would: mostly the right pictures, now and then a wrong one, and elsewhere any
// button a finger can reach. Seeded, so a failing round can be played again.
class Player {
 public:
  Player(headless::Headless& host, uint32_t seed) : host_(host), rng_(seed) {}

  void Step() {
    if (!TouchAPicture()) {
      std::vector<Node*> buttons;
      for (auto& root : host_.GetScene().Roots()) CollectReachable(*root, buttons);
      if (!buttons.empty()) TapAt(*buttons[rng_() % buttons.size()]);
    }
    // Frames as long as a slow phone's now and then: the same game in fewer frames.
    const double frame = std::array{1 / 30.0, 1 / 15.0, 1 / 10.0}[rng_() % 3];
    host_.Advance(std::uniform_real_distribution<double>(0.05, 1.2)(rng_), frame);
  }

 private:
  bool TouchAPicture() {
    Node* node = host_.Get("GamePlay");
    if (!node || node->IsDestroyed() || !node->ActiveInHierarchy()) return false;
    auto* game = node->GetComponent<GamePlay>();
    if (!game || !game->PicturesTouchable()) return false;
    const GameData& data = *GameData::instance;
    std::vector<int> right, wrong;
    for (int place = 0; place < 3; ++place) {
      const auto p = static_cast<size_t>(place);
      const bool odd = data.Answer[p];
      if (data.GameMode == GameData::REVERSE ? !odd && !game->ReverseState[p] : odd)
        right.push_back(place);
      else if (data.GameMode != GameData::REVERSE || odd)
        wrong.push_back(place);
    }
    const bool fair = std::bernoulli_distribution(0.85)(rng_);
    const std::vector<int>& from = fair || wrong.empty() ? right : wrong;
    if (from.empty()) return false;
    Node& picture = *game->FourPics[static_cast<size_t>(from[rng_() % from.size()])];
    if (!Reaches(picture)) return false;  // a hint or a panel lies over the pictures
    TapAt(picture);
    return true;
  }

  bool Reaches(const Node& node) const {
    const Rect r = node.LocalRect();
    const Node* hit =
        host_.GetEngine().GetInput().HitTest(node.LocalToCanvas().Apply({r.x + r.width / 2, r.y + r.height / 2}));
    while (hit && !hit->button()) hit = hit->Parent();
    return hit == &node;
  }
  void CollectReachable(Node& node, std::vector<Node*>& out) const {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    if (const Button* b = node.button(); b && b->interactable && b->on_click && Reaches(node)) out.push_back(&node);
    for (auto& child : node.Children()) CollectReachable(*child, out);
  }
  void TapAt(const Node& node) {
    const Vec2 at = host_.ScreenPointOf(node);
    host_.PointerAt(PointerEvent::Type::Down, at);
    host_.Frame();
    host_.PointerAt(PointerEvent::Type::Up, at);
    host_.Frame();
  }

  headless::Headless& host_;
  std::mt19937 rng_;
};

// ---------------------------------------------------------------------------------------------------
// Killed at any moment.

// Tells the test what each save was about to write and whether it got to the end, in a journal file
// that outlives a kill: one write per entry, finished before the save itself begins. A byte on the
// `moments` pipe says a save begins now.
struct JournalingFiles : FilesInFront {
  int journal = -1;
  int moments = -1;
  bool WriteAtomically(const std::string& path, const Bytes& content) override {
    if (!IsSaveFile(path)) return FilesInFront::WriteAtomically(path, content);
    Bytes entry = {'B', 0, 0, 0, 0};
    const auto size = static_cast<uint32_t>(content.size());
    for (int i = 0; i < 4; ++i) entry[static_cast<size_t>(1 + i)] = static_cast<uint8_t>(size >> (8 * i));
    entry.insert(entry.end(), content.begin(), content.end());
    Append(journal, entry);
    Append(moments, {SAVING});
    const bool saved = FilesInFront::WriteAtomically(path, content);
    Append(journal, {static_cast<uint8_t>(saved ? 'D' : 'F')});
    return saved;
  }
  static void Append(int fd, const Bytes& entry) {
    if (::write(fd, entry.data(), entry.size()) != static_cast<ssize_t>(entry.size())) std::_Exit(4);
  }
  static constexpr uint8_t SAVING = 'w', STEPPED = 's';
};

// The child's whole life: the game started on the folder as a fresh process would be, then played
// until the test kills it. A byte on `moments` after each step lets the test pick its moment by the
// game's progress rather than by the clock, which runs much slower in a sanitizer build.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, const fs::path& journal, uint32_t seed, int moments) {
  try {
    log::SetSink([](log::Level level, std::string_view line) {
      if (level == log::Level::Error)
        std::fprintf(stderr, "player: %.*s\n", static_cast<int>(line.size()), line.data());
    });
    FilePrefs prefs((folder / "prefs.txt").string());  // the desktop's mirror, beside the save
    JournalingFiles files;
    files.journal = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    files.moments = moments;
    headless::Options options = headless::Options::WithGameAssets();
    options.persistent_path = folder.string();
    options.prefs = &prefs;
    options.files = &files;
    headless::Headless host(options);
    files.real = &host.GetFiles();
    Settings settings;
    settings.seed = seed;
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    Boot(host.GetEngine(), settings);
    Player player(host, seed);
    for (;;) {
      player.Step();
      JournalingFiles::Append(moments, {JournalingFiles::STEPPED});
    }
  } catch (...) {
  }
  std::_Exit(3);
}

struct Journal {
  std::optional<Bytes> last_done;   // what the last save that got to its end wrote
  std::optional<Bytes> unfinished;  // what a save cut short by the kill was writing
};

Journal ReadJournal(const fs::path& path) {
  Journal j;
  const Bytes b = ReadWholeFile(path.string()).value_or(Bytes{});
  for (size_t at = 0; at < b.size();) {
    if (b[at] == 'B') {
      if (at + 5 > b.size()) break;  // killed while writing the entry: that save never began
      uint32_t size = 0;
      for (int i = 0; i < 4; ++i) size |= static_cast<uint32_t>(b[at + 1 + static_cast<size_t>(i)]) << (8 * i);
      if (at + 5 + size > b.size()) break;
      j.unfinished = Bytes(b.begin() + static_cast<long>(at + 5), b.begin() + static_cast<long>(at + 5 + size));
      at += 5 + size;
    } else {
      if (b[at] == 'D') j.last_done = j.unfinished;
      j.unfinished.reset();
      ++at;
    }
  }
  return j;
}

// What only ever grows: levels, records, trophies and tutorial flags.
void ExpectNoProgressLost(const LoadnSAv::DataGame& before, const LoadnSAv::DataGame& after, const std::string& when) {
  for (size_t m = 0; m < 2; ++m) {
    EXPECT_GE(after.PlayerLevel[m], before.PlayerLevel[m]) << when;
    EXPECT_GE(after.TutoDone[m], before.TutoDone[m]) << when;
    for (size_t s = 0; s < 4; ++s) {
      EXPECT_GE(after.Records[m][s], before.Records[m][s]) << when;
      EXPECT_GE(after.Trophy[m][s], before.Trophy[m][s]) << when;
    }
  }
}

constexpr int STEP_WAIT_MS = 30000;      // [ms] a step takes milliseconds; this long means the game hangs
constexpr int MAX_STEPS_TO_A_SAVE = 24;  // a stretch of play without a save is killed anywhere

#ifdef PLINKETO_GAME_BINARY  // builds with the desktop game
std::string ProgressOf(const LoadnSAv::DataGame& saved) {
  GameData data;
  LoadnSAv::Apply(saved, data);
  return ProgressJson(data);
}

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  pclose(pipe);
  return out;
}
#endif

// Each round starts the game on what the last one left and kills it at a random moment of play;
// progress accumulates over the rounds. A long series: PLINKETO_KILL_ROUNDS=500 and, for rounds
// that get further into the game, PLINKETO_KILL_STEPS=150 (the most steps before a kill);
// PLINKETO_KILL_SEED picks another series (a failure names its round within the series).
TEST(FaultsTest, KilledAtAnyMomentAndStartedAgainTheGameKeepsEveryCompletedSave) {
  const long rounds = FromEnvironment("PLINKETO_KILL_ROUNDS", 8);
  const int most_steps = static_cast<int>(FromEnvironment("PLINKETO_KILL_STEPS", 16));
  Scratch scratch("killed");
  const fs::path folder = scratch.path / "persistent", journal = scratch.path / "journal";
  fs::create_directories(folder);
  fs::create_directories(scratch.path / "tmp");
  std::mt19937 rng(static_cast<uint32_t>(FromEnvironment("PLINKETO_KILL_SEED", 7)));

  std::optional<Bytes> last_save;  // what the file held after the previous round
  std::optional<LoadnSAv::DataGame> last_progress;
  for (long round = 0; round < rounds; ++round) {
    const std::string when = "round " + std::to_string(round);
    const auto seed = static_cast<uint32_t>(rng());
    // Killed after some steps of play, or at once; then at a random moment of play, or in the
    // middle of the next save.
    const int steps_first = std::uniform_int_distribution<int>(0, most_steps)(rng);
    const bool in_a_save = std::bernoulli_distribution(0.5)(rng);
    const auto then = std::chrono::microseconds(std::uniform_int_distribution<int>(0, in_a_save ? 4000 : 15000)(rng));
    int moments[2];
    ASSERT_EQ(pipe(moments), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(moments[0]);
      setenv("TMPDIR", (scratch.path / "tmp").c_str(), 1);  // the host's own temporary folder, left by the kill
      PlayUntilKilled(folder, journal, seed, moments[1]);
    }
    ::close(moments[1]);
    bool stuck = false;
    for (int steps = 0; steps < steps_first + MAX_STEPS_TO_A_SAVE;) {
      pollfd next{moments[0], POLLIN, 0};
      uint8_t moment = 0;
      if (::poll(&next, 1, STEP_WAIT_MS) != 1 || ::read(moments[0], &moment, 1) != 1) {
        stuck = true;
        break;
      }
      if (moment == JournalingFiles::STEPPED) ++steps;
      if (steps >= steps_first && (!in_a_save || moment == JournalingFiles::SAVING)) break;
    }
    if (!stuck) std::this_thread::sleep_for(then);
    kill(child, SIGKILL);
    ::close(moments[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << when << ": the game stopped on its own";
    ASSERT_FALSE(stuck) << when << ": the game made no step for " << STEP_WAIT_MS << " ms";

    const Journal j = ReadJournal(journal);
    const std::optional<Bytes> completed = j.last_done ? j.last_done : last_save;
    const std::optional<Bytes> on_disk = ReadWholeFile((folder / "Plinketo.dat").string());
    if (!on_disk) {
      ASSERT_FALSE(completed) << when << ": a completed save is gone";
      continue;
    }
    EXPECT_TRUE(on_disk == completed || on_disk == j.unfinished)
        << when << ": the file holds neither the last completed save nor the one cut short";
    std::string error;
    const std::optional<LoadnSAv::DataGame> progress = save_record::Decode(*on_disk, error);
    ASSERT_TRUE(progress) << when << ": " << error;
    if (last_progress) ExpectNoProgressLost(*last_progress, *progress, when);
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_NE(entry.path().extension().string().substr(0, 4), ".bad") << when << ": a start found the save unusable";
    last_save = on_disk;
    last_progress = progress;
  }
  ASSERT_TRUE(last_progress) << "no save in any round";

#ifdef PLINKETO_GAME_BINARY
  // The desktop game started on what the kills left loads exactly the last save.
  const std::string shown =
      Output(std::string(PLINKETO_GAME_BINARY) + " --data-dir " + folder.string() + " --print-progress");
  EXPECT_EQ(shown, ProgressOf(*last_progress));
#endif
}

// ---------------------------------------------------------------------------------------------------
// Whole games by the rules, on a folder an earlier run left.

const std::string CARD = "Retry/Block/Card/";

// What an earlier run left: both tutorials done, some levels, a reserve, a record.
LoadnSAv::DataGame EarlierProgress() {
  LoadnSAv::DataGame saved = LoadnSAv::Capture(GameData{});
  saved.RGPD = saved.AskForRGPD = true;
  saved.TutoDone = {true, true};
  saved.PlayerLevel = {2, 1};
  saved.ReserveLife = 2;
  saved.Records[0][0] = 4;
  return saved;
}

// The game started on a folder, played through its screens by the rules, in frames as long as a slow
// phone's (the same game in fewer frames).
struct GameRun {
  static constexpr double FRAME = 1 / 20.0;  // [s]
  headless::Headless host;
  Settings settings;

  // `front`, when given, is the options' files: it is put in front of this run's real ones.
  explicit GameRun(const headless::Options& options, FilesInFront* front = nullptr,
                   RuntimePlatform platform = RuntimePlatform::Desktop)
      : host(options) {
    if (front) front->real = &host.GetFiles();
    host.device.platform = platform;
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    Random::Seed(5);
    Boot(host.GetEngine(), settings);
    host.Frame();
  }
  GameData& Data() const { return *GameData::instance; }
  GamePlay* Game() {
    Node* node = host.GetScene().FindWithTag("GamePlay");
    return node && !node->IsDestroyed() ? node->GetComponent<GamePlay>() : nullptr;
  }
  bool WaitFor(const std::string& path, double seconds = 10) {
    for (double t = 0; t < seconds && !host.IsVisible(path); t += FRAME) host.Frame(FRAME);
    host.Frames(2, FRAME);
    return host.IsVisible(path);
  }
  bool WaitForPictures() {
    for (int i = 0; i < 300 && !(Game() && Game()->PicturesTouchable()); ++i) host.Frame(FRAME);
    return Game() && Game()->PicturesTouchable();
  }
  bool Tap(const std::string& path) {
    const bool tapped = host.Tap(path);
    host.Frames(2, FRAME);
    return tapped;
  }
  // A Classic game of Normal mode from the menu: every level won, or every touch wrong until the
  // lives are gone; `each_level` looks at each level once its pictures can be touched. It ends on
  // the end-of-level screen.
  void PlayClassic(bool win, const std::function<void(GamePlay&)>& each_level = {}) {
    ASSERT_TRUE(WaitFor("MainMenu"));
    ASSERT_TRUE(Tap("MainMenu/Modes/NormalBtn"));
    ASSERT_TRUE(Tap("MainMenu/Lower/Line1/classic"));
    ASSERT_TRUE(Tap(CARD + "ButtonBegin"));
    while (!host.IsVisible("Retry")) {
      ASSERT_TRUE(WaitForPictures()) << "the game goes on";
      if (each_level) each_level(*Game());
      int place = 0;
      while (Data().Answer[static_cast<size_t>(place)] != win) ++place;
      ASSERT_TRUE(host.Tap("GamePlay/FourPics/" + std::to_string(place)));
      for (int i = 0; i < 300 && !host.IsVisible("Retry") && !(Game() && Game()->PicturesTouchable()); ++i)
        host.Frame(FRAME);
    }
    ASSERT_TRUE(WaitFor("Retry"));
  }
  void BackToTheMenu() {
    ASSERT_TRUE(WaitFor(CARD + "Back"));
    ASSERT_TRUE(Tap(CARD + "Back"));
    ASSERT_TRUE(WaitFor("MainMenu"));
    EXPECT_FALSE(Game());
  }
};

// The game's warnings and errors while it lives, kept here rather than printed.
struct Logged {
  std::vector<std::string> lines;
  log::Sink previous = log::SetSink([this](log::Level level, std::string_view line) {
    if (level != log::Level::Info) lines.emplace_back(line);
  });
  ~Logged() { log::SetSink(previous); }
  bool Has(std::string_view words) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(words) != l.npos; });
  }
};

// ---------------------------------------------------------------------------------------------------
// A persistent folder that takes no writes, or no more bytes.

// A read-only folder: every write and rename refused.
struct ReadOnlyFolder : FilesInFront {
  bool refusing = true;
  bool WriteAtomically(const std::string& path, const Bytes& content) override {
    return !refusing && FilesInFront::WriteAtomically(path, content);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return !refusing && FilesInFront::Rename(from, to);
  }
};

// A disk with `bytes` of room left: the kernel stops any file at that size, so the real save is cut
// short in the middle of its write. (A per-process limit: the test needs no disk of its own.)
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) : previous_handler_(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { Free(); }
  void Free() {
    if (freed_) return;
    freed_ = true;
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit previous_{};
  void (*previous_handler_)(int);
  bool freed_ = false;
};

TEST(FaultsTest, AFolderThatTakesNoWritesLetsTheGamesGoOnAndKeepsTheLastGoodSave) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "a full disk" : "a read-only folder");
    Scratch scratch(full ? "full" : "read-only");
    const std::string save = (scratch.path / "Plinketo.dat").string();
    const Bytes good = save_record::Encode(EarlierProgress());
    ASSERT_TRUE(WriteFileAtomically(save, good));
    headless::MemoryPrefs prefs;  // the device's own store, which keeps working
    ReadOnlyFolder read_only;
    headless::Options options = headless::Options::WithGameAssets();
    options.persistent_path = scratch.path.string();
    options.prefs = &prefs;
    if (!full) options.files = &read_only;
    LoadnSAv::DataGame progress;
    {
      Logged logged;
      GameRun run(options, full ? nullptr : &read_only);
      std::optional<FullDisk> disk;
      if (full) disk.emplace(good.size() / 2);

      // A whole game won, its end-of-level screen, back to the menu: every save on the way fails.
      run.PlayClassic(true);
      EXPECT_EQ(run.Data().Level[0], 3);
      EXPECT_EQ(run.host.TextOf(CARD + "Loose"), "Congratulation");
      run.BackToTheMenu();
      EXPECT_TRUE(logged.Has("progress not saved")) << "the game tried to save";
      EXPECT_EQ(ReadWholeFile(save), good) << "a failed save never replaces the good one";

      // The folder takes writes again: the next save, at the end of the next game, keeps it all.
      read_only.refusing = false;
      if (disk) disk->Free();
      run.PlayClassic(false);
      run.BackToTheMenu();
      progress = LoadnSAv::Capture(run.Data());
    }
    GameRun again(options, full ? nullptr : &read_only);
    EXPECT_EQ(LoadnSAv::Capture(again.Data()), progress) << "a start brings back all of it";
    EXPECT_EQ(again.Data().Level[0], 3) << "with the level won while nothing could be saved";
  }
}

// ---------------------------------------------------------------------------------------------------
// Photographs missing or damaged.

// A data folder like the game's, most of whose photographs are missing, garbage or cut short; the
// rest, and everything else, are links to the shipped files.
struct DamagedPhotos {
  enum Kind { MISSING, GARBAGE, CUT_IN_ITS_HEADER, CUT_HALFWAY, WHOLE, KINDS };
  fs::path folder;
  std::map<std::string, Kind> kinds;  // by photo name

  explicit DamagedPhotos(const fs::path& at) : folder(at) {
    const fs::path shipped = PLINKETO_ASSETS_DIR;
    for (const auto& entry : fs::directory_iterator(shipped))
      if (entry.path().filename() != "StreamingAssets")
        fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    const fs::path photos = folder / "StreamingAssets";
    fs::create_directories(photos);
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(shipped / "StreamingAssets")) names.push_back(entry.path());
    std::sort(names.begin(), names.end());
    std::mt19937 rng(11);
    for (size_t i = 0; i < names.size(); ++i) {
      const Kind kind = static_cast<Kind>(i % KINDS);
      kinds[names[i].stem().string()] = kind;
      const fs::path to = photos / names[i].filename();
      if (kind == WHOLE) fs::copy_file(names[i], to);  // the game follows no link to a file it reads
      if (kind == MISSING || kind == WHOLE) continue;
      Bytes bytes = *ReadWholeFile(names[i].string());
      if (kind == GARBAGE)
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
      bytes.resize(kind == CUT_IN_ITS_HEADER ? 40 : kind == CUT_HALFWAY ? bytes.size() / 2 : bytes.size());
      // Written plainly: these need not survive a crash, and flushing hundreds of them costs seconds.
      std::ofstream(to, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }
};

TEST(FaultsTest, MissingOrDamagedPhotographsShowTheNeutralCardAndTheGameGoesOn) {
  Scratch scratch("photos");
  fs::create_directories(scratch.path / "data");
  fs::create_directories(scratch.path / "persistent");
  const DamagedPhotos data(scratch.path / "data");
  Logged logged;
  for (const RuntimePlatform platform : {RuntimePlatform::Desktop, RuntimePlatform::Web}) {
    SCOPED_TRACE(platform == RuntimePlatform::Desktop ? "read at once" : "read as the web fetches");
    ASSERT_TRUE(WriteFileAtomically((scratch.path / "persistent" / "Plinketo.dat").string(),
                                    save_record::Encode(EarlierProgress())));
    headless::Options options;
    options.data_path = data.folder.string();
    options.persistent_path = (scratch.path / "persistent").string();
    GameRun run(options, nullptr, platform);
    bool damaged_met = false;
    run.PlayClassic(true, [&](GamePlay& game) {
      for (size_t slot = 0; slot < 3; ++slot) {
        const std::string& name = game.TmpImageName[slot];
        const Image& shown = *game.TreeImages[slot];
        switch (data.kinds.at(name)) {
          case DamagedPhotos::WHOLE:
            EXPECT_EQ(shown.SpriteName(), name);
            break;
          case DamagedPhotos::CUT_HALFWAY:
            // What the decoder makes of the first half, or nothing; never another level's picture.
            EXPECT_TRUE(shown.SpriteName() == name || shown.sprite == ui::NeutralCard()) << name;
            break;
          default:
            EXPECT_EQ(shown.sprite, ui::NeutralCard()) << name;
            damaged_met = true;
        }
      }
    });
    EXPECT_TRUE(damaged_met) << "the levels showed damaged photographs";
    EXPECT_EQ(run.host.TextOf(CARD + "Loose"), "Congratulation");
    run.BackToTheMenu();
  }
}

}  // namespace
