// The short name under which a command class is written in base files ("MA", "MP"): the base
// file formatter writes the alias meta-information of a command that has one instead of its
// class's own; reading finds the class through the factory attached to the alias.
#pragma once

#include "core/ListeMetaInfo.h"

namespace qv {

struct IAvecAliasCommande : virtual IInterface {
  static constexpr TGUID IID = GUID("{8E1C2F57-3A4B-4C6D-9F0E-7B2A5D6C8E91}");
  virtual TRef<IMetaInfo> GetMetaInfoAlias() = 0;
};

}  // namespace qv
