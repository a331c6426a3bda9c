/*
 * Keeps one absence memo per school base in a map keyed by base number, and answers one question
 * about the grid's free half-days. Initialising sizes the current base's memo, GrillesAbsences
 * gives it out for reading and writing, and unloading a base erases its entry, which ends any
 * reference taken to it.
 */
#include "school/services/life/VltGlobaleGrilleAbsence.h"

#include <map>

#include "school/services/core/AideServicesVlt.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "store/ListeNetBases.h"

namespace qv {

namespace {

// The memo of each base, by its number (main thread only).
std::map<Cardinal, std::vector<TypeAbsenceSurGrille>>& MemosParBase() {
  static std::map<Cardinal, std::vector<TypeAbsenceSurGrille>> L;
  return L;
}

}  // namespace

bool InitialiserGrillesAbsences(Integer ANombreSemaines) {
  TBaseXiDor* B = BaseXiDorHelpers();
  if (!B || ANombreSemaines < 0 || ANombreSemaines > cNombreMaxSemainesGrillesAbsences) return false;
  const TParametresGrille* G = B->Parametres<TParametresGrille>();
  // 20 places a day give 140 elements a week. Without a grid the weeks are still created, each
  // with no places.
  const size_t Places = G && G->PlacesParJour() > 0 ? size_t(G->PlacesParJour()) * 7 : 0;
  std::vector<TypeAbsenceSurGrille>& Memo = MemosParBase()[GetNumeroBaseCourante()];
  Memo.assign(size_t(ANombreSemaines), TypeAbsenceSurGrille(Places));
  return true;
}

void LibererGrillesAbsences(Cardinal ANumeroBase) { MemosParBase().erase(ANumeroBase); }

void InstallerLiberationGrillesAbsences() { TNetBaseClientServeurVLT::DefinirAuDechargement(&LibererGrillesAbsences); }
void RetirerLiberationGrillesAbsences() { TNetBaseClientServeurVLT::DefinirAuDechargement({}); }

std::vector<TypeAbsenceSurGrille>& GrillesAbsences() {
  static std::vector<TypeAbsenceSurGrille> Vide;
  // The shared empty vector is cleared at each call, so nothing a caller put in it without a base
  // shows up later.
  if (!BaseXiDorHelpers()) return Vide = {};
  return MemosParBase()[GetNumeroBaseCourante()];
}

bool EstDemiJourneeLibreDePlace(Cardinal APlace) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresGrille* G = B ? B->Parametres<TParametresGrille>() : nullptr;
  // The upper bound is checked before the conversion, so a place too large for an Integer answers
  // false and can't turn negative.
  return G && APlace <= Cardinal(std::numeric_limits<Integer>::max()) && G->EstDemiJourneeLibre(Integer(APlace));
}

}  // namespace qv
