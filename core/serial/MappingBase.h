// Mappings: sorted key-value containers that behave as plain values, one value per key.
//
// A mapping keeps its pairs in a slot store with an index array of slot numbers in key order
// and, with AvecLookupInverse, a second one in (value, key) order; keys are found by binary
// search. It shares its storage discipline with the lists (TableauPartage.h): copying a
// mapping shares its arrays, and every write first replaces a shared array by a private copy.
// An iterator holds its own references to the arrays, so it walks the pairs as they were when
// it was made. No operation removes a pair: a mapping is emptied as a whole. Every mapping is
// prepared with Initialiser before use.
//
// One template, TMapping<K, V, TTraits>, serves every member. TTraits gives:
//   static Integer ComparerClefs(const K&, const K&);    -1, 0 or 1
//   static Integer ComparerValeurs(const V&, const V&);  -1, 0 or 1
//   static V ValeurAbsente();                             the value of an absent key
// Mappings are not thread-safe, and have no stored or wire form.
#pragma once

#include <iterator>

#include "core/serial/AssociationBase.h"
#include "core/base/TableauPartage.h"

namespace qv {

template <class K, class V, class TTraits>
class TMapping;

// The keys of a mapping, in key or value order, forwards or backwards; usable in a range-for:
//   for (Cardinal Clef : Mapping.GetIterateurClefs(false, false)) ...
template <class K, class V>
class TIterateurMappingClef {
 public:
  using TCouple = TCoupleAssociation<K, V>;

  TIterateurMappingClef(TTableauPartage<Integer> AIndex, TTableauPartage<TCouple> AAssocs, Integer ANombre,
                        Boolean AReverse)
      : FIndex(std::move(AIndex)),
        FLimIndex(AReverse ? 0 : ANombre - 1),
        FIndexCourant(AReverse ? ANombre : -1),
        FReverse(AReverse),
        FAssocs(std::move(AAssocs)) {}

  Boolean MoveNext() {
    if (FIndexCourant == FLimIndex) return false;
    FIndexCourant += FReverse ? -1 : 1;
    return true;
  }
  const K& GetCurrent() const {
    const TTableauPartage<Integer>& Index = FIndex;
    const TTableauPartage<TCouple>& Assocs = FAssocs;
    return Assocs[Index[FIndexCourant]].FClef;
  }

  class TPas {
   public:
    TPas(TIterateurMappingClef* AIterateur, bool AValide) : FIterateur(AIterateur), FValide(AValide) {}
    const K& operator*() const { return FIterateur->GetCurrent(); }
    TPas& operator++() {
      FValide = FIterateur->MoveNext();
      return *this;
    }
    bool operator!=(std::default_sentinel_t) const { return FValide; }

   private:
    TIterateurMappingClef* FIterateur;
    bool FValide;
  };
  TPas begin() { return TPas(this, MoveNext()); }
  std::default_sentinel_t end() const { return {}; }

 private:
  TTableauPartage<Integer> FIndex;
  Integer FLimIndex;
  Integer FIndexCourant;
  Boolean FReverse;
  TTableauPartage<TCouple> FAssocs;
};

template <class K, class V, class TTraits>
class TMapping {
 public:
  using TCouple = TCoupleAssociation<K, V>;
  using TIterateurClef = TIterateurMappingClef<K, V>;

  // Sets the value index option, then empties.
  void Initialiser(Boolean AAvecLookupInverse) {
    AvecLookupInverse = AAvecLookupInverse;
    Vider();
  }
  // No pair (the store and the indexes keep their storage; the free slots are released).
  void Vider() {
    Trous.Vider();
    NbAssocs = FNbAssocsIndexees = 0;
  }
  // The source's option and pairs.
  void Assigner(const TMapping& ASource) {
    if (&ASource == this) return;
    AvecLookupInverse = ASource.AvecLookupInverse;
    Vider();
    Assocs = ASource.Assocs;
    Trous = ASource.Trous;
    IndexParCle = ASource.IndexParCle;
    IndexParValeur = ASource.IndexParValeur;
    NbAssocs = ASource.NbAssocs;
    FNbAssocsIndexees = ASource.FNbAssocsIndexees;
  }

  // Replaces the value of a present key, else adds the pair.
  void SetValeur(const K& AClef, const V& AValeur) {
    Boolean Trouve;
    const Integer Position = ChercherClef(AClef, Trouve);
    if (!Trouve) {
      Inserer(Position, AClef, AValeur);
      return;
    }
    const Integer Slot = IndexParCle[Position];
    if (AvecLookupInverse) {
      IndexParValeur.RendreUnique(FNbAssocsIndexees);
      Boolean TrouveValeur;
      const Integer Ancienne = ChercherCoupleParValeur(Assocs[Slot].FValeur, AClef, TrouveValeur);
      Retirer(IndexParValeur, FNbAssocsIndexees, Ancienne);
      --FNbAssocsIndexees;
      const Integer Nouvelle = ChercherCoupleParValeur(AValeur, AClef, TrouveValeur);
      InsererDansIndex(IndexParValeur, FNbAssocsIndexees, Nouvelle, Slot);
      ++FNbAssocsIndexees;
    }
    Assocs.RendreUnique(NbAssocs);
    Assocs[Slot].FValeur = AValeur;
  }

  V GetValeur(const K& AClef) const {
    Boolean Trouve;
    const Integer Position = ChercherClef(AClef, Trouve);
    return Trouve ? Couple(Position).FValeur : TTraits::ValeurAbsente();
  }
  Boolean Contient(const K& AClef) const {
    Boolean Trouve;
    ChercherClef(AClef, Trouve);
    return Trouve;
  }
  Integer NbAssocsIndexees() const { return FNbAssocsIndexees; }

  // The keys in value order when ATriParValeur and the value index is kept, else in key order;
  // backwards with AReverse.
  TIterateurClef GetIterateurClefs(Boolean ATriParValeur, Boolean AReverse) const {
    return TIterateurClef(ATriParValeur && AvecLookupInverse ? IndexParValeur : IndexParCle, Assocs,
                          FNbAssocsIndexees, AReverse);
  }

  Boolean GetAvecLookupInverse() const { return AvecLookupInverse; }

 private:
  const TCouple& Couple(Integer APosition) const {
    const TTableauPartage<Integer>& Index = IndexParCle;
    const TTableauPartage<TCouple>& Store = Assocs;
    return Store[Index[APosition]];
  }

  Integer ChercherClef(const K& AClef, Boolean& ATrouve) const {
    return detail::ChercherDichotomie(
        FNbAssocsIndexees, [&](Integer AMilieu) { return TTraits::ComparerClefs(AClef, Couple(AMilieu).FClef); },
        true, ATrouve);
  }

  Integer ChercherCoupleParValeur(const V& AValeur, const K& AClef, Boolean& ATrouve) const {
    const TTableauPartage<Integer>& Index = IndexParValeur;
    const TTableauPartage<TCouple>& Store = Assocs;
    return detail::ChercherDichotomie(
        FNbAssocsIndexees,
        [&](Integer AMilieu) {
          const TCouple& Autre = Store[Index[AMilieu]];
          const Integer C = TTraits::ComparerValeurs(AValeur, Autre.FValeur);
          return C != 0 ? C : TTraits::ComparerClefs(AClef, Autre.FClef);
        },
        true, ATrouve);
  }

  void Inserer(Integer APositionClef, const K& AClef, const V& AValeur) {
    Integer Slot;
    const Integer NbTrous = NbAssocs - FNbAssocsIndexees;
    if (NbTrous > 0 && NbTrous <= Trous.Longueur()) {
      Slot = Trous[NbTrous - 1];
      Assocs.RendreUnique(NbAssocs);
    } else {
      if (NbAssocs == Assocs.Longueur())
        Assocs.Redimensionner(NbAssocs, NbAssocs + 10);
      else
        Assocs.RendreUnique(NbAssocs);
      Slot = NbAssocs++;
    }
    Assocs[Slot] = TCouple{AClef, AValeur};
    Integer PositionValeur = 0;
    if (AvecLookupInverse) {
      Boolean Trouve;
      PositionValeur = ChercherCoupleParValeur(AValeur, AClef, Trouve);
    }
    InsererDansIndex(IndexParCle, FNbAssocsIndexees, APositionClef, Slot);
    if (AvecLookupInverse) InsererDansIndex(IndexParValeur, FNbAssocsIndexees, PositionValeur, Slot);
    ++FNbAssocsIndexees;
  }

  // Inserts ASlot at APosition of an index holding ANombre slots (made private and grown by 10
  // when full first).
  static void InsererDansIndex(TTableauPartage<Integer>& AIndex, Integer ANombre, Integer APosition, Integer ASlot) {
    if (ANombre >= AIndex.Longueur())
      AIndex.Redimensionner(ANombre, ANombre + 10);
    else
      AIndex.RendreUnique(ANombre);
    Integer* E = AIndex.Elements();
    detail::DeplacerBloc(E + APosition + 1, E + APosition, ANombre - APosition);
    E[APosition] = ASlot;
  }
  // Removes APosition from a private index holding ANombre slots.
  static void Retirer(TTableauPartage<Integer>& AIndex, Integer ANombre, Integer APosition) {
    Integer* E = AIndex.Elements();
    detail::DeplacerBloc(E + APosition, E + APosition + 1, ANombre - APosition - 1);
  }

 private:
  TTableauPartage<TCouple> Assocs;        // the slot store
  TTableauPartage<Integer> Trous;         // free slots, reused first
  TTableauPartage<Integer> IndexParCle;   // slots in key order
  TTableauPartage<Integer> IndexParValeur;  // slots in (value, key) order, with AvecLookupInverse
  Integer NbAssocs = 0;                   // slots used
  Integer FNbAssocsIndexees = 0;          // pairs
  Boolean AvecLookupInverse = false;
};

}  // namespace qv
