/*
 * Expands a markup file into a plain Element tree, with no directives left in it. ExpandFile binds
 * the file's parameters, then copies its root; ExpandChildren handles each directive on the way
 * down, and Include leads back to ExpandFile one level deeper. What an <include> holds travels
 * along in Scope, as parameters and as content for a <slot>.
 */
#include "engine/markup/expand.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/asset_store.h"

namespace engine {
namespace {

// Includes nested deeper than this can only be a file that includes itself.
constexpr int kDeepestInclude = 16;

// What one file is expanded with.
struct Scope {
  // Starts with the values that came with the AssetSource; Bind adds to them or replaces them.
  Parameters parameters;
  // The children of the <include>, until a <slot> takes them.
  std::vector<Element>* content = nullptr;
  // The outermost file has 0, so sixteen nested includes pass and a seventeenth throws.
  int depth = 0;
};

class Expander {
 public:
  explicit Expander(AssetStore& store) : store_(store) {}

  // `call` is the <include> that asked for the file, already expanded, or an empty element.
  Element ExpandFile(const AssetSource& source, Element call, int depth) {
    const Element& root = store_.Markup(source.file);
    Scope scope{source.parameters, &call.children, depth};
    // All parameters are bound before anything is copied, since the root's own attributes may use
    // them.
    for (const Element& parameter : root.children) {
      if (parameter.tag == "param") Bind(parameter, call, scope.parameters);
    }

    Element result = root.tag == "include" ? Include(root, scope) : Copy(root, scope);
    // Bind has removed the attributes that were parameters. The rest override those of the file's
    // root, and children that no <slot> took go after the root's own.
    for (Attribute& attribute : call.attributes) result.Set(std::move(attribute));
    std::ranges::move(call.children, std::back_inserter(result.children));
    return result;
  }

 private:
  // The caller's attribute wins, then a value from the source, then the default.
  static void Bind(const Element& parameter, Element& call, Parameters& parameters) {
    const std::string& name = parameter.Required("name");
    if (const Attribute* given = call.Find(name)) {
      parameters[name] = given->value;
      call.Remove(name);
    } else if (parameters.contains(name)) {
      return;
    } else if (const Attribute* fallback = parameter.Find("default")) {
      parameters[name] = fallback->value;
    } else {
      // The outermost file is expanded with an empty call, which has no file to name, so the fault
      // points at the <param> instead.
      throw MarkupError(call.place.file ? call.place : parameter.place,
                        fmt::format("the parameter \"{}\" has no value", name));
    }
  }

  static Element CopyAttributes(const Element& element, const Scope& scope) {
    Element copy{.tag = element.tag, .place = element.place};
    for (const Attribute& attribute : element.attributes) {
      try {
        std::string value = Substitute(attribute.value, scope.parameters);
        // An attribute that is nothing but an empty parameter counts as not given.
        if (value.empty() && !attribute.value.empty()) continue;
        copy.attributes.push_back({attribute.name, std::move(value), attribute.place});
      } catch (const std::invalid_argument& fault) {
        throw MarkupError(attribute.place, fault.what());
      }
    }
    return copy;
  }

  Element Copy(const Element& element, const Scope& scope) {
    Element copy = CopyAttributes(element, scope);
    ExpandChildren(element, scope, copy.children);
    return copy;
  }

  void ExpandChildren(const Element& parent, const Scope& scope, std::vector<Element>& into) {
    for (const Element& child : parent.children) {
      if (child.tag == "include") {
        into.push_back(Include(child, scope));
      } else if (child.tag == "repeat") {
        Repeat(child, scope, into);
      } else if (child.tag == "if") {
        if (Holds(CopyAttributes(child, scope))) ExpandChildren(child, scope, into);
      } else if (child.tag == "slot") {
        // Content is moved, not copied: the first <slot> reached takes all of it, and a later one,
        // or a later round of a <repeat>, finds nothing.
        std::ranges::move(*scope.content, std::back_inserter(into));
        scope.content->clear();
      } else if (child.tag != "param") {
        into.push_back(Copy(child, scope));
      }
    }
  }

  Element Include(const Element& include, const Scope& scope) {
    // The children of the <include> are expanded here with the caller's parameters, before the
    // included file's own come into play.
    Element call = Copy(include, scope);
    // This must be a copy, because the next line destroys the string that Required refers to.
    const std::string path = call.Required("template");
    call.Remove("template");

    const std::optional<AssetSource> source = store_.Resolve(path);
    if (!source) throw MarkupError(include.place, fmt::format("no template \"{}\"", path));
    if (scope.depth == kDeepestInclude) {
      throw MarkupError(include.place, fmt::format("\"{}\" includes itself", path));
    }
    return ExpandFile(*source, std::move(call), scope.depth + 1);
  }

  // Each attribute is a parameter with its values, separated by commas; the lists run in step.
  void Repeat(const Element& repeat, Scope scope, std::vector<Element>& into) {
    const Element lists = CopyAttributes(repeat, scope);
    if (lists.attributes.empty()) return;

    const size_t count = Split(lists.attributes.front().value, ',').size();
    for (size_t round = 0; round < count; ++round) {
      for (const Attribute& list : lists.attributes) {
        const std::vector<std::string_view> values = Split(list.value, ',');
        if (values.size() != count) throw MarkupError(list.place, "the lists differ in length");
        scope.parameters[list.name] = Trim(values[round]);
      }
      ExpandChildren(repeat, scope, into);
    }
  }

  // A value dropped for being an empty parameter does not hold. Without "in" anything but "false"
  // holds; with it the value must equal one whole word, so "b" holds for "a b" but not for "ab".
  static bool Holds(const Element& condition) {
    const Attribute* value = condition.Find("value");
    const Attribute* choices = condition.Find("in");
    if (!value) return false;
    if (!choices) return value->value != "false";
    return std::ranges::count(Words(choices->value), value->value) > 0;
  }

  AssetStore& store_;
};

}  // namespace

Element LoadMarkup(AssetStore& store, const AssetSource& source) {
  return Expander(store).ExpandFile(source, {}, 0);
}

}  // namespace engine
