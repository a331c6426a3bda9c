// The creations of the orientation catalogue, the opinions and the grid models on the tables'
// checked operations: what IServicesConversionNet's creations do (school/stored/core/
// ServicesConversionNet.h) where the base's list lacks the service, and what the tests'
// stand-ins of those services call. Each raises as the table does (a reference refused, a key already held, the base
// without the table: "Table absente").
#pragma once

#include "core/base/Types.h"

namespace qv {

class TBaseXi;
enum TypeCycle : Byte;
struct TypeAvisChefDEtablissement;
struct TypeModeleOrientation;

Cardinal CreerOrientationTable(TBaseXi* ABase, const String& ALibelle, TypeCycle ACycle);
// The orientation must exist.
Cardinal CreerSpecialiteTable(TBaseXi* ABase, const String& ALibelle, Cardinal ANumeroOrientation);
Cardinal CreerOptionTable(TBaseXi* ABase, const String& AOption1, const String& AOption2, const String& AOption3);
Cardinal CreerRelationSpecialiteOptionTable(TBaseXi* ABase, Cardinal ANumeroOption, Cardinal ANumeroSpecialite);
// The nature may be 0.
Cardinal CreerRelationOrientationNiveauTable(TBaseXi* ABase, Cardinal ANumeroOrientation, Cardinal ANumeroNiveau,
                                             Cardinal ANumeroNature);
// A user's nature placed last (its rank the table's count + 1).
Cardinal CreerNatureTable(TBaseXi* ABase, const String& ALibelle);
Cardinal CreerAvisOrientationTable(TBaseXi* ABase, const String& ALibelle);
Cardinal CreerAvisChefDEtablissementTable(TBaseXi* ABase, const TypeAvisChefDEtablissement& AAvis);
// A user's model of the table's default columns (ranks 1 to 15, every column shown, the default
// widths) and that label.
Cardinal CreerModeleOrientationTable(TBaseXi* ABase, const String& ALibelle);
Cardinal CreerModeleOrientationSurModeleTable(TBaseXi* ABase, const TypeModeleOrientation& AModele);

}  // namespace qv
