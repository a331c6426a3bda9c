// A dynamic_cast asked again and again of objects of one class (the commands of a base file
// replayed one after another): the place of the target in an object of the last class met is
// kept, so that an object of that class is converted without walking the class's type
// information again.
//
//   TConversionMemorisee<TCommandeModification> FVersCommande;
//   TCommandeModification* C = FVersCommande(Objet);  // as dynamic_cast<TCommandeModification*>(Objet)
//
// For a target class that a whole object holds at most once; a polymorphic source.
#pragma once

#include <cstddef>
#include <typeinfo>

namespace qv {

template <class TCible>
class TConversionMemorisee {
 public:
  template <class TSource>
  TCible* operator()(TSource* AObjet) {
    if (!AObjet) return nullptr;
    const std::type_info* Classe = &typeid(*AObjet);
    // The whole object: the target lies at the same distance from it in every object of a class.
    auto* Entier = static_cast<char*>(dynamic_cast<void*>(AObjet));
    if (Classe != FClasse) {
      TCible* Cible = dynamic_cast<TCible*>(AObjet);
      FClasse = Classe;
      FTrouvee = Cible != nullptr;
      FDistance = Cible ? reinterpret_cast<char*>(Cible) - Entier : 0;
    }
    return FTrouvee ? reinterpret_cast<TCible*>(Entier + FDistance) : nullptr;
  }

 private:
  const std::type_info* FClasse = nullptr;
  bool FTrouvee = false;
  std::ptrdiff_t FDistance = 0;
};

}  // namespace qv
