/*
 * Writes a small settings file with one value replaced and reads it back with readDeployment(), to
 * see that well-formed codes are taken and that a faulty value is refused without being quoted.
 */
#include "common/deployment.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "tools/driver/temporary_directory.h"

namespace pellmire {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Reads a sound file in which one setting is replaced.
Deployment readWith(const std::string& key, const std::string& value) {
  // The values carry their own TOML quotes, so that a case can also write one without them, such
  // as 12.
  std::map<std::string, std::string> settings{
      {"analytics_key", "''"},
      {"publisher_id", "''"},
      {"store_page", "'https://example.org/a'"},
      {"full_edition_page", "'https://example.org/b'"},
      {"website", "'http://example.org'"},
  };
  settings[key] = value;
  const TemporaryDirectory directory;
  const std::filesystem::path file = directory.path() / "deployment.toml";
  for (const auto& [name, text] : settings) {
    // Opened to append, since each round opens the file again and would otherwise wipe the lines
    // before. The stream closes at the end of the statement, so all is written before the file is
    // read.
    std::ofstream(file, std::ios::app) << name << " = " << text << '\n';
  }
  return readDeployment(file);
}

TEST(Deployment, TakesWellFormedCodes) {
  EXPECT_EQ(readWith("publisher_id", "'0123456789abcde'").publisherId, "0123456789abcde");
  EXPECT_EQ(readWith("analytics_key", "'ABCDEFGHIJ0123456789'").analyticsKey,
            "ABCDEFGHIJ0123456789");
}

TEST(Deployment, AFaultIsOneLineThatNamesTheFileAndQuotesNoValue) {
  // In turn: a code that is too short, a value that is not valid TOML, a code with the right 15
  // characters but wrong letters, an address that is not a web page, and a number in place of a
  // text.
  const std::pair<const char*, const char*> faults[] = {
      {"analytics_key", "'SECRET'"},
      {"analytics_key", "SECRET"},
      {"publisher_id", "'SECRET012345678'"},
      {"website", "'file:///SECRET'"},
      {"store_page", "12"},
  };
  for (const auto& fault : faults) {
    EXPECT_THAT([&] { readWith(fault.first, fault.second); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(
                    HasSubstr("deployment.toml"), Not(HasSubstr("SECRET")), Not(HasSubstr("\n")))))
        << fault.second;
  }
  EXPECT_THROW(readDeployment("no/such/deployment.toml"), std::runtime_error);
}

}  // namespace
}  // namespace pellmire
