// Older stored layouts of three tables (places, establishments held in the base, generic
// families), read only, and their conversion into the current in-memory records. The places'
// layouts (NetTableVlt_Lieu.h) and the establishments' (NetTableDor_EtablissementBase.h) are
// written from their tables' schemas; the families' are declared here.
//
// The layouts are packed (no padding); offsets in bytes, numbers little-endian:
//
//   TypeNetFamilleGeneriqueVLTAvant11_0_0 (64)
//                                         Ident 0 (UInt32), SuppressionClient 4 (Boolean),
//                                         Genre 5 (one byte), Libelle short text at 6 (54
//                                         bytes), IdentProfesseur 60 (UInt32)
//   TypeNetFamilleGeneriqueVLTAvantDorvan (111)
//                                         Ident 0 (UInt32), Genre 4 (one byte), Libelle
//                                         TypeChaineCourte50 at 5 (102 bytes), IdentProfesseur
//                                         107 (UInt32)
//
// A short text of width W is a length byte then W - 1 single-byte (Windows-1252) characters; it
// has no type information of its own, so the field-by-field form writes it as one buffer of its
// width. A TypeChaineCourteN is its 16-bit length then N UTF-16 units (store/Type_ChaineCourte.h).
// In the raw form the whole record is one buffer of the layout's size; a layout that holds
// strings is only met in files written field by field.
#pragma once

#include <functional>

#include "core/serial/Erreur.h"
#include "core/base/ResourceString.h"
#include "core/base/ShortString.h"
#include "school/stored/core/NetXiDorAncien.h"
#include "school/stored/people/NetTableVlt_Lieu.h"
#include "store/NetXiDor.h"
#include "store/SchemaNet.h"
#include "store/Type_ChaineCourte.h"
#include "school/stored/people/NetTableDor_EtablissementBase.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"

namespace qv {

#define QV_CHAMPS_TypeNetFamilleGeneriqueVLTAvant11_0_0(C) \
  C(Cardinal, Ident)                                       \
  C(Boolean, SuppressionClient)                            \
  C(TypeGenreFamilleGenerique, Genre)                      \
  C(TypeTexteCourtNet54, Libelle)                          \
  C(Cardinal, IdentProfesseur)
QV_ENREGISTREMENT_COMPACT(TypeNetFamilleGeneriqueVLTAvant11_0_0)

#define QV_CHAMPS_TypeNetFamilleGeneriqueVLTAvantDorvan(C) \
  C(Cardinal, Ident)                                       \
  C(TypeGenreFamilleGenerique, Genre)                      \
  C(TypeChaineCourte50, Libelle)                           \
  C(Cardinal, IdentProfesseur)
QV_ENREGISTREMENT_COMPACT(TypeNetFamilleGeneriqueVLTAvantDorvan)

// The conversions: each clears AErreur, copies the fields both records have, turns the older
// texts into strings and each referenced ident into its article's number (ident 0 is no
// reference, number 0); a failed lookup leaves 0 and is reported in AErreur. Fields the older
// layout lacks stay empty. The generic families' conversions do nothing with mode 2.
void ConvertirNetEnXi(const TypeNetFamilleGeneriqueVLTAvant11_0_0& ANet, TypeFamilleGenerique& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetFamilleGeneriqueVLTAvantDorvan& ANet, TypeFamilleGenerique& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);

// Their stored tables: read only, converted into the current records.
using TNetFamilleGeneriqueVLTAvant11_0_0 =
    TNetXiDorConversionAncienne<TypeFamilleGenerique, TypeNetFamilleGeneriqueVLTAvant11_0_0>;
using TNetFamilleGeneriqueVLTAvantDorvan =
    TNetXiDorConversionAncienne<TypeFamilleGenerique, TypeNetFamilleGeneriqueVLTAvantDorvan>;

}  // namespace qv
