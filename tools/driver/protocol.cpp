/*
 * Answers a line protocol. Serve reads a line, and Answer takes its first word, finds the row of
 * kCommands with that name and checks the number of words before it runs the handler. The handler
 * pulls its arguments in order from the Arguments reader and adds its results to the reply. Wrong
 * arguments and standard exceptions turn into refusals, so a bad command does not end the session.
 */
#include "driver/protocol.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <utility>

namespace driver {
namespace {

using engine::PreferenceValue;
using engine::TouchAction;
using engine::Vec2;
using Json = nlohmann::ordered_json;

// The words of a line do not fit its command.
struct WrongArguments {};

// Reads a line from left to right.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(engine::Trim(line)) {}

  std::string_view Word() {
    // Without a blank the search gives npos and the word is all that is left. At the end of the
    // line the word is empty, which is no error here.
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = engine::Trim(rest_.substr(word.size()));
    return word;
  }

  std::string_view Rest() { return std::exchange(rest_, {}); }

  template <typename T>
  T Number() {
    if (const auto number = engine::ParseNumber<T>(Word())) return *number;
    throw WrongArguments();
  }

  // Braces evaluate from left to right, so x is read before y. The arguments of a call in
  // parentheses would have no fixed order.
  Vec2 Point() { return Vec2{Number<float>(), Number<float>()}; }

  TouchAction Action() {
    const std::string_view word = Word();
    if (word == "down") return TouchAction::kDown;
    if (word == "move") return TouchAction::kMove;
    if (word == "up") return TouchAction::kUp;
    throw WrongArguments();
  }

 private:
  // A view into the caller's line, which must outlive this reader and the words it gave out.
  std::string_view rest_;
};

// The double that is written as the float would be: 0.1 and not 0.10000000149011612.
double Shortest(float number) {
  return engine::ParseNumber<double>(fmt::to_string(number)).value_or(number);
}

// 12.3456 becomes 12.35.
double InHundredths(double pixels) { return std::round(pixels * 100) / 100; }

Json ToJson(const std::optional<PreferenceValue>& value) {
  if (!value) return nullptr;
  // Floats are taken out before the visit, which would widen them and write the extra digits.
  if (const auto* real = std::get_if<float>(&*value)) return Shortest(*real);
  return std::visit([](const auto& held) { return Json(held); }, *value);
}

Json ToJson(const NodeInfo& node) {
  Json json{{"path", node.path}, {"visible", node.visible}};
  for (const float pixels :
       {node.rect.min.x, node.rect.min.y, node.rect.Size().x, node.rect.Size().y}) {
    // The first push_back turns the missing entry into an array, which ends up as x, y, width and
    // height.
    json["rect"].push_back(InHundredths(pixels));
  }
  const auto add = [&json](const char* name, const auto& field) {
    // An empty field leaves no key, so a label with an empty text still differs from a node that
    // is no label.
    if (field) json[name] = *field;
  };
  add("text", node.text);
  if (node.plain_text != node.text) add("plain_text", node.plain_text);
  add("overflows", node.overflows);
  add("sprite", node.sprite);
  add("interactable", node.interactable);
  add("tappable", node.tappable);
  return json;
}

Json ToJson(const platform::Call& call) {
  return {{"to", call.to}, {"name", call.name}, {"args", call.args}};
}

// The overload for platform::Call must stand above this template: argument-dependent lookup at the
// point of use searches the namespace of the type, not this one.
template <typename T>
Json ToJson(const std::vector<T>& items) {
  // Made an array at once, so that no items give [] and not null.
  Json list = Json::array();
  for (const T& item : items) list.push_back(ToJson(item));
  return list;
}

PreferenceValue ParsePreference(std::string_view text) {
  // The order of the tests picks the type: 5 is an integer, 5.0 is a float and "5" in quotes is a
  // string. 3000000000 does not fit 32 bits and has no point or exponent, so it is refused.
  if (const auto integer = engine::ParseNumber<std::int32_t>(text)) return *integer;
  // With exceptions off, malformed text gives a discarded value, which is neither a string nor a
  // number.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_string()) return json.get<std::string>();
  const bool is_real = json.is_number() && text.find_first_of(".eE") != std::string_view::npos;
  if (const auto real = engine::ParseNumber<float>(text); real && is_real) return *real;
  throw Failure("a preference is a 32-bit integer, a float with a point, or a string in quotes");
}

struct Command {
  std::string_view name;
  // One word for each argument. A PATH, FILE, MESSAGE or JSON takes the rest of the line, and one
  // in brackets may be left out.
  std::string_view usage;
  void (*run)(Driver& driver, Arguments& in, Json& reply);

  // "touch 0 down 10 20" has four words after its name, as its usage does. "set" needs at least
  // two, since its JSON may contain blanks. A usage in brackets takes any number, even none.
  bool Accepts(std::size_t words) const {
    const bool takes_rest =
        usage.ends_with("PATH") || usage == "FILE" || usage == "MESSAGE" || usage.ends_with("JSON");
    const std::size_t named = engine::Words(usage).size();
    return usage.starts_with('[') || (takes_rest ? words >= named : words == named);
  }
};

void RunTouch(Driver& driver, Arguments& in, Json&) {
  // Arguments are read in statements of their own, in the order of the line, as a call may
  // evaluate its arguments in any order.
  const int finger = in.Number<int>();
  const TouchAction action = in.Action();
  driver.Touch(finger, action, in.Point());
}

void RunWheel(Driver& driver, Arguments& in, Json&) {
  const Vec2 point = in.Point();
  driver.Wheel(point, in.Number<float>());
}

void RunDrag(Driver& driver, Arguments& in, Json&) {
  const Vec2 from = in.Point();
  const Vec2 to = in.Point();
  driver.Drag(from, to, in.Number<double>());
}

void RunSet(Driver& driver, Arguments& in, Json&) {
  const std::string_view key = in.Word();
  driver.Set(key, ParsePreference(in.Rest()));
}

// Nothing can be asked after it, so it tells what the quit brought about.
void RunQuit(Driver& driver, Arguments&, Json& reply) {
  driver.Quit();
  reply["problems"] = driver.Problems();
  reply["calls"] = ToJson(driver.Calls());
}

constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](Driver& d, Arguments& in, Json&) { d.Wait(in.Number<double>()); }},
    {"play", "SECONDS", [](Driver& d, Arguments& in, Json&) { d.Play(in.Number<double>()); }},
    {"away", "SECONDS", [](Driver& d, Arguments& in, Json&) { d.Away(in.Number<double>()); }},
    {"tap", "PATH", [](Driver& d, Arguments& in, Json&) { d.Tap(in.Rest()); }},
    {"reveal", "PATH", [](Driver& d, Arguments& in, Json&) { d.Reveal(in.Rest()); }},
    {"touch", "FINGER down|move|up X Y", RunTouch},
    {"wheel", "X Y NOTCHES", RunWheel},
    {"drag", "X Y TO_X TO_Y SECONDS", RunDrag},
    {"partner", "MESSAGE", [](Driver& d, Arguments& in, Json&) { d.Partner(in.Rest()); }},
    {"node", "PATH",
     [](Driver& d, Arguments& in, Json& reply) { reply.update(ToJson(d.Describe(in.Rest()))); }},
    {"tree", "[PATH]",
     [](Driver& d, Arguments& in, Json& reply) { reply["nodes"] = ToJson(d.Tree(in.Rest())); }},
    {"get", "KEY",
     [](Driver& d, Arguments& in, Json& reply) { reply["value"] = ToJson(d.Get(in.Word())); }},
    {"set", "KEY JSON", RunSet},
    {"shot", "FILE", [](Driver& d, Arguments& in, Json&) { d.Shot(in.Rest()); }},
    {"problems", "", [](Driver& d, Arguments&, Json& reply) { reply["problems"] = d.Problems(); }},
    {"calls", "", [](Driver& d, Arguments&, Json& reply) { reply["calls"] = ToJson(d.Calls()); }},
    {"quit", "", RunQuit},
};

Json Refusal(std::string_view why) { return {{"ok", false}, {"error", why}}; }

Json Answer(Driver& driver, std::string_view line) {
  Arguments arguments(line);
  const std::string_view name = arguments.Word();
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) return Refusal(fmt::format("no command \"{}\"", name));
  try {
    // The name itself is one of the words. An empty line matches no command above, so the
    // subtraction cannot go below zero.
    if (!command->Accepts(engine::Words(line).size() - 1)) throw WrongArguments();
    Json reply{{"ok", true}};
    command->run(driver, arguments, reply);
    return reply;
  } catch (const WrongArguments&) {
    // Trim removes the blank that an empty usage leaves at the end. The formatted text lives until
    // Refusal has copied it.
    return Refusal(engine::Trim(fmt::format("usage: {} {}", name, command->usage)));
  } catch (const std::exception& failure) {
    return Refusal(failure.what());
  }
}

}  // namespace

void Serve(Driver& driver, std::istream& commands, std::ostream& replies) {
  constexpr int kOneLine = -1;
  // The quit is tested before the read, so that no further line is awaited after it.
  for (std::string line; !driver.GetEngine().HasQuit() && std::getline(commands, line);) {
    // Bytes that are not UTF-8 are replaced, where the default handler would throw out of this
    // loop. The flush matters to a client that waits for the answer before it sends more.
    replies << Answer(driver, line).dump(kOneLine, ' ', false, Json::error_handler_t::replace)
            << std::endl;
  }
  driver.Quit();
}

}  // namespace driver
