/*
 * Maps the game's backslash, any-case paths onto a POSIX file system and builds file helpers on
 * that mapping. Every public call runs ResolvePath first. OpenFile wraps text-mode reads in a
 * cookie stream that folds CR LF into LF, and the whole-file readers go through OpenFile.
 * WriteFileAtomically writes to an mkstemp sibling named as the path plus a dot and six
 * characters, flushes it and renames it into place. RemoveStaleTemporaries deletes siblings
 * matching that same name shape.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

bool Exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The entry of `folder` whose name equals `name` ignoring ASCII case.
bool FindIgnoringCase(const std::string& folder, const std::string& name, std::string& found)
{
    // An empty folder means a relative path's first component, which is searched in the working
    // folder.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    bool matched = false;
    while (dirent* entry = ::readdir(dir)) {
        // Takes the first entry matching in readdir order, so two names differing only in case
        // give no fixed choice.
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            matched = true;
            break;
        }
    }
    ::closedir(dir);
    return matched;
}

// A text-mode reader over a binary stream that drops the CR of each CR LF.
struct TextReader {
    FILE* file;
};

ssize_t TextRead(void* cookie, char* buffer, size_t size)
{
    FILE* file = static_cast<TextReader*>(cookie)->file;
    size_t count = 0;
    while (count < size) {
        int c = std::fgetc(file);
        // A short count is returned at end of file; the stdio layer above treats 0 as end of
        // input.
        if (c == EOF)
            break;
        if (c == '\r') {
            const int next = std::fgetc(file);
            // A CR followed by anything else is kept and that character is pushed back. A CR at
            // end of file is kept too.
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                std::ungetc(next, file);
        }
        buffer[count++] = static_cast<char>(c);
    }
    // An error after some bytes were copied still returns those bytes, so the error shows on the
    // next call.
    if (count == 0 && std::ferror(file))
        return -1;
    return static_cast<ssize_t>(count);
}

int TextSeek(void* cookie, off64_t* offset, int whence)
{
    FILE* file = static_cast<TextReader*>(cookie)->file;
    if (::fseeko(file, *offset, whence) != 0)
        return -1;
    *offset = ::ftello(file);
    return 0;
}

int TextClose(void* cookie)
{
    auto* reader = static_cast<TextReader*>(cookie);
    // Closing the text stream closes the binary stream under it and frees the cookie.
    const int result = std::fclose(reader->file);
    delete reader;
    return result;
}

FILE* OpenTextReader(FILE* binary)
{
    auto* reader = new TextReader{binary};
    cookie_io_functions_t functions{};
    functions.read = TextRead;
    functions.seek = TextSeek;
    functions.close = TextClose;
    FILE* text = ::fopencookie(reader, "r", functions);
    // On failure the binary stream is closed here, so the caller gets null with nothing left open.
    if (!text) {
        std::fclose(binary);
        delete reader;
    }
    return text;
}

} // namespace

std::string ResolvePath(std::string_view gamePath)
{
    std::string path(gamePath);
    for (char& c : path) {
        if (c == '\\')
            c = '/';
    }
    // The exact path wins when it exists, so the directory walk below runs only on a miss.
    if (path.empty() || Exists(path))
        return path;

    // Walk the components, fixing the case of each one that exists.
    std::string resolved = path[0] == '/' ? "/" : "";
    // A leading slash is kept once in resolved; repeated or trailing slashes give empty
    // components, which are skipped.
    std::size_t start = path[0] == '/' ? 1 : 0;
    bool stillOnDisk = true;
    // Uses <= so the last component, ending at path.size(), is processed before start moves past
    // the end.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string component = path.substr(start, end - start);
        if (!component.empty()) {
            const bool needsSeparator = !resolved.empty() && resolved.back() != '/';
            std::string candidate = resolved + (needsSeparator ? "/" : "") + component;
            // "." and ".." pass through unlooked-up. Once one component is missing, the rest are
            // appended exactly as given. For example, Data\Maps\A.txt with only data/maps on disk
            // resolves to data/maps/A.txt.
            if (stillOnDisk && component != "." && component != ".." && !Exists(candidate)) {
                std::string found;
                if (FindIgnoringCase(resolved, component, found))
                    candidate = resolved + (needsSeparator ? "/" : "") + found;
                else
                    stillOnDisk = false;
            }
            resolved = std::move(candidate);
        }
        start = end + 1;
    }
    return resolved;
}

FILE* OpenFile(std::string_view gamePath, const char* mode)
{
    const std::string path = ResolvePath(gamePath);
    const bool binary = std::strchr(mode, 'b') != nullptr;
    // Only a plain read mode without 'b' or '+', such as "r" or "rt", gets the CR LF reader.
    // Writes and updates go straight to fopen.
    const bool reading = mode[0] == 'r' && std::strchr(mode, '+') == nullptr;
    if (binary || !reading)
        return std::fopen(path.c_str(), mode);
    FILE* file = std::fopen(path.c_str(), "rb");
    return file ? OpenTextReader(file) : nullptr;
}

bool FileExists(std::string_view gamePath)
{
    struct stat info;
    return ::stat(ResolvePath(gamePath).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryExists(std::string_view gamePath)
{
    struct stat info;
    return ::stat(ResolvePath(gamePath).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

bool ReadAll(std::string_view gamePath, const char* mode, std::string& contents)
{
    FILE* file = OpenFile(gamePath, mode);
    if (!file)
        return false;
    // Cleared only after the open succeeds, so a missing file leaves the caller's string
    // untouched.
    contents.clear();
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        contents.append(buffer, count);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

} // namespace

bool ReadWholeFile(std::string_view gamePath, std::string& contents) { return ReadAll(gamePath, "rb", contents); }

bool ReadWholeTextFile(std::string_view gamePath, std::string& contents) { return ReadAll(gamePath, "r", contents); }

namespace {

// mkstemp's pattern: the file's name, a dot and six letters or digits.
constexpr const char* kTemporarySuffix = ".XXXXXX";
constexpr std::size_t kTemporaryLetters = 6;

bool IsTemporaryOf(const std::string& entry, const std::string& name)
{
    // For example, "save.dat.a1B2c3" is a temporary of "save.dat": eight name characters, a dot
    // and six alphanumerics make 15.
    if (entry.size() != name.size() + 1 + kTemporaryLetters || entry.compare(0, name.size(), name) != 0 ||
        entry[name.size()] != '.')
        return false;
    for (std::size_t i = name.size() + 1; i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i])))
            return false;
    return true;
}

} // namespace

void RemoveStaleTemporaries(std::string_view gamePath)
{
    const std::string path = ResolvePath(gamePath);
    const std::size_t slash = path.rfind('/');
    // With a slash the folder keeps its trailing slash so names can be appended directly. Without
    // one the working folder is listed and bare names are used.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> stale;
    while (dirent* entry = ::readdir(dir)) {
        // Collected first and removed only after closedir, so unlinking never runs while the
        // directory is being read.
        if (IsTemporaryOf(entry->d_name, name))
            stale.push_back((slash == std::string::npos ? "" : folder) + entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& file : stale) {
        struct stat info;
        // lstat, so symlinks and directories with a matching name are left alone.
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(file.c_str());
    }
}

bool WriteFileAtomically(std::string_view gamePath, const void* data, std::size_t size)
{
    const std::string path = ResolvePath(gamePath);
    std::string temporary = path + kTemporarySuffix;
    std::vector<char> pattern(temporary.begin(), temporary.end());
    pattern.push_back('\0');
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    // mkstemp has replaced the X's in the buffer, and the string takes the real name for the
    // rename and unlink below.
    temporary.assign(pattern.data());

    const char* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        // A write interrupted by a signal is retried. A zero-byte write ends the loop, and the
        // size check below then fails.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; save files are ordinary user files.
    const bool ok = written == size && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // Any failure from the write to the rename removes the temporary and leaves the old file as it
    // was.
    if (::close(fd) != 0 || !ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself lives in the folder: flushed too, so that a power
    // cut cannot bring the old file back. The new file is in place already.
    const std::size_t slash = path.rfind('/');
    // A path like "/save" has its slash at 0, so the folder is "/" rather than an empty string.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or flushed does not fail the call, since the new content is
    // already in place.
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}
