/*
 * Implements the line reader over a whole file held in memory. Next cuts one normalised line from
 * text_ into line_, and the keyword tests and skip helpers work only through Next and line_.
 */
#include "scene/TextLines.h"

#include "platform/Files.h"
#include "resources/TextCase.h"

#include <cstdio>

namespace {

constexpr std::size_t longestLine = 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

bool TextLines::Open(std::string_view path, std::string& contents) { return ReadWholeTextFile(path, contents); }

bool TextLines::Next()
{
    if (atEnd_)
        return false;
    line_.clear();
    // At most 1024 bytes are taken per call, so a longer line continues on the next call.
    for (std::size_t taken = 0; taken < longestLine; ++taken) {
        if (position_ >= text_.size()) {
            // atEnd_ is set but true is still returned, so the last piece (possibly empty) is
            // delivered exactly once.
            atEnd_ = true;
            break;
        }
        const char c = text_[position_++];
        if (c == '\n' || static_cast<unsigned char>(c) == 0xFF)
            break;
        // A blank at the start or after another blank is dropped, so "a \t b" becomes "a b"; a
        // single trailing blank stays.
        if (IsBlank(c) && (line_.empty() || line_.back() == ' '))
            continue;
        line_.push_back(IsBlank(c) ? ' ' : c);
    }
    return true;
}

bool TextLines::Equals(std::string_view keyword) const { return EqualIgnoringCase(line_, keyword); }

bool TextLines::BeginsWith(std::string_view keyword) const
{
    return line_.size() >= keyword.size() &&
           EqualIgnoringCase(std::string_view(line_).substr(0, keyword.size()), keyword);
}

bool TextLines::SkipUntilEquals(std::string_view keyword)
{
    while (Next())
        if (Equals(keyword))
            return true;
    return false;
}

bool TextLines::SkipUntilBeginsWith(std::string_view keyword)
{
    while (Next())
        if (BeginsWith(keyword))
            return true;
    return false;
}

bool TextLines::NextNonEmpty()
{
    while (Next())
        if (!line_.empty())
            return true;
    return false;
}
