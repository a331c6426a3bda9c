// The folders that a base's archive and restore take its external files and photos from, as
// the server lays them out, and a base file read read-only beside the served one: what the
// administration command, the backups and archives and the hosting files share.
#pragma once

#include <functional>

#include "admin/VltZipAbrevia.h"
#include "core/base/Types.h"

namespace qv {

// The folders of the external files and photos of the base of that identifier, as the server
// has them: the photo root and the genres' default root in the data folder, the event journal's
// text twin.
TDossiersArchivageBase DossiersArchivageBase(Cardinal AIdentifiant);
// The folders a restore into the base file ABaseCible puts the external files and photos in: in
// the restored base's own folder beside it ("<name>/", as its users' folder), "FichiersExternes"
// and the photos' "PHOTO" there, with the layout of the server's; never the server's own folders
// (raises when one would be, or hold, a folder of the server).
TDossiersArchivageBase DossiersRestaurationBase(const String& ABaseCible);

// Runs AFaire on the school base of ANomFichier loaded read-only into a slot of its own, which
// is freed whatever happens (closed without writing); false when the file could not be read.
bool AvecBaseEnLecture(const String& ANomFichier, const std::function<void(Integer ARang)>& AFaire);

}  // namespace qv
