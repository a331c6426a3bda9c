// The grid parameters of a base: a base parameter object holding the grid-parameter record.
//
// Record layout (aligned, as the stored form of the grid parameters takes it):
//   TypeGrille            three Cardinals; TypeRemplissage, 52 rows (1 to 52) of 7 Cardinal
//                         cells (0 to 6), row after row (364 cells); a Boolean
//   TypeParametresGrille  two Booleans; two Cardinals; four TypeGrille (0 to 3)
#pragma once

#include "core/objets/Enregistrement.h"
#include "tables/ParametresBase.h"

namespace qv {

// Rows 1 to 52, cells 0 to 6 (a Pascal array[1..52] of array[0..6] of Cardinal).
enum class TypeSemaineGrille : Byte {};
QV_BORNES_ENUMERATION(TypeSemaineGrille, 1, 52)
enum class TypeJourGrille : Byte {};
QV_BORNES_ENUMERATION(TypeJourGrille, 0, 6)
using TypeLigneRemplissage = TTableauIndexe<TypeJourGrille, Cardinal>;
using TypeRemplissage = TTableauIndexe<TypeSemaineGrille, TypeLigneRemplissage>;

#define QV_CHAMPS_TypeGrille(C) \
  C(Cardinal, Valeur1)          \
  C(Cardinal, Valeur2)          \
  C(Cardinal, Valeur3)          \
  C(TypeRemplissage, Remplissage) \
  C(Boolean, Actif)
QV_ENREGISTREMENT(TypeGrille)

using TypeGrilles = TTableau<TypeGrille, 4>;

#define QV_CHAMPS_TypeParametresGrille(C) \
  C(Boolean, Option1)                     \
  C(Boolean, Option2)                     \
  C(Cardinal, Valeur1)                    \
  C(Cardinal, Valeur2)                    \
  C(TypeGrilles, Grilles)
QV_ENREGISTREMENT(TypeParametresGrille)

// Raises ERangeError for a grid number outside 0 to 3.
void CopierGrille(const TypeParametresGrille& AParametres, Integer AIndice, TypeGrille& ADestination);

class TParametresGrille : public TParametresBase {
 public:
  // Every value zero or false.
  void InitialiserValeurs() override { FParametresGrille = TypeParametresGrille{}; }
  const TypeParametresGrille& GetParametresGrille() const { return FParametresGrille; }
  // Announced (AvantModification) unless unchanged; records no command (the grid's operations
  // belong to the school tables: none is replayed here).
  void SetParametresGrille(const TypeParametresGrille& AValeur) { StockerSiDifferent(FParametresGrille, AValeur); }
  // The whole grid record AIndice (0 to 3) into ADestination.
  void CopierGrille(Integer AIndice, TypeGrille& ADestination) const { qv::CopierGrille(FParametresGrille, AIndice, ADestination); }

 private:
  TypeParametresGrille FParametresGrille;
};

}  // namespace qv
