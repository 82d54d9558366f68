#include "common/toml_file.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <utility>

namespace pellmire {
namespace {

/// Nothing, unless the value is a text or a list of texts.
std::vector<std::string> textsOf(const toml::node& value) {
  if (const auto* text = value.as_string()) return {text->get()};
  std::vector<std::string> texts;
  if (const auto* list = value.as_array(); list && list->is_homogeneous<std::string>()) {
    for (const toml::node& entry : *list) texts.push_back(entry.as_string()->get());
  }
  return texts;
}

}  // namespace

TomlFile::TomlFile(std::filesystem::path file) : file_(std::move(file)) {
  if (!std::filesystem::is_regular_file(file_)) throw fault("the file is missing");
  try {
    for (const auto& [key, value] : toml::parse_file(file_.string())) {
      values_[std::string(key.str())] = textsOf(value);
    }
  } catch (const toml::parse_error& error) {
    throw fault(fmt::format("line {} is not valid TOML", error.source().begin.line));
  }
}

const std::vector<std::string>& TomlFile::texts(const std::string& key, std::size_t count) const {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second.size() == count) return found->second;
  throw fault(count == 1 ? fmt::format("{} must be a text", key)
                         : fmt::format("{} must be a list of {} texts", key, count));
}

std::runtime_error TomlFile::fault(std::string_view reason) const {
  return std::runtime_error(fmt::format("{}: {}", file_.string(), reason));
}

}  // namespace pellmire
