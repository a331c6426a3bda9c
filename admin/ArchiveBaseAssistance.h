// The base packed for the support mail: the base file chosen in the support form, with the files
// of its folder that belong to it and, only when the sender asks, its users' folder, into one zip
// in the mail's private temporary folder (the mail then carries it as its attachment).
//
// What is taken, in this order:
//  1. for the current base of the server only, each file the base holds open, read through its
//     own descriptor up to its committed length (the files flushed first), so that a file in use
//     is packed as the base sees it; a file it holds without a descriptor is skipped;
//  2. every other regular file of the base's folder whose name less its extension is exactly the
//     base's (case included) and whose extension is not excluded (ExtensionsExclues, case
//     ignored), none of the current base's open files;
//  3. with AAvecUtilisateurs, every regular file directly in the base's users' folder
//     ("<base>/UTILISATEURS", where the store writes them), whatever its extension; never its
//     subfolders.
// Links are never followed: a link among the files is left out, a users' folder reached through
// a link is not packed, and a file is opened again at the writing without following a link and
// must then be the same file (else the archive is not written). The archive is written under a
// temporary name in a private folder beside it and renamed over its name once whole
// (TEcrivainZip): an older archive, or a link, at that name is replaced as an entry, never
// followed nor extended, and stays as it was when the packing fails.
#pragma once

#include <vector>

#include "admin/LecteurZip.h"
#include "core/base/ResourceString.h"

namespace qv {

class TNetBase;

QV_RESOURCESTRING(SCompactageBaseEnCours, u"Compactage de la base en cours ...")
QV_RESOURCESTRING(SDossierTemporaireAssistanceRefuse,
                  u"Le dossier temporaire %s n'est pas un dossier privé : la base n'y est pas compactée.")
QV_RESOURCESTRING(SBaseAssistanceTropDeFichiers, u"La base %s compte plus de %s fichiers à compacter.")
QV_RESOURCESTRING(SBaseAssistanceTropGrande, u"Les fichiers de la base %s dépassent %s octets.")

class TGestionCourrierAssistanceVT {
 public:
  // The archive's path: the base file's name without its folder, its extension replaced by
  // ".zip", made a safe file name (NomFichierValide), behind ARepertoireTemp and a delimiter.
  static String NomArchiveBase(const String& ANomBase, const String& ARepertoireTemp);
  // The companion extensions of a base (TNetBase::GetExtensionsFichiersAnnexes), then ".sauv",
  // ".zip", ".HVLT", ".HPhotos", ".HCourriers", ".HDocJoints", ".HDocJointEtablissement".
  static std::vector<String> ExtensionsExclues();

  // Packs the base ANomBase into NomArchiveBase(ANomBase, ARepertoireTemp) and sets
  // ANomFichierZip to it. ABaseCourante is the server's current base when ANomBase is exactly its
  // file name, nil for any other base file (every file then read from disk). ARepertoireTemp must
  // be a private folder: a real folder (no link) of this user, closed to the others. The counts
  // and sizes are bounded by ALimites. Raises EExceptionNet with the error's message when a file
  // cannot be added or a bound is passed, EArchiveZipRefusee when the folder is refused or the
  // archive cannot be written; ANomFichierZip then keeps its former value.
  static void CompresserBase(TNetBase* ABaseCourante, const String& ANomBase, const String& ARepertoireTemp,
                             bool AAvecUtilisateurs, String& ANomFichierZip, const TLimitesArchiveZip& ALimites = {});
};

}  // namespace qv
