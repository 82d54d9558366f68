#include "saves/save_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <system_error>
#include <utility>

#include "saves/keep_file.h"

namespace pellmire {

namespace fs = std::filesystem;
using Clock = SaveWriter::Clock;

namespace {

/// After the end's time a try that is under way gets this long before it is left behind.
constexpr auto endGrace = std::chrono::milliseconds(500);

/// The folder as the system names it, made whole once, so that no later change of the working
/// directory moves it.
fs::path whole(const fs::path& folder) {
  std::error_code failed;
  fs::path made = fs::absolute(folder, failed);
  return failed ? folder : made;
}

bool setAsideIn(const FileOutcome& outcome) {
  return std::ranges::any_of(outcome.news, [](const SaveNews& news) {
    return news.kind == SaveNews::Kind::trouble &&
           (news.trouble == SaveTrouble::setAside || news.trouble == SaveTrouble::keptAside);
  });
}

}  // namespace

/// What the writer and its threads share; a thread left with a stalled try holds it too.
struct SaveWriter::Core : std::enable_shared_from_this<Core> {
  /// Rows that a file is to hold, numbered in the order given among all files.
  struct Keep {
    std::uint64_t number;
    Rows rows;
  };

  /// One file, or the folder under the empty name, and how it is doing.
  struct Entry {
    std::string file;
    const Table* table = nullptr;
    std::optional<std::uint64_t> read;    ///< Its rows are wanted, since the work of that number.
    std::optional<std::uint64_t> review;  ///< To be brought back to `stored` if it changed behind.
    std::deque<Keep> keeps;               ///< In order; each is kept before the next.
    std::optional<Rows> stored;           ///< What it held after the last try that read or kept it.
    /// While a try of it is under way: since when, and whether that try has been left behind.
    std::optional<Clock::time_point> tryingSince;
    bool stalled = false;
    // From its first failure until its next success:
    Clock::time_point nextTry;
    std::optional<Clock::time_point> heldSince;
    std::optional<SaveTrouble> told;

    bool due() const { return read || review || !keeps.empty(); }
    /// The number of its first work.
    std::uint64_t first() const {
      if (read) return *read;
      return keeps.empty() ? *review : keeps.front().number;
    }
  };

  /// What one try is of.
  struct Tried {
    enum class What { read, keep, review } what;
    std::uint64_t number;
  };

  Core(fs::path folder, std::optional<FolderLock> lock, StartThread startThread)
      : folder(whole(folder)), lock(std::move(lock)), startThread(std::move(startThread)) {}

  Entry& entry(const std::string& file, const Table* table);
  /// Wakes or starts the thread, or marks the work to be done by the caller.
  void kick(std::unique_lock<std::mutex>& held);
  void startWorker(std::unique_lock<std::mutex>& held);
  /// Lets the thread that sleeps until its next try go, and waits for it to end.
  void stopWorker(std::unique_lock<std::mutex>& held);
  void work(std::uint64_t worker);
  /// Does the work on this thread until none can be done now, or until none is left or `until`.
  void workHere(std::unique_lock<std::mutex>& held, std::optional<Clock::time_point> until = {});
  /// Tries the first file that may be tried now, letting go of the lock meanwhile; false if none
  /// may, and `wake` is when the next may.
  bool tryNext(std::unique_lock<std::mutex>& held, Clock::time_point& wake);
  Entry* ready(Clock::time_point now, Clock::time_point& wake);
  /// The try under way on the thread that works now, if any, that has not been left behind.
  Entry* underWay();
  /// Tells of a try that has not come back in time, leaves it to its thread and has another go on
  /// with the rest; gives when the try under way will have stalled.
  std::optional<Clock::time_point> watch(std::unique_lock<std::mutex>& held);
  /// Makes sure that the folder is the one locked; false, with the trouble, if it cannot be.
  bool ownFolder(std::vector<SaveNews>& found, SaveTrouble& trouble);
  void settleOutcome(Entry& entry, const FileWork& work, Tried tried, FileOutcome outcome);
  void settleDone(Entry& entry, const FileWork& work, Tried tried, FileOutcome outcome);
  void settleFailure(Entry& entry, const FileWork& work, FileOutcome outcome);
  void tell(Entry& entry, SaveTrouble trouble, const fs::path& where, std::string line);

  const fs::path folder;
  std::optional<FolderLock> lock;
  const StartThread startThread;
  /// Held while the folder's lock is looked at or taken again, which one thread does at a time.
  std::mutex folderMutex;

  std::mutex mutex;
  std::condition_variable changed;
  std::thread worker;         ///< The thread that works now, or last did.
  std::uint64_t workers = 0;  ///< Threads started so far; the last of them is the one that works.
  bool threadless = false;
  bool ended = false;
  bool running = false;                    ///< The thread that works has not yet decided to stop.
  bool stopping = false;                   ///< It is to stop rather than wait for its next try.
  std::optional<Clock::time_point> endBy;  ///< During the last pass: when it gives up.
  std::uint64_t made = 0;                  ///< Work given so far.
  std::deque<Entry> entries;               ///< In the order first asked for; none is removed.
  std::vector<SaveNews> news;
};

SaveWriter::SaveWriter(fs::path folder, std::optional<FolderLock> lock, StartThread startThread)
    : core_(std::make_shared<Core>(std::move(folder), std::move(lock), std::move(startThread))) {}

// After the last pass, what is still held has had its wait. Nothing is thrown from here: what
// could not be kept is lost either way.
SaveWriter::~SaveWriter() {
  try {
    bool ended = false;
    {
      const std::scoped_lock held(core_->mutex);
      ended = core_->ended;
    }
    end(ended ? Clock::now() : Clock::now() + lockWait);
  } catch (const std::exception&) {
    if (core_->worker.joinable()) core_->worker.detach();
  }
}

const fs::path& SaveWriter::folder() const { return core_->folder; }

SaveWriter::Core::Entry& SaveWriter::Core::entry(const std::string& file, const Table* table) {
  const auto found = std::ranges::find(entries, file, &Entry::file);
  if (found != entries.end()) return *found;
  return entries.emplace_back(Entry{.file = file, .table = table});
}

void SaveWriter::probe() {
  std::unique_lock held(core_->mutex);
  core_->entry("", nullptr).read = ++core_->made;
  core_->kick(held);
}

void SaveWriter::read(const std::string& file, const Table* table) {
  std::unique_lock held(core_->mutex);
  core_->entry(file, table).read = ++core_->made;
  core_->kick(held);
}

void SaveWriter::keep(const std::string& file, const Table* table, Rows rows) {
  std::unique_lock held(core_->mutex);
  Core::Entry& entry = core_->entry(file, table);
  entry.keeps.push_back({++core_->made, std::move(rows)});
  entry.review.reset();  // the keep reads it too
  core_->kick(held);
}

void SaveWriter::review() {
  std::unique_lock held(core_->mutex);
  bool any = false;
  for (Core::Entry& entry : core_->entries) {
    if (!entry.table || !entry.stored || entry.read || !entry.keeps.empty() || entry.review) {
      continue;
    }
    entry.review = ++core_->made;
    entry.nextTry = Clock::now();
    any = true;
  }
  if (any) core_->kick(held);
}

std::vector<SaveNews> SaveWriter::news() {
  std::unique_lock held(core_->mutex);
  // Told by the system at once, rather than at the next write.
  if (core_->lock && core_->lock->gone()) {
    core_->entry("", nullptr).read = ++core_->made;
    core_->kick(held);
  }
  core_->watch(held);
  if (core_->threadless) core_->workHere(held);
  return std::exchange(core_->news, {});
}

bool SaveWriter::untroubled() const {
  const std::scoped_lock held(core_->mutex);
  const auto& entries = core_->entries;
  if (std::ranges::any_of(entries, &Core::Entry::stalled)) return false;
  return std::ranges::any_of(entries,
                             [](const Core::Entry& entry) { return entry.due() && !entry.told; });
}

void SaveWriter::settle() {
  Core& core = *core_;
  std::unique_lock held(core.mutex);
  for (;;) {
    if (core.threadless) return core.workHere(held);
    const std::optional<Clock::time_point> stalls = core.watch(held);
    Clock::time_point wake = Clock::time_point::max();
    if (!stalls && !core.ready(Clock::now(), wake)) return core.stopWorker(held);
    if (!core.running) {
      core.startWorker(held);  // one that stopped on an error leaves its work
      continue;
    }
    core.changed.wait_until(held, stalls.value_or(Clock::now() + stallWait));
  }
}

std::size_t SaveWriter::unkept() const {
  const std::scoped_lock held(core_->mutex);
  return static_cast<std::size_t>(std::ranges::count_if(core_->entries, &Core::Entry::due));
}

std::vector<std::string> SaveWriter::end(Clock::time_point by) {
  Core& core = *core_;
  std::unique_lock held(core.mutex);
  if (std::ranges::any_of(core.entries, &Core::Entry::due)) {
    const Clock::time_point now = Clock::now();
    core.endBy = std::max(by, now);
    for (Core::Entry& entry : core.entries) entry.nextTry = now;
    if (core.threadless) {
      core.workHere(held, core.endBy);
    } else {
      if (!core.running) core.startWorker(held);
      core.changed.notify_all();
      const Clock::time_point giveUp = *core.endBy + endGrace;
      while (core.running && Clock::now() < giveUp) {
        const std::optional<Clock::time_point> stalls = core.watch(held);
        core.changed.wait_until(held, std::min(giveUp, stalls.value_or(giveUp)));
      }
      if (core.running) {
        // What is under way is left to its thread, and named with what it was to keep.
        if (Core::Entry* late = core.underWay()) late->stalled = true;
        core.worker.detach();
        core.running = false;
        ++core.workers;
      }
    }
  }
  if (core.worker.joinable()) {
    held.unlock();
    core.worker.join();
    held.lock();
  }
  core.endBy.reset();
  core.ended = true;
  std::vector<std::string> lost;
  for (const Core::Entry& entry : core.entries) {
    if (!entry.file.empty() && !entry.keeps.empty()) lost.push_back(entry.file);
  }
  return lost;
}

void SaveWriter::Core::kick(std::unique_lock<std::mutex>& held) {
  if (threadless) return;
  if (running) {
    changed.notify_all();
  } else {
    startWorker(held);
  }
}

void SaveWriter::Core::startWorker(std::unique_lock<std::mutex>& held) {
  if (worker.joinable()) {  // it has stopped, or is about to
    held.unlock();
    worker.join();
    held.lock();
    if (running) return;  // another call started one meanwhile
  }
  try {
    const std::uint64_t number = ++workers;
    worker = startThread([core = shared_from_this(), number] { core->work(number); });
    running = true;
  } catch (const std::exception& error) {
    threadless = true;
    news.push_back({.kind = SaveNews::Kind::log,
                    .line = fmt::format("the saves are kept between frames, since no thread "
                                        "could be started for them: {}",
                                        error.what())});
    if (endBy) workHere(held, endBy);
  }
}

void SaveWriter::Core::stopWorker(std::unique_lock<std::mutex>& held) {
  if (running) {
    stopping = true;
    changed.notify_all();
    changed.wait(held, [&] { return !running; });
    stopping = false;
  }
  if (worker.joinable()) {
    held.unlock();
    worker.join();
    held.lock();
  }
}

SaveWriter::Core::Entry* SaveWriter::Core::ready(Clock::time_point now, Clock::time_point& wake) {
  Entry* first = nullptr;
  for (Entry& entry : entries) {
    if (!entry.due() || entry.tryingSince) continue;
    if (endBy && entry.nextTry > *endBy) continue;  // given up
    if (entry.nextTry > now) {
      wake = std::min(wake, entry.nextTry);
    } else if (!first || entry.first() < first->first()) {
      first = &entry;
    }
  }
  return first;
}

SaveWriter::Core::Entry* SaveWriter::Core::underWay() {
  const auto found = std::ranges::find_if(
      entries, [](const Entry& entry) { return entry.tryingSince && !entry.stalled; });
  return found == entries.end() ? nullptr : &*found;
}

std::optional<Clock::time_point> SaveWriter::Core::watch(std::unique_lock<std::mutex>& held) {
  Entry* trying = underWay();
  if (!trying) return std::nullopt;
  const Clock::time_point stalls = *trying->tryingSince + stallWait;
  if (Clock::now() < stalls) return stalls;
  trying->stalled = true;
  tell(*trying, SaveTrouble::stalled, folder / trying->file,
       fmt::format("{}: it has not answered for {} s; the game goes on without it until it does",
                   (folder / trying->file).string(),
                   std::chrono::duration_cast<std::chrono::seconds>(stallWait).count()));
  worker.detach();
  running = false;
  ++workers;  // so that the thread left behind stops once its try comes back
  Clock::time_point wake = Clock::time_point::max();
  if (ready(Clock::now(), wake) || wake != Clock::time_point::max()) startWorker(held);
  return std::nullopt;
}

bool SaveWriter::Core::ownFolder(std::vector<SaveNews>& found, SaveTrouble& trouble) {
  if (!lock) return true;
  const std::scoped_lock looking(folderMutex);
  if (lock->stillOurs()) return true;
  if (const std::optional<SaveTrouble> unmade = lock->remake()) {
    trouble = *unmade;
    return false;
  }
  const std::scoped_lock held(mutex);
  for (Entry& entry : entries) {
    if (entry.keeps.empty() && entry.stored) entry.keeps.push_back({++made, *entry.stored});
    entry.stored.reset();
  }
  found.push_back(
      {.kind = SaveNews::Kind::trouble, .trouble = SaveTrouble::folderRemade, .where = folder});
  found.push_back({.kind = SaveNews::Kind::log,
                   .line = fmt::format("{}: the folder was gone; it is made again, locked, and "
                                       "all that the game knows is written back into it",
                                       folder.string())});
  return true;
}

bool SaveWriter::Core::tryNext(std::unique_lock<std::mutex>& held, Clock::time_point& wake) {
  Entry* next = ready(Clock::now(), wake);
  if (!next) return false;
  next->tryingSince = Clock::now();
  held.unlock();
  std::vector<SaveNews> found;
  SaveTrouble unowned = SaveTrouble::other;
  const bool owned = ownFolder(found, unowned);
  held.lock();
  // A file in trouble has lost its place among the others, and goes to its latest rows at once.
  const bool troubled = next->told || next->heldSince;
  FileWork work{.file = next->file, .table = next->table, .stored = next->stored};
  Tried tried{Tried::What::read, next->read.value_or(0)};
  if (!next->read && !next->keeps.empty()) {
    const Keep& keep = troubled ? next->keeps.back() : next->keeps.front();
    work.rows = keep.rows;
    tried = {Tried::What::keep, keep.number};
  } else if (!next->read && next->review) {
    work.rows = next->stored;
    tried = {Tried::What::review, *next->review};
  }
  held.unlock();
  FileOutcome outcome = owned ? tryFile(folder, work)
                              : FileOutcome{.trouble = unowned,
                                            .where = folder,
                                            .why = "the folder is gone and cannot be made again"};
  held.lock();
  next->tryingSince.reset();
  next->stalled = false;
  for (SaveNews& told : found) news.push_back(std::move(told));
  settleOutcome(*next, work, tried, std::move(outcome));
  changed.notify_all();
  return true;
}

void SaveWriter::Core::work(std::uint64_t worker) {
  std::unique_lock held(mutex);
  try {
    // One that was left behind with a stalled try stops once it comes back.
    while (worker == workers && !stopping) {
      Clock::time_point wake = Clock::time_point::max();
      if (tryNext(held, wake)) continue;
      if (wake == Clock::time_point::max()) break;
      changed.wait_until(held, wake);
    }
  } catch (const std::exception& error) {
    // What waits stays, and is tried when the next work comes or at the end.
    if (!held.owns_lock()) held.lock();
    for (Entry& entry : entries) {
      if (entry.tryingSince && !entry.stalled) entry.tryingSince.reset();
    }
    news.push_back({.kind = SaveNews::Kind::log,
                    .line = fmt::format("the saves' thread stopped: {}", error.what())});
  }
  if (worker == workers) running = false;
  changed.notify_all();
}

void SaveWriter::Core::workHere(std::unique_lock<std::mutex>& held,
                                std::optional<Clock::time_point> until) {
  for (;;) {
    Clock::time_point wake = Clock::time_point::max();
    if (tryNext(held, wake)) continue;
    if (!until || wake > *until) return;
    held.unlock();
    std::this_thread::sleep_until(wake);
    held.lock();
  }
}

void SaveWriter::Core::tell(Entry& entry, SaveTrouble trouble, const fs::path& where,
                            std::string line) {
  if (entry.told == trouble) return;
  entry.told = trouble;
  news.push_back(
      {.kind = SaveNews::Kind::trouble, .file = entry.file, .trouble = trouble, .where = where});
  news.push_back({.kind = SaveNews::Kind::log, .line = std::move(line)});
}

void SaveWriter::Core::settleOutcome(Entry& entry, const FileWork& work, Tried tried,
                                     FileOutcome outcome) {
  if (tried.what == Tried::What::review) {
    entry.review.reset();
    if (outcome.result != FileOutcome::Result::done) {
      // The last rows are where they were; nothing of the game's waits on this.
      news.push_back(
          {.kind = SaveNews::Kind::log,
           .line = fmt::format("{}: it could not be read again: {}", outcome.where.string(),
                               outcome.why.empty() ? "another program holds it" : outcome.why)});
      for (SaveNews& told : outcome.news) news.push_back(std::move(told));
      return;
    }
  }
  if (outcome.result == FileOutcome::Result::done) {
    settleDone(entry, work, tried, std::move(outcome));
  } else {
    settleFailure(entry, work, std::move(outcome));
  }
}

void SaveWriter::Core::settleDone(Entry& entry, const FileWork& work, Tried tried,
                                  FileOutcome outcome) {
  if (entry.told) {
    news.push_back({.kind = SaveNews::Kind::log,
                    .line = fmt::format("{}: kept at last", outcome.where.string())});
  }
  const bool wasRead = tried.what == Tried::What::read && !work.file.empty();
  if (tried.what == Tried::What::keep) {
    std::erase_if(entry.keeps, [&](const Keep& keep) { return keep.number <= tried.number; });
  } else if (tried.what == Tried::What::read && entry.read == tried.number) {
    entry.read.reset();  // one asked for meanwhile is still to come
  }
  entry.stored = outcome.rows;
  entry.heldSince.reset();
  entry.told.reset();
  news.push_back({.kind = wasRead ? SaveNews::Kind::read : SaveNews::Kind::kept,
                  .file = entry.file,
                  .rows = std::move(outcome.rows)});
  for (SaveNews& told : outcome.news) news.push_back(std::move(told));
}

void SaveWriter::Core::settleFailure(Entry& entry, const FileWork& work, FileOutcome outcome) {
  const Clock::time_point now = Clock::now();
  // A fresh file in place of one set aside is the game's own, whatever it holds.
  if (setAsideIn(outcome)) entry.stored.reset();
  for (SaveNews& told : outcome.news) news.push_back(std::move(told));
  SaveTrouble trouble = outcome.trouble;
  bool telling = true;
  if (outcome.result == FileOutcome::Result::held) {
    if (!entry.heldSince) entry.heldSince = now;
    telling = endBy || now - *entry.heldSince >= lockWait;
    trouble = work.rows ? SaveTrouble::locked : SaveTrouble::unread;
    if (outcome.why.empty()) outcome.why = "another program holds it";
    entry.nextTry = now + (telling && !endBy ? retryInterval : pollInterval);
  } else {
    entry.heldSince.reset();
    // At the end a failure that is not a lock has had its last try.
    entry.nextTry = endBy ? Clock::time_point::max() : now + retryInterval;
  }
  if (telling) {
    tell(entry, trouble, outcome.where,
         fmt::format("{}: {}; it is tried again every few seconds", outcome.where.string(),
                     outcome.why));
  }
}

}  // namespace pellmire
