// The administration commands' work on a stopped server's base: the base opened from its file in
// the commands' own rank (never written in place), the server's users base beside it read only,
// the base made the current one, and SIGINT noted until the work ends. When the work asks for it,
// the base is written whole as a copy beside its file, then each file of the base, kept first
// under ".bak" (unless the caller backed it up itself), is replaced by its copy (a rename), the companions first and the main file last:
// the changed base is there once its main file is, and a crash or a kill at any moment leaves the
// old base or the new one.
#pragma once

#include <functional>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "users/GestionUtilisateurConnecte.h"

namespace qv {

class TNetBase;

QV_RESOURCESTRING(SBaseHorsLigneAbsente, u"La base %s n'existe pas.")
QV_RESOURCESTRING(SBaseHorsLigneNonEcrite, u"La base modifiée n'a pu être écrite (%s) : la base n'a pas été modifiée.")
QV_RESOURCESTRING(SBaseHorsLigneNonPlacee, u"La base modifiée n'a pu prendre la place de %s (%s).")

// What became of the base.
enum class TypeIssueBaseHorsLigne {
  NonEcrite,   // the work asked for no writing: the file is as it was
  Ecrite,      // the base replaced, its former main file kept (AConservee)
  Interrompue  // SIGINT came before the base was put in place: the file is as it was
};

struct TReglesBaseHorsLigne {
  // Formats of one %s (the base's file, the reason) and of two (the file, the reason).
  const TResourceString* Absente = &SBaseHorsLigneAbsente;
  const TResourceString* NonEcrite = &SBaseHorsLigneNonEcrite;
  const TResourceString* NonPlacee = &SBaseHorsLigneNonPlacee;
  // Each former file kept under ".bak" before its copy replaces it (false: the caller kept its
  // own backup first).
  bool ConserverAnciens = true;
};

// Opens the base file AFichier (raises Absente when it is none), runs ATravail on it as the
// current base, and writes it when ATravail answers true; "<ASuffixe>" names the copies
// (".<name>-<ASuffixe>-<pid><ext>"). ATravail sees InterruptionHorsLigne(); when it raises, the
// base is closed unwritten and the exception goes on; a failure to write raises NonEcrite, one to
// put the base in place NonPlacee, the copies removed. The step "copie" of the tests' latch
// (PointArretHorsLigne) comes between the copy and its placing.
TypeIssueBaseHorsLigne ModifierBaseHorsLigne(const String& AFichier, const String& ASuffixe,
                                             const std::function<bool(TNetBase&)>& ATravail, String& AConservee,
                                             const TReglesBaseHorsLigne& ARegles = {});

// The operator acts as the supervisor while the object lives, the former identity given back.
// Where no connected user is published (the administration command), one is, for that time.
class TIdentiteSuperviseur {
 public:
  TIdentiteSuperviseur();
  ~TIdentiteSuperviseur();
  TIdentiteSuperviseur(const TIdentiteSuperviseur&) = delete;
  TIdentiteSuperviseur& operator=(const TIdentiteSuperviseur&) = delete;

 private:
  TRef<IGestionUtilisateurConnecte> FGestion;
  bool FPublie = false;
  TypeStatutConnection FStatut{};
  Byte FGenre = 0;
  Cardinal FEtendu = 0, FUtilisateur = 0;
};

// SIGINT came during the current ModifierBaseHorsLigne.
bool InterruptionHorsLigne();

// The tests' latch: with QV_POINT_ARRET_IMPORT set to "<AEtape>:<file>", at that step the file is
// created, then the command waits until SIGINT.
void PointArretHorsLigne(const char* AEtape);

}  // namespace qv
