// The value lists of the import reports: the field/value pairs by which an import describes a
// record (TListeChampRapport), and the list of integers TypeListeInteger, one more list of the
// value lists' template (core/base/ListesValeurs.h): shared storage copied on write, growth to 8
// then by half, negative positions counted from the end, -(Count() + 1) for a value not found.
#pragma once

#include <vector>

#include "core/base/ListesValeurs.h"

namespace qv {

class TypeListeInteger : public detail::TListeValeurs<Integer> {
  using TBase = detail::TListeValeurs<Integer>;

 public:
  using TBase::Initialiser;
  using TBase::Ajouter;
  using TBase::AjouterTableau;
  using TBase::Contient;
  using TBase::IndexDe;
  using TBase::GetElement;
  using TBase::GetIterateur;

  // The values as an array of exactly Count() elements.
  std::vector<Integer> VersTableau() const { return GetTableau(); }
  // Whether two lists share their storage (copies do until one of them changes).
  Boolean PartageStockage(const TypeListeInteger& AAutre) const { return FItems.Elements() == AAutre.FItems.Elements(); }
};

struct TypeChampRapport {
  String Nom;
  String Libelle;
  String Valeur;
  Boolean Modifie = false;
};

class TListeChampRapport {
 public:
  // Appends (name, label), no value, not modified.
  void Ajouter(StringView ANom, StringView ALib);
  // Marks the first entry of that name and value not yet marked modified, or appends (name, no
  // label, value, flag).
  void Ajouter(StringView ANom, StringView AVal, Boolean AMod);
  TypeChampRapport GetElement(Integer APosition) const;
  Integer NombreElements() const { return static_cast<Integer>(FArrayChamp.size()); }
  void Clear() { FArrayChamp.clear(); }
  void AddRange(const TListeChampRapport& AListe);

 private:
  std::vector<TypeChampRapport> FArrayChamp;
};

}  // namespace qv
