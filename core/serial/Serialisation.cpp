/*
 * Applies a format to an object, falling back on the complete form, and checks item counts read
 * from a stream against the bytes left.
 */
#include "core/serial/Serialisation.h"

#include <algorithm>

#include "core/base/Exception.h"
#include "core/serial/FSComplet.h"
#include "core/base/Flux.h"
#include "core/base/RessourcesFlux.h"

namespace qv {

void TCustomFormatSerialisation::SerialiserObjet(const TCustomFormatSerialisation* AFormat, IInterface* AObjet,
                                                 IFormatter* AFormatter) {
  if (AObjet) (AFormat ? AFormat : &TFSComplet::Instance())->Serialiser(AObjet, AFormatter);
}

void TCustomFormatSerialisation::DeserialiserObjet(const TCustomFormatSerialisation* AFormat, IInterface* AObjet,
                                                   IFormatter* AFormatter) {
  if (AObjet) (AFormat ? AFormat : &TFSComplet::Instance())->Deserialiser(AObjet, AFormatter);
}

void VerifierNombreLisible(IFormatterTypesSimples* AFormatter, Int64 ANombre, Int64 ATailleMinimale) {
  TStream* Flux = AFormatter->GetFlux();
  const Int64 Reste = Flux ? Flux->GetSize() - Flux->GetPosition() : 0;
  // Dividing what remains, rather than multiplying the count, avoids an overflow. With 100 bytes
  // left and items of at least 17, 5 pass and 6 are refused. Without a stream, a count above zero
  // is refused.
  if (ANombre < 0 || (ANombre > 0 && ANombre > Reste / std::max<Int64>(ATailleMinimale, 1)))
    throw EReadError(Texte(SErreurLectureFlux));
}

}  // namespace qv
