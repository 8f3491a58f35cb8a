#include "uninstall/core/Messages.h"

#include "uninstall/core/Texts.h"

namespace {

// A name may hold a line break or another control character; each shows as
// '?' so that one line of the message stays one name.
std::string Printable(const std::string& text)
{
    std::string shown = text;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return shown;
}

} // namespace

std::string RemovedMessage(int languageNumber, const std::string& folder, const std::vector<std::string>& kept)
{
    std::string message(successTexts[languageNumber]);
    if (kept.empty())
        return message;
    message += "\n\n" + std::string(keptTexts[languageNumber]) + ":\n" + Printable(folder) + "\n";
    for (size_t i = 0; i < kept.size() && i < maxListedFiles; ++i)
        message += "\n" + Printable(kept[i]);
    if (kept.size() > maxListedFiles)
        message += "\n" + std::string(moreKeptTexts[languageNumber]) + std::to_string(kept.size() - maxListedFiles);
    return message;
}

std::string NotInstalledMessage(int languageNumber, const std::string& folder)
{
    return std::string(notInstalledTexts[languageNumber]) + "\n" + Printable(folder);
}
