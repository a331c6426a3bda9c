// The base journal's stored layouts (stored name "INFORMATIONBASE", table TXiInformationBase, in a
// file ".IBA" of its own in this product's bases below 11 that are not teacher editions), their
// records, choice and registration written by the build from
// school/tables/teaching/TableDor_InformationBase.schema (its generated
// NetTableDor_InformationBase.schema.h lists the layouts with their sizes and offsets); the older
// entries' conversion is here.
//
// The table appears at 20.0.0.0 in the bases of kinds 1 and 2, in every version otherwise.
//
// In TypeNetInformationBase, ApplicationInfo holds Version, IDNomProduit, TypeAppli,
// PaysDistribution, 2 bytes of padding and TitreApplication; BaseInfo holds NomApplication,
// NoVersion, NoSousVersion, NoRelease and NoSousRelease. Both conversions copy every field. In the
// older records, CodeImport is a TypeChaineCourte12 (26 bytes, then a byte of padding) from 11, an
// ANSI short string of 18 (19 bytes) below 11.
//
// CodeImport is the import's decimal code, or for DepuisAncienFormat the dotted version the base
// was converted from; "-1:" anywhere in it marks a failed operation. Reading an older entry:
// Ident and Date copied, the application cleared (IBTA_NonDefini, IBP_FRANCE), the base's
// version cleared, ResultatOperation IBR_Echec when the marker is there (every "-1:" removed and
// the rest trimmed), IBR_Ok otherwise; then
//   - DepuisAncienFormat: IBO_Conversion; the pieces between dots are read as integers into
//     NoVersion, NoSousVersion and NoRelease (the others read and dropped) up to the first that
//     is not one; when all are and NoVersion is not 0, NomApplication "VELTRAC";
//   - any other origin: the operation of (origin, code) in OperationInformationBaseAncienne,
//     IBO_NonDefini when the code is not a number or the pair is unknown.
#pragma once

#include "school/stored/teaching/NetTableDor_InformationBase.schema.h"
#include "school/stored/people/Type_GenreProvenance.h"
#include "school/tables/teaching/TableDor_InformationBase.h"

namespace qv {

// The operation an older entry of that origin and code stands for (IBO_NonDefini for a pair the
// older journal did not use).
TypeInfoBaseOperation OperationInformationBaseAncienne(TypeGenreProvenance AProvenance, Integer ACode);
// The journal entry of an older entry (AProvenance may be out of the enumeration's range).
TypeInformationBase InformationBaseAncienne(Cardinal AIdent, TypeGenreProvenance AProvenance, const String& ACode,
                                            TDateTime ADate);

}  // namespace qv
