// Older stored layouts of three tables (places, establishments held in the base, generic
// families), read only, and their conversion into the current in-memory records.
//
// The layouts are packed (no padding); offsets in bytes, numbers little-endian:
//
//   TypeNetLieuVltAvantDorvan (20)        Ident 0, IdentDepartement 4, IdentPays 8 (UInt32),
//                                         Libelle 12, CodeCommuneInsee 16 (string references)
//   TypeNetLieuVLTAvant12_0_0 (86)        the same three idents; Libelle TypeChaineCourte30 at
//                                         12 (62 bytes), CodeCommuneInsee TypeChaineCourte5 at
//                                         74 (12 bytes)
//   TypeNetLieuVLTAvant11_0_0 (52)        the same three idents; Libelle short text at 12 (31
//                                         bytes), CodeCommuneInsee short text at 43 (9 bytes)
//   TypeNetEtablissementBaseAvantKRT1602VLT2000 (41)
//                                         Ident 0, Rang 4 (UInt32), Sensible 8 (Boolean),
//                                         DateFichiersSconet 9 (8-byte double),
//                                         NumeroRNESconet 17 (string), AnneeScolaireSconet 21
//                                         (Int32), OrigineConstruction 25 (UInt32),
//                                         CheminExportationVeltrac 29, NumeroHebergement 33
//                                         (strings), IdentEtablissement 37 (UInt32)
//   TypeNetEtablissementBaseAvantKRT2000 (45)
//                                         the same, then CheminExportationSocleEnt 41 (string)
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
#include "school/stored/core/NetTableVlt_LieuAvantDorvan.h"
#include "store/NetXiDor.h"
#include "store/SchemaNet.h"
#include "store/Type_ChaineCourte.h"
#include "school/tables/core/TableDor_EtablissementBase.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"

namespace qv {

#define QV_CHAMPS_TypeNetLieuVltAvantDorvan(C) \
  C(Cardinal, Ident)                           \
  C(Cardinal, IdentDepartement)                \
  C(Cardinal, IdentPays)                       \
  C(String, Libelle)                           \
  C(String, CodeCommuneInsee)
QV_ENREGISTREMENT_COMPACT(TypeNetLieuVltAvantDorvan)

#define QV_CHAMPS_TypeNetLieuVLTAvant12_0_0(C) \
  C(Cardinal, Ident)                           \
  C(Cardinal, IdentDepartement)                \
  C(Cardinal, IdentPays)                       \
  C(TypeChaineCourte30, Libelle)               \
  C(TypeChaineCourte5, CodeCommuneInsee)
QV_ENREGISTREMENT_COMPACT(TypeNetLieuVLTAvant12_0_0)

using TypeTexteCourtNet31 = TypeTexteCourtNet<31>;
using TypeTexteCourtNet9 = TypeTexteCourtNet<9>;
using TypeTexteCourtNet54 = TypeTexteCourtNet<54>;

#define QV_CHAMPS_TypeNetLieuVLTAvant11_0_0(C) \
  C(Cardinal, Ident)                           \
  C(Cardinal, IdentDepartement)                \
  C(Cardinal, IdentPays)                       \
  C(TypeTexteCourtNet31, Libelle)              \
  C(TypeTexteCourtNet9, CodeCommuneInsee)
QV_ENREGISTREMENT_COMPACT(TypeNetLieuVLTAvant11_0_0)

#define QV_CHAMPS_ETABLISSEMENT_AVANT_KRT1602(C) \
  C(Cardinal, Ident)                             \
  C(Cardinal, Rang)                              \
  C(Boolean, Sensible)                           \
  C(Double, DateFichiersSconet)                  \
  C(String, NumeroRNESconet)                     \
  C(Integer, AnneeScolaireSconet)                \
  C(Cardinal, OrigineConstruction)               \
  C(String, CheminExportationVeltrac)            \
  C(String, NumeroHebergement)                   \
  C(Cardinal, IdentEtablissement)

#define QV_CHAMPS_TypeNetEtablissementBaseAvantKRT1602VLT2000(C) QV_CHAMPS_ETABLISSEMENT_AVANT_KRT1602(C)
QV_ENREGISTREMENT_COMPACT(TypeNetEtablissementBaseAvantKRT1602VLT2000)

#define QV_CHAMPS_TypeNetEtablissementBaseAvantKRT2000(C) \
  QV_CHAMPS_ETABLISSEMENT_AVANT_KRT1602(C)                \
  C(String, CheminExportationSocleEnt)
QV_ENREGISTREMENT_COMPACT(TypeNetEtablissementBaseAvantKRT2000)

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
void ConvertirNetEnXi(const TypeNetLieuVltAvantDorvan& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, Byte AMode,
                      const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetLieuVLTAvant12_0_0& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, Byte AMode,
                      const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetLieuVLTAvant11_0_0& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, Byte AMode,
                      const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetEtablissementBaseAvantKRT1602VLT2000& ANet, TypeEtablissementBase& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetEtablissementBaseAvantKRT2000& ANet, TypeEtablissementBase& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetFamilleGeneriqueVLTAvant11_0_0& ANet, TypeFamilleGenerique& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetFamilleGeneriqueVLTAvantDorvan& ANet, TypeFamilleGenerique& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);

// Their stored tables: read only, converted into the current records.
using TNetLieuVltAvantDorvan = TNetXiDorConversionAncienne<TypeLieu, TypeNetLieuVltAvantDorvan>;
using TNetLieuVLTAvant12_0_0 = TNetXiDorConversionAncienne<TypeLieu, TypeNetLieuVLTAvant12_0_0>;
using TNetLieuVLTAvant11_0_0 = TNetXiDorConversionAncienne<TypeLieu, TypeNetLieuVLTAvant11_0_0>;
using TNetEtablissementBaseAvantKRT1602VLT2000 =
    TNetXiDorConversionAncienne<TypeEtablissementBase, TypeNetEtablissementBaseAvantKRT1602VLT2000>;
using TNetEtablissementBaseAvantKRT2000 =
    TNetXiDorConversionAncienne<TypeEtablissementBase, TypeNetEtablissementBaseAvantKRT2000>;
using TNetFamilleGeneriqueVLTAvant11_0_0 =
    TNetXiDorConversionAncienne<TypeFamilleGenerique, TypeNetFamilleGeneriqueVLTAvant11_0_0>;
using TNetFamilleGeneriqueVLTAvantDorvan =
    TNetXiDorConversionAncienne<TypeFamilleGenerique, TypeNetFamilleGeneriqueVLTAvantDorvan>;

}  // namespace qv
