/*
 * Fills typed rows from CSV records by letting each row ask a visitor for its columns by name.
 * ReadRows selects a record in the parser before it calls the filler, and the parser looks up each
 * asked column in the header. The header is checked last, because the expected columns are known
 * only once a row has asked for them. Refusals are collected in Sources and parsing goes on, so
 * one run can report many cells.
 */
#include "packer/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>
#include <span>

#include "packer/csv.h"
#include "packer/table_writer.h"

namespace packer {
namespace {

// Fills the fields of a row from the cells of a record, which it finds by the header.
class CellParser final : public deepworks::ColumnVisitor {
 public:
  CellParser(Sources& sources, const std::string& file, const TextIds& texts, const Record& header)
      : sources_(sources), file_(file), texts_(texts), header_(header) {}

  void Select(const Record& record) { record_ = &record; }

  // Compares the header with the columns that the rows have asked for.
  void CheckHeader() {
    // Makes the refusals below carry the header's line instead of the last row's.
    Select(header_);
    for (const std::string& name : asked_) {
      // Cell also inserts the name into asked_, but it is already there, so the set does not
      // change during the loop.
      if (!Cell(name)) Refuse(name, "the column is missing");
    }
    for (const std::string& name : header_.cells) {
      // Erasing on the first match is what catches repeats: with the header "id,id" the second
      // "id" finds nothing left to erase.
      if (asked_.erase(name) == 0) Refuse(name, "the column is unknown or repeated");
    }
  }

  void Integer(std::string_view name, int& field) override { field = Number<int>(name); }
  void Float(std::string_view name, float& field) override { field = Number<float>(name); }

  void String(std::string_view name, std::string& field) override {
    field = Cell(name).value_or("");
    if (field.size() > TableWriter::kMaxStringBytes) Refuse(name, "the cell is too long");
  }

  void NumberText(std::string_view name, std::string& field) override {
    // Called only for its refusal. The field keeps the characters as written, so "1.50" does not
    // become 1.5.
    Number<double>(name);
    String(name, field);
  }

  void TextId(std::string_view name, int& field) override {
    const std::optional<std::string_view> cell = Cell(name);
    if (!cell) return;
    const std::string_view wanted = engine::Trim(*cell);
    // A cell may give a text's name or its id. When it is not an integer this stays empty, which
    // equals no id, so only the name can match.
    const std::optional<int> number = engine::ParseNumber<int>(wanted);
    for (const auto& [text, id] : texts_) {
      field = id;
      if (text == wanted || id == number) return;
    }
    Refuse(name, fmt::format("there is no text \"{}\"", wanted));
  }

 private:
  // Notes the name even when the column is absent, which is how CheckHeader learns of it. Callers
  // stay silent about an absent column, so it is refused once and not again for each row.
  std::optional<std::string_view> Cell(std::string_view name) {
    asked_.emplace(name);
    const auto column = std::ranges::find(header_.cells, name);
    if (column == header_.cells.end()) return std::nullopt;
    // The index comes from the header, so the record must have as many cells; ReadRows skips
    // records that do not.
    return record_->cells[column - header_.cells.begin()];
  }

  template <typename Value>
  Value Number(std::string_view name) {
    const std::optional<std::string_view> cell = Cell(name);
    if (!cell) return 0;
    const std::optional<Value> value = engine::ParseNumber<Value>(engine::Trim(*cell));
    if (!value) {
      const char* const kind = std::is_integral_v<Value> ? "a 32-bit integer" : "a number";
      Refuse(name, fmt::format("\"{}\" is not {}", *cell, kind));
    }
    return value.value_or(0);
  }

  void Refuse(std::string_view column, std::string_view reason) {
    sources_.Refuse({file_, record_->line}, column, reason);
  }

  Sources& sources_;
  const std::string& file_;
  const TextIds& texts_;
  const Record& header_;
  const Record* record_ = nullptr;
  // The column names that rows have asked for. CheckHeader uses them up, so it can run only once.
  std::set<std::string> asked_;
};

}  // namespace

void ReadRows(Sources& sources, const std::string& file, const TextIds& texts,
              const RowFiller& fill) {
  const std::size_t refused = sources.Refusals().size();
  const std::vector<Record> records = ReadCsv(sources, file);
  if (records.size() < 2) {
    // The count is compared so that a file already refused, for instance as missing, is not also
    // reported as having no rows.
    if (sources.Refusals().size() == refused) sources.Refuse({file}, "", "the table has no rows");
    return;
  }
  const Record& header = records.front();
  CellParser parser(sources, file, texts, header);
  bool filled = false;
  for (const Record& record : std::span(records).subspan(1)) {
    if (record.cells.size() != header.cells.size()) {
      sources.Refuse({file, record.line}, "",
                     fmt::format("the row has {} cells and the header {}", record.cells.size(),
                                 header.cells.size()));
      continue;
    }
    parser.Select(record);
    fill(record.line, parser);
    filled = true;
  }
  // If each record was skipped, no column has been asked for, and the check would refuse the whole
  // header as unknown.
  if (filled) parser.CheckHeader();
}

std::string SourceFileOf(std::string_view table) {
  std::string name;
  for (const char letter : table) {
    const bool capital = letter >= 'A' && letter <= 'Z';
    // The test for '_' keeps "Info_Item" from becoming "info__item". Capitals in a row are split
    // one by one: "ABTest" gives "a_b_test".
    if (capital && !name.empty() && name.back() != '_') name += '_';
    name += capital ? static_cast<char>(letter - 'A' + 'a') : letter;
  }
  return fmt::format("tables/{}.csv", name);
}

}  // namespace packer
