// The formatter interface, and the format classes that choose which form of an object's
// content is written (complete, elements only, request, response, trace).
//
// An object is written as the name of its class's meta-information, or "NIL", followed by its
// content, which the object writes itself through the interface of the chosen format. An
// object read is created by the IInstanciateur of the name read, then reads its content.
#pragma once

#include "core/objets/I_FormatterTypesSimples.h"
#include "core/objets/Instanciateur.h"

namespace qv {

class TCustomFormatSerialisation;

struct IFormatter : virtual IFormatterTypesSimples {
  static constexpr TGUID IID = GUID("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");

  // An interface that travels with the formatter (the network layer's serialisation context).
  virtual TRef<IInterface> GetContexte() = 0;
  virtual void SetContexte(const TRef<IInterface>& AContexte) = 0;
  // A nil format means the complete form.
  virtual void EcrireInterface(IInterface* AObjet, const TCustomFormatSerialisation* AFormat) = 0;
  virtual TRef<IInterface> LireInterface(const TCustomFormatSerialisation* AFormat) = 0;
  virtual void EcrireObjet(IInterface* AObjet, const TCustomFormatSerialisation* AFormat) = 0;
  virtual TObjetPossede LireObjet(const TCustomFormatSerialisation* AFormat) = 0;
};

// A format class: a stateless singleton used as a class reference
// (`const TCustomFormatSerialisation*`), never instantiated otherwise.
class TCustomFormatSerialisation {
 public:
  TCustomFormatSerialisation(const TCustomFormatSerialisation&) = delete;
  TCustomFormatSerialisation& operator=(const TCustomFormatSerialisation&) = delete;

  // The content of AObjet (no name), in this format.
  virtual void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const = 0;
  virtual void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const = 0;

  // Same, nil formats meaning the complete form and nil objects nothing.
  static void SerialiserObjet(const TCustomFormatSerialisation* AFormat, IInterface* AObjet, IFormatter* AFormatter);
  static void DeserialiserObjet(const TCustomFormatSerialisation* AFormat, IInterface* AObjet, IFormatter* AFormatter);

 protected:
  TCustomFormatSerialisation() = default;
  ~TCustomFormatSerialisation() = default;
};

// Refuses, with the read error, a count of items read from a stream that cannot fit in what
// remains of it, each item taking at least ATailleMinimale bytes; a negative count too.
// Called before anything is allocated for the items.
void VerifierNombreLisible(IFormatterTypesSimples* AFormatter, Int64 ANombre, Int64 ATailleMinimale);

}  // namespace qv
