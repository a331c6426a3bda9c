// The complete form of an object's content.
#pragma once

#include "core/serial/Serialisation.h"

namespace qv {

struct IFSComplet : virtual IInterface {
  static constexpr TGUID IID = GUID("{F6766612-2D48-4121-A057-46E58AF0585A}");
  // AFormat is the format asked for, in which nested objects are written too.
  virtual void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
  virtual void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
};

// An object without IFSComplet writes and reads nothing.
class TFSComplet : public TCustomFormatSerialisation {
 public:
  static const TFSComplet& Instance();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSComplet() = default;
  ~TFSComplet() = default;
};

}  // namespace qv
