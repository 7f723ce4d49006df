// Temporary folders: each one new, the user's alone, where the system keeps them, and gone at the end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "backends/headless/TemporaryFolder.h"

using plk::headless::TemporaryFolder;
namespace fs = std::filesystem;

namespace {

TEST(TemporaryFolderTest, EachIsANewEmptyFolderOfTheUserAloneNamedForWhatMadeIt) {
  const TemporaryFolder a("plinketo-probe"), b("plinketo-probe");
  EXPECT_NE(a.Path(), b.Path());
  for (const TemporaryFolder* folder : {&a, &b}) {
    const fs::path path = folder->Path();
    ASSERT_TRUE(fs::is_directory(path)) << path;
    EXPECT_TRUE(fs::is_empty(path)) << path;
    EXPECT_TRUE(fs::equivalent(path.parent_path(), fs::temp_directory_path())) << path;
    EXPECT_EQ(path.filename().string().rfind("plinketo-probe-", 0), 0u) << path;
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_all) << path;
  }
}

TEST(TemporaryFolderTest, ItGoesWithAllItHoldsEvenWhenSomeOfItIsGoneAlready) {
  std::string path;
  {
    const TemporaryFolder folder;
    path = folder.Path();
    fs::create_directories(path + "/persistent/deep");
    std::ofstream(path + "/persistent/deep/Plinketo.dat") << "saved";
    fs::create_directories(path + "/gone");
    fs::remove_all(path + "/gone");
  }
  EXPECT_FALSE(fs::exists(path));
  {
    const TemporaryFolder folder;
    path = folder.Path();
    fs::remove_all(path);  // a test that removed the folder itself: nothing left to do, and no fault
  }
  EXPECT_FALSE(fs::exists(path));
}

// A child process given its own TMPDIR leaves its folders there, where its parent can look.
TEST(TemporaryFolderTest, TheSystemsTemporaryFolderIsTheOneTheEnvironmentNames) {
  const TemporaryFolder outer;
  const char* old = std::getenv("TMPDIR");
  const std::optional<std::string> previous = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("TMPDIR", outer.Path().c_str(), 1);
  std::string inner_path;
  {
    const TemporaryFolder inner;
    inner_path = inner.Path();
  }
  setenv("TMPDIR", (outer.Path() + "/missing").c_str(), 1);
  EXPECT_ANY_THROW(TemporaryFolder{}) << "no folder to make it in";
  if (previous)
    setenv("TMPDIR", previous->c_str(), 1);
  else
    unsetenv("TMPDIR");
  EXPECT_TRUE(fs::equivalent(fs::path(inner_path).parent_path(), outer.Path())) << inner_path;
  EXPECT_TRUE(fs::is_empty(outer.Path()));
}

}  // namespace
