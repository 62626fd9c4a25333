/*
 * Splits text into paragraphs at newlines and fills lines word by word. The breaker keeps one open
 * line, which each word either extends or closes; the end of a paragraph closes it too. Every
 * decision measures the whole candidate line with textExtent, since a tab's width depends on where
 * it stands.
 */
#include "toolkit/text/word_wrap.h"

#include "toolkit/text/text_renderer.h"

namespace toolkit {

namespace {

class LineBreaker {
 public:
  LineBreaker(const Font& font, int maxWidth, TextFlags flags)
      : font_(font), maxWidth_(maxWidth), flags_(flags) {}

  void addParagraph(std::string_view paragraph) {
    std::size_t at = 0;
    while (at < paragraph.size()) {
      const std::size_t wordStart = paragraph.find_first_not_of(' ', at);
      if (wordStart == std::string_view::npos) {
        appendSpaces(paragraph.substr(at));
        break;
      }
      std::size_t wordEnd = paragraph.find(' ', wordStart);
      if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
      // The spaces before a word travel with it, so addWord can drop them if the line breaks
      // there.
      addWord(paragraph.substr(at, wordStart - at),
              paragraph.substr(wordStart, wordEnd - wordStart));
      at = wordEnd;
    }
    // Runs for an empty paragraph as well, which gives an empty line.
    lines_.push_back(std::move(line_));
    line_.clear();
  }

  std::vector<std::string> take() { return std::move(lines_); }

 private:
  int widthOf(std::string_view text) const { return textExtent(font_, text, flags_).width; }
  bool fits(std::string_view text) const { return widthOf(text) <= maxWidth_; }

  // Spaces at the end of a paragraph stay on its last line when they fit.
  void appendSpaces(std::string_view spaces) {
    const std::string candidate = line_ + std::string(spaces);
    if (fits(candidate)) line_ = candidate;
  }

  void addWord(std::string_view spaces, std::string_view word) {
    std::string candidate = line_;
    candidate += spaces;
    candidate += word;
    if (fits(candidate)) {
      line_ = std::move(candidate);
      return;
    }
    // The first word of a paragraph finds no open line, and no empty line is put before it.
    if (!line_.empty()) lines_.push_back(std::move(line_));
    line_.clear();
    if (fits(word))
      line_ = std::string(word);
    else
      cutWord(word);
  }

  // Fills lines with as many characters of `word` as fit; the last piece stays open.
  void cutWord(std::string_view word) {
    std::size_t start = 0;
    std::size_t end = 0;  // the end of the longest piece from `start` known to fit
    for (std::size_t next = nextCharacter(word, 0); start < word.size();) {
      // The first character of a piece is accepted unmeasured, so each piece makes progress even
      // when nothing fits. With characters 10 wide and a limit of 25, "abcde" gives the lines "ab"
      // and "cd" and leaves "e" open for the next word.
      if (end == start || fits(word.substr(start, next - start))) {
        end = next;
        if (end == word.size()) break;
        next = nextCharacter(word, next);
        continue;
      }
      lines_.emplace_back(word.substr(start, end - start));
      start = end;
    }
    line_ = std::string(word.substr(start));
  }

  static std::size_t nextCharacter(std::string_view text, std::size_t at) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a cut never falls before one.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
  }

  const Font& font_;
  int maxWidth_;
  TextFlags flags_;
  std::vector<std::string> lines_;
  std::string line_;
};

}  // namespace

std::vector<std::string> wrapText(const Font& font, std::string_view text, int maxWidth,
                                  TextFlags flags) {
  LineBreaker breaker(font, maxWidth, flags);
  for (;;) {
    const std::size_t newline = text.find('\n');
    std::string_view paragraph = text.substr(0, newline);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    breaker.addParagraph(paragraph);
    // Tested after adding the paragraph, so text ending in a newline gives one more, empty line:
    // "a\n" becomes "a" and "".
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  return breaker.take();
}

}  // namespace toolkit
