// What an asynchronous HTTP request needs from its caller while it waits.
#pragma once

#include "core/base/Interface.h"

namespace qv {

struct IAttenteRetourAsynchrone : virtual IInterface {
  static constexpr TGUID IID = GUID("{6D833844-7B19-415A-8A8E-41181CDF1B18}");
  // Called repeatedly on the requesting thread while the request is pending: lets the caller
  // wait a moment or process its messages. An exception raised here abandons the request.
  virtual void Attendre() = 0;
  // Called on the transfer thread once the request has completed or failed.
  virtual void Signaler() = 0;
};

}  // namespace qv
