/*
 * Stores parameters by name and reads them back with a check of their class. Each public getter
 * names one parameter class and goes through TryGet, which finds the object, casts it and copies
 * its value out; the Get forms add a refusal when the name is absent. That refusal goes through
 * one function pointer shared by all dictionaries, so replacing it affects every instance.
 */
#include "tables/DictionnaireParametres.h"

#include "core/serial/ParametreBooleen.h"
#include "core/serial/ParametreCardinal.h"
#include "core/serial/ParametreDateTime.h"
#include "core/serial/ParametreDomaine.h"
#include "core/serial/ParametreInt64.h"
#include "core/serial/ParametreInteger.h"
#include "core/serial/ParametreReal.h"
#include "core/serial/ParametreString.h"

namespace qv {

namespace {

void LeverEReadError(const String& AMessage) { throw EReadError(AMessage); }

// Not null at any time: it starts on the default and the setter swaps null for that default, so
// Get calls it untested.
TLeverNomParametresInconnu GLeverNomParametresInconnu = &LeverEReadError;

}  // namespace

void SetLeverNomParametresInconnu(TLeverNomParametresInconnu ALever) {
  GLeverNomParametresInconnu = ALever ? ALever : &LeverEReadError;
}

void TDictionnaireParametres::Ajouter(const String& ANom, const TRef<ICustomParametre>& AParametre) {
  // A null reference is stored too: Nombre counts it and enumeration meets it, but GetParametre
  // answers as if the name were absent.
  FParametres[ANom] = AParametre;
}

// The raw pointer carries no reference of its own, so it should not be kept across an Ajouter that
// replaces the same name.
TCustomParametre* TDictionnaireParametres::GetParametre(const String& ANom) const {
  const auto It = FParametres.find(ANom);
  return It != FParametres.end() && It->second ? It->second->GetObjet() : nullptr;
}

// Only an absent name gives false; a parameter of another class raises, even through the TryGet
// forms. AValeur is assigned last, so it is unchanged in both cases.
template <class TP>
bool TDictionnaireParametres::TryGet(const String& ANom, typename TP::TypeValeur& AValeur) const {
  TCustomParametre* Parametre = GetParametre(ANom);
  if (!Parametre) return false;
  auto* Type = dynamic_cast<TP*>(Parametre);
  // Has to leave by an exception, since Type is dereferenced next.
  if (!Type) LeverTranstypageIncorrect();
  AValeur = Type->GetValeur();
  return true;
}

template <class TP>
typename TP::TypeValeur TDictionnaireParametres::Get(const String& ANom) const {
  typename TP::TypeValeur Valeur{};
  if (!TryGet<TP>(ANom, Valeur)) {
    GLeverNomParametresInconnu(Texte(SNomParametresInconnu));
    throw EReadError(Texte(SNomParametresInconnu));  // a raiser that returned
  }
  return Valeur;
}

// The templates are defined only in this unit, so another value type needs its own wrappers here,
// over a class offering TypeValeur and GetValeur.
Boolean TDictionnaireParametres::GetBoolean(const String& ANom) const { return Get<TParametreBooleen>(ANom); }
Integer TDictionnaireParametres::GetInteger(const String& ANom) const { return Get<TParametreInteger>(ANom); }
Cardinal TDictionnaireParametres::GetCardinal(const String& ANom) const { return Get<TParametreCardinal>(ANom); }
String TDictionnaireParametres::GetChaine(const String& ANom) const { return Get<TParametreString>(ANom); }
Double TDictionnaireParametres::GetReal(const String& ANom) const { return Get<TParametreReal>(ANom); }
TDateTime TDictionnaireParametres::GetDateTime(const String& ANom) const { return Get<TParametreDateTime>(ANom); }
Int64 TDictionnaireParametres::GetInt64(const String& ANom) const { return Get<TParametreInt64>(ANom); }
TypeDomaine TDictionnaireParametres::GetDomaine(const String& ANom) const { return Get<TParametreDomaine>(ANom); }

// AValeur binds by reference to TP::TypeValeur, so these wrappers need that exact type, where the
// Get forms could convert the returned value.
bool TDictionnaireParametres::TryGetBoolean(const String& ANom, Boolean& AValeur) const {
  return TryGet<TParametreBooleen>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetInteger(const String& ANom, Integer& AValeur) const {
  return TryGet<TParametreInteger>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetCardinal(const String& ANom, Cardinal& AValeur) const {
  return TryGet<TParametreCardinal>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetChaine(const String& ANom, String& AValeur) const {
  return TryGet<TParametreString>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetReal(const String& ANom, Double& AValeur) const {
  return TryGet<TParametreReal>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetDateTime(const String& ANom, TDateTime& AValeur) const {
  return TryGet<TParametreDateTime>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetInt64(const String& ANom, Int64& AValeur) const {
  return TryGet<TParametreInt64>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetDomaine(const String& ANom, TypeDomaine& AValeur) const {
  return TryGet<TParametreDomaine>(ANom, AValeur);
}

}  // namespace qv
