// The named streams attached to a web entry (the files of documents joined to a homework or a
// progression), keyed by name in ordinal order, each owned by the dictionary.
//
// Content (binary formatters only), little-endian:
//   count      4   signed, the number of streams
//   then, for each stream in the key order of the names:
//     name     String (4-byte signed byte count, then the bytes)
//     length   4   signed, the stream's byte count
//     content  length bytes, the stream from its start
//
// Reading replaces the whole content. A length that the rest of the order cannot hold is
// refused before anything is allocated, and so is a total past the bound of the web entries'
// options (TailleMaxFlux); a negative count reads as none, a length of 0 or less as an empty
// stream; a name read twice keeps the stream read last. Every stream read is at its start.
#pragma once

#include <map>
#include <memory>

#include "core/serial/FluxSerialisable.h"
#include "core/serial/ObjetSerialisable.h"

namespace qv {

class TDictionnaireFlux : public TObjetSerialisable {
  QV_CLASSE(TDictionnaireFlux)
 public:
  explicit TDictionnaireFlux(bool ALiberationAutomatique = false) : TObjetSerialisable(ALiberationAutomatique) {}

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // The stream under the name, null when none; the dictionary keeps it.
  TFluxSerialisable* GetFlux(const String& ANom) const;
  // Stores the stream under the name (replacing and freeing the one it held).
  void AjouterFlux(const String& ANom, std::unique_ptr<TFluxSerialisable> AFlux);
  // The sum of the streams' sizes in bytes.
  Int64 Taille() const;
  Integer Nombre() const { return static_cast<Integer>(FFlux.size()); }

 private:
  std::map<String, std::unique_ptr<TFluxSerialisable>> FFlux;
};

}  // namespace qv
