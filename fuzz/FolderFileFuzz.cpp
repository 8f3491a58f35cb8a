// ".ff" archives: the directory, then every entry read, read into and
// seeked in, both with the data kept and read on request.
#include "FuzzSupport.h"
#include "resources/FolderFile.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = WriteScratchFile("ARCHIVE.ff", data, size);
    for (int keepData : {1, 0}) {
        CGFolderFile archive;
        archive.keepData = keepData;
        if (!archive.Open(path))
            continue;
        std::vector<std::string> names;
        for (const auto& entry : archive.entries)
            names.push_back(entry.first);
        for (const std::string& name : names) {
            CGFile* file = archive.GetFile(name);
            if (!file)
                continue;
            char bytes[16];
            file->Seek(file->size / 2);
            file->Read(bytes, sizeof bytes);
            file->Seek(-1);
            file->Read(bytes, 4);
        }
        archive.GetFile("no such entry");
    }
    return 0;
}
