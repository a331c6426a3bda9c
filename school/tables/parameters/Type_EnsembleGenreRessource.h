// Sets and lists of resources named by (genre, number) pairs, and the reference whose target
// table a TypeGenreRessource field selects.
//
// Both containers are plain values over the kernel's shared storage (core/base/TableauPartage.h):
// a count plus a reference-counted array whose length is the capacity; copies share the array
// until one of them writes (copy on write); a full array grows to 8, then by half.
//
//   TypeEnsembleGenreRessourceEtNumero LSet;        // kept sorted by genre, then number
//   LSet.Ajouter(GenreRessourceEtNumero(Classe, 4)); // false when already present
//   TypeListeGenreRessourceEtNumero LListe;         // insertion order, repeats kept
//   LListe.IndexDe(LPaire, -1);                     // the last pair only; -(Count + 1) when absent
#pragma once

#include <compare>
#include <vector>

#include "core/base/EnsembleTrie.h"
#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"
#include "school/tables/parameters/Type_GenreRessource.h"

namespace qv {

class TXiClientServeur_;

// Pairs are equal when both fields are (the record's own ==); ordered by genre, then by number.
inline std::strong_ordering operator<=>(const TypeGenreRessourceEtNumero& A,
                                        const TypeGenreRessourceEtNumero& B) noexcept {
  if (A.Genre != B.Genre) return A.Genre <=> B.Genre;
  return A.Numero <=> B.Numero;
}

// The state of the link between a staff record and a user account.
QV_ENUMERATION(TypeEtatLienUtilisateur, ELU_NonDetermine, ELU_Etabli, ELU_Aucun, ELU_Desynchronise)

// A set of pairs kept in ascending order without repeats: membership by binary search,
// intersection by one merge walk; appending in ascending order costs no search.
class TypeEnsembleGenreRessourceEtNumero {
  using TEnsemble = TEnsembleTrie<TypeGenreRessourceEtNumero>;

 public:
  // Encore / Suivant over a snapshot of the set as it was when the iterator was made.
  struct TIterateurFwd : TEnsemble::TIterateurFwd {
    bool Encore() const noexcept { return Valide(); }
  };

  Integer Count() const noexcept { return FEnsemble.Count(); }
  Integer Capacite() const noexcept { return FEnsemble.Capacite(); }

  // Count 0, the storage kept.
  void Vider() noexcept { FEnsemble.Initialiser(); }
  // Inserts the pair at its place; false (and nothing changed) when already present.
  Boolean Ajouter(const TypeGenreRessourceEtNumero& APaire) { return FEnsemble.Ajouter(APaire); }
  // True with the pair's position, or false with the position where it would be inserted.
  Boolean Chercher(const TypeGenreRessourceEtNumero& APaire, Integer& APosition) const {
    return FEnsemble.Chercher(APaire, APosition);
  }
  Boolean Contient(const TypeGenreRessourceEtNumero& APaire) const { return FEnsemble.Contient(APaire); }
  // The array's distinct pairs, sorted, in a storage of the array's length.
  void AffecterTableau(TTableauOuvert<TypeGenreRessourceEtNumero> APaires) { FEnsemble.Affecter(APaires); }
  // C receives the pairs both A and B hold (C may be A or B).
  static void Intersecter(const TypeEnsembleGenreRessourceEtNumero& A, const TypeEnsembleGenreRessourceEtNumero& B,
                          TypeEnsembleGenreRessourceEtNumero& C) {
    TEnsemble::CalculerIntersection(A.FEnsemble, B.FEnsemble, C.FEnsemble);
  }
  // The pair at that position (negative: from the end); ERangeError outside the set.
  TypeGenreRessourceEtNumero GetElement(Integer APosition) const { return FEnsemble.GetElement(APosition); }
  std::vector<TypeGenreRessourceEtNumero> GetTableau() const { return FEnsemble.GetTableau(); }
  TIterateurFwd GetIterateur() const { return TIterateurFwd{FEnsemble.GetIterateur()}; }

  friend bool operator==(const TypeEnsembleGenreRessourceEtNumero& A, const TypeEnsembleGenreRessourceEtNumero& B) {
    return A.FEnsemble.Egal(B.FEnsemble);
  }

 private:
  TEnsemble FEnsemble;
};

// A list of pairs in insertion order.
class TypeListeGenreRessourceEtNumero : public detail::TListeValeurs<TypeGenreRessourceEtNumero> {
  using TBase = detail::TListeValeurs<TypeGenreRessourceEtNumero>;

 public:
  struct TIterateurFwd : TBase::TIterateurFwd {
    bool Encore() const noexcept { return Valide(); }
  };

  // Count 0, the storage kept.
  void Vider() noexcept { TBase::Initialiser(); }
  void Ajouter(const TypeGenreRessourceEtNumero& APaire) { TBase::Ajouter(APaire); }
  // The first position from ADebut (negative: counted from the end) holding the pair, else
  // -(Count() + 1).
  using TBase::IndexDe;
  using TBase::Contient;
  using TBase::GetElement;
  // A copy of exactly Count() pairs.
  using TBase::GetTableau;
  // C holds A's pairs followed by B's (C may be A or B).
  static void Concatener(const TypeListeGenreRessourceEtNumero& A, const TypeListeGenreRessourceEtNumero& B,
                         TypeListeGenreRessourceEtNumero& C) {
    TypeListeGenreRessourceEtNumero R = A;
    R.AjouterListe(B);
    C = std::move(R);
  }
  TIterateurFwd GetIterateur() const { return TIterateurFwd{TBase::GetIterateur()}; }

  friend bool operator==(const TypeListeGenreRessourceEtNumero& A, const TypeListeGenreRessourceEtNumero& B) {
    return A.Egal(B);
  }
};

// Declares on ATable that the number field holds an article number of the table the school
// base's genre map gives the TypeGenreRessource value of the genre field; a genre without table
// leaves the number unchecked, a number 0 passes only with ANullAutorise.
void DeclarerReferenceParGenreRessource(TXiClientServeur_& ATable, StringView AChampNumero, StringView AChampGenre,
                                        bool ANullAutorise);

}  // namespace qv
