// TypeEnsembleCardinal: a set of unsigned 32-bit values (record numbers, identifiers, week
// numbers) kept in ascending order without duplicates, as a plain value.
//
// It shares the lists' storage discipline (TableauPartage.h): a count plus shared storage whose
// length is the capacity, copy on write, growth to 8 then by half, a forward iterator over a
// snapshot. Membership is a binary search; union, difference and intersection are linear
// merges. Every set is prepared with Initialiser before use (a default-constructed set is
// already empty and valid).
//
// Positions: a negative position counts from the end (-1 is the greatest value).
#pragma once

#include "core/TableauPartage.h"
#include "core/Types.h"

namespace qv {

class TypeEnsembleCardinal {
 public:
  using TIterateurFwd = TIterateurTableau<Cardinal>;

  Integer Count() const noexcept { return FCount; }
  Integer Capacite() const noexcept { return FItems.Longueur(); }

  // Building and emptying.
  void Initialiser() noexcept { FCount = 0; }  // storage kept
  void Vider() noexcept;                      // storage released
  // Inserts the value at its place; false (and nothing changed) when already present.
  Boolean Ajouter(Cardinal AValeur);
  void AjouterTableau(TTableauOuvert<Cardinal> AValeurs);
  // The array's distinct values, sorted, in a storage of exactly the array's length.
  void Affecter(TTableauOuvert<Cardinal> AValeurs);
  void FusionnerTableau(TTableauOuvert<Cardinal> AValeurs);
  // Union; returns the number of values added.
  Integer AjouterEnsemble(const TypeEnsembleCardinal& AAutre);

  // Removing.
  Boolean Retirer(Cardinal AValeur);
  // Removes and returns the value at APosition; ERangeError outside the set.
  Cardinal Extraire(Integer APosition);
  // Keeps the values the other does not hold; returns the number removed.
  Integer RetirerEnsemble(const TypeEnsembleCardinal& AAutre);
  Integer RetirerTableau(TTableauOuvert<Cardinal> AValeurs);
  void Intersecter(const TypeEnsembleCardinal& AAutre);
  void IntersecterTableau(TTableauOuvert<Cardinal> AValeurs);

  // Reading.
  Boolean Contient(Cardinal AValeur) const;
  // True with the value's position, or false with the position where it would be inserted.
  Boolean Chercher(Cardinal AValeur, Integer& APosition) const;
  // ERangeError outside the set.
  Cardinal GetElement(Integer APosition) const;
  TCardinalDynArray GetTableau() const;
  TIterateurFwd GetIterateur() const { return TIterateurFwd{FItems, FCount, 0}; }

  // Comparisons.
  Boolean Egal(const TypeEnsembleCardinal& AAutre) const;
  Boolean Different(const TypeEnsembleCardinal& AAutre) const { return !Egal(AAutre); }
  // The array holds exactly the set's values in ascending order.
  Boolean EgalTableau(TTableauOuvert<Cardinal> AValeurs) const;
  Boolean EstInclusDans(const TypeEnsembleCardinal& AAutre) const;
  Boolean ContientUnDe(const TypeEnsembleCardinal& AAutre) const;
  // A.Count() - B.Count() when the counts differ; else -1, 0 or 1 from the first differing value.
  static Integer Comparer(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B);

  // Merges into C, whose former content is discarded; C may be A or B.
  static void CalculerUnion(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B, TypeEnsembleCardinal& C);
  static void CalculerDifference(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B, TypeEnsembleCardinal& C);
  static void CalculerIntersection(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B,
                                   TypeEnsembleCardinal& C);

 private:
  static TypeEnsembleCardinal DepuisTableau(TTableauOuvert<Cardinal> AValeurs);
  // Writes the union of A and B into ADestination (room for it); returns its count.
  static Integer FusionnerUnion(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B, Cardinal* ADestination);
  // Binary search from position ADebut.
  Boolean ChercherDepuis(Cardinal AValeur, Integer ADebut, Integer& APosition) const;

  Integer FCount = 0;
  TTableauPartage<Cardinal> FItems;
};

}  // namespace qv
