// The publisher of the events of a base's parameter objects: paths "PARAMBASE", the parameter
// object's class name, then the operation's word and the parameter's name.
#pragma once

#include "core/Classe.h"
#include "tables/PublishSubscribeStd.h"

namespace qv {

class TPublisherParametresBase : public TPublisherStd {
 public:
  // "PARAMBASE", the class name of the parameter object; then, when AOperation is not
  // cNotifGenerique, the operation's word and, when ANomParametre is not empty, ANomParametre.
  static TStringDynArray EvenementParametreBase(const TClasse& AParametreBase, TypeOperation AOperation,
                                                const String& ANomParametre);
  // Raised by parameter objects after a change (no suspension test).
  void NotifierParametreBase(const TClasse& AParametreBase, TypeOperation AOperation, const String& ANomParametre,
                             void* AArg);
  bool GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                      const TClasse& AParametreBase, const String& ANomParametre,
                                      TypeOperation AOperation);
};

}  // namespace qv
