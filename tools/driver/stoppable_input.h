#pragma once

#include <streambuf>
#include <string>

namespace pellmire {

/// A descriptor read a line at a time, which ends as at its end once `stop` becomes readable:
/// before the next line, and while it waits for one.
class StoppableInput : public std::streambuf {
 public:
  /// Closes `input` at the end if it `owns` it.
  StoppableInput(int input, int stop, bool owns);
  ~StoppableInput() override;

  StoppableInput(const StoppableInput&) = delete;
  StoppableInput& operator=(const StoppableInput&) = delete;

 protected:
  int_type underflow() override;

 private:
  /// Reads what there is once the input or the stop is readable; false at the input's end.
  bool readMore();

  int input_;
  int stop_;
  bool owns_;
  bool ended_ = false;
  std::string unread_;
  std::string line_;  ///< What is being given out.
};

}  // namespace pellmire
