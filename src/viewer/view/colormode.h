#pragma once

// The four ways of colouring the rows, numbered as the main window's commands and the
// central widget's colorMode() know them.
namespace ColorMode {

enum Mode { None = -1, DomainArchitectures = 0, CogArchitectures = 1, Domains = 2, Cogs = 3 };

// The annotation a mode colours by, as the database numbers its types: 1 Pfam, 2 COG.
inline int annotationType(int mode)
{
    return mode == CogArchitectures || mode == Cogs ? 2 : 1;
}

// The single-accession modes colour each hit of a gene with several hits on its own.
inline bool bySingleHits(int mode)
{
    return mode == Domains || mode == Cogs;
}

} // namespace ColorMode
