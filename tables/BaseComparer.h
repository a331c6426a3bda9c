// The registry of field comparers: per type, the comparison routine a table uses to order
// records by a field of that type.
#pragma once

#include "core/objets/AttributsRTTI.h"
#include "tables/InfosGlobales.h"

namespace qv {

// The type's declared comparer (DefaultComparer), else the default of its kind:
//
//   kind                                    comparer
//   integer of 1, 2 or 4 bytes              by width and sign (ComparerByte, ComparerWord,
//                                           ComparerInteger, ComparerCardinal, and the signed
//                                           forms of 1 and 2 bytes)
//   enumeration or set of 1 byte            ComparerByte
//   floating point of 8 bytes (Double,      ComparerReal
//   TDateTime)
//   short string                            ComparerShortTexte
//   class                                   ComparerTObject
//   string                                  ComparerTexte (French, ignoring case)
//   one-byte character                      ComparerAnsiChar
//   two-byte character                      ComparerChar
//   any other kind (Int64, records, arrays, none
//   Single, Extended...)
//
// A routine always reads exactly the bytes of its field: an integer field is compared with its
// own width and sign, and a floating-point field of another width than 8 bytes gets none.
TComparateur_ CalculerComparateurChamp(const TInfoType* AInfos, Integer ASize);

using TInfosGlobalesComparateurs = TSingletonInfosGlobales<TComparateur_, &CalculerComparateurChamp>;

}  // namespace qv
