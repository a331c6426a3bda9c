// New GUIDs: random (version 4) GUIDs from the provider's secure generator, in binary, braced
// text and bare hexadecimal forms.
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"

namespace qv {

class TQVFactoryGUID : public TClasseNonInstanciable {
 public:
  // A new version-4 GUID (RFC 4122 variant); raises when the generator fails.
  static TGUID CreateTGUID();
  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", 38 characters, upper case.
  static String CreateGUID();
  // 32 upper-case hexadecimal digits of the GUID's 16 bytes in memory order (the first three
  // fields little-endian), without separators.
  static String CreateGUIDHexa();
  // The memory-order hexadecimal form of a given GUID.
  static String GUIDVersHexa(const TGUID& AGUID);
};

}  // namespace qv
