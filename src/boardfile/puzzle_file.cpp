/*
 * Reads a puzzle text file no larger than MaxPuzzleFileBytes and parses it, turning read failures
 * and oversize files into an empty result.
 */
#include "puzzle_file.h"

#include "file_descriptor.h"
#include "io_error.h"
#include "puzzle_text.h"

std::optional<TBoard> readPuzzleFile(const std::string &path)
{
    try {
        const FileDescriptor file = openRegularFileForReading(path);
        const std::string text = readAtMost(file.get(), MaxPuzzleFileBytes, path);
        if (text.size() > MaxPuzzleFileBytes)
            return std::nullopt;
        // With no error string given, a refused text also yields nullopt.
        return parsePuzzleText(text, nullptr);
    } catch (const InOutError &) {
        return std::nullopt;
    }
}
