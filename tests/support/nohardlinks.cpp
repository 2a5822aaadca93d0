// Linked into a test program, this takes the place of the C library's link: a hard link of
// one name to another fails as on a file system that has none (a USB stick's FAT). Qt's own
// files, which it puts in place through linkat, go on as before.
#include <cerrno>

extern "C" int link(const char *, const char *)
{
    errno = EPERM;
    return -1;
}
