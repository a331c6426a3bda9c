/*
 * Keeps the field entries of an import report in one vector, in order of arrival; reads check the
 * position and give back a copy.
 */
#include "imports/engine/ListesRapport.h"

namespace qv {

void TListeChampRapport::Ajouter(StringView ANom, StringView ALib) { FArrayChamp.push_back({String(ANom), String(ALib), {}, false}); }

// With AMod false, a matching unmarked entry stays unmarked and nothing is appended.
void TListeChampRapport::Ajouter(StringView ANom, StringView AVal, Boolean AMod) {
  for (TypeChampRapport& C : FArrayChamp)
    if (C.Nom == ANom && C.Valeur == AVal && !C.Modifie) {
      C.Modifie = AMod;
      return;
    }
  FArrayChamp.push_back({String(ANom), {}, String(AVal), AMod});
}

TypeChampRapport TListeChampRapport::GetElement(Integer APosition) const {
  if (APosition < 0 || APosition >= NombreElements()) LeverErreurEtendue();
  return FArrayChamp[static_cast<size_t>(APosition)];
}

void TListeChampRapport::AddRange(const TListeChampRapport& AListe) {
  // The copy lets a list be added to itself: a vector may not insert a range of its own elements.
  const std::vector<TypeChampRapport> Copie = AListe.FArrayChamp;
  FArrayChamp.insert(FArrayChamp.end(), Copie.begin(), Copie.end());
}

}  // namespace qv
