// The response form of an object's content (what a network order answers).
#pragma once

#include "core/serial/FSComplet.h"

namespace qv {

struct IFSModeReponse : virtual IInterface {
  static constexpr TGUID IID = GUID("{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}");
  virtual void SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
  virtual void DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
};

// An object without IFSModeReponse is written and read in its complete form.
class TFSModeReponse : public TFSComplet {
 public:
  static const TFSModeReponse& Instance();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSModeReponse() = default;
  ~TFSModeReponse() = default;
};

}  // namespace qv
