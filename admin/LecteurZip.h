// The reading of zip archives, over libzip: the entries of an archive with their names, dates and
// uncompressed sizes, as its central directory gives them. Nothing is extracted here. An archive
// that cannot be opened or read (missing, not a zip, damaged directory) has no entries: the
// reader says so and never raises.
#pragma once

#include <vector>

#include "core/base/Types.h"

namespace qv {

struct TInfosEntreeZip {
  String Nom;            // the name stored in the archive, "/" between folders
  TDateTime Date = 0;    // the entry's modification time, local time
  Int64 Taille = 0;      // uncompressed size in bytes
};

class TLecteurZip {
 public:
  // The archive's entries, in the order of its directory; false when it cannot be read.
  static bool LireEntrees(const String& AFichier, std::vector<TInfosEntreeZip>& AEntrees);
  // The first entry whose name's extension is AExtension (case ignored, with its dot); false when
  // there is none or the archive cannot be read.
  static bool PremiereEntreeDExtension(const String& AFichier, const String& AExtension, TInfosEntreeZip& AEntree);
};

}  // namespace qv
