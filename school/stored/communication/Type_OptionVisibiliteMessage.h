// The visibility options of a letter template, and their set as the Cardinal in which records
// and commands carry it.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS)
// One byte, bit n for the option of rank n.
using TypeOptionsVisibiliteMessage = TEnsemble<TypeOptionVisibiliteMessage>;

class TMethodesEnsembleOptionVisibiliteMessage {
 public:
  TMethodesEnsembleOptionVisibiliteMessage() = delete;
  // The set's byte as the low byte, the others 0.
  static Cardinal EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AValeur) { return AValeur.FOctets[0]; }
  // The low byte's six option bits; the two high bits of that byte and the other bytes are no
  // option and are dropped.
  static TypeOptionsVisibiliteMessage CardinalEnEnsemble(Cardinal AValeur) {
    TypeOptionsVisibiliteMessage R;
    R.FOctets[0] = static_cast<Byte>(AValeur & 0x3F);
    return R;
  }
};

}  // namespace qv
