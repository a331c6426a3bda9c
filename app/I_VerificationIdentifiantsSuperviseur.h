// The check of the supervisor's credentials that the administration console's Basic
// authentication receives, published in the extension dictionary by the users base's owner.
// The credentials are never kept in the clear: the owner keeps a salted digest of them.
#pragma once

#include <string_view>

#include "core/base/Interface.h"

namespace qv {

struct IVerificationIdentifiantsSuperviseur : virtual IInterface {
  static constexpr TGUID IID = GUID("{6F0C2B1E-7A43-4C59-9E1D-3B8A52D4C7E0}");
  // True when ALoginMotDePasse, the bytes of "login:password" in Windows-1252, are exactly the
  // supervisor's login and password; false when they differ or when there is no supervisor.
  virtual bool IdentifiantsSuperviseurValides(std::string_view ALoginMotDePasse) = 0;
};

}  // namespace qv
