// The request form of an object's content (what a network order sends).
#pragma once

#include "core/serial/FSComplet.h"

namespace qv {

struct IFSModeRequete : virtual IInterface {
  static constexpr TGUID IID = GUID("{3F828176-B7DA-4D94-90E9-EB1D10C367B5}");
  virtual void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
  virtual void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
};

// An object without IFSModeRequete is written and read in its complete form.
class TFSModeRequete : public TFSComplet {
 public:
  static const TFSModeRequete& Instance();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSModeRequete() = default;
  ~TFSModeRequete() = default;
};

}  // namespace qv
