/*
 * A shared table holding the real write and fsync, which tests may replace.
 */
#include "file_io.h"

#include <unistd.h>

FileIo &fileIo()
{
    static FileIo calls { ::write, ::fsync };
    return calls;
}
