// The standard publisher: remote-service ("API") and weekly ("HEBDO") events, the operations
// that decode the sub-paths callbacks receive, and the display inhibition and API blocking
// counters.
#pragma once

#include "tables/PublishSubscribe.h"
#include "tables/Type_PublishSubscribeStd.h"

namespace qv {

class TPublisherStd : public TPublisher {
 public:
  // True when API and weekly events must not be raised. Publishers that raise them answer it
  // (the table base's publisher answers the base's simulation test); here it raises
  // EAbstractError.
  virtual bool NotificationsSuspendues();

  // "API", AObjetRef; then the operation's word when it is not cNotifGenerique or AID is not 0;
  // then AID when it is not 0.
  static TStringDynArray EvenementApi(const String& AObjetRef, TypeOperation AOperation, Cardinal AID);
  // Ends an event path: the operation's word when it is not cNotifGenerique or AID is not 0,
  // then AID when it is not 0 (the API events and the table events share this form).
  static void AjouterOperationEtArticle(TStringDynArray& AChemin, TypeOperation AOperation, Cardinal AID);
  // "API" followed by the words.
  static TStringDynArray EvenementApi(TypeCheminEvenement AMots);
  void NotifierApi(StringView AObjetRef, TypeOperation AOperation, Cardinal AID, void* AArg);
  // ActivationEvenement on EvenementApi(AObjetRef, AOperation, AID), without building the path.
  void ActivationApi(StringView AObjetRef, TypeOperation AOperation, Cardinal AID, bool AReactiver);

  // "HEBDO", the operation's word, and AID when it is not 0.
  static TStringDynArray EvenementApiHebdo(TypeOperationAPIHebdo AOperation, Cardinal AID);
  // "HEBDO", the operation's word, AID1, AID2.
  static TStringDynArray EvenementApiHebdo(TypeOperationAPIHebdo AOperation, Cardinal AID1, Cardinal AID2);
  void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, Cardinal AID, void* AArg);
  void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, Cardinal AID1, Cardinal AID2, void* AArg);

  // Decoding the sub-path a callback receives.
  // The value whose word equals the text exactly; cNotifGenerique when none does.
  static TypeOperation QuelleOperation(StringView AMorceauEvt);
  // The text read as a decimal number; 0 when it is not one.
  static Cardinal QuelArticle(StringView AMorceauEvt);
  // The number in word 0; 0 for an empty path.
  static Cardinal Article(const TStringDynArray& AEvenement);
  // The operation in word 0 and the number in word 1.
  static TypeOperation OpEtArticle(const TStringDynArray& AEvenement, Cardinal& ANumero);
  // The table name in word 0, the operation in word 1, the number in word 2.
  static TypeOperation NetXiOpEtArticle(const TStringDynArray& AEvenement, Cardinal& ANumero, String& ANomTable);
  // The operation in word 0 and the parameter name in word 1.
  static TypeOperation OpEtParametre(const TStringDynArray& AEvenement, String& ANomParametre);

  // Nested inhibitions silence every API event until the outermost ends.
  void InhiberAffichage();
  void DesinhiberAffichage();
  // A flag for the callers that read it; raising events does not consult it.
  void BloquerApi() noexcept { ++FCompteurBlocageApi; }
  void DebloquerApi() noexcept {
    if (FCompteurBlocageApi > 0) --FCompteurBlocageApi;
  }
  bool GetBlocageApi() const noexcept { return FCompteurBlocageApi > 0; }

 private:
  Integer FCompteurInhibationAffichage = 0;
  Integer FCompteurBlocageApi = 0;
};

}  // namespace qv
