/*
 * Hashes a descriptor's remaining contents with GLib's SHA-256, in reads of 64 KiB.
 */
#include "uninstall/core/FileHash.h"

#include "uninstall/core/FileReading.h"

#include <glib.h>
#include <memory>
#include <vector>

std::optional<std::string> Sha256OfFile(int fd)
{
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                          g_checksum_free);
    std::vector<unsigned char> buffer(1 << 16);
    while (true) {
        const ssize_t got = ReadFully(fd, buffer.data(), buffer.size());
        if (got < 0)
            return std::nullopt;
        g_checksum_update(checksum.get(), buffer.data(), got);
        // ReadFully falls short only at the end, so a short read ends the loop; a size that is a
        // multiple of 64 KiB costs one more read of zero bytes.
        if (static_cast<size_t>(got) < buffer.size())
            return std::string(g_checksum_get_string(checksum.get()));
    }
}
