// A small serialisable array of unsigned 32-bit values, kept in strictly ascending (unsigned)
// order by its sorted operations, grown and shrunk by a fixed step. AjouterEnFin and Concatener
// append without ordering; SupprimerDoublons and ChercherLineaire serve such arrays.
//
// Positions given and answered by the searches count from 1; GetElement counts from 0.
//
// Complete form: the count (LongInt) then each value (LongWord), nothing else. Reading refuses a
// count that the rest of the stream cannot hold.
#pragma once

#include <memory>
#include <vector>

#include "core/base/ListesValeurs.h"
#include "core/serial/ObjetSerialisable.h"

namespace qv {

class TTableauIndices : public TObjetSerialisable {
  QV_CLASSE(TTableauIndices)
 public:
  // Empty: no storage. The owner frees it.
  explicit TTableauIndices(bool ALiberationAutomatique = false, Integer AIncrement = 16)
      : TObjetSerialisable(ALiberationAutomatique), FIncrement(AIncrement) {}
  ~TTableauIndices() override { Vider(); }

  // No storage, no value.
  void Vider();
  Integer Nombre() const { return FNombre; }
  Integer Capacite() const { return FCapacite; }
  Integer Increment() const { return FIncrement; }
  // The value at a 0-based position the caller has checked.
  Cardinal GetElement(Integer AIndice) const { return FValeurs[static_cast<size_t>(AIndice)]; }

  // Binary search: true with the value's 1-based position, or false with the 1-based position
  // where it would be inserted.
  Boolean Chercher(Cardinal AValeur, Integer& APosition) const;
  // The first 1-based position holding the value, scanning from the start.
  Boolean ChercherLineaire(Cardinal AValeur, Integer& APosition) const;
  // Inserts at its sorted place; false when present.
  Boolean Ajouter(Cardinal AValeur);
  void AjouterTableau(TTableauOuvert<Cardinal> AValeurs);
  // Appends without looking; always true.
  Boolean AjouterEnFin(Cardinal AValeur);
  // Removes the value at a 1-based position (ignored outside 1 .. count); the storage shrinks
  // by one step when a whole step has become free.
  void SupprimerA(Integer APosition);
  Boolean Supprimer(Cardinal AValeur);
  void SupprimerTableau(const TTableauIndices& ATableau);
  void Assigner(const TTableauIndices& ATableau);
  // Appends the other's values after this array's (no ordering).
  void Concatener(const TTableauIndices& ATableau);
  // Both sorted: whether they share a value; the values they share (a new array with the
  // other's step).
  Boolean AUnElementCommun(const TTableauIndices& ATableau) const;
  std::unique_ptr<TTableauIndices> Intersection(const TTableauIndices& ATableau) const;
  // Keeps the first occurrence of each value, in their order.
  virtual void SupprimerDoublons();
  void GetTableau(TCardinalDynArray& ATableau) const;

  const Cardinal* begin() const { return FValeurs.data(); }
  const Cardinal* end() const { return FValeurs.data() + FNombre; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // Class operation: one factory, making arrays with a step of 16.
  static void DeclarerExtensions(IMetaInfoClasse* AMetaInfo);

 private:
  Integer Pas() const { return FIncrement > 0 ? FIncrement : 1; }
  void Redimensionner(Integer ACapacite);

  Integer FCapacite = 0;
  Integer FNombre = 0;
  Integer FIncrement;
  std::vector<Cardinal> FValeurs;  // FCapacite slots
};

class TInstanciateurTableauIndices : public TCustomInstanciateur {
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObjetPossede Instancier() override;
};

}  // namespace qv
