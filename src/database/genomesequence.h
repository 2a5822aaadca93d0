#pragma once

#include "regularfile.h"

#include <QString>

// The sequence line of a g_X.fasta, read piece by piece: the file is opened and its header
// line measured, and each piece is then read by seeking straight to it, so a piece of a
// genome of millions of bases costs what a piece of a small one does.
//
// Bases are counted from 1 and run from the byte after the header's line end to the last
// byte before the file's trailing line end and white space, so CRLF files read like LF
// ones and no piece ever holds a line end.
class GenomeSequence
{
public:
    explicit GenomeSequence(const QString &path);

    bool isOpen() const { return file.isOpen(); }
    qint64 length() const { return baseCount; }
    // Bases first to last, as far as they lie within 1 to length(); empty when none does.
    QString bases(qint64 first, qint64 last);

private:
    qint64 sequenceEnd();

    RegularFile file;
    qint64 sequenceStart = 0;
    qint64 baseCount = 0;
};
