// The administration console's settings (section "PARAMETRESSERVICEWEBADMIN" of the settings
// store), published in the extension dictionary by the program.
#pragma once

#include "core/base/Interface.h"
#include "core/base/Types.h"

namespace qv {

// The callers allowed to post SOAP requests when the section does not say.
inline constexpr StringView CPlagesAdressesSoapParDefaut = u"127.0.0.1";

struct IGestionParametresServiceWebAdmin : virtual IInterface {
  static constexpr TGUID IID = GUID("{2C01F198-1ACB-4707-AA3C-CF213F7B1025}");
  virtual String GetPortTCP() = 0;
  // Each setter stores the value and saves at once.
  virtual void SetPortTCP(const String& APort) = 0;
  virtual bool GetAdministrable() = 0;
  virtual void SetAdministrable(bool AValeur) = 0;
  // The address ranges allowed to post SOAP requests (TPlagesAdressesIp's text form).
  virtual String GetPlagesAdressesSoap() = 0;
  virtual void SetPlagesAdressesSoap(const String& APlages) = 0;
};

}  // namespace qv
