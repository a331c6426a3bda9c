#include "tables/PublishSubscribeStd.h"

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(SErreurAbstraite, u"Erreur abstraite")

namespace {
}  // namespace

bool TPublisherStd::NotificationsSuspendues() { throw EAbstractError(Texte(SErreurAbstraite)); }

TStringDynArray TPublisherStd::EvenementApi(const String& AObjetRef, TypeOperation AOperation, Cardinal AID) {
  TStringDynArray L{cEvtApi, AObjetRef};
  AjouterOperationEtArticle(L, AOperation, AID);
  return L;
}

void TPublisherStd::AjouterOperationEtArticle(TStringDynArray& AChemin, TypeOperation AOperation, Cardinal AID) {
  if (AOperation != cNotifGenerique || AID != 0) AChemin.push_back(MotOperation(AOperation));
  if (AID != 0) AChemin.push_back(IntToStr(AID));
}

TStringDynArray TPublisherStd::EvenementApi(TypeCheminEvenement AMots) {
  TStringDynArray L{cEvtApi};
  L.insert(L.end(), AMots.begin(), AMots.end());
  return L;
}

void TPublisherStd::NotifierApi(const String& AObjetRef, TypeOperation AOperation, Cardinal AID, void* AArg) {
  if (NotificationsSuspendues()) return;
  Notifier(EvenementApi(AObjetRef, AOperation, AID), AArg);
}

TStringDynArray TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, Cardinal AID) {
  TStringDynArray L{cEvtApiHebdo, MotOperation(AOperation)};
  if (AID != 0) L.push_back(IntToStr(AID));
  return L;
}

TStringDynArray TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, Cardinal AID1, Cardinal AID2) {
  return TStringDynArray{cEvtApiHebdo, MotOperation(AOperation), IntToStr(AID1), IntToStr(AID2)};
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, Cardinal AID, void* AArg) {
  if (NotificationsSuspendues()) return;
  Notifier(EvenementApiHebdo(AOperation, AID), AArg);
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, Cardinal AID1, Cardinal AID2, void* AArg) {
  if (NotificationsSuspendues()) return;
  Notifier(EvenementApiHebdo(AOperation, AID1, AID2), AArg);
}

TypeOperation TPublisherStd::QuelleOperation(StringView AMorceauEvt) {
  for (Integer I = cNotifGenerique; I <= cNotifApresSuppression; ++I)
    if (MotOperation(static_cast<TypeOperation>(I)) == AMorceauEvt) return static_cast<TypeOperation>(I);
  return cNotifGenerique;
}

Cardinal TPublisherStd::QuelArticle(StringView AMorceauEvt) {
  if (AMorceauEvt.empty() || AMorceauEvt.size() > 10) return 0;
  uint64_t V = 0;
  for (char16_t C : AMorceauEvt) {
    if (C < u'0' || C > u'9') return 0;
    V = V * 10 + static_cast<uint64_t>(C - u'0');
  }
  return V > 0xFFFFFFFFu ? 0 : static_cast<Cardinal>(V);
}

Cardinal TPublisherStd::Article(const TStringDynArray& AEvenement) {
  return AEvenement.empty() ? 0 : QuelArticle(AEvenement[0]);
}

TypeOperation TPublisherStd::OpEtArticle(const TStringDynArray& AEvenement, Cardinal& ANumero) {
  ANumero = AEvenement.size() >= 2 ? QuelArticle(AEvenement[1]) : 0;
  return AEvenement.empty() ? cNotifGenerique : QuelleOperation(AEvenement[0]);
}

TypeOperation TPublisherStd::NetXiOpEtArticle(const TStringDynArray& AEvenement, Cardinal& ANumero, String& ANomTable) {
  ANomTable = AEvenement.empty() ? String() : AEvenement[0];
  ANumero = AEvenement.size() >= 3 ? QuelArticle(AEvenement[2]) : 0;
  return AEvenement.size() >= 2 ? QuelleOperation(AEvenement[1]) : cNotifGenerique;
}

TypeOperation TPublisherStd::OpEtParametre(const TStringDynArray& AEvenement, String& ANomParametre) {
  ANomParametre = AEvenement.size() >= 2 ? AEvenement[1] : String();
  return AEvenement.empty() ? cNotifGenerique : QuelleOperation(AEvenement[0]);
}

void TPublisherStd::InhiberAffichage() {
  if (FCompteurInhibationAffichage == 0) ActivationEvenement({cEvtApi}, false);
  ++FCompteurInhibationAffichage;
}

void TPublisherStd::DesinhiberAffichage() {
  if (FCompteurInhibationAffichage == 0) return;
  if (--FCompteurInhibationAffichage == 0) ActivationEvenement({cEvtApi}, true);
}

}  // namespace qv
