// The backups and dated archives of the served base, with the counts their identity cards give
// (homework entries, student absences, marks, appreciations), and the network order through
// which client programs read the same list.
//
// - Backups: the regular files of the base's backup folder named like the base file followed by
//   anything, extension ".sauv" (case ignored). Archives: in each sub-folder of the archive
//   folder, the regular file named like the base with the extension ".arch". Links, files
//   directly in the archive folder and sub-folders without that file add nothing.
// - Each entry names its file relative to its folder ("College2.sauv", "2026-12-13/College.arch"),
//   never a path of the server; CheminArchive gives the local file back, inside the folder only.
// - A card that cannot be read gives zero counts; a missing folder lists nothing.
//
// TOrdreRechercherInfosArchive (request: the order's own part only; reply after the result: the
// number of entries as a 4-byte integer, then per entry its kind (1 byte, 0 archive, 1 backup),
// its date (8-byte float), the four counts (4-byte unsigned each) and its name (string)) is read
// by a logged-in administrator, consultation included: it only reads.
#pragma once

#include <functional>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/ordres/RequeteReseau.h"
#include "store/I_IHMGestionFichier.h"

namespace qv {

QV_RESOURCESTRING(STraitementEnCoursArchives, u"Traitement en cours ...")

enum class TypeEnumereTypeArchi : Byte { Archive = 0, Sauvegarde = 1 };

struct TypeAffichageListeArchi {
  TypeEnumereTypeArchi TypeArchi = TypeEnumereTypeArchi::Archive;
  TDateTime DateArchi = 0;
  Cardinal NbDevoirs = 0;
  Cardinal NbAbsences = 0;
  Cardinal NbNotes = 0;
  Cardinal NbApprec = 0;
  // Relative to the backup or archive folder.
  String CheminCompletBase;
  bool operator==(const TypeAffichageListeArchi&) const = default;
};
using TArrayOfTypeAffichageListeArchi = std::vector<TypeAffichageListeArchi>;

// The list for the base file ANomBase with its folders, backups first, each folder in the order
// the file system gives; a wait window shown meanwhile.
TArrayOfTypeAffichageListeArchi ListerArchives(const String& ANomBase, const String& ADossierSauvegardes,
                                               const String& ADossierArchives);
// The list of the served base (empty when none is loaded).
TArrayOfTypeAffichageListeArchi ListerArchives();
// The entries in ascending date order (equal dates keep their order).
TArrayOfTypeAffichageListeArchi TrierParDate(TArrayOfTypeAffichageListeArchi AListe);

// The file of an entry of the served base's list, inside its folder; empty for a name that
// leaves it (absolute, "..", a link) or a missing file.
String CheminArchive(const TypeAffichageListeArchi& AEntree);
String CheminArchive(const TypeAffichageListeArchi& AEntree, const String& ADossierSauvegardes,
                     const String& ADossierArchives);

// The counts of a base file's identity card, zero when it cannot be read.
void LireComptesCarte(const String& AFichier, TypeAffichageListeArchi& AEntree);
// The counts of a card's XML text: "NBDEVOIRS", "NBABSENCESELEVES", "NBNOTES", "NBAPPREC", zero
// when missing or negative.
void ComptesDepuisCarte(const String& AXml, TypeAffichageListeArchi& AEntree);

// The name a restored entry is kept under: beside the base file, its name, "_", "SauvegardeDu"
// (a backup) or "ArchiveDu" (an archive), the entry's date "dd-mm-yyyy" and ".vlt".
String NomFinalRestauration(const String& ANomBase, const TypeAffichageListeArchi& AEntree);

// The question asked before a restore, naming the base that will be closed.
QV_RESOURCESTRING(SConfirmerRestauration,
                  u"La base %s va être fermée pour ouvrir la copie du %s. Voulez-vous continuer ?")
// Restores the entry of the served base's list as the served base under its final name: the
// question first (AConfirmer, given the text; no answer is no), then the served base closed, the
// entry read through the base-file manager (AIHM for its windows) and saved under the final
// name. On a failure the former base is read again. True when the entry is served.
bool RestaurerArchive(const TypeAffichageListeArchi& AEntree, const TRef<IIHMGestionFichier>& AIHM,
                      const std::function<bool(const String& AQuestion)>& AConfirmer);

// At most this many entries are read from a reply.
inline constexpr Integer CMaxEntreesListeArchives = 100000;

#define QV_PROPRIETES_TOrdreRechercherInfosArchive(P)
class TOrdreRechercherInfosArchive : public TRequeteReseau {
  QV_SERIALIZABLE(TOrdreRechercherInfosArchive, TRequeteReseau)
 public:
  TArrayOfTypeAffichageListeArchi Resultat;

  void SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;
};

// Declares the order's class so that the receiving side makes it by name.
void DeclarerOrdreRechercherInfosArchive();

}  // namespace qv
