/*
 * Turns the program's arguments into a Launch, runs the program with it and translates each
 * outcome into an exit status. The constructor binds the options to optional members, Run parses
 * into them, and ReadLaunch then combines them with the settings file. ShowFailuresIn has to be
 * called before Run to have an effect on it.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <stdexcept>

#include "app/locations.h"
#include "app/settings_file.h"
#include "engine/core/log.h"
#include "engine/device/host.h"

namespace deepworks {
namespace {

constexpr int kLongestSide = 8192;
// The parser's own words quote the arguments as they were given, however long.
constexpr std::size_t kLongestParseError = 200;

// Text that is no number becomes 0 and fails the same range check as a real 0, so "540x960" gives
// 540 by 960, while "540x", "0x960" and "9000x960" all end in the one error.
PixelSize ParseSize(std::string_view text) {
  const auto side = [](std::string_view digits) {
    const int pixels = ParseNumber<int>(digits).value_or(0);
    return pixels > 0 && pixels <= kLongestSide ? std::optional(pixels) : std::nullopt;
  };
  const auto sides = Split(text, 'x');
  if (sides.size() == 2 && side(sides[0]) && side(sides[1])) {
    return {*side(sides[0]), *side(sides[1])};
  }
  throw std::runtime_error(fmt::format(
      "--size takes WxH, such as 540x960, each from 1 to {}, not {}", kLongestSide, Quoted(text)));
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string description)
    : parser_(std::make_unique<CLI::App>(std::move(description), std::move(program))) {
  // The parser keeps a reference to the member it fills, so that member must stay at its address
  // until parsing is over. An option that was not given leaves it empty.
  const auto add = [this](const char* name, const char* value_name, const char* help,
                          std::optional<std::string>& value) {
    parser_->add_option(name, value, help)->type_name(value_name);
  };
  add("--data-dir", "DIR", "Where the saved game lives", data_folder_);
  add("--settings", "FILE", "The settings file, in place of ~/.config/deepworks/settings.json",
      settings_file_);
  add("--size", "WxH", "The size of the picture in pixels, such as 540x960", size_);
  parser_->add_flag_callback(
      "--verbose", [] { SetLogLevel(LogLevel::kDebug); }, "Shows the debug log as well");
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the whole type to
// delete it.
CommandLine::~CommandLine() = default;

void CommandLine::ShowFailuresIn(engine::Host& host, std::string title,
                                 std::function<std::string()> heading) {
  failure_host_ = &host;
  failure_title_ = std::move(title);
  failure_heading_ = std::move(heading);
}

int CommandLine::Run(int argc, const char* const* argv,
                     const std::function<void(const Launch&)>& program) {
  try {
    parser_->parse(argc, argv);
    program(ReadLaunch());
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // Success, which --help throws, is itself a ParseError, so its handler has to come first.
    return parser_->exit(help);
  } catch (const CLI::ParseError& failure) {
    fmt::print(stderr, "{}: {}\n", parser_->get_name(),
               Shortened(failure.what(), kLongestParseError));
    return EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", parser_->get_name(), failure.what());
    // Failures of ReadLaunch and of the program get this far; parse errors have already returned
    // above, without a message box.
    if (!failure_host_) return EXIT_FAILURE;
    const std::string heading = failure_heading_ ? failure_heading_() : std::string();
    failure_host_->ShowMessageBox(
        failure_title_, heading.empty() ? failure.what() : heading + "\n\n" + failure.what());
    return EXIT_FAILURE;
  }
}

Launch CommandLine::ReadLaunch() const {
  Launch launch;
  if (size_) launch.size = ParseSize(*size_);
  // A file named by --settings goes on unchecked, so a missing one is an error, whereas a missing
  // default file leaves the settings at their defaults.
  if (const auto file =
          settings_file_ ? std::filesystem::path(*settings_file_) : FindSettingsFile()) {
    launch.settings = ReadSettingsFile(*file);
  }
  // This comes last because reading the file replaces the settings as a whole. The default folder
  // is looked up only without --data-dir, so a user with no home can still play by giving that
  // option.
  launch.settings.data_folder = data_folder_ ? *data_folder_ : DefaultDataFolder().string();
  return launch;
}

}  // namespace deepworks
