#include "tables/ParametresBase.h"

namespace qv {

TStringDynArray TPublisherParametresBase::EvenementParametreBase(const TClasse& AParametreBase, TypeOperation AOperation,
                                                                 const String& ANomParametre) {
  TStringDynArray L{cEvtParametresBase, AParametreBase.NomClasse()};
  if (AOperation != cNotifGenerique) {
    L.push_back(MotOperation(AOperation));
    if (!ANomParametre.empty()) L.push_back(ANomParametre);
  }
  return L;
}

void TPublisherParametresBase::NotifierParametreBase(const TClasse& AParametreBase, TypeOperation AOperation,
                                                     const String& ANomParametre, void* AArg) {
  Notifier(EvenementParametreBase(AParametreBase, AOperation, ANomParametre), AArg);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                                              const TClasse& AParametreBase,
                                                              const String& ANomParametre, TypeOperation AOperation) {
  return AbonnerOuDesabonner(AAbonner, EvenementParametreBase(AParametreBase, AOperation, ANomParametre), ACallback);
}

}  // namespace qv
