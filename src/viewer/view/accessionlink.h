#pragma once

#include <QUrl>

class QString;

// The public pages that the annotation pane links accessions to, kept in one place so that
// a moved site is mended once.
namespace AccessionLink {

// The page of a Pfam (PF and five digits) or COG (COG and four digits) accession; an empty
// URL for any other text, which then stays plain text: hit files are outside input, and a
// link is made only for what is known to be an accession.
QUrl pageOf(const QString &accession);

} // namespace AccessionLink
