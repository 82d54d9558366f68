#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pellmire {

/// A TOML file of texts and lists of texts. Whatever is wrong with it is thrown as one line that
/// names the file and never quotes a value, since values may be secret.
class TomlFile {
 public:
  explicit TomlFile(std::filesystem::path file);

  const std::vector<std::string>& texts(const std::string& key, std::size_t count) const;
  const std::string& text(const std::string& key) const { return texts(key, 1).front(); }

  std::runtime_error fault(std::string_view reason) const;

 private:
  std::filesystem::path file_;
  std::map<std::string, std::vector<std::string>> values_;
};

}  // namespace pellmire
