// Associations: sorted key-value containers (objects) relating numbers or names to other values,
// one value per key or several (multi-associations), with an optional second index by value.
//
// The pairs live in a slot store; a slot freed by a removal is the first reused. Two index
// arrays of slot numbers keep the pairs in (key, value) order and, with AvecLookupInverse, in
// (value, key) order; keys and values are found by binary search. One value, the default,
// stands for "no value": it is never stored, GetValeur answers it for an absent key, and
// storing it removes.
//
// An association that owns its values releases each one when its pair is removed (unless, with
// the value index, another pair still holds the same value) and when it is emptied.
//
// Walks use internal cursors (keys, pairs, distinct values, the values of one key). Removals
// shift the cursors' indexes, so walks and removals do not mix: during a walk, removals are
// requested with AjouterASupprimer and performed after it with EffectuerSuppressions.
//
// One template, TAssociation_BASE<K, V, TTraits>, serves every member. TTraits gives:
//   static Integer ComparerClefs(const K&, const K&);    -1, 0 or 1
//   static Integer ComparerValeurs(const V&, const V&);  -1, 0 or 1
//   static void LibererValeur(V&);                        releases an owned value
// Associations are not thread-safe, and have no stored or wire form.
#pragma once

#include <cstdint>
#include <vector>

#include "core/objets/Instanciateur.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"

namespace qv {

template <class K, class V>
struct TCoupleAssociation {
  K FClef{};
  V FValeur{};
};

// Orders and releases shared by the members.
struct TOrdreCardinal {
  static Integer Comparer(Cardinal A, Cardinal B) { return A < B ? -1 : (A > B ? 1 : 0); }
};
// Strings by UTF-16 code units, case-sensitive ("B" before "a").
struct TOrdreChaineOrdinal {
  static Integer Comparer(const String& A, const String& B) {
    const int R = A.compare(B);
    return R < 0 ? -1 : (R > 0 ? 1 : 0);
  }
};
// Object references by address.
struct TOrdreObjet {
  static Integer Comparer(IInterface* A, IInterface* B) {
    const auto VA = reinterpret_cast<uintptr_t>(A), VB = reinterpret_cast<uintptr_t>(B);
    return VA < VB ? -1 : (VA > VB ? 1 : 0);
  }
  // Frees the object (TLibererObjet) and clears the reference.
  static void Liberer(IInterface*& AValeur) {
    IInterface* Objet = AValeur;
    AValeur = nullptr;
    if (Objet) TLibererObjet()(Objet);
  }
};

namespace detail {
// Binary search over ANombre ordered positions; AComparer(Milieu) compares the item sought with
// the one at Milieu (-1, 0 or 1). Answers the insertion position when absent; when present, the
// first position found with AArreterSurEgal, else the first of the equal ones.
template <class TComparer>
Integer ChercherDichotomie(Integer ANombre, TComparer AComparer, Boolean AArreterSurEgal, Boolean& ATrouve) {
  ATrouve = false;
  Integer Bas = 0, Haut = ANombre - 1;
  while (Haut >= Bas) {
    const Integer Milieu = (Bas + Haut) / 2;
    const Integer C = AComparer(Milieu);
    if (C <= 0) {
      Haut = Milieu - 1;
      if (C == 0) {
        ATrouve = true;
        if (AArreterSurEgal) return Milieu;
      }
    } else {
      Bas = Milieu + 1;
    }
  }
  return Bas;
}
}  // namespace detail

template <class K, class V, class TTraits>
class TAssociation_BASE : public TObjetInterfacable {
 public:
  using TClef = K;
  using TValeur = V;
  using TCouple = TCoupleAssociation<K, V>;

  ~TAssociation_BASE() override { Vider(); }

  // Releases the owned values, then empties (the arrays keep their capacity).
  void Vider() {
    if (LibererValeurs) {
      if (AvecLookupInverse) {
        // Each distinct value once.
        for (Integer I = 0; I < FNbCouples; ++I) {
          V& Valeur = FCouples[FIndexParValeur[I]].FValeur;
          if (I > 0 && TTraits::ComparerValeurs(Valeur, FCouples[FIndexParValeur[I - 1]].FValeur) == 0) continue;
          if (!EstDefaut(Valeur)) {
            V Copie = Valeur;
            TTraits::LibererValeur(Copie);
          }
        }
      } else {
        for (Integer I = 0; I < FNbSlots; ++I)
          if (!EstDefaut(FCouples[I].FValeur)) {
            V Copie = FCouples[I].FValeur;
            TTraits::LibererValeur(Copie);
          }
      }
    }
    for (Integer I = 0; I < FNbSlots; ++I) FCouples[I] = TCouple{K{}, FValeurDefaut};
    FNbSlots = FNbCouples = FNbSuppressionsDifferees = 0;
    FCurseurClefs = FCurseurValeurs = FCurseurValeursDeClef = -1;
  }

  // Empties, then takes copies of the other's pairs, free slots and indexes; the flags and the
  // default value stay this association's own.
  void Assigner(const TAssociation_BASE& ASource) {
    if (&ASource == this) return;
    Vider();
    FCouples = ASource.FCouples;
    FLibres = ASource.FLibres;
    FIndexParCle = ASource.FIndexParCle;
    FIndexParValeur = ASource.FIndexParValeur;
    FNbSlots = ASource.FNbSlots;
    FNbCouples = ASource.FNbCouples;
    for (Integer I = 0; I < FNbSlots - FNbCouples; ++I) FCouples[FLibres[I]].FValeur = FValeurDefaut;
    if (AvecLookupInverse && !ASource.AvecLookupInverse) ReconstruireIndexParValeur();
  }

  // The default value removes the key's first pair. Otherwise an absent key gets a pair; a
  // present key's first pair takes the new value (the former one is not released).
  void SetValeur(const K& AClef, const V& AValeur) {
    Boolean Trouve;
    const Integer Position = ChercherClef(AClef, Trouve);
    if (EstDefaut(AValeur)) {
      if (Trouve) SupprimerA(Position);
    } else if (!Trouve) {
      Inserer(Position, AClef, AValeur);
    } else if (TTraits::ComparerValeurs(Couple(Position).FValeur, AValeur) != 0) {
      ChangerValeur(Position, AValeur);
    }
  }

  // The value of the key's first pair; the default value when absent.
  V GetValeur(const K& AClef) const {
    Boolean Trouve;
    const Integer Position = ChercherClef(AClef, Trouve);
    return Trouve ? Couple(Position).FValeur : FValeurDefaut;
  }

  Boolean ContientClef(const K& AClef) const {
    Boolean Trouve;
    ChercherClef(AClef, Trouve);
    return Trouve;
  }

  // The default value removes every pair of the key. Otherwise the pair (AClef, AValeur) is
  // added when APresent and absent, removed when not APresent and present. With one value per
  // key, adding a pair whose key is present gives that key the new value.
  void DefinirCouple(const K& AClef, const V& AValeur, Boolean APresent) {
    if (EstDefaut(AValeur)) {
      SupprimerClef(AClef);
      return;
    }
    Boolean Trouve;
    const Integer Position = ChercherCouple(AClef, AValeur, Trouve);
    if (APresent && !Trouve) {
      if (ClefsUniques) {
        Boolean ClefPresente;
        const Integer PositionClef = ChercherClef(AClef, ClefPresente);
        if (ClefPresente) {
          ChangerValeur(PositionClef, AValeur);
          return;
        }
      }
      Inserer(Position, AClef, AValeur);
    } else if (!APresent && Trouve) {
      SupprimerA(Position);
    }
  }

  // Removes every pair of the key; answers how many.
  Integer SupprimerClef(const K& AClef) {
    Boolean Trouve;
    const Integer Position = ChercherClef(AClef, Trouve);
    Integer Nombre = 0;
    while (Position < FNbCouples && TTraits::ComparerClefs(Couple(Position).FClef, AClef) == 0) {
      SupprimerA(Position);
      ++Nombre;
    }
    return Nombre;
  }

  // Distinct keys (a walk of the keys when several values per key are allowed).
  Integer NbClefs() {
    if (ClefsUniques) return FNbCouples;
    Integer Nombre = 0;
    K Clef{};
    for (Boolean Encore = PremiereClef(Clef); Encore; Encore = ClefSuivante(Clef)) ++Nombre;
    return Nombre;
  }
  Integer NbCouples() const { return FNbCouples; }

  // Distinct keys in ascending order; ClefSuivante skips the further pairs of the key given.
  Boolean PremiereClef(K& AClef) {
    if (FNbCouples == 0) return FinParcours(FCurseurClefs);
    FCurseurClefs = 0;
    AClef = Couple(0).FClef;
    return true;
  }
  Boolean ClefSuivante(K& AClef) {
    if (FCurseurClefs < 0) return false;
    ++FCurseurClefs;
    while (FCurseurClefs < FNbCouples && TTraits::ComparerClefs(Couple(FCurseurClefs).FClef, AClef) == 0)
      ++FCurseurClefs;
    if (FCurseurClefs >= FNbCouples) return FinParcours(FCurseurClefs);
    AClef = Couple(FCurseurClefs).FClef;
    return true;
  }

  // Every pair in key order.
  Boolean Premier(K& AClef, V& AValeur) {
    if (FNbCouples == 0) return FinParcours(FCurseurClefs);
    FCurseurClefs = 0;
    return Donner(0, AClef, AValeur);
  }
  Boolean Suivant(K& AClef, V& AValeur) {
    if (FCurseurClefs < 0) return false;
    if (++FCurseurClefs >= FNbCouples) return FinParcours(FCurseurClefs);
    return Donner(FCurseurClefs, AClef, AValeur);
  }

  // Distinct values in value order (with the value index only).
  Boolean PremiereValeur(V& AValeur) {
    if (!AvecLookupInverse || FNbCouples == 0) return FinParcours(FCurseurValeurs);
    FCurseurValeurs = 0;
    AValeur = FCouples[FIndexParValeur[0]].FValeur;
    return true;
  }
  Boolean ValeurSuivante(V& AValeur) {
    if (!AvecLookupInverse || FCurseurValeurs < 0) return false;
    const V Precedente = FCouples[FIndexParValeur[FCurseurValeurs]].FValeur;
    ++FCurseurValeurs;
    while (FCurseurValeurs < FNbCouples &&
           TTraits::ComparerValeurs(FCouples[FIndexParValeur[FCurseurValeurs]].FValeur, Precedente) == 0)
      ++FCurseurValeurs;
    if (FCurseurValeurs >= FNbCouples) return FinParcours(FCurseurValeurs);
    AValeur = FCouples[FIndexParValeur[FCurseurValeurs]].FValeur;
    return true;
  }

  // The values of one key, in value order.
  Boolean PremiereValeurDeClef(const K& AClef, V& AValeur) {
    Boolean Trouve;
    const Integer Position = ChercherClef(AClef, Trouve);
    if (!Trouve) return FinParcours(FCurseurValeursDeClef);
    FCurseurValeursDeClef = Position;
    AValeur = Couple(Position).FValeur;
    return true;
  }
  Boolean ValeurDeClefSuivante(const K& AClef, V& AValeur) {
    if (FCurseurValeursDeClef < 0) return false;
    ++FCurseurValeursDeClef;
    if (FCurseurValeursDeClef >= FNbCouples ||
        TTraits::ComparerClefs(Couple(FCurseurValeursDeClef).FClef, AClef) != 0)
      return FinParcours(FCurseurValeursDeClef);
    AValeur = Couple(FCurseurValeursDeClef).FValeur;
    return true;
  }

  void ReinitialiserParcoursValeurs() { FCurseurValeurs = FCurseurValeursDeClef = -1; }
  void ReinitialiserParcoursClefs() { FCurseurClefs = -1; }

  // A removal to perform after the walk: with the default value, every pair of the key.
  void AjouterASupprimer(const K& AClef, const V& AValeur) {
    if (FNbSuppressionsDifferees == static_cast<Integer>(FSuppressionsDifferees.size()))
      FSuppressionsDifferees.resize(FSuppressionsDifferees.size() + 20);
    FSuppressionsDifferees[FNbSuppressionsDifferees++] = TCouple{AClef, AValeur};
  }
  // Performs the recorded removals in order; answers the number of pairs removed.
  Integer EffectuerSuppressions() {
    Integer Nombre = 0;
    for (Integer I = 0; I < FNbSuppressionsDifferees; ++I) {
      const TCouple Suppression = FSuppressionsDifferees[I];
      if (EstDefaut(Suppression.FValeur)) {
        Nombre += SupprimerClef(Suppression.FClef);
      } else {
        Boolean Trouve;
        const Integer Position = ChercherCouple(Suppression.FClef, Suppression.FValeur, Trouve);
        if (Trouve) {
          SupprimerA(Position);
          ++Nombre;
        }
      }
    }
    AnnulerSuppressions();
    return Nombre;
  }
  void AnnulerSuppressions() {
    for (Integer I = 0; I < FNbSuppressionsDifferees; ++I) FSuppressionsDifferees[I] = TCouple{};
    FNbSuppressionsDifferees = 0;
  }

  const V& ValeurDefaut() const { return FValeurDefaut; }
  // The slot of the pair at a key-index position (the slot store is visible for diagnostics).
  Integer SlotA(Integer APosition) const { return FIndexParCle[APosition]; }

  const Boolean ClefsUniques;
  const Boolean LibererValeurs;
  const Boolean AvecLookupInverse;

 protected:
  TAssociation_BASE(Boolean AClefsUniques, Boolean ALibererValeurs, Boolean AAvecLookupInverse, V ADefaut)
      : TObjetInterfacable(false),
        ClefsUniques(AClefsUniques),
        LibererValeurs(ALibererValeurs),
        AvecLookupInverse(AAvecLookupInverse),
        FValeurDefaut(ADefaut) {}

  const TCouple& Couple(Integer APosition) const { return FCouples[FIndexParCle[APosition]]; }
  Boolean EstDefaut(const V& AValeur) const { return TTraits::ComparerValeurs(AValeur, FValeurDefaut) == 0; }

  // The position of the key in the key index: on the key with one value per key, on its first
  // pair otherwise; the insertion position when absent.
  Integer ChercherClef(const K& AClef, Boolean& ATrouve) const {
    return detail::ChercherDichotomie(
        FNbCouples, [&](Integer AMilieu) { return TTraits::ComparerClefs(AClef, Couple(AMilieu).FClef); },
        ClefsUniques, ATrouve);
  }

  // The position of the pair in the key index (key, then value).
  Integer ChercherCouple(const K& AClef, const V& AValeur, Boolean& ATrouve) const {
    return Chercher(FIndexParCle, AClef, AValeur, ATrouve, false);
  }
  // The position of the pair in the value index (value, then key).
  Integer ChercherCoupleParValeur(const V& AValeur, const K& AClef, Boolean& ATrouve) const {
    return Chercher(FIndexParValeur, AClef, AValeur, ATrouve, true);
  }
  // The first pair holding the value, in the value index.
  Integer ChercherValeur(const V& AValeur, Boolean& ATrouve) const {
    return detail::ChercherDichotomie(
        FNbCouples,
        [&](Integer AMilieu) { return TTraits::ComparerValeurs(AValeur, FCouples[FIndexParValeur[AMilieu]].FValeur); },
        false, ATrouve);
  }

  // Inserts the pair at a key-index position: the last freed slot, or a new one.
  void Inserer(Integer APositionClef, const K& AClef, const V& AValeur) {
    Integer Slot;
    if (FNbSlots > FNbCouples) {
      Slot = FLibres[FNbSlots - FNbCouples - 1];
    } else {
      if (FNbSlots == static_cast<Integer>(FCouples.size())) FCouples.resize(FCouples.size() + 20, TCouple{K{}, FValeurDefaut});
      Slot = FNbSlots++;
    }
    FCouples[Slot] = TCouple{AClef, AValeur};
    Integer PositionValeur = 0;
    if (AvecLookupInverse) {
      Boolean Trouve;
      PositionValeur = ChercherCoupleParValeur(AValeur, AClef, Trouve);
    }
    const Integer Nombre = FNbCouples;
    InsererDansIndex(FIndexParCle, Nombre, APositionClef, Slot);
    if (AvecLookupInverse) InsererDansIndex(FIndexParValeur, Nombre, PositionValeur, Slot);
    ++FNbCouples;
  }

  // Removes the pair at a key-index position; its slot becomes free, its value is released
  // when owned and no other pair holds it.
  void SupprimerA(Integer APositionClef) {
    const Integer Slot = FIndexParCle[APositionClef];
    if (AvecLookupInverse) {
      Boolean Trouve;
      const Integer PositionValeur = ChercherCoupleParValeur(FCouples[Slot].FValeur, FCouples[Slot].FClef, Trouve);
      RetirerDeIndex(FIndexParValeur, FNbCouples, PositionValeur);
    }
    RetirerDeIndex(FIndexParCle, FNbCouples, APositionClef);
    --FNbCouples;
    V Garde = LibererValeurs ? FCouples[Slot].FValeur : FValeurDefaut;
    FCouples[Slot] = TCouple{K{}, FValeurDefaut};
    const Integer Libre = FNbSlots - FNbCouples - 1;
    if (Libre >= static_cast<Integer>(FLibres.size())) FLibres.resize(static_cast<size_t>(Libre) + 20);
    FLibres[Libre] = Slot;
    if (EstDefaut(Garde)) return;
    if (AvecLookupInverse) {
      Boolean EncoreTenue;
      ChercherValeur(Garde, EncoreTenue);
      if (EncoreTenue) return;
    }
    TTraits::LibererValeur(Garde);
  }

  // Gives the pair at a key-index position a new value, re-indexing it where its order may
  // change.
  void ChangerValeur(Integer APositionClef, const V& AValeur) {
    const Integer Slot = FIndexParCle[APositionClef];
    if (!ClefsUniques || AvecLookupInverse) {
      const K Clef = FCouples[Slot].FClef;
      if (AvecLookupInverse) {
        Boolean Trouve;
        RetirerDeIndex(FIndexParValeur, FNbCouples, ChercherCoupleParValeur(FCouples[Slot].FValeur, Clef, Trouve));
      }
      RetirerDeIndex(FIndexParCle, FNbCouples, APositionClef);
      --FNbCouples;
      Boolean Trouve;
      const Integer NouvelleClef = ChercherCouple(Clef, AValeur, Trouve);
      const Integer NouvelleValeur = AvecLookupInverse ? ChercherCoupleParValeur(AValeur, Clef, Trouve) : 0;
      InsererDansIndex(FIndexParCle, FNbCouples, NouvelleClef, Slot);
      if (AvecLookupInverse) InsererDansIndex(FIndexParValeur, FNbCouples, NouvelleValeur, Slot);
      ++FNbCouples;
    }
    FCouples[Slot].FValeur = AValeur;
  }

 private:
  Integer Chercher(const std::vector<Integer>& AIndex, const K& AClef, const V& AValeur, Boolean& ATrouve,
                   bool AParValeur) const {
    return detail::ChercherDichotomie(
        FNbCouples,
        [&](Integer AMilieu) {
          const TCouple& Autre = FCouples[AIndex[AMilieu]];
          if (AParValeur) {
            const Integer C = TTraits::ComparerValeurs(AValeur, Autre.FValeur);
            return C != 0 ? C : TTraits::ComparerClefs(AClef, Autre.FClef);
          }
          const Integer C = TTraits::ComparerClefs(AClef, Autre.FClef);
          return C != 0 ? C : TTraits::ComparerValeurs(AValeur, Autre.FValeur);
        },
        true, ATrouve);
  }

  static void InsererDansIndex(std::vector<Integer>& AIndex, Integer ANombre, Integer APosition, Integer ASlot) {
    if (ANombre == static_cast<Integer>(AIndex.size())) AIndex.resize(AIndex.size() + 20);
    for (Integer I = ANombre; I > APosition; --I) AIndex[I] = AIndex[I - 1];
    AIndex[APosition] = ASlot;
  }
  static void RetirerDeIndex(std::vector<Integer>& AIndex, Integer ANombre, Integer APosition) {
    for (Integer I = APosition; I + 1 < ANombre; ++I) AIndex[I] = AIndex[I + 1];
  }

  void ReconstruireIndexParValeur() {
    FIndexParValeur.assign(FIndexParCle.size(), 0);
    const Integer Nombre = FNbCouples;
    FNbCouples = 0;
    for (Integer I = 0; I < Nombre; ++I) {
      const Integer Slot = FIndexParCle[I];
      Boolean Trouve;
      const Integer Position = ChercherCoupleParValeur(FCouples[Slot].FValeur, FCouples[Slot].FClef, Trouve);
      InsererDansIndex(FIndexParValeur, FNbCouples, Position, Slot);
      ++FNbCouples;
    }
  }

  Boolean Donner(Integer APosition, K& AClef, V& AValeur) const {
    AClef = Couple(APosition).FClef;
    AValeur = Couple(APosition).FValeur;
    return true;
  }
  static Boolean FinParcours(Integer& ACurseur) {
    ACurseur = -1;
    return false;
  }

  std::vector<TCouple> FCouples;
  std::vector<TCouple> FSuppressionsDifferees;
  std::vector<Integer> FLibres;
  std::vector<Integer> FIndexParCle;
  std::vector<Integer> FIndexParValeur;
  Integer FNbSlots = 0;
  Integer FNbCouples = 0;
  Integer FCurseurClefs = -1;
  Integer FNbSuppressionsDifferees = 0;
  Integer FCurseurValeurs = -1;
  Integer FCurseurValeursDeClef = -1;
  V FValeurDefaut;
};

}  // namespace qv
