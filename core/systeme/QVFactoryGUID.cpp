#include "core/systeme/QVFactoryGUID.h"

#include "core/systeme/ChiffrementChaine.h"
#include "core/systeme/CryptographieMS.h"

namespace qv {

TGUID TQVFactoryGUID::CreateTGUID() {
  Byte Octets[16];
  GenererOctetsAleatoires(Octets, sizeof Octets);
  TGUID G;
  G.D1 = static_cast<uint32_t>(Octets[0]) | static_cast<uint32_t>(Octets[1]) << 8 |
         static_cast<uint32_t>(Octets[2]) << 16 | static_cast<uint32_t>(Octets[3]) << 24;
  G.D2 = static_cast<uint16_t>(Octets[4] | Octets[5] << 8);
  // Version 4 in the high digit of the third field, variant 10xx in the fourth.
  G.D3 = static_cast<uint16_t>(((Octets[6] | Octets[7] << 8) & 0x0FFF) | 0x4000);
  for (int I = 0; I < 8; ++I) G.D4[I] = Octets[8 + I];
  G.D4[0] = static_cast<Byte>((G.D4[0] & 0x3F) | 0x80);
  return G;
}

String TQVFactoryGUID::CreateGUID() { return CreateTGUID().VersChaine(); }

String TQVFactoryGUID::CreateGUIDHexa() { return GUIDVersHexa(CreateTGUID()); }

String TQVFactoryGUID::GUIDVersHexa(const TGUID& AGUID) {
  const Byte Octets[16] = {static_cast<Byte>(AGUID.D1),       static_cast<Byte>(AGUID.D1 >> 8),
                           static_cast<Byte>(AGUID.D1 >> 16), static_cast<Byte>(AGUID.D1 >> 24),
                           static_cast<Byte>(AGUID.D2),       static_cast<Byte>(AGUID.D2 >> 8),
                           static_cast<Byte>(AGUID.D3),       static_cast<Byte>(AGUID.D3 >> 8),
                           AGUID.D4[0], AGUID.D4[1], AGUID.D4[2], AGUID.D4[3],
                           AGUID.D4[4], AGUID.D4[5], AGUID.D4[6], AGUID.D4[7]};
  return BinVersHexa(Octets, 16);
}

}  // namespace qv
