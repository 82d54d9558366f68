/*
 * Serves a descriptor to an istream one line at a time. underflow gives out a complete line from
 * the unread bytes and calls readMore when there is none, looking at the stop descriptor before
 * each round.
 */
#include "tools/driver/stoppable_input.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace pellmire {
namespace {

bool readable(int descriptor) {
  // The zero timeout makes this a look without waiting. A hang-up counts as readable too.
  pollfd ask{descriptor, POLLIN, 0};
  return poll(&ask, 1, 0) > 0;
}

}  // namespace

StoppableInput::StoppableInput(int input, int stop, bool owns)
    : input_(input), stop_(stop), owns_(owns) {}

StoppableInput::~StoppableInput() {
  if (owns_) close(input_);
}

StoppableInput::int_type StoppableInput::underflow() {
  for (;;) {
    if (readable(stop_)) return traits_type::eof();
    const std::size_t newline = unread_.find('\n');
    // At the input's end, a last line without a newline is still given out.
    if (newline != std::string::npos || (ended_ && !unread_.empty())) {
      const std::size_t length = newline == std::string::npos ? unread_.size() : newline + 1;
      line_.assign(unread_, 0, length);
      unread_.erase(0, length);
      setg(line_.data(), line_.data(), line_.data() + line_.size());
      return traits_type::to_int_type(line_.front());
    }
    if (ended_) return traits_type::eof();
    ended_ = !readMore();
  }
}

bool StoppableInput::readMore() {
  std::array<pollfd, 2> ask{{{input_, POLLIN, 0}, {stop_, POLLIN, 0}}};
  if (poll(ask.data(), ask.size(), -1) < 0) return errno == EINTR;
  // A stop is reported as "not ended", and the loop in underflow then sees it and ends the stream.
  if (ask[1].revents != 0 || ask[0].revents == 0) return true;
  std::array<char, 4096> chunk{};
  const ssize_t got = read(input_, chunk.data(), chunk.size());
  if (got < 0) return errno == EINTR || errno == EAGAIN;
  unread_.append(chunk.data(), static_cast<std::size_t>(got));
  return got > 0;
}

}  // namespace pellmire
