// The uninstaller's language file "par.lv", and the texts of the language
// slot it names.
#include "FuzzSupport.h"
#include "uninstall/core/LanguageFile.h"
#include "uninstall/core/Texts.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteScratchFile("par.lv", data, size);
    const int language = ReadLanguageNumber(ScratchFolder());
    if (language < 0 || language >= LANGUAGE_COUNT || titleTexts.at(static_cast<std::size_t>(language)).empty())
        std::abort();
    return 0;
}
