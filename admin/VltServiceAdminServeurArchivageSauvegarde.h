// The console's backup and archive administration over the served base: the listing of the
// base's backups and archives.
//
// The backups listed are the base's own rotating copies, "<name>NN.sauv" (the base file's name
// without its extension, two digits) in the backup folder; the archives are the sub-folders of
// the archive folder that hold "<name>.arch". Backups come first, then archives, each in order
// of name, dated by their file's last write.
#pragma once

#include <vector>

#include "core/base/Types.h"

namespace qv {

enum class TypeGenreArchiveSauvegarde { GAS_Archive, GAS_Sauvegarde };

struct TInfosArchiveSauvegarde {
  TypeGenreArchiveSauvegarde Genre = TypeGenreArchiveSauvegarde::GAS_Archive;
  TDateTime Date = 0;
  // Counts left at 0 by the listing.
  Cardinal NbDevoirs = 0;
  Cardinal NbAbscences = 0;
  Cardinal NbNotes = 0;
  Cardinal NbAppreciations = 0;
  friend bool operator==(const TInfosArchiveSauvegarde&, const TInfosArchiveSauvegarde&) = default;
};

// AFichierBase: the served base's file; either folder may be empty or missing.
std::vector<TInfosArchiveSauvegarde> ListerArchivesEtSauvegardes(const String& AFichierBase,
                                                                 const String& ARepertoireSauvegarde,
                                                                 const String& ARepertoireArchivage);

}  // namespace qv
