/*
 * Splits a text into records in a single forward pass. ReadCsv lets the Scanner find the start of
 * a record, notes its line and then has it read the cells; every step consumes text through Take,
 * which keeps the line count right.
 */
#include "packer/csv.h"

#include <algorithm>
#include <optional>

namespace packer {
namespace {

class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  int Line() const { return line_; }

  // Passes empty lines and comments. False at the end of the text.
  bool FindRecord() {
    while (!rest_.empty()) {
      // A '#' opens a comment only where a record would start. A first cell that begins with one
      // must therefore be quoted.
      if (rest_.starts_with('#')) TakeUntil("\n");
      if (!SkipLineEnd()) return true;
    }
    return false;
  }

  // Adds the cells of one record. False when the cell after them is wrongly quoted.
  bool ReadCells(std::vector<std::string>& cells) {
    do {
      // A bare cell also stops at a quote or a lone carriage return, and AtCellEnd then refuses
      // it, as in ab"c. A comma at the end of a line adds one last empty cell.
      std::optional<std::string> cell = Skip("\"") ? Quoted() : std::string(TakeUntil(",\"\r\n"));
      if (!cell || !AtCellEnd()) return false;
      cells.push_back(*std::move(cell));
    } while (Skip(","));
    return SkipLineEnd();
  }

 private:
  bool Skip(std::string_view text) {
    if (!rest_.starts_with(text)) return false;
    Take(text.size());
    return true;
  }

  bool SkipLineEnd() { return rest_.empty() || Skip("\n") || Skip("\r\n"); }

  bool AtCellEnd() const {
    return rest_.empty() || rest_[0] == ',' || rest_[0] == '\n' || rest_.starts_with("\r\n");
  }

  std::string_view Take(std::size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    line_ += static_cast<int>(std::ranges::count(taken, '\n'));
    return taken;
  }

  // When no stop is found the position is npos, and Take then takes all that is left.
  std::string_view TakeUntil(std::string_view stops) { return Take(rest_.find_first_of(stops)); }

  // Called after the opening quote. A doubled quote stands for one, so "a""b" gives a"b; a single
  // one closes the cell. Line ends inside belong to the cell.
  std::optional<std::string> Quoted() {
    std::string cell;
    while (true) {
      cell += TakeUntil("\"");
      if (!Skip("\"")) return std::nullopt;
      if (!Skip("\"")) return cell;
      cell += '"';
    }
  }

  std::string_view rest_;
  int line_ = 1;
};

}  // namespace

std::vector<Record> ReadCsv(Sources& sources, const std::string& file) {
  std::vector<Record> records;
  Scanner scanner(sources.Read(file));
  while (scanner.FindRecord()) {
    Record record{scanner.Line()};
    if (!scanner.ReadCells(record.cells)) {
      // The cells before the bad one were kept, so their number is its index, and the header gives
      // its name unless the header itself is at fault.
      const std::size_t column = record.cells.size();
      const bool named = !records.empty() && column < records[0].cells.size();
      sources.Refuse({file, record.line}, named ? records[0].cells[column] : "",
                     "a quote is out of place or is never closed");
      break;
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace packer
