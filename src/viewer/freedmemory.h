#pragma once

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// glibc keeps the memory a program frees for the program's next allocations, and a view of
// many rows frees millions of small blocks at once: once a view has gone, what it held and
// nothing took again goes back to the system, instead of staying with the process for the
// rest of its run. Other C libraries are left to their own ways.
inline void giveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
