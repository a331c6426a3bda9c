// Helpers shared by the school base's parameter objects: range checks of replayed indices and
// enumerations, the Cardinal form of small sets, and the commands recorded on every call.
#pragma once

#include <cstring>

#include "core/base/Exception.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/MethodesEnsemble.h"
#include "tables/DictionnaireParametres.h"
#include "tables/ParametresBase.h"

namespace qv {

// Records command AOperation with AParametres (none when empty), whatever the values: for the
// operations that the replay must see even when nothing changed. The caller has taken the
// rollback image before changing anything.
inline void EnregistrerCommandeParametres(TParametresBase& AObjet, Integer AOperation,
                                          const TParametresModification& AParametres = {}) {
  if (!AObjet.ModificationHorsService())
    AObjet.EnregistrerModification(AOperation, AParametres, static_cast<Integer>(AParametres.size()) - 1, false);
}

// A group of members of which those that differ become parameters, after an optional selector.
class TGroupeModifie {
 public:
  TGroupeModifie() = default;
  explicit TGroupeModifie(TRef<ICustomParametre> ASelecteur) { Ajouter(std::move(ASelecteur)); }
  // Puts ACreer(ANouveau, ANom) when ANouveau differs from AActuel.
  template <class T, class TCreer>
  TGroupeModifie& SiDifferent(const T& AActuel, const T& ANouveau, TCreer ACreer, const String& ANom) {
    if (!(AActuel == ANouveau)) Ajouter(ACreer(ANouveau, ANom));
    return *this;
  }
  void Ajouter(TRef<ICustomParametre> AParametre) { TParametresBase::AjouterParametre(FParametres, AParametre, FNombre); }
  const TParametresModification& Parametres() const { return FParametres; }
  Integer Nombre() const { return FNombre; }

 private:
  TParametresModification FParametres;
  Integer FNombre = 0;
};

namespace detail {
template <class T>
struct TClasseDuSetteur;
template <class C, class T>
struct TClasseDuSetteur<void (C::*)(T)> {
  using Type = C;
};
}  // namespace detail

// The replay of a command of one unnamed value: ALire (a getter of the dictionary) gives it
// to ASetter (a member of the parameter class).
template <auto ASetter, auto ALire>
void RejouerValeur(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  using TObjet = typename detail::TClasseDuSetteur<decltype(ASetter)>::Type;
  (static_cast<TObjet&>(AObjet).*ASetter)((AParametres.*ALire)(String()));
}

// The replay of a command of one unnamed Cardinal holding an enumeration (ERangeError outside it).
template <EnumerationDeclaree E, auto ASetter>
void RejouerEnumeration(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  using TObjet = typename detail::TClasseDuSetteur<decltype(ASetter)>::Type;
  (static_cast<TObjet&>(AObjet).*ASetter)(EnumerationVerifiee<E>(AParametres.GetCardinal(String())));
}

// The replay of a command of one unnamed Cardinal holding a set of TMethodes (CardinalEnEnsemble).
template <class TMethodes, auto ASetter>
void RejouerEnsemble(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  using TObjet = typename detail::TClasseDuSetteur<decltype(ASetter)>::Type;
  (static_cast<TObjet&>(AObjet).*ASetter)(TMethodes::CardinalEnEnsemble(AParametres.GetCardinal(String())));
}

// The parameter of a set of TMethodes (EnsembleEnCardinal): the Cardinal of its bits.
template <class TMethodes>
struct TCreerParametreEnsemble {
  template <class TEnsembleValeurs>
  TRef<ICustomParametre> operator()(const TEnsembleValeurs& AValeur, const String& ANom) const {
    return TParametresBase::CreerParametreCardinal(TMethodes::EnsembleEnCardinal(AValeur), ANom);
  }
};

// The parameter of an enumeration: the Cardinal of its value.
template <EnumerationDeclaree E>
TRef<ICustomParametre> CreerParametreEnumeration(E AValeur, const String& ANom) {
  return TParametresBase::CreerParametreCardinal(static_cast<Cardinal>(AValeur), ANom);
}

}  // namespace qv
