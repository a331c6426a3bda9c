#include "tables/Type_PublishSubscribeStd.h"

#include <array>

namespace qv {

const String& MotOperation(TypeOperation AOperation) {
  static const std::array<String, 7> LMots = {u"NotifGenerique",    u"AvantCreation",    u"ApresCreation",
                                              u"AvantModification", u"ApresModification", u"AvantSuppression",
                                              u"ApresSuppression"};
  return LMots[static_cast<size_t>(AOperation)];
}

const String& MotOperation(TypeOperationOuverture AOperation) {
  static const std::array<String, 4> LMots = {u"NotifAvantOuverture", u"NotifApresOuverture", u"NotifAvantFermeture",
                                              u"NotifApresFermeture"};
  return LMots[static_cast<size_t>(AOperation)];
}

const String& MotOperation(TypeOperationAPIHebdo AOperation) {
  static const std::array<String, 4> LMots = {u"NotifAnnulation", u"NotifApModifSubst", u"NotifAvSupprSubst",
                                              u"NotifApSupprSubst"};
  return LMots[static_cast<size_t>(AOperation)];
}

}  // namespace qv
