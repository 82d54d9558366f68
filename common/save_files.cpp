/*
 * Keeps tables of named numbers in SQLite files by way of a queue of jobs, worked off by a thread
 * started on demand or by the caller that waits. A posted job lies in jobs_ until tryNext picks it
 * under mutex_, lets go of the lock while attempt opens, checks and uses the file, and takes the
 * lock again for settleOutcome to book the result. A failure leaves an entry in states_ that says
 * when its file is tried next. What the game should hear gathers in news_ until it is collected.
 */
#include "common/save_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <set>
#include <utility>

#include "common/database.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

/// As SQL compares names: regardless of case.
bool sameWord(std::string_view a, std::string_view b) {
  // Taking an unsigned char matters: std::tolower is undefined for the negative values that a
  // plain char may have.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// The failure is `damaged` on purpose: attempt answers that kind by setting the file aside, so
// whatever calls this condemns the file rather than having it tried again later.
[[noreturn]] void refuse(const std::string& why) { throw DatabaseError(Failure::damaged, why); }

// Columns "name TEXT" as key and "won INTEGER" in a table t give "CREATE TABLE IF NOT EXISTS t
// (name TEXT PRIMARY KEY, won INTEGER)". The names go in unquoted, so they must be plain SQL
// words.
std::string createStatement(const Table& table) {
  std::string columns;
  for (const Column& column : table.columns) {
    columns += fmt::format("{}{} {}{}", columns.empty() ? "" : ", ", column.name, column.type,
                           column.key ? " PRIMARY KEY" : "");
  }
  return fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table.name, columns);
}

/// Makes sure that the game's statements can use the file: it is whole, holds nothing that acts
/// behind them, and holds the table with every column that they name, or not at all, in which
/// case the table is made. Columns of a later edition are let be.
void adopt(Database& database, const Table& table) {
  // SQLite answers with the single row "ok" for a sound file and with a row for each problem
  // otherwise, so the first other row ends the check.
  database.run("PRAGMA quick_check", {}, [](const Database::Row& verdict) {
    if (verdict.text(0) != "ok") refuse("the database is damaged");
  });
  // A trigger would run along with the game's own updates, and a view could stand under the
  // table's name. One row found is enough to refuse the file.
  database.run("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view')", {},
               [](const Database::Row& found) {
                 refuse(fmt::format("it holds a {} that the game does not make, {}", found.text(0),
                                    found.text(1)));
               });

  struct Stored {
    std::string name, type;
    bool key;
  };
  std::vector<Stored> stored;
  database.run("SELECT name, type, pk FROM pragma_table_info(?)", {table.name},
               [&](const Database::Row& column) {
                 stored.push_back({column.text(0), column.text(1), column.number(2) != 0});
               });
  if (stored.empty()) {
    database.run(createStatement(table));
    return;
  }
  for (const Column& column : table.columns) {
    const auto found = std::ranges::find_if(
        stored, [&](const Stored& candidate) { return sameWord(candidate.name, column.name); });
    if (found == stored.end() || !sameWord(found->type, column.type) || found->key != column.key) {
      refuse(fmt::format("its table {} has no column {} {}{}", table.name, column.name, column.type,
                         column.key ? " PRIMARY KEY" : ""));
    }
  }
  // `pk` is nonzero for every column of a joined key. A key over two columns passes the loop above
  // if one of them is the expected one, but counts 2 here; a name could then stand in several
  // rows.
  if (std::ranges::count_if(stored, &Stored::key) != 1) {
    refuse(fmt::format("its table {} has another key", table.name));
  }
}

Rows readRows(Database& database, const Table& table) {
  Rows rows;
  database.run(fmt::format("SELECT {}, {} FROM {}", table.rowName, table.rowValue, table.name), {},
               [&](const Database::Row& row) { rows.emplace(row.text(0), row.number(1)); });
  return rows;
}

/// The rows, with the default ones that are missing added; a row that cannot be added (a later
/// edition's column wants a value that the game does not know) makes the file one that the game
/// cannot take as its own.
Rows neededRows(Database& database, const Table& table) {
  Rows rows = readRows(database, table);
  const auto missing = [&] {
    for (const std::string& name : table.needed()) {
      if (!rows.contains(name)) return std::optional(name);
    }
    return std::optional<std::string>();
  };
  // A file that has its rows returns here, so fill runs just where something is missing.
  if (!missing()) return rows;
  table.fill(database);
  rows = readRows(database, table);
  // Whether fill worked is judged by the rows read back, which also catches an insert that was
  // skipped without an error.
  if (const auto lost = missing()) {
    refuse(fmt::format("its table {} cannot take the row {}", table.name, *lost));
  }
  return rows;
}

/// Writes the rows that the change has changed.
void store(Database& database, const Table& table, const Rows& before, const Rows& after) {
  // Just the values of existing rows can be changed. A row that the change erases from the map
  // stays in the file, and one that it adds has nothing to update, so changes() is 0 and the file
  // is refused.
  for (const auto& [name, value] : after) {
    const auto old = before.find(name);
    if (old != before.end() && old->second == value) continue;
    database.run(
        fmt::format("UPDATE {} SET {} = ? WHERE {} = ?", table.name, table.rowValue, table.rowName),
        {value, name});
    if (database.changes() == 0)
      refuse(fmt::format("its table {} has no row {}", table.name, name));
  }
}

/// A folder, a link to nothing or anything else that is not a file, at a save's name.
void refuseWhatIsNoFile(const fs::path& file) {
  std::error_code unknown;  // then opening the file says why
  // symlink_status looks at the entry itself and status at what it points to. A link to nothing
  // therefore exists here but not in the second check, while a free name returns at once and
  // leaves the file to be created.
  const fs::file_status entry = fs::symlink_status(file, unknown);
  if (!fs::exists(entry)) return;
  const fs::file_status target = fs::status(file, unknown);
  if (!fs::exists(target)) refuse("it is a link to nothing");
  if (!fs::is_regular_file(target)) refuse("it is not a file");
}

/// "20261229-1803", the local time to the minute.
std::string timeStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%d-%H%M", &local);
  return text.data();
}

/// Whether a new file can be made in the folder, and if not, why not.
std::optional<SaveTrouble> folderTrouble(const fs::path& folder) {
  std::error_code unknown;  // a folder that cannot be made shows below
  fs::create_directories(folder, unknown);
  if (fs::exists(folder, unknown) && !fs::is_directory(folder, unknown)) {
    return SaveTrouble::notFolder;
  }
  // The process number keeps two running games from using the same name, and O_EXCL keeps the test
  // from opening a file that is already there.
  const std::string probe = (folder / fmt::format(".write-test-{}", getpid())).string();
  const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor >= 0) {
    ::close(descriptor);
    ::unlink(probe.c_str());
    return std::nullopt;
  }
  switch (errno) {
    // A test file of the same name was left behind, so the folder has taken a new file before.
    case EEXIST: return std::nullopt;
    case ENOTDIR: return SaveTrouble::notFolder;
    case ENOSPC:
    case EDQUOT: return SaveTrouble::full;
    case EACCES:
    case EPERM:
    case EROFS:
    // The folder is still absent although create_directories has just tried to make it, so it
    // counts as one that may not be written.
    case ENOENT: return SaveTrouble::denied;
    default: return SaveTrouble::other;
  }
}

}  // namespace

// Carries the result of a try from attempt, which runs without the lock, to settleOutcome, which
// has it. `held` is apart from `trouble` because a lock is waited out before it is told.
struct SaveFiles::Outcome {
  bool done = false;
  bool held = false;
  SaveTrouble trouble = SaveTrouble::other;
  fs::path where;
  std::string why;
  Rows rows;
  std::vector<SaveNews> told;  ///< Files set aside on the way.
};

SaveFiles::SaveFiles(fs::path documents, Worker worker)
    : documents_(std::move(documents)), workerKind_(worker) {}

// May block for about `lockWait` if a file is held, and the list of lost files goes unseen; call
// finish first to get it.
SaveFiles::~SaveFiles() { finish(); }

void SaveFiles::probe() { post({.kind = Job::Kind::probe}); }

void SaveFiles::read(const std::string& file, const Table& table) {
  // The job keeps a pointer to the table, so the table must outlive the work, retries included.
  post({.kind = Job::Kind::read, .file = file, .table = &table});
}

void SaveFiles::write(const std::string& file, const Table& table, Change change) {
  post({.kind = Job::Kind::write, .file = file, .table = &table, .change = std::move(change)});
}

std::vector<SaveNews> SaveFiles::news() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(news_, {});
}

bool SaveFiles::waiting() const {
  const std::scoped_lock lock(mutex_);
  // A job whose trouble has been told no longer counts, though it stays queued. A held file counts
  // until its lock has lasted `lockWait` and is told.
  return std::ranges::any_of(jobs_, [&](const Job& job) {
    const auto state = states_.find(job.file);
    return state == states_.end() || !state->second.told;
  });
}

void SaveFiles::settle() {
  std::unique_lock lock(mutex_);
  if (workerKind_ == Worker::caller) return workHere(lock);
  changed_.wait(lock, [&] {
    Clock::time_point wake = Clock::time_point::max();
    return !trying_ && !ready(Clock::now(), wake);
  });
}

bool SaveFiles::flush(Clock::duration patience) {
  std::unique_lock lock(mutex_);
  if (workerKind_ == Worker::caller) {
    workHere(lock, Clock::now() + patience);
    return jobs_.empty();
  }
  return changed_.wait_for(lock, patience, [&] { return jobs_.empty(); });
}

std::size_t SaveFiles::pending() const {
  const std::scoped_lock lock(mutex_);
  return jobs_.size();
}

std::vector<fs::path> SaveFiles::finish() {
  std::unique_lock lock(mutex_);
  if (!jobs_.empty()) {
    const Clock::time_point now = Clock::now();
    finishBy_ = now + lockWait;
    // Brings forward files that were waiting out a retry, so that each gets another try now
    // instead of up to two seconds later.
    for (auto& [file, state] : states_) state.nextTry = now;
    if (workerKind_ == Worker::caller) {
      workHere(lock, finishBy_);
    } else {
      if (!running_) startWorker();
      changed_.notify_all();
      changed_.wait(lock, [&] { return !running_; });
    }
  }
  // Joining with the lock held cannot deadlock: the worker removes its last job and clears
  // running_ in one hold of the lock, so once either is seen here it needs the mutex no more.
  if (worker_.joinable()) worker_.join();

  std::vector<fs::path> lost;
  for (const Job& job : jobs_) {
    const fs::path file = documents_ / job.file;
    // Reads and probes are dropped without mention, and a file with several unmade writes is
    // listed once.
    if (job.kind == Job::Kind::write && std::ranges::count(lost, file) == 0) lost.push_back(file);
  }
  jobs_.clear();
  states_.clear();
  finishBy_.reset();
  return lost;
}

void SaveFiles::post(Job job) {
  const std::scoped_lock lock(mutex_);
  // The number finds the job again when it is done, since the try works on a copy.
  job.number = ++jobsMade_;
  jobs_.push_back(std::move(job));
  if (workerKind_ == Worker::caller) return;
  if (running_) {
    // The worker may be asleep until another file's retry, and this job may be ready before that.
    changed_.notify_all();
  } else {
    startWorker();
  }
}

void SaveFiles::startWorker() {
  if (worker_.joinable()) worker_.join();  // it has stopped, or is about to
  running_ = true;
  worker_ = std::thread(&SaveFiles::work, this);
}

// Call with the lock held, as the result points into jobs_. With jobs A1, A2, B1 and A due in two
// seconds, A1 sets `wake`, A2 is passed over to keep A's order, and B1 is returned.
const SaveFiles::Job* SaveFiles::ready(Clock::time_point now, Clock::time_point& wake) {
  std::set<std::string_view> seen;
  for (const Job& job : jobs_) {
    if (!seen.insert(job.file).second) continue;  // behind another of its file
    const auto state = states_.find(job.file);
    const Clock::time_point next = state == states_.end() ? now : state->second.nextTry;
    // `wake` is left alone, so when nothing but given-up files remain it stays at the maximum,
    // which tells the loops to stop.
    if (finishBy_ && next > *finishBy_) continue;  // given up
    if (next <= now) return &job;
    wake = std::min(wake, next);
  }
  return nullptr;
}

bool SaveFiles::tryNext(std::unique_lock<std::mutex>& lock, Clock::time_point& wake) {
  const Job* next = ready(Clock::now(), wake);
  if (!next) return false;
  // A copy is needed because settleOutcome erases the job from the queue and goes on reading its
  // kind and file.
  const Job job = *next;
  trying_ = true;
  lock.unlock();
  Outcome outcome = attempt(job);
  lock.lock();
  trying_ = false;
  settleOutcome(job, std::move(outcome));
  changed_.notify_all();
  return true;
}

void SaveFiles::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    Clock::time_point wake = Clock::time_point::max();
    if (tryNext(lock, wake)) continue;
    if (jobs_.empty() || wake == Clock::time_point::max()) {
      running_ = false;
      changed_.notify_all();
      return;
    }
    // Waking early does no harm, as the loop looks at the queue afresh.
    changed_.wait_until(lock, wake);
  }
}

void SaveFiles::workHere(std::unique_lock<std::mutex>& lock,
                         std::optional<Clock::time_point> until) {
  for (;;) {
    Clock::time_point wake = Clock::time_point::max();
    if (tryNext(lock, wake)) continue;
    // Without a deadline this never sleeps. With one it sleeps up to the next try, unless that
    // falls after the deadline.
    if (!until || jobs_.empty() || wake > *until) return;
    lock.unlock();
    std::this_thread::sleep_until(wake);
    lock.lock();
  }
}

SaveTrouble SaveFiles::troubleOf(Failure failure) const {
  switch (failure) {
    case Failure::locked: return SaveTrouble::locked;
    case Failure::full: return SaveTrouble::full;
    // The folder is tested first: if it can take a new file, the refusal must concern the save
    // itself.
    case Failure::denied: return folderTrouble(documents_).value_or(SaveTrouble::fileDenied);
    case Failure::damaged:
    case Failure::other: return SaveTrouble::other;
  }
  return SaveTrouble::other;
}

bool SaveFiles::setAside(const std::string& file, const std::string& why, Outcome& outcome) {
  const fs::path path = documents_ / file;
  const std::string name = fmt::format("{}.damaged-{}", file, timeStamp());
  std::error_code unknown;
  fs::path aside = documents_ / name;
  // The first name is like "x.damaged-20261229-1803"; a second in the same minute gets "-2" at the
  // end, then "-3". Taken names must be skipped because rename would replace a file there.
  for (int copy = 2; fs::exists(fs::symlink_status(aside, unknown)); ++copy) {
    aside = documents_ / fmt::format("{}-{}", name, copy);
  }
  fs::rename(path, aside, unknown);
  if (unknown) {
    outcome.trouble = SaveTrouble::cannotSetAside;
    outcome.why += ", and it cannot be set aside: " + unknown.message();
    return false;
  }
  // A journal left beside the file belongs to it, and would spoil the fresh one.
  const fs::path journal = path.string() + "-journal";
  // SQLite looks for the journal by the file's name plus "-journal", so it takes the new name too
  // and the pair stays together.
  if (fs::exists(journal, unknown)) fs::rename(journal, aside.string() + "-journal", unknown);
  outcome.told.push_back({.kind = SaveNews::Kind::trouble,
                          .file = file,
                          .trouble = SaveTrouble::setAside,
                          .where = aside});
  outcome.told.push_back({.kind = SaveNews::Kind::log,
                          .line = fmt::format("{}: {}; set aside as {}, and begun afresh",
                                              path.string(), why, aside.string())});
  return true;
}

// Runs without the lock, so it must keep to the job and documents_, which is const, and leave the
// queue and the states alone.
SaveFiles::Outcome SaveFiles::attempt(const Job& job) {
  Outcome outcome;
  if (job.kind == Job::Kind::probe) {
    const std::optional<SaveTrouble> trouble = folderTrouble(documents_);
    return {.done = !trouble,
            .trouble = trouble.value_or(SaveTrouble::other),
            .where = documents_,
            .why = "no file can be made in it"};
  }
  const fs::path path = documents_ / job.file;
  outcome.where = path;
  std::error_code unknown;  // a folder that cannot be made shows in the statements' failure
  fs::create_directories(documents_, unknown);
  for (bool firstTry = true;; firstTry = false) {
    try {
      // Inside the try, so that a folder or a broken link at the name is set aside like a damaged
      // file.
      refuseWhatIsNoFile(path);
      Database database(path, Database::Access::readWrite, 0);
      database.transaction(
          [&] {
            adopt(database, *job.table);
            outcome.rows = neededRows(database, *job.table);
            if (job.change) {
              Rows changed = outcome.rows;
              // The change gets the rows just read, not the game's copy, so values that another
              // program has written since are not overwritten unless the change alters them. It
              // may be called again on a later try, and on the worker's thread, so it must not
              // rely on anything that may be gone by then.
              job.change(changed);
              store(database, *job.table, outcome.rows, changed);
            }
          },
          job.kind == Job::Kind::write ? Database::Intent::write : Database::Intent::read);
      outcome.done = true;
      // Told as soon as it is read, rather than when the first win is lost.
      if (database.readOnly()) {
        outcome.told.push_back({.kind = SaveNews::Kind::trouble,
                                .file = job.file,
                                .trouble = SaveTrouble::fileDenied,
                                .where = path});
        outcome.told.push_back(
            {.kind = SaveNews::Kind::log,
             .line = fmt::format("{}: the game may not write to it", path.string())});
      }
      return outcome;
    } catch (const DatabaseError& error) {
      outcome.why = error.what();
      // One setting aside per try: if the fresh file is refused as well, the failure is reported
      // as `other` and waits for the usual retry.
      if (error.failure == Failure::damaged && firstTry) {
        if (!setAside(job.file, error.what(), outcome)) return outcome;
        continue;
      }
      outcome.held = error.failure == Failure::locked;
      outcome.trouble = troubleOf(error.failure);
      return outcome;
    }
  }
}

void SaveFiles::settleOutcome(const Job& job, Outcome outcome) {
  // These go first, so the game hears that a file was set aside before it gets the fresh rows.
  for (SaveNews& told : outcome.told) news_.push_back(std::move(told));
  State& state = states_[job.file];
  const Clock::time_point now = Clock::now();
  if (outcome.done) {
    if (state.told) {
      news_.push_back({.kind = SaveNews::Kind::log,
                       .line = fmt::format("{}: kept at last", outcome.where.string())});
    }
    states_.erase(job.file);
    std::erase_if(jobs_, [&](const Job& done) { return done.number == job.number; });
    if (job.kind == Job::Kind::read) {
      news_.push_back(
          {.kind = SaveNews::Kind::read, .file = job.file, .rows = std::move(outcome.rows)});
    } else {
      // A probe that succeeds ends here too, with an empty file name.
      news_.push_back({.kind = SaveNews::Kind::saved, .file = job.file});
    }
    return;
  }
  SaveTrouble trouble = outcome.trouble;
  bool tell = true;
  if (outcome.held) {
    if (!state.heldSince) state.heldSince = now;
    // A file held from 0 s is tried every 50 ms; from 3 s on the player is told and the tries come
    // every 2 s. While finishing, it is told at once and the quick tries go on until finishBy_.
    tell = finishBy_ || now - *state.heldSince >= lockWait;
    trouble = job.kind == Job::Kind::read ? SaveTrouble::unread : SaveTrouble::locked;
    if (outcome.why.empty()) outcome.why = "another program holds it";
    state.nextTry = now + (tell && !finishBy_ ? retryInterval : pollInterval);
  } else {
    // The lock is over, so a later one gets its full wait again before it is told.
    state.heldSince.reset();
    // At the end a failure that is not a lock has had its last try.
    state.nextTry = finishBy_ ? Clock::time_point::max() : now + retryInterval;
  }
  // The same trouble is told once however often the try fails; a different one is told anew.
  // Success erases the state, so trouble after that is news again.
  if (tell && state.told != trouble) {
    state.told = trouble;
    news_.push_back({.kind = SaveNews::Kind::trouble,
                     .file = job.file,
                     .trouble = trouble,
                     .where = outcome.where});
    news_.push_back({.kind = SaveNews::Kind::log,
                     .line = fmt::format("{}: {}; it is tried again every few seconds",
                                         outcome.where.string(), outcome.why)});
  }
}

}  // namespace pellmire
