// What the services of civilities, classes and history classes do, until they are built: each
// operation acts on the base's real table through its checked operation (so that the change is
// recorded as any change of the base) and raises as the table does; a base without the table
// raises too.
//
//   const Cardinal N = CreerClasseTable(Base, u"", true);  // the built-in empty class
#pragma once

#include "core/base/Types.h"
#include "school/tables/core/TableDor_Civilite.enregistrement.h"

namespace qv {

class TBaseXi;

// IServiceCivilite.ModifierOrigineCreation: the civility takes that origin.
void ModifierOrigineCreationCiviliteTable(TBaseXi* ABase, Cardinal ANumero, TypeOrigineCreationCivilite AOrigine);
// IServiceCivilite.CreerSurModele: the civility as given (its ident given by the table).
Cardinal CreerCiviliteTable(TBaseXi* ABase, const TypeCivilite& ACivilite);
// IServiceClasse.Creer: a class of that name with the table's defaults and a new constraints
// record of the constraints table's defaults; with ACreationClasseParDefaut the built-in empty
// class (origin OCCL_Vide, without level nor report template).
Cardinal CreerClasseTable(TBaseXi* ABase, const String& ANom, bool ACreationClasseParDefaut);
// IServiceClasseHistorique.Creer: a history class of that name and level.
Cardinal CreerClasseHistoriqueTable(TBaseXi* ABase, const String& ANom, Cardinal ANumeroNiveau);

}  // namespace qv
