// The elements-only form of an object's content (a parameter's value alone).
#pragma once

#include "core/serial/FSComplet.h"

namespace qv {

struct IFSElements : virtual IInterface {
  static constexpr TGUID IID = GUID("{AAFF827C-3801-422D-9B48-C8EE525F3E50}");
  virtual void SerialiserElements(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
  virtual void DeserialiserElements(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
};

// An object without IFSElements is written and read in its complete form.
class TFSElements : public TFSComplet {
 public:
  static const TFSElements& Instance();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSElements() = default;
  ~TFSElements() = default;
};

}  // namespace qv
