// What the stored layouts of every table read their older fields with: a short text cut at its
// capacity, an enumeration's ordinal and a one-byte set checked against the enumeration.
#pragma once

#include <algorithm>

#include "core/base/ResourceString.h"
#include "core/objets/InfoType.h"
#include "core/serial/Erreur.h"
#include "store/ExceptionsNet.h"
#include "store/Type_ChaineCourte.h"

namespace qv {

QV_RESOURCESTRING(SValeurHorsEnumeration, u"%0:s : valeur %1:d hors de l'énumération")

// A short text of a stored record, its length cut at its capacity (a damaged length reads no
// further than the text's room).
template <size_t N>
String TexteCourtBorne(const TypeChaineCourte<N>& ATexte) {
  return String(ATexte.FCaracteres.data(), std::min<size_t>(ATexte.FLongueur, N));
}

// An enumeration's ordinal from a stored record: outside the enumeration it is reported (the
// first failure of the record is kept) and reads as the first value.
template <class E>
E EnumerationStockee(Cardinal AOrdinal, TRef<IErreur>& AErreur) {
  constexpr TBornesEnumeration LBornes = QvBornesEnumeration(static_cast<E*>(nullptr));
  if (AOrdinal <= static_cast<Cardinal>(LBornes.Maximum)) return static_cast<E>(AOrdinal);
  if (!AErreur) AErreur = NouvelleErreur(Texte(SValeurHorsEnumeration, {String(LBornes.Nom), AOrdinal}));
  return static_cast<E>(0);
}

// A one-byte set of an enumeration of at most 8 values from a stored record (bit i for value i):
// a bit outside the enumeration is reported (the first failure of the record is kept) and the
// set reads empty.
template <class E>
TEnsemble<E> EnsembleStocke(Byte AOctet, TRef<IErreur>& AErreur) {
  static_assert(TEnsemble<E>::Minimum == 0 && TEnsemble<E>::Maximum < 8, "a set of one byte");
  TEnsemble<E> Ensemble;
  for (Integer I = 0; I <= TEnsemble<E>::Maximum; ++I)
    if ((AOctet >> I) & 1) Ensemble.Inclure(static_cast<E>(I));
  if ((AOctet >> (TEnsemble<E>::Maximum + 1)) == 0) return Ensemble;
  constexpr TBornesEnumeration LBornes = QvBornesEnumeration(static_cast<E*>(nullptr));
  if (!AErreur) AErreur = NouvelleErreur(Texte(SValeurHorsEnumeration, {String(LBornes.Nom), static_cast<Cardinal>(AOctet)}));
  return {};
}
// The byte of such a set.
template <class E>
Byte OctetEnsemble(const TEnsemble<E>& AEnsemble) {
  Byte Octet = 0;
  for (Integer I = 0; I <= TEnsemble<E>::Maximum; ++I)
    if (AEnsemble.Contient(static_cast<E>(I))) Octet |= static_cast<Byte>(1 << I);
  return Octet;
}

}  // namespace qv
