#pragma once
// The line reader both text mesh formats share. A line ends at a newline, a
// byte 0xFF or the end of the file, and is cut after 1024 bytes (the rest is
// the next line). Leading blanks are dropped, tabs become spaces and runs of
// blanks become one space. Reading fails only when the end of the file had
// already been reached before the call, so a file ending in a newline yields
// one last empty line.
#include <cstddef>
#include <string>
#include <string_view>

class TextLines {
public:
    explicit TextLines(std::string contents) : text_(std::move(contents)) {}

    // The file read in text mode (CR LF as LF); false when it cannot be opened.
    static bool Open(std::string_view path, std::string& contents);

    bool Next();
    const std::string& Line() const { return line_; }
    const char* c_str() const { return line_.c_str(); }

    // Keyword comparisons ignore letter case.
    bool Equals(std::string_view keyword) const;
    bool BeginsWith(std::string_view keyword) const;

    // Reads lines until one equals (or begins with) the keyword; false when
    // the file ends first.
    bool SkipUntilEquals(std::string_view keyword);
    bool SkipUntilBeginsWith(std::string_view keyword);
    // Reads the next line that is not empty; false at the end of the file.
    bool NextNonEmpty();

private:
    std::string text_;
    std::size_t position_ = 0;
    bool atEnd_ = false;
    std::string line_;
};
