// The stored layout of the copies of the users base's groups ("COPIEGROUPEUTILISATEUR"), written by
// the build from school/tables/people/TableDor_CopieGroupeUtilisateur.schema (its generated
// NetTableDor_CopieGroupeUtilisateur.schema.h lists the layout with its size and offsets); Nom is a
// text.
// IdentOriginal is the ident of the group in the users base (0: none). Its conversions, and the
// users base as the copies see it, are in NetTableDor_CopieUtilisateur.*, with the users' copies.
#pragma once

#include <functional>

#include "school/stored/people/NetTableDor_CopieGroupeUtilisateur.schema.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"

namespace qv {

// The users base as the copies see it, given by the layer that holds it: the number and name
// of the group (AGroupe) or user of an ident, false when none; the ident of a number, 0 when
// none. Without it every copy reads unlinked and writes no original.
struct TAccesOriginauxCopies {
  std::function<bool(bool AGroupe, Cardinal AIdent, Cardinal& ANumero, String& ANom)> FChercherParIdent;
  std::function<Cardinal(bool AGroupe, Cardinal ANumero)> FIdentDeNumero;
};
void DefinirAccesOriginauxCopies(TAccesOriginauxCopies AAcces);

void ConvertirNetEnXi(const TypeNetCopieGroupeUtilisateur& ANet, TypeCopieGroupeUtilisateur& AXi,
                      TRef<IErreur>& AErreur, Integer AFlag, const TNetXi& ATable);
void ConvertirXiEnNet(const TypeCopieGroupeUtilisateur& AXi, TypeNetCopieGroupeUtilisateur& ANet,
                      TRef<IErreur>& AErreur, const TNetXi& ATable);

}  // namespace qv
