// The base stream: a base's files packed into one stream, as the server hands a base to a client.
//
//   NomFichier   String   the base's full file name (UTF-8)
//   then each file of the base, in the base's order, as a stream value (Int32 size, bytes);
//   written without some stored data, the main file is written without them (its single-file
//   form), the other files whole.
#pragma once

#include <vector>

#include "core/base/Flux.h"
#include "core/base/Types.h"

namespace qv {

class TNetBase;

// Writes the base stream of ANetBase into AFlux at its position: with no data to leave out,
// every file after checking that each can be reached; otherwise the main file less ADonneesExclues.
// Raises on a failure: what was written stays.
void EcrireFluxBase(TNetBase* ANetBase, const std::vector<String>& ADonneesExclues, TStream* AFlux);
// Empties AFlux, writes (binary formatter, UTF-8) the name, the byte count (LongInt) and the
// bytes of one base file, and rewinds it.
void ConstruireFluxBase(const TBytes& AOctets, TMemoryStream& AFlux, const String& ANomFichier);

}  // namespace qv
