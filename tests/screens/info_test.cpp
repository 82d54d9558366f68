/*
 * Opens the info screen on a wide display and puts its text back together from single-letter
 * objects, so that whole lines can be compared.
 */
#include "tests/game_at.h"

namespace pellmire {
namespace {

TEST(Info, SetsItsLinesLetterByLetterAroundTheMiddleOfAWideScreen) {
  GameAt game("info", DriverOptions{.screen = {1920, 1080}});
  // Letters sharing a y form one line, in the order the objects are listed.
  std::map<float, std::vector<const Text*>> lines;
  for (const Node* object : game.objects()) {
    if (const auto* letter = dynamic_cast<const Text*>(object)) lines[letter->y].push_back(letter);
  }
  const auto read = [&](float y) {
    std::string text;
    for (const Text* letter : lines.at(y)) text += letter->text();
    return text;
  };
  EXPECT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines.at(70).front()->x, 138);
  EXPECT_THAT(read(70), testing::EndsWith("(Pellmire)"));
  EXPECT_EQ(read(320), "Author: The Pellmire team");
  EXPECT_EQ(read(470), "Website: " + game.app().deployment.website);
  // The sign takes several bytes in UTF-8 yet is one object, so lines are split by character.
  EXPECT_EQ(lines.at(620).front()->text(), "©");
  EXPECT_EQ(lines.at(620).size(), 53u);
}

}  // namespace
}  // namespace pellmire
