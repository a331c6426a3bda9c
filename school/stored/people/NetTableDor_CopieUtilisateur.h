// The stored layouts of the copies of the users base's groups ("COPIEGROUPEUTILISATEUR") and users
// ("COPIEUTILISATEUR"), packed, little-endian, written by the build from their schemas in
// school/tables/core (their generated .schema.h headers list the layouts with their sizes and
// offsets); TypeNetCopieUtilisateur is TypeNetCopieGroupeUtilisateur then IdentCopieGroupe, Nom a
// text in both.
// IdentOriginal is the ident of the group or user in the users base (0: none); IdentCopieGroupe
// the ident of the user's group copy.
//
// Reading: NumeroOriginal is the users-base article of that ident (0 when none or when the users
// base is not reachable); unless the reading's check flag is set (AFlag non-zero), a copy whose
// original bears another name than the copy loses its link. NumeroCopieGroupe is the group copy
// of that ident, 0 allowed; a failure is added to the read's errors. Writing turns the numbers
// back into idents (0 for none). Both layouts are registered with the rights' tables.
#pragma once

#include "school/stored/people/NetTableDor_CopieGroupeUtilisateur.h"
#include "school/stored/people/NetTableDor_CopieUtilisateur.schema.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"

namespace qv {

void ConvertirNetEnXi(const TypeNetCopieUtilisateur& ANet, TypeCopieUtilisateur& AXi, TRef<IErreur>& AErreur,
                      Integer AFlag, const TNetXi& ATable);
void ConvertirXiEnNet(const TypeCopieUtilisateur& AXi, TypeNetCopieUtilisateur& ANet, TRef<IErreur>& AErreur,
                      const TNetXi& ATable);

}  // namespace qv
