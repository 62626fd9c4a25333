#include "toolkit/reading_order.h"

#include <algorithm>

namespace toolkit {
namespace {

using Indices = std::vector<std::size_t>;

struct Span {
  int start;
  int end;
};

Span along(const platform::Rect& r, bool across) {
  return across ? Span{r.left, r.left + r.width} : Span{r.top, r.top + r.height};
}

// Splits `items` where no rectangle crosses: into columns (`across`) or rows, in order.
std::vector<Indices> cut(std::span<const platform::Rect> places, Indices items, bool across) {
  std::stable_sort(items.begin(), items.end(), [&](std::size_t a, std::size_t b) {
    return along(places[a], across).start < along(places[b], across).start;
  });
  std::vector<Indices> parts;
  int end = 0;
  for (std::size_t i : items) {
    const Span s = along(places[i], across);
    if (parts.empty() || s.start >= end) {
      parts.emplace_back();
      end = s.end;
    }
    parts.back().push_back(i);
    end = std::max(end, s.end);
  }
  return parts;
}

std::size_t columnCount(std::span<const platform::Rect> places, const Indices& items) {
  return cut(places, items, true).size();
}

Indices joined(const Indices& a, const Indices& b) {
  Indices out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

// Whether some column of `items` holds more than one line: text in columns rather than a row of
// cells.
bool stacked(std::span<const platform::Rect> places, const Indices& items) {
  for (const Indices& column : cut(places, items, true))
    if (cut(places, column, false).size() > 1) return true;
  return false;
}

struct Band {
  Indices items;
  std::size_t columns;
};

// Joins `a` and `b` when together they stand in the same columns as the one in columns alone
// and text runs on down those columns: a heading over the list it heads, a list beside a
// picture. Rows of cells (a label beside its field, row after row) stay apart.
bool joinsColumns(std::span<const platform::Rect> places, Band& a, const Band& b) {
  if (a.columns == 1 && b.columns == 1) return false;
  if (a.columns > 1 && b.columns > 1 && !stacked(places, a.items) && !stacked(places, b.items))
    return false;
  Indices both = joined(a.items, b.items);
  const std::size_t columns = columnCount(places, both);
  if (columns != std::max(a.columns, b.columns)) return false;
  a = {std::move(both), columns};
  return true;
}

// The rows joined into bands (joinsColumns), top to bottom.
std::vector<Indices> bands(std::span<const platform::Rect> places,
                           const std::vector<Indices>& rows) {
  std::vector<Band> out;
  for (const Indices& row : rows) {
    out.push_back({row, columnCount(places, row)});
    while (out.size() >= 2 && joinsColumns(places, out[out.size() - 2], out.back())) out.pop_back();
  }
  std::vector<Indices> items;
  for (Band& b : out) items.push_back(std::move(b.items));
  return items;
}

void order(std::span<const platform::Rect> places, const Indices& items, Indices& out);

// A band: column by column, left to right; one column, by its top-left corners.
void orderBand(std::span<const platform::Rect> places, const Indices& band, Indices& out) {
  const std::vector<Indices> columns = cut(places, band, true);
  if (columns.size() > 1) {
    for (const Indices& column : columns) order(places, column, out);
    return;
  }
  Indices sorted = band;
  std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
    const platform::Rect &ra = places[a], &rb = places[b];
    return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
  });
  out.insert(out.end(), sorted.begin(), sorted.end());
}

void order(std::span<const platform::Rect> places, const Indices& items, Indices& out) {
  const std::vector<Indices> rows = cut(places, items, false);
  if (rows.size() <= 1) {
    orderBand(places, items, out);
    return;
  }
  for (const Indices& band : bands(places, rows)) {
    if (band.size() == items.size())
      orderBand(places, band, out);
    else
      order(places, band, out);
  }
}

}  // namespace

std::vector<std::size_t> readingOrder(std::span<const platform::Rect> places) {
  Indices items(places.size());
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = i;
  Indices out;
  out.reserve(items.size());
  order(places, items, out);
  return out;
}

}  // namespace toolkit
