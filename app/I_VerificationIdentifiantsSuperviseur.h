// The check of the supervisor's credentials that the administration console's Basic
// authentication receives, published in the extension dictionary by the users base's owner.
// The credentials are never kept in the clear: the owner keeps a salted digest of them.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/Interface.h"

namespace qv {

struct IVerificationIdentifiantsSuperviseur : virtual IInterface {
  static constexpr TGUID IID = GUID("{6F0C2B1E-7A43-4C59-9E1D-3B8A52D4C7E0}");
  // True when ALoginMotDePasse, the bytes of "login:password" in Windows-1252, are exactly the
  // supervisor's login and password; false when they differ or when there is no supervisor.
  virtual bool IdentifiantsSuperviseurValides(std::string_view ALoginMotDePasse) = 0;
  // A number of the credentials IdentifiantsSuperviseurValides compares with, which changes
  // whenever they may have changed (the supervisor's login or password, another supervisor,
  // another base); 0 when there are none or when they are not followed. While it stays the same
  // (and not 0), a caller may take credentials it saw accepted as still accepted.
  virtual uint64_t VersionIdentifiantsSuperviseur() { return 0; }
};

}  // namespace qv
