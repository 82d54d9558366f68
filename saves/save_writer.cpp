#include "saves/save_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "saves/folder_lock.h"

namespace pellmire {

namespace fs = std::filesystem;

SaveWriter::SaveWriter(fs::path folder, FolderLock* lock, StartThread startThread)
    : folder_(std::move(folder)), lock_(lock), startThread_(std::move(startThread)) {}

// After the last pass, what is still held has had its wait.
SaveWriter::~SaveWriter() { end(ended_ ? Clock::now() : Clock::now() + lockWait); }

SaveWriter::Entry& SaveWriter::entry(const std::string& file, const Table* table) {
  const auto found = std::ranges::find(entries_, file, &Entry::file);
  if (found != entries_.end()) return *found;
  return entries_.emplace_back(Entry{.file = file, .table = table});
}

void SaveWriter::probe() {
  std::unique_lock lock(mutex_);
  entry("", nullptr).read = ++made_;
  kick(lock);
}

void SaveWriter::read(const std::string& file, const Table* table) {
  std::unique_lock lock(mutex_);
  entry(file, table).read = ++made_;
  kick(lock);
}

void SaveWriter::keep(const std::string& file, const Table* table, Rows rows) {
  std::unique_lock lock(mutex_);
  entry(file, table).keeps.push_back({++made_, std::move(rows)});
  kick(lock);
}

std::vector<SaveNews> SaveWriter::news() {
  std::unique_lock lock(mutex_);
  // Told by the system at once, rather than at the next write.
  if (lock_ && lock_->gone()) {
    entry("", nullptr).read = ++made_;
    kick(lock);
  }
  if (threadless_) workHere(lock);
  return std::exchange(news_, {});
}

bool SaveWriter::untroubled() const {
  const std::scoped_lock lock(mutex_);
  return std::ranges::any_of(entries_,
                             [](const Entry& entry) { return entry.due() && !entry.told; });
}

void SaveWriter::settle() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (threadless_) return workHere(lock);
    Clock::time_point wake = Clock::time_point::max();
    if (!trying_ && !ready(Clock::now(), wake)) return;
    if (!running_) startWorker(lock);  // one that stopped on an error leaves its work
    changed_.wait(lock);
  }
}

std::size_t SaveWriter::unkept() const {
  const std::scoped_lock lock(mutex_);
  return static_cast<std::size_t>(std::ranges::count_if(entries_, &Entry::due));
}

std::vector<std::string> SaveWriter::end(Clock::time_point by) {
  std::unique_lock lock(mutex_);
  if (std::ranges::any_of(entries_, &Entry::due)) {
    const Clock::time_point now = Clock::now();
    endBy_ = std::max(by, now);
    for (Entry& entry : entries_) entry.nextTry = now;
    if (threadless_) {
      workHere(lock, endBy_);
    } else {
      if (!running_) startWorker(lock);
      changed_.notify_all();
      if (!threadless_) changed_.wait(lock, [&] { return !running_; });
    }
  }
  if (worker_.joinable()) {
    lock.unlock();
    worker_.join();
    lock.lock();
  }
  endBy_.reset();
  ended_ = true;
  std::vector<std::string> lost;
  for (const Entry& entry : entries_) {
    if (!entry.file.empty() && !entry.keeps.empty()) lost.push_back(entry.file);
  }
  return lost;
}

void SaveWriter::kick(std::unique_lock<std::mutex>& lock) {
  if (threadless_) return;
  if (running_) {
    changed_.notify_all();
  } else {
    startWorker(lock);
  }
}

void SaveWriter::startWorker(std::unique_lock<std::mutex>& lock) {
  if (worker_.joinable()) {  // it has stopped, or is about to
    lock.unlock();
    worker_.join();
    lock.lock();
    if (running_) return;  // another call started one meanwhile
  }
  try {
    worker_ = startThread_([this] { work(); });
    running_ = true;
  } catch (const std::exception& error) {
    threadless_ = true;
    news_.push_back({.kind = SaveNews::Kind::log,
                     .line = fmt::format("the saves are kept between frames, since no thread "
                                         "could be started for them: {}",
                                         error.what())});
    if (endBy_) workHere(lock, endBy_);
  }
}

SaveWriter::Entry* SaveWriter::ready(Clock::time_point now, Clock::time_point& wake) {
  Entry* first = nullptr;
  for (Entry& entry : entries_) {
    if (!entry.due()) continue;
    if (endBy_ && entry.nextTry > *endBy_) continue;  // given up
    if (entry.nextTry > now) {
      wake = std::min(wake, entry.nextTry);
    } else if (!first || entry.first() < first->first()) {
      first = &entry;
    }
  }
  return first;
}

bool SaveWriter::ownFolder(std::vector<SaveNews>& news, SaveTrouble& trouble) {
  if (!lock_ || lock_->stillOurs()) return true;
  if (const std::optional<SaveTrouble> unmade = lock_->remake()) {
    trouble = *unmade;
    return false;
  }
  const std::scoped_lock lock(mutex_);
  for (Entry& entry : entries_) {
    if (entry.keeps.empty() && entry.stored) entry.keeps.push_back({++made_, *entry.stored});
    entry.stored.reset();
  }
  news.push_back(
      {.kind = SaveNews::Kind::trouble, .trouble = SaveTrouble::folderRemade, .where = folder_});
  news.push_back({.kind = SaveNews::Kind::log,
                  .line = fmt::format("{}: the folder was gone; it is made again, locked, and "
                                      "all that the game knows is written back into it",
                                      folder_.string())});
  return true;
}

bool SaveWriter::tryNext(std::unique_lock<std::mutex>& lock, Clock::time_point& wake) {
  Entry* next = ready(Clock::now(), wake);
  if (!next) return false;
  trying_ = true;
  lock.unlock();
  std::vector<SaveNews> found;
  SaveTrouble unowned = SaveTrouble::other;
  const bool owned = ownFolder(found, unowned);
  lock.lock();
  // A file in trouble has lost its place among the others, and goes to its latest rows at once.
  const bool troubled = next->told || next->heldSince;
  FileWork work{.file = next->file, .table = next->table, .stored = next->stored};
  std::uint64_t upTo = 0;
  if (!next->read && !next->keeps.empty()) {
    const Keep& keep = troubled ? next->keeps.back() : next->keeps.front();
    work.rows = keep.rows;
    upTo = keep.number;
  }
  lock.unlock();
  FileOutcome outcome = owned ? tryFile(folder_, work)
                              : FileOutcome{.trouble = unowned,
                                            .where = folder_,
                                            .why = "the folder is gone and cannot be made again"};
  lock.lock();
  trying_ = false;
  for (SaveNews& told : found) news_.push_back(std::move(told));
  settleOutcome(*next, work, upTo, std::move(outcome));
  changed_.notify_all();
  return true;
}

void SaveWriter::work() {
  std::unique_lock lock(mutex_);
  try {
    for (;;) {
      Clock::time_point wake = Clock::time_point::max();
      if (tryNext(lock, wake)) continue;
      if (wake == Clock::time_point::max()) break;
      changed_.wait_until(lock, wake);
    }
  } catch (const std::exception& error) {
    // What waits stays, and is tried when the next work comes or at the end.
    trying_ = false;
    news_.push_back({.kind = SaveNews::Kind::log,
                     .line = fmt::format("the saves' thread stopped: {}", error.what())});
  }
  running_ = false;
  changed_.notify_all();
}

void SaveWriter::workHere(std::unique_lock<std::mutex>& lock,
                          std::optional<Clock::time_point> until) {
  for (;;) {
    Clock::time_point wake = Clock::time_point::max();
    if (tryNext(lock, wake)) continue;
    if (!until || wake > *until) return;
    lock.unlock();
    std::this_thread::sleep_until(wake);
    lock.lock();
  }
}

void SaveWriter::settleOutcome(Entry& entry, const FileWork& work, std::uint64_t upTo,
                               FileOutcome outcome) {
  const Clock::time_point now = Clock::now();
  const std::string where = outcome.where.string();
  if (outcome.result == FileOutcome::Result::done) {
    if (entry.told) {
      news_.push_back(
          {.kind = SaveNews::Kind::log, .line = fmt::format("{}: kept at last", where)});
    }
    const bool wasRead = !work.rows && !work.file.empty();
    if (work.rows) {
      std::erase_if(entry.keeps, [&](const Keep& keep) { return keep.number <= upTo; });
    } else {
      entry.read.reset();
    }
    entry.stored = outcome.rows;
    entry.heldSince.reset();
    entry.told.reset();
    news_.push_back({.kind = wasRead ? SaveNews::Kind::read : SaveNews::Kind::kept,
                     .file = entry.file,
                     .rows = std::move(outcome.rows)});
    for (SaveNews& told : outcome.news) news_.push_back(std::move(told));
    return;
  }
  for (SaveNews& told : outcome.news) news_.push_back(std::move(told));
  SaveTrouble trouble = outcome.trouble;
  bool tell = true;
  if (outcome.result == FileOutcome::Result::held) {
    if (!entry.heldSince) entry.heldSince = now;
    tell = endBy_ || now - *entry.heldSince >= lockWait;
    trouble = work.rows ? SaveTrouble::locked : SaveTrouble::unread;
    if (outcome.why.empty()) outcome.why = "another program holds it";
    entry.nextTry = now + (tell && !endBy_ ? retryInterval : pollInterval);
  } else {
    entry.heldSince.reset();
    // At the end a failure that is not a lock has had its last try.
    entry.nextTry = endBy_ ? Clock::time_point::max() : now + retryInterval;
  }
  if (tell && entry.told != trouble) {
    entry.told = trouble;
    news_.push_back({.kind = SaveNews::Kind::trouble,
                     .file = entry.file,
                     .trouble = trouble,
                     .where = outcome.where});
    news_.push_back(
        {.kind = SaveNews::Kind::log,
         .line = fmt::format("{}: {}; it is tried again every few seconds", where, outcome.why)});
  }
}

}  // namespace pellmire
