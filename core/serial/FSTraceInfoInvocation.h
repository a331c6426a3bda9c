// The trace form of an object (descriptions of service invocations), written only.
#pragma once

#include "core/serial/FSComplet.h"

namespace qv {

struct IFSTraceInfoInvocation : virtual IInterface {
  static constexpr TGUID IID = GUID("{D4A6F564-CD4E-408B-98B6-96CCB6025934}");
  virtual void SerialiserTraceInvocation(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
};

// An object without IFSTraceInfoInvocation is written in its complete form; reading in this
// form reads nothing.
class TFSTraceInfoInvocation : public TFSComplet {
 public:
  static const TFSTraceInfoInvocation& Instance();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSTraceInfoInvocation() = default;
  ~TFSTraceInfoInvocation() = default;
};

}  // namespace qv
