// JSON-lines analytics: every event is one whole line, whoever else appends to the file.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "SdlTestSupport.h"
#include "backends/shared/JsonLinesAnalytics.h"

using namespace plk;
using namespace plk::sdl::testing;

namespace {

// Writers that share the file (two runs of the game, or threads) are what a buffered stream cuts: its
// line goes out in pieces, and another writer's piece can land between them. Long names make the
// pieces; escaped characters make sure each line is still read back as the name that was sent.
TEST(JsonLinesAnalyticsTest, LinesOfWritersSharingTheFileStayWholeAfterWhatWasThere) {
  ScratchDir dir;
  const std::string path = dir.Path() + "/analytics.jsonl";
  const std::string earlier = R"({"event": "from an earlier run", "time": "2024-05-01T12:00:00.000Z"})";
  std::ofstream(path) << earlier << '\n';

  constexpr int WRITERS = 8;
  constexpr int EVENTS = 40;             // per writer
  constexpr size_t NAME_LENGTH = 20000;  // [bytes] several stream buffers long
  auto name = [](int writer, int event) {
    return std::to_string(writer) + "/" + std::to_string(event) + " \"q\" \\ \n" +
           std::string(NAME_LENGTH, 'a' + writer);
  };
  std::vector<std::thread> writers;
  for (int w = 0; w < WRITERS; ++w)
    writers.emplace_back([&, w] {
      sdl::JsonLinesAnalytics analytics(path);
      for (int e = 0; e < EVENTS; ++e) analytics.CustomEvent(name(w, e));
    });
  for (auto& writer : writers) writer.join();

  std::set<std::string> expected;
  for (int w = 0; w < WRITERS; ++w)
    for (int e = 0; e < EVENTS; ++e) expected.insert(sdl::JsonEscape(name(w, e)));
  // The names are too long for std::regex, which recurses per character: only the time is matched.
  const std::string head = R"({"event": ")";
  const std::regex tail(R"(", "time": "\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z"\})");
  const size_t TAIL_LENGTH = std::string(R"(", "time": "2024-05-01T12:00:00.000Z"})").size();
  std::ifstream in(path);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, earlier);
  std::set<std::string> seen;
  int whole = 0, cut = 0;
  while (std::getline(in, line)) {
    const bool framed = line.size() > head.size() + TAIL_LENGTH && line.starts_with(head) &&
                        std::regex_match(line.substr(line.size() - TAIL_LENGTH), tail);
    const std::string escaped = framed ? line.substr(head.size(), line.size() - head.size() - TAIL_LENGTH) : "";
    if (framed && expected.count(escaped) && seen.insert(escaped).second)
      ++whole;
    else
      ++cut;
  }
  EXPECT_EQ(cut, 0);
  EXPECT_EQ(whole, WRITERS * EVENTS);
}

}  // namespace
