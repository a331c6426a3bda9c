// What the stored layouts of every table read their older fields with: a short text cut at its
// capacity (or checked, its damaged length an error of the record), an enumeration's ordinal and
// a one-byte set checked against the enumeration (EnumerationStockee, store/SchemaNet.h), and the
// teacher edition's record of the articles its teacher deleted.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "core/base/Collation.h"
#include "core/base/ResourceString.h"
#include "core/objets/InfoType.h"
#include "core/serial/Erreur.h"
#include "store/ExceptionsNet.h"
#include "store/SchemaNet.h"
#include "store/Type_ChaineCourte.h"

namespace qv {

// A short text of a stored record, its length cut at its capacity (a damaged length reads no
// further than the text's room; the cut is signalled, TexteLu).
template <size_t N>
String TexteCourtBorne(const TypeChaineCourte<N>& ATexte) {
  return String(ATexte.TexteLu());
}

// The same, a length past the capacity being an error of the record (the message of
// TypeChaineCourte<N>::EnChaine; the first failure of the record is kept).
template <size_t N>
String TexteCourtControle(const TypeChaineCourte<N>& ATexte, TRef<IErreur>& AErreur) {
  if (ATexte.FLongueur > N && !AErreur)
    AErreur = NouvelleErreur(Texte(SChaineCourteTropLongue, {static_cast<Integer>(ATexte.FLongueur), static_cast<Integer>(N)}));
  return String(ATexte.TexteBorne());
}
// The ANSI form: the length byte checked the same way, the characters widened from the code page.
template <size_t N>
String TexteCourtControle(const TypeChaineCourteAnsi<N>& ATexte, TRef<IErreur>& AErreur) {
  if (ATexte.FLongueur > N && !AErreur)
    AErreur = NouvelleErreur(Texte(SChaineCourteAnsiTropLongue, {static_cast<Integer>(ATexte.FLongueur), static_cast<Integer>(N)}));
  return ATexte.TexteBorne();
}

// The rank (from 1) of the first of ALibelles equal to ALibelle ignoring case (accents count);
// 0 when none is: the built-in origin an older label gives.
inline Integer RangDeLibelle(StringView ALibelle, std::initializer_list<const char16_t*> ALibelles) {
  Integer Rang = 0;
  for (const char16_t* L : ALibelles) {
    ++Rang;
    if (TextesEgaux(ALibelle, L, STX_SansCasse)) return Rang;
  }
  return 0;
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

// The text of the article of ident AIdent of this product's older long texts (TXiTexteVltAvant1200,
// read from the bases below 12, its chained pieces joined once that table is read); empty for
// ident 0, an unknown ident, or a base without that table.
String LireChaineTexteVltAvant1200(const TNetXiDor& ATable, Cardinal AIdent);

// After an article of this product's older layouts (below 11) was read from a teacher-edition
// base: when the stored record says the teacher deleted it (ASuppressionClient), it is recorded
// with the edition's deleted articles under its table's class name, so that the deletion is
// replayed in the origin base (only an article whose ident came from there is kept). Nothing in
// an ordinary base, nor for article 0.
void MemoriserSuppressionClient(TNetXiDor& ATable, bool ASuppressionClient, Cardinal ANumero);

// A civility that an older record names, kept only when it is filled in (it exists and its name
// is not blank, TXiCivilite::EstRenseignee); 0 otherwise, or when the base has no civilities.
Cardinal CiviliteRenseignee(const TNetXiDor& ATable, Cardinal ANumero);

// An enumeration stored as a 4-byte ordinal: its low byte, checked as EnumerationStockee does (the
// other bytes are not looked at).
template <class E>
E EnumerationOctetBas(Cardinal AOrdinal, TRef<IErreur>& AErreur) {
  return EnumerationStockee<E>(AOrdinal & 0xFFu, AErreur);
}

}  // namespace qv
