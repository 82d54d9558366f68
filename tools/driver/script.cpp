/*
 * Carries out a script of commands against a Driver, one a line. runScript hands each line to
 * execute, which splits it into words, finds a handler in the commands table by the first word and
 * lets it take its arguments from the same Words. A handler reports through the call's answer,
 * which stays an empty object unless it is filled, and fails by throwing. The exception ends the
 * script, and runScript turns it into both the error answer and the returned text.
 */
#include "tools/driver/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "tools/driver/report.h"
#include "tools/driver/words.h"

namespace pellmire {
namespace {

/// One command while it is carried out.
struct Call {
  Driver& driver;
  Words words;
  Json answer = Json::object();
};

template <class Value>
using Table = std::map<std::string_view, Value>;

// The word and `what` make up the message, as in "jump is not a key".
template <class Value>
Value lookUp(const Table<Value>& table, const std::string& word, std::string_view what) {
  const auto found = table.find(word);
  if (found == table.end()) throw std::runtime_error(fmt::format("{} is not {}", word, what));
  return found->second;
}

// Bytes that are not UTF-8 are replaced, since dump would otherwise throw, and a failure's text
// quotes the script line as it came.
std::string oneLine(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void wait(Call& call) {
  const int ticks = call.words.number<int>();
  if (ticks < 0) throw std::runtime_error("time does not run backwards");
  call.driver.wait(ticks);
}

void open(Call& call) {
  const std::string scene = call.words.word();
  call.driver.open(scene, call.words.empty() ? "" : call.words.word());
}

template <void (Driver::*event)(int, Vec2)>
void touch(Call& call) {
  // Taken in a statement of its own, because the order in which function arguments are evaluated
  // is not fixed.
  const int finger = call.words.number<int>();
  (call.driver.*event)(finger, call.words.point());
}

void key(Call& call) {
  static const Table<Key> keys{{"back", Key::back}, {"space", Key::space}, {"up", Key::up},
                               {"z", Key::z},       {"x", Key::x},         {"c", Key::c}};
  // "up" is both a key and a phase, so `key up down` presses the up key and `key up up` lets it
  // go.
  static const Table<bool> phases{{"down", true}, {"up", false}};
  const Key which = lookUp(keys, call.words.word(), "a key");
  call.driver.key(which, lookUp(phases, call.words.word(), "down or up"));
}

void wheel(Call& call) {
  const Vec2 at = call.words.point();
  call.driver.wheel(at, call.words.number<float>());
}

void state(Call& call) {
  call.answer = describeState(call.driver);
  Output& output = call.driver.output();
  // Everything but the music goes back to its default, so the next state tells only what has come
  // since this one. `expect` describes the state too but clears nothing.
  output = {.music = output.music};
}

void objects(Call& call) {
  std::vector<std::string> words;
  while (!call.words.empty()) words.push_back(call.words.word());
  // Set before the search, so that a search without a match still answers with an empty list.
  Json& list = call.answer["objects"] = Json::array();
  for (const Node* object : call.driver.objects()) {
    // One fitting word is enough. Without words, the objects that have an identity are listed.
    const auto fits = [&](const std::string& word) { return answersTo(*object, word); };
    if (words.empty() ? hasIdentity(*object) : std::ranges::any_of(words, fits)) {
      list.push_back(describe(*object));
    }
  }
}

/// The value is JSON, or a text without its quotes.
void expect(Call& call) {
  const std::string key = call.words.word();
  const std::string value = call.words.remainder();
  std::string path = "/" + key;
  // Dots become the slashes of a JSON pointer: `a.b` is looked up as `/a/b`.
  std::ranges::replace(path, '.', '/');
  const Json::json_pointer place(path);

  const Json state = describeState(call.driver);
  // Must come before the lookup, because operator[] on a constant JSON value may not be given a
  // key that is absent.
  if (!state.contains(place)) throw std::runtime_error("the state has no " + key);
  const Json& actual = state[place];
  // `3` matches the number 3 through the parser and the text "3" through the plain comparison.
  // Text that is not JSON gives a discarded value here instead of an exception.
  if (actual == Json(value) || actual == Json::parse(value, nullptr, false)) return;
  throw std::runtime_error(fmt::format("{} is {}, not {}", key, oneLine(actual), value));
}

void map(Call& call) {
  const std::string file = call.words.word();
  if (call.words.empty()) return call.driver.map(file);
  // Braces evaluate from left to right, so the first number read is the first of the pair.
  call.driver.map(file, {call.words.number<float>(), call.words.number<float>()});
}

const Table<void (*)(Call&)> commands{
    {"wait", wait},
    {"until", [](Call& call) { call.driver.until(call.words.word()); }},
    {"open", open},
    {"down", touch<&Driver::down>},
    {"move", touch<&Driver::move>},
    {"up", touch<&Driver::up>},
    {"cancel", [](Call& call) { call.driver.cancel(call.words.number<int>()); }},
    {"tap", [](Call& call) { call.driver.tap(call.words.point()); }},
    {"tapon", [](Call& call) { call.driver.tapOn(call.words.word()); }},
    {"key", key},
    {"wheel", wheel},
    {"back", [](Call& call) { call.driver.back(); }},
    {"suspend", [](Call& call) { call.driver.suspend(); }},
    {"resume", [](Call& call) { call.driver.resume(); }},
    {"quit", [](Call& call) { call.driver.quit(); }},
    {"state", state},
    {"objects", objects},
    {"expect", expect},
    {"shot", [](Call& call) { call.driver.shot(call.words.remainder()); }},
    {"map", map},
};

/// The command's answer; nothing for a blank line or a comment.
std::optional<Json> execute(Driver& driver, std::string_view line) {
  Call call{driver, Words(line)};
  if (call.words.empty()) return std::nullopt;
  const std::string name = call.words.word();
  if (name.starts_with('#')) return std::nullopt;
  lookUp(commands, name, "a command")(call);
  // The handler has run by now; whatever it did not take counts as an error.
  if (!call.words.empty()) throw std::runtime_error(call.words.remainder() + " is too much");
  return std::move(call.answer);
}

}  // namespace

std::string runScript(Driver& driver, std::istream& script, std::ostream& answers) {
  std::string line;
  // Blank lines and comments are counted too, so the number in a failure is the line's place in
  // the script.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      if (const auto answer = execute(driver, line)) answers << oneLine(*answer) << std::endl;
    } catch (const std::exception& error) {
      std::string failure = fmt::format("line {}: {}: {}", number, line, error.what());
      answerFailure(answers, failure);
      return failure;
    }
  }
  return {};
}

std::string runScript(Driver& driver, const std::string& script) {
  std::istringstream lines(script);
  std::ostringstream answers;
  return runScript(driver, lines, answers);
}

void answerFailure(std::ostream& answers, const std::string& reason) {
  answers << oneLine({{"error", reason}}) << std::endl;
}

}  // namespace pellmire
