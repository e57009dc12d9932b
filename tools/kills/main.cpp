// Kills the game with SIGKILL at random moments of busy play, over and over on one data folder, and
// checks that every restart loads one moment of one game, at most a second of play old.
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "driver/guarded_main.h"
#include "driver/saved_game.h"
#include "kills/play.h"
#include "kills/wal.h"
#include "platform/storage/sqlite.h"

namespace kills {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// A process that has not begun to play by then is stuck.
constexpr auto kPatience = std::chrono::seconds(60);
// The longest that play goes on before a kill, and before a kill aimed at a commit looks out for
// the next one; how long the kill then comes after the commit is announced, at most. Storing one
// takes some tens of microseconds.
constexpr auto kLongestPlay = milliseconds(1500);
constexpr auto kLongestLead = milliseconds(800);
constexpr auto kLongestLag = microseconds(500);
// A kill during a start comes within this of the process's beginning; a start takes 50 to 80 ms.
constexpr auto kLongestStart = milliseconds(70);
// Each checkpoint comes a second of play after the last. While a reward is owed, the checkpoints
// wait for it, but for ten of them at most.
constexpr double kMostLostSeconds = 1;
constexpr double kMostHeldSeconds = 11;

enum class Aim { kPlay, kCommit, kStart };

constexpr std::array<const char*, 3> kAimNames = {"during play", "at a commit", "during a start"};

struct Commit {
  std::uint64_t digest = 0;
  std::string stamp;
  // Seconds of play that the process had before it; none for what it loaded.
  double played = 0;
};

// What one process said before it was killed.
struct Account {
  std::optional<Commit> loaded;
  std::vector<std::string> faults;
  std::optional<double> playing;
  bool checked = false;
  std::optional<double> last_time;
  double last_played = 0;
  // When a reward was last owed, in seconds of play.
  double last_owed = -1;
  // Those that were stored, and the one that had begun when the process was killed.
  std::vector<Commit> commits;
  std::optional<Commit> under_way;
  bool killed = false;
  std::string ending;

  void Take(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string word;
    words >> word;
    if (word == "fault") {
      faults.emplace_back(line.substr(std::min(line.size(), std::size_t{6})));
    } else if (word == "loaded" || word == "commit") {
      Commit commit;
      double time = 0;
      if (word == "commit") words >> time;
      std::string digest;
      words >> digest >> commit.stamp >> commit.played;
      commit.digest = std::stoull(digest, nullptr, 16);
      if (word == "loaded") {
        loaded = commit;
      } else {
        under_way = commit;
      }
    } else if (word == "playing") {
      words >> playing.emplace();
    } else if (word == "stored" && under_way) {
      commits.push_back(*std::exchange(under_way, std::nullopt));
    } else if (word == "unstored") {
      under_way.reset();
    } else if (word == "checked") {
      checked = true;
    } else if (word == "at") {
      int owed = 0;
      words >> last_time.emplace() >> last_played >> owed;
      if (owed) last_owed = last_played;
    }
  }
};

class Pipe {
 public:
  Pipe() {
    if (pipe2(ends_.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    for (const int end : ends_) {
      if (end >= 0) close(end);
    }
  }
  int Reading() const { return ends_[0]; }
  int Writing() const { return ends_[1]; }
  void CloseWriting() { close(std::exchange(ends_[1], -1)); }

 private:
  std::array<int, 2> ends_{-1, -1};
};

// Tells of every write to the log of the saved game.
class LogWatch {
 public:
  explicit LogWatch(const fs::path& folder) : descriptor_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (descriptor_ < 0 || inotify_add_watch(descriptor_, folder.c_str(), IN_MODIFY) < 0) {
      throw std::runtime_error("cannot watch the data folder");
    }
  }
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;
  ~LogWatch() { close(descriptor_); }

  int Descriptor() const { return descriptor_; }

  // Reads the events that wait; true when one of them was a write to the log.
  bool LogWritten() const {
    alignas(inotify_event) std::array<char, 4096> events{};
    bool written = false;
    ssize_t size = 0;
    while ((size = read(descriptor_, events.data(), events.size())) > 0) {
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
        written |= event->len > 0 && std::string_view(event->name) == "preferences.db-wal";
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return written;
  }

 private:
  int descriptor_;
};

class Round {
 public:
  Round(const kills::Round& round, Aim aim, std::mt19937_64& random, const fs::path& log)
      : aim_(aim), random_(random), watch_(round.folder), begun_(Clock::now()), child_(fork()) {
    if (child_ < 0) throw std::runtime_error("cannot start a process");
    if (child_ == 0) {
      // A trial that is stopped leaves no game playing on.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      const int errors = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (errors >= 0) dup2(errors, STDERR_FILENO);
      Play(round, pipe_.Writing());
    }
    pipe_.CloseWriting();
  }

  // Plays until the moment of the kill, kills, and gives what the process said.
  Account Run(bool kill_once_playing) {
    Moments moments;
    if (aim_ == Aim::kStart && !kill_once_playing) {
      moments.deadline = begun_ + Random(kLongestStart);
    }
    while (!ended_) {
      const auto now = Clock::now();
      if (!Arm(now, kill_once_playing, moments)) break;
      if (moments.deadline && now >= *moments.deadline) break;
      const bool reports =
          Await(now, moments.deadline ? *moments.deadline : now + milliseconds(100));
      if (moments.armed && Clock::now() >= *moments.armed) {
        AwaitCommit();
        break;
      }
      if (reports) ReadReports();
    }
    Kill();
    return std::move(account_);
  }

 private:
  struct Moments {
    // When to kill; or when to begin to look out for a commit to kill in.
    std::optional<Clock::time_point> deadline;
    std::optional<Clock::time_point> armed;
  };

  // Sets the moment of the kill once the game plays. False when the kill is due at once: the game
  // never began to play, or it plays and that was all that was asked.
  bool Arm(Clock::time_point now, bool kill_once_playing, Moments& moments) {
    if (!account_.checked && now - begun_ > kPatience) {
      account_.faults.emplace_back("the game did not begin to play");
      return false;
    }
    if (account_.checked && !moments.deadline && !moments.armed) {
      if (kill_once_playing) return false;
      if (aim_ == Aim::kPlay) moments.deadline = now + Random(kLongestPlay);
      if (aim_ == Aim::kCommit) moments.armed = now + Random(kLongestLead);
    }
    return true;
  }

  // Waits from now until then for the game's reports or a write to its log, and takes note of the
  // write. True when reports wait to be read.
  bool Await(Clock::time_point now, Clock::time_point until) {
    const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::max(until - now, Clock::duration::zero()));
    const timespec timeout{.tv_sec = wait.count() / 1'000'000'000,
                           .tv_nsec = wait.count() % 1'000'000'000};
    std::array<pollfd, 2> watched{pollfd{.fd = pipe_.Reading(), .events = POLLIN},
                                  pollfd{.fd = watch_.Descriptor(), .events = POLLIN}};
    ppoll(watched.data(), watched.size(), &timeout, nullptr);
    if (watched[1].revents & POLLIN) watch_.LogWritten();
    return (watched[0].revents & (POLLIN | POLLHUP)) != 0;
  }

  template <typename Duration>
  Duration Random(Duration longest) {
    return Duration(
        std::uniform_int_distribution<typename Duration::rep>(0, longest.count())(random_));
  }

  // Spins until a commit is announced or the log is written to, whichever the trial hears first,
  // and lets a few microseconds more pass: a sleep would wake too late to find the commit still
  // being stored.
  void AwaitCommit() {
    const auto lag = Random(kLongestLag);
    // Writes from before now have left their events.
    watch_.LogWritten();
    for (const auto end = Clock::now() + kPatience; Clock::now() < end;) {
      if (watch_.LogWritten()) break;
      ReadReportsIfAny();
      if (account_.under_way) break;
    }
    for (const auto end = Clock::now() + lag; Clock::now() < end;) {
    }
  }

  // Keeps the pipe from filling up, which would stop the game.
  void ReadReportsIfAny() {
    pollfd readable{.fd = pipe_.Reading(), .events = POLLIN};
    if (poll(&readable, 1, 0) > 0) ReadReports();
  }

  void ReadReports() {
    std::array<char, 65536> bytes{};
    const ssize_t size = read(pipe_.Reading(), bytes.data(), bytes.size());
    if (size <= 0) {
      ended_ = true;
      return;
    }
    pending_.append(bytes.data(), size);
    std::size_t end = 0;
    while ((end = pending_.find('\n')) != std::string::npos) {
      account_.Take(std::string_view(pending_).substr(0, end));
      pending_.erase(0, end + 1);
    }
  }

  void Kill() {
    kill(child_, SIGKILL);
    int status = 0;
    waitpid(child_, &status, 0);
    account_.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && !ended_;
    if (!account_.killed) {
      account_.ending = WIFSIGNALED(status) ? fmt::format("died of signal {}", WTERMSIG(status))
                                            : fmt::format("exited with {}", WEXITSTATUS(status));
    }
    // What was written before the kill is still in the pipe.
    while (!ended_) ReadReports();
  }

  Aim aim_;
  std::mt19937_64& random_;
  LogWatch watch_;
  Pipe pipe_;
  Clock::time_point begun_;
  pid_t child_ = -1;
  Account account_;
  std::string pending_;
  bool ended_ = false;
};

// The moment that the file must hold at the next start.
struct Expectation {
  Commit moment;
  // A commit that the kill interrupted, which may have been stored all the same.
  std::optional<Commit> under_way;
  // Reported as stored; finding one of these would mean a commit was lost.
  std::set<std::uint64_t> earlier;
  // The play of the killed process, which the next start must have kept but for a second.
  std::optional<double> playing;
  double last_played = 0;
  double last_owed = -1;
};

struct Figures {
  std::array<int, 3> kills{};
  std::array<int, 3> torn{};
  int unchanged_starts = 0;
  // Kills that came while a commit was being stored, and the restarts that found it stored.
  int inside_commits = 0;
  int found_stored = 0;
  std::vector<double> ages;
  // Those where a reward was owed after the checkpoint that the restart found.
  std::vector<double> held_ages;
  std::vector<std::string> faults;
};

double Quantile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1,
                         static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

// Judges the start that followed a kill by what the killed process had said.
void Judge(int kill, const Expectation& expected, const Account& start, Figures& figures) {
  const auto fault = [&](const std::string& text) {
    figures.faults.push_back(fmt::format("restart after kill {}: {}", kill, text));
  };
  for (const std::string& text : start.faults) fault(text);
  if (!start.loaded) return;
  const Commit& found = *start.loaded;
  const bool interrupted = expected.under_way && found.digest == expected.under_way->digest;
  if (found.digest != expected.moment.digest && !interrupted) {
    fault(expected.earlier.contains(found.digest)
              ? "it loaded a checkpoint older than the last one that was stored"
              : "it loaded a game that no commit made");
    return;
  }
  if (interrupted) ++figures.found_stored;
  if (!expected.playing) {
    ++figures.unchanged_starts;
    return;
  }
  const Commit& moment = interrupted ? *expected.under_way : expected.moment;
  const double age = expected.last_played - moment.played;
  if (expected.last_owed >= moment.played) {
    figures.held_ages.push_back(age);
    if (age > kMostHeldSeconds) fault(fmt::format("a reward held {:.3f} s of play back", age));
  } else {
    figures.ages.push_back(age);
    if (age > kMostLostSeconds) fault(fmt::format("the game loaded is {:.3f} s older", age));
  }
}

// What the next start must find after this process.
void Learn(const Account& account, Expectation& expected) {
  // A process killed before it read the file changed nothing: the next start must find what this
  // one would have found.
  if (!account.loaded) {
    expected.playing.reset();
    return;
  }
  expected.moment = *account.loaded;
  expected.earlier.clear();
  for (const Commit& commit : account.commits) {
    expected.earlier.insert(expected.moment.digest);
    expected.moment = commit;
  }
  expected.under_way = account.under_way;
  expected.playing = account.playing;
  expected.last_played = account.last_played;
  expected.last_owed = account.last_owed;
}

void Print(const Figures& figures, double seconds) {
  int total = 0;
  for (std::size_t aim = 0; aim < kAimNames.size(); ++aim) {
    total += figures.kills[aim];
    fmt::print("kills {}: {}, of which {} tore a commit\n", kAimNames[aim], figures.kills[aim],
               figures.torn[aim]);
  }
  fmt::print("kills: {} in {:.0f} s\n", total, seconds);
  fmt::print("restarts that found a start's kill left the game unchanged: {}\n",
             figures.unchanged_starts);
  fmt::print("kills while a commit was being stored: {}, after which {} restarts found it stored\n",
             figures.inside_commits, figures.found_stored);
  if (!figures.held_ages.empty()) {
    fmt::print("restarts after a kill while a reward was owed: {}, which lost at most {:.3f} s\n",
               figures.held_ages.size(), *std::ranges::max_element(figures.held_ages));
  }
  if (!figures.ages.empty()) {
    const auto& ages = figures.ages;
    fmt::print(
        "play lost at the other restarts, s: median {:.3f}, 90% {:.3f}, 99% {:.3f}, most {:.3f}\n",
        Quantile(ages, 0.5), Quantile(ages, 0.9), Quantile(ages, 0.99),
        *std::ranges::max_element(ages));
    constexpr std::array<double, 6> kBounds = {0.1, 0.25, 0.5, 0.75, 1.0, INFINITY};
    std::string histogram;
    for (double low = 0; const double high : kBounds) {
      const auto count =
          std::ranges::count_if(ages, [&](double age) { return age >= low && age < high; });
      histogram += fmt::format("  [{}, {}) {}", low, high, count);
      low = high;
    }
    fmt::print("distribution:{}\n", histogram);
  }
  for (const std::string& fault : figures.faults) fmt::print("FAULT {}\n", fault);
  if (figures.faults.empty()) fmt::print("every restart loaded one moment of one game\n");
}

// A kill must not harm the copy that a damaged file would give way to. It is tried on a copy of its
// own, since opening a database may write to it.
std::optional<std::string> HarmToLastGoodCopy(const fs::path& folder, const fs::path& scratch) {
  const fs::path copy = folder / "preferences.last-good.db";
  if (!fs::exists(copy)) return "there is no last good copy";
  fs::copy_file(copy, scratch, fs::copy_options::overwrite_existing);
  try {
    platform::sqlite::Database database(scratch);
    database.Verify();
  } catch (const std::exception& damage) {
    return fmt::format("the last good copy is damaged: {}", damage.what());
  }
  return std::nullopt;
}

// A start leaves a torn commit in the log as it finds it, until the log is written again.
bool NewlyTorn(const WalState& before, const WalState& after) {
  return after.Torn() && (after.salts != before.salts || after.commits != before.commits ||
                          after.open_frames != before.open_frames);
}

// Adds to the figures what is wrong with the start that followed a kill, with the process that was
// killed, and with the last good copy that it left.
void Examine(int kill, const Expectation& expected, const Account& account, const fs::path& work,
             Figures& figures) {
  if (kill > 0) {
    Judge(kill, expected, account, figures);
  } else {
    for (const std::string& text : account.faults) figures.faults.push_back("first start: " + text);
  }
  if (!account.killed) {
    figures.faults.push_back(fmt::format("process {} {} before its kill", kill, account.ending));
  }
  if (const auto harm = HarmToLastGoodCopy(work / "game", work / "last-good-check.db")) {
    figures.faults.push_back(fmt::format("after kill {}: {}", kill, *harm));
  }
}

// Counts a kill by the moment it came at, and whether it tore a commit.
void Tally(Aim aim, const Account& account, const WalState& log_before, const fs::path& folder,
           Figures& figures) {
  // A start may be over before its kill.
  const auto kind = static_cast<int>(aim == Aim::kStart && account.playing ? Aim::kPlay : aim);
  ++figures.kills[kind];
  if (account.under_way) ++figures.inside_commits;
  if (NewlyTorn(log_before, WalReader(folder / "preferences.db-wal").Read())) ++figures.torn[kind];
}

int Run(int count, std::uint64_t seed, const std::string& game, const fs::path& work) {
  const fs::path folder = work / "game";
  const fs::path log = work / "last.log";
  fs::create_directories(work);
  std::mt19937_64 random(seed);
  kills::Round round{.folder = folder, .clock = 1'800'000'000, .seed = seed};
  platform::HeadlessOptions devices{.data_folder = folder,
                                    .clock = std::chrono::seconds(round.clock)};
  driver::Prepare(devices, driver::NamedGames().at(game));

  Figures figures;
  Expectation expected;
  const auto began = Clock::now();
  // One process more than there are kills: the last only checks.
  for (int kill = 0; kill <= count; ++kill) {
    const double odds = std::uniform_real_distribution(0.0, 1.0)(random);
    const Aim aim = odds < 0.45 ? Aim::kPlay : odds < 0.9 ? Aim::kCommit : Aim::kStart;
    round.seed = seed * 1'000'003 + kill;
    const WalState log_before = WalReader(folder / "preferences.db-wal").Read();
    // The folder as each of the last three processes found it, for looking into a fault.
    const fs::path found = work / fmt::format("found-{}", kill % 3);
    fs::remove_all(found);
    fs::copy(folder, found);
    Account account = Round(round, aim, random, log).Run(/*kill_once_playing=*/kill == count);
    Examine(kill, expected, account, work, figures);
    if (!figures.faults.empty()) {
      fs::copy_file(log, work / fmt::format("failed-{}.log", kill),
                    fs::copy_options::overwrite_existing);
      break;
    }
    if (kill == count) break;
    Tally(aim, account, log_before, folder, figures);
    Learn(account, expected);
    const double reached =
        std::max(account.last_time.value_or(0), static_cast<double>(round.clock));
    round.clock = static_cast<std::int64_t>(std::ceil(reached));
  }
  Print(figures, std::chrono::duration<double>(Clock::now() - began).count());
  return figures.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kills

namespace {

int Main(int argc, char** argv) {
  int count = 10;
  std::uint64_t seed = 1;
  std::string game = "middle";
  std::string work;
  CLI::App parser("Kills the game at random moments of busy play and checks every restart.",
                  "deepworks-kills");
  parser.add_option("--count", count, "How many kills")->capture_default_str();
  parser.add_option("--seed", seed, "Seeds the choices of moments and of play")
      ->capture_default_str();
  parser.add_option("--game", game, "The saved game to begin with")
      ->check(CLI::IsMember(driver::NamedGames()))
      ->capture_default_str();
  parser.add_option("--work", work, "A new folder for the game and the logs; kept afterwards")
      ->type_name("DIR");
  CLI11_PARSE(parser, argc, argv);

  const bool temporary = work.empty();
  if (temporary) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kills-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return EXIT_FAILURE;
    work = pattern;
  }
  const int status = kills::Run(count, seed, game, work);
  if (temporary && status == EXIT_SUCCESS) std::filesystem::remove_all(work);
  if (status != EXIT_SUCCESS) std::cerr << "The game and its logs are kept in " << work << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  return driver::GuardedMain([&] { return Main(argc, argv); });
}
