/*
 * Reads a release's settings from a TOML file and checks the form of each value before the whole
 * is returned. Codes may be empty, addresses may not.
 */
#include "common/deployment.h"

#include <fmt/core.h>

#include "common/toml_file.h"

namespace pellmire {
namespace {

std::string readCode(const TomlFile& file, const std::string& key, std::size_t length,
                     std::string_view alphabet) {
  const std::string& code = file.text(key);
  // Length and alphabet must both fit: a publisher identifier of 14 characters is refused, and so
  // is one of 15 with a g in it.
  const bool wellFormed =
      code.size() == length && code.find_first_not_of(alphabet) == std::string::npos;
  if (code.empty() || wellFormed) return code;
  // The message gives the key and the rule but not the value, which must stay out of logs.
  throw file.fault(fmt::format("{} must be empty or {} characters of {}", key, length, alphabet));
}

std::string readAddress(const TomlFile& file, const std::string& key) {
  const std::string& address = file.text(key);
  if (address.starts_with("http://") || address.starts_with("https://")) return address;
  throw file.fault(fmt::format("{} must be an http or https address", key));
}

}  // namespace

Deployment readDeployment(const std::filesystem::path& file) {
  const TomlFile settings(file);
  return {
      .analyticsKey =
          readCode(settings, "analytics_key", 20, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
      .publisherId = readCode(settings, "publisher_id", 15, "0123456789abcdef"),
      .storePage = readAddress(settings, "store_page"),
      .fullEditionPage = readAddress(settings, "full_edition_page"),
      .website = readAddress(settings, "website"),
  };
}

}  // namespace pellmire
