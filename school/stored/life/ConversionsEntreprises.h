// What the older stored layouts of the companies and the internship tutors share: the company
// function of an old function number, and the address made from an older record's inline fields.
//
//   X.NumeroFonctionResponsable = FonctionEntrepriseAvantDorvan(*this, N.IdentFonctionResponsable, E);
#pragma once

#include "core/base/Types.h"
#include "core/serial/Erreur.h"
#include "school/tables/lists/TableDor_Coordonnees.enregistrement.h"

namespace qv {

class TNetXiDor;

inline constexpr const char16_t* CNomConvertisseurFonctionVltAvantDorvan = u"FonctionVltAvantDorvan";

// The company function that an old function number names: the number translated by the
// converter "FonctionVltAvantDorvan" into a function's ident, then that ident as an optional
// reference. Without the converter, 0 and an error of the article naming it.
Cardinal FonctionEntrepriseAvantDorvan(TNetXiDor& ATable, Cardinal AAncienNumero, TRef<IErreur>& AErreur);

// An address record of the address table's defaults (zeroed when the base has none).
TypeCoordonnees CoordonneesParDefaut(const TNetXiDor& ATable);

// The address made through the conversion services: its town and departement first found or
// made from the town's label by the converter "VilleDepartementAvantDorvan" (without the
// converter, both 0 and an error of the article naming it); 0 when no services are published or
// the service refuses, the refusal journalled under ALieu.
Cardinal CreerCoordonneesAvantDorvan(TNetXiDor& ATable, TypeCoordonnees& ACoordonnees, const String& AVille,
                                     const char16_t* ALieu, TRef<IErreur>& AErreur);

}  // namespace qv
