/*
 * Builds the paths of API and weekly events, raises them unless NotificationsSuspendues answers
 * true, and decodes the sub-paths that callbacks receive. The raising operations pass their path
 * to the base publisher: API events as views prepared by TMotsApi, weekly events as strings. The
 * decoders read words at the positions the builders gave them, so both sides must change together.
 * Display inhibition is a counted deactivation of the API node.
 */
#include "tables/PublishSubscribeStd.h"

#include <iterator>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(SErreurAbstraite, u"Erreur abstraite")

namespace {

// The words of EvenementApi as views: the number's digits are kept here.
class TMotsApi {
 public:
  // A number brings the operation's word with it even for cNotifGenerique, which keeps the number
  // at the place OpEtArticle reads. With that operation, object X gives API, X for AID 0, and API,
  // X, the generic word, 12 for AID 12.
  TMotsApi(StringView AObjetRef, TypeOperation AOperation, Cardinal AID) {
    FMots[FNombre++] = cEvtApi;
    FMots[FNombre++] = AObjetRef;
    if (AOperation != cNotifGenerique || AID != 0) FMots[FNombre++] = MotOperation(AOperation);
    if (AID != 0) {
      // Digits are laid from the end: 120 fills places 9, 8 and 7 with 0, 2 and 1, and the view
      // starts at 7.
      size_t I = std::size(FChiffres);
      for (Cardinal V = AID; V != 0; V /= 10) FChiffres[--I] = static_cast<char16_t>(u'0' + V % 10);
      FMots[FNombre++] = StringView(FChiffres + I, std::size(FChiffres) - I);
    }
  }
  TMotsApi(const TMotsApi&) = delete;
  TMotsApi& operator=(const TMotsApi&) = delete;

  TypeMotsEvenement Mots() const noexcept { return TypeMotsEvenement(FMots, FNombre); }

 private:
  // Ten digits hold the largest Cardinal, 4294967295. A word may be a view on this array, which is
  // why the object is not copyable.
  char16_t FChiffres[10];
  StringView FMots[4];
  size_t FNombre = 0;
};

}  // namespace

bool TPublisherStd::NotificationsSuspendues() { throw EAbstractError(Texte(SErreurAbstraite)); }

TStringDynArray TPublisherStd::EvenementApi(const String& AObjetRef, TypeOperation AOperation, Cardinal AID) {
  TStringDynArray L;
  L.reserve(4);
  L.emplace_back(cEvtApi);
  L.push_back(AObjetRef);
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

void TPublisherStd::NotifierApi(StringView AObjetRef, TypeOperation AOperation, Cardinal AID, void* AArg) {
  if (NotificationsSuspendues()) return;
  // The temporary lives until the call returns, so the views stay valid while NotifierMots reads
  // them.
  NotifierMots(TMotsApi(AObjetRef, AOperation, AID).Mots(), AArg);
}

// Not subject to NotificationsSuspendues, so a deactivation and its reactivation stay paired
// whatever it answers between them.
void TPublisherStd::ActivationApi(StringView AObjetRef, TypeOperation AOperation, Cardinal AID, bool AReactiver) {
  ActivationMots(TMotsApi(AObjetRef, AOperation, AID).Mots(), AReactiver);
}

TStringDynArray TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, Cardinal AID) {
  TStringDynArray L{cEvtApiHebdo, MotOperation(AOperation)};
  if (AID != 0) L.push_back(IntToStr(AID));
  return L;
}

// Both numbers are written even when 0, so AID2 keeps its position.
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
  // Ten digits can reach 9999999999, so the sum is made in 64 bits: 4294967295 is accepted,
  // 4294967296 gives 0.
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
  // Only the outermost inhibition touches the tree, so two nested ones leave a single deactivation
  // to undo.
  if (FCompteurInhibationAffichage == 0) ActivationEvenement({cEvtApi}, false);
  ++FCompteurInhibationAffichage;
}

void TPublisherStd::DesinhiberAffichage() {
  // An unmatched call is ignored; it would otherwise take the node's count from 0 to -1, and the
  // next deactivation would only bring it back to 0.
  if (FCompteurInhibationAffichage == 0) return;
  if (--FCompteurInhibationAffichage == 0) ActivationEvenement({cEvtApi}, true);
}

}  // namespace qv
