// TypeEnsembleString: a set of texts kept in ascending ordinal order of their UTF-16 units
// (case-sensitive: "A".."Z" before "a".."z") without duplicates, as a plain value: the journals'
// file lists, names to archive, names checked. It is the sorted set of EnsembleTrie.h over
// String (copy on write, growth to 8 then by half, texts arriving in order appended without a
// search), under the names its callers use: here Vider keeps the storage and Liberer releases it.
//
// Positions: a negative position counts from the end (-1 is the last text).
#pragma once

#include "core/base/EnsembleTrie.h"

namespace qv {

extern template class TEnsembleTrie<String>;

class TypeEnsembleString {
 public:
  Integer Count() const noexcept { return FEnsemble.Count(); }
  Integer Capacite() const noexcept { return FEnsemble.Capacite(); }

  void Vider() noexcept { FEnsemble.Initialiser(); }  // storage kept
  void Liberer() noexcept { FEnsemble.Vider(); }      // storage released
  // Inserts the text at its place; false (and nothing changed) when already present.
  Boolean Ajouter(const String& ATexte) { return FEnsemble.Ajouter(ATexte); }
  void AjouterTableau(TTableauOuvert<String> ATextes) { FEnsemble.AjouterTableau(ATextes); }
  // The array's distinct texts, sorted, in a storage of exactly the array's length.
  void Affecter(TTableauOuvert<String> ATextes) { FEnsemble.Affecter(ATextes); }
  // The union with the array's texts, merged in one pass.
  void Unir(TTableauOuvert<String> ATextes) { FEnsemble.FusionnerTableau(ATextes); }
  Boolean Contient(const String& ATexte) const { return FEnsemble.Contient(ATexte); }
  // ERangeError outside the set.
  String GetElement(Integer APosition) const { return FEnsemble.GetElement(APosition); }
  TStringDynArray VersTableau() const { return FEnsemble.GetTableau(); }

 private:
  TEnsembleTrie<String> FEnsemble;
};

}  // namespace qv
