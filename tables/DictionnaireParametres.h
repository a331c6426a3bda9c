// The named typed parameters in which a change of a base parameter object travels: the
// parameters of an "MP" modification command, given to the parameter object that replays it.
//
// Names match exactly. The dictionary is kept in ordinal order of the names, so that the same
// parameters, whatever the order in which they were added, are enumerated (and written) in the
// same order.
#pragma once

#include <map>

#include "core/serial/CustomParametre.h"
#include "core/objets/Domaine.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SNomParametresInconnu, u"Nom de paramètres inconnu")

// How a typed getter refuses a name the dictionary lacks: the read error of base files,
// registered by the store at start-up (EReadError until then).
using TLeverNomParametresInconnu = void (*)(const String& AMessage);
void SetLeverNomParametresInconnu(TLeverNomParametresInconnu ALever);

class TDictionnaireParametres {
 public:
  using TConteneur = std::map<String, TRef<ICustomParametre>>;

  // Adds AParametre under ANom, replacing what the name held.
  void Ajouter(const String& ANom, const TRef<ICustomParametre>& AParametre);
  // The parameter object, or none.
  TCustomParametre* GetParametre(const String& ANom) const;
  Integer Nombre() const { return static_cast<Integer>(FParametres.size()); }
  TConteneur::const_iterator begin() const { return FParametres.begin(); }
  TConteneur::const_iterator end() const { return FParametres.end(); }

  // The value of the parameter of that name, which must be of the matching parameter class
  // (EInvalidCast otherwise); an absent name raises "Nom de paramètres inconnu".
  Boolean GetBoolean(const String& ANom) const;
  Integer GetInteger(const String& ANom) const;
  Cardinal GetCardinal(const String& ANom) const;
  String GetChaine(const String& ANom) const;
  Double GetReal(const String& ANom) const;
  TDateTime GetDateTime(const String& ANom) const;
  Int64 GetInt64(const String& ANom) const;
  TypeDomaine GetDomaine(const String& ANom) const;

  // False, AValeur untouched, when the name is absent.
  bool TryGetBoolean(const String& ANom, Boolean& AValeur) const;
  bool TryGetInteger(const String& ANom, Integer& AValeur) const;
  bool TryGetCardinal(const String& ANom, Cardinal& AValeur) const;
  bool TryGetChaine(const String& ANom, String& AValeur) const;
  bool TryGetReal(const String& ANom, Double& AValeur) const;
  bool TryGetDateTime(const String& ANom, TDateTime& AValeur) const;
  bool TryGetInt64(const String& ANom, Int64& AValeur) const;
  bool TryGetDomaine(const String& ANom, TypeDomaine& AValeur) const;

 private:
  template <class TP>
  bool TryGet(const String& ANom, typename TP::TypeValeur& AValeur) const;
  template <class TP>
  typename TP::TypeValeur Get(const String& ANom) const;

  TConteneur FParametres;
};

}  // namespace qv
