/*
 * Finds a folder's numbered text boards and reads one from disk: TextBoardsIn maps each matching
 * file's number to its path, and ReadTextBoardFile opens such a path and hands the open file to
 * ReadTextBoard.
 */
#include "tools/boardfiles/BoardFolder.h"
#include "platform/Files.h"

#include <cstdio>
#include <regex>

bool ReadTextBoardFile(const std::filesystem::path& path, BoardDescription& board)
{
    std::FILE* file = OpenFile(path.string(), "rt");
    if (!file)
        return false;
    ReadTextBoard(file, board);
    std::fclose(file);
    return true;
}

std::map<int, std::filesystem::path> TextBoardsIn(const std::filesystem::path& folder)
{
    static const std::regex name("board([0-9]{1,6})\\.txt", std::regex::icase);
    std::map<int, std::filesystem::path> boards;
    std::error_code error;
    // The error_code form turns a folder that cannot be opened into an empty map instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        // At most six digits keep stoi within int (999999 at most); Board07.txt and Board7.txt
        // share key 7, and the later one in directory order wins.
        if (entry.is_regular_file() && std::regex_match(file, match, name))
            boards[std::stoi(match[1].str())] = entry.path();
    }
    return boards;
}
