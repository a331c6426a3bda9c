// The stored layouts of the copies of the users base's groups ("COPIEGROUPEUTILISATEUR") and
// users ("COPIEUTILISATEUR"), packed, little-endian:
//   TypeNetCopieGroupeUtilisateur (12 bytes): 0 Ident (4)  4 Nom (4, a text)  8 IdentOriginal (4)
//   TypeNetCopieUtilisateur (16 bytes): the same, then 12 IdentCopieGroupe (4)
// IdentOriginal is the ident of the group or user in the users base (0: none); IdentCopieGroupe
// the ident of the user's group copy.
//
// Reading: NumeroOriginal is the users-base article of that ident (0 when none or when the users
// base is not reachable); unless the reading's check flag is set (AFlag non-zero), a copy whose
// original bears another name than the copy loses its link. NumeroCopieGroupe is the group copy
// of that ident, 0 allowed; a failure is added to the read's errors. Writing turns the numbers
// back into idents (0 for none).
#pragma once

#include <functional>

#include "school/tables/core/TableDor_CopieUtilisateur.h"
#include "store/NetXiDor.h"

namespace qv {

#define QV_CHAMPS_TypeNetCopieGroupeUtilisateur(C) \
  C(Cardinal, Ident)                               \
  C(String, Nom)                                   \
  C(Cardinal, IdentOriginal)
QV_ENREGISTREMENT_COMPACT(TypeNetCopieGroupeUtilisateur)

#define QV_CHAMPS_TypeNetCopieUtilisateur(C) \
  C(Cardinal, Ident)                         \
  C(String, Nom)                             \
  C(Cardinal, IdentOriginal)                 \
  C(Cardinal, IdentCopieGroupe)
QV_ENREGISTREMENT_COMPACT(TypeNetCopieUtilisateur)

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
void ConvertirNetEnXi(const TypeNetCopieUtilisateur& ANet, TypeCopieUtilisateur& AXi, TRef<IErreur>& AErreur,
                      Integer AFlag, const TNetXi& ATable);
void ConvertirXiEnNet(const TypeCopieUtilisateur& AXi, TypeNetCopieUtilisateur& ANet, TRef<IErreur>& AErreur,
                      const TNetXi& ATable);

using TNetCopieGroupeUtilisateur = TNetXiDorConversionCourante<TypeCopieGroupeUtilisateur, TypeNetCopieGroupeUtilisateur>;
using TNetCopieUtilisateur = TNetXiDorConversionCourante<TypeCopieUtilisateur, TypeNetCopieUtilisateur>;

}  // namespace qv
