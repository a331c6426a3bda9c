// The types of the course record that are not plain enumerations: the scoped repartition modes
// and the small sets of integers.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

// Scoped: Aucun and Personnalise are also values of the grading rhythms and calendar models.
enum class TypeModeRepartition : Byte {
  Aucun, Simple, Alterne, SimpleQ, AlterneQ, Personnalise, QUnProf, AUnProf, SimplePermutable, QuinzainesClasses
};
QV_BORNES_ENUMERATION(TypeModeRepartition, 0, 9)

// Sets of the integers 0 to 7 (one byte) and 0 to 15 (two bytes).
enum class TypeBitsInterval : Byte {};
QV_BORNES_ENUMERATION(TypeBitsInterval, 0, 7)
using TypeSmallSet = TEnsemble<TypeBitsInterval>;
enum class TypeEnumereInfosCours : Byte {};
QV_BORNES_ENUMERATION(TypeEnumereInfosCours, 0, 15)
using TypeInfosCours = TEnsemble<TypeEnumereInfosCours>;

}  // namespace qv
