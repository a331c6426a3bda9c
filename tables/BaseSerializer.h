// The registry of field serialisers: per type, the routine that writes and reads a field of
// that type through a formatter.
#pragma once

#include "core/objets/AttributsRTTI.h"
#include "tables/InfosGlobales.h"

namespace qv {

// The type's declared serialiser (DefaultSerializer), else the default of its kind:
//
//   kind                            serialiser
//   integer (any width)             SerialiserInteger's form: a signed 32-bit value; a field of
//                                   1 or 2 bytes is widened when written and narrowed when read,
//                                   never read or written beyond its own bytes
//   floating point of 8 bytes       SerialiserReal
//   short string                    SerialiserShortString
//   string                          SerialiserString
//   two-byte character              SerialiserChar
//   any other kind                  none
TSerialiseur_ CalculerSerialiseurChamp(const TInfoType* AInfos, Integer ASize);

using TInfosGlobalesSerialiseurs = TSingletonInfosGlobales<TSerialiseur_, &CalculerSerialiseurChamp>;

}  // namespace qv
