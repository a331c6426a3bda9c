/*
 * Wraps single calls to the web content services so that callers get a plain yes or no. Each
 * function gives a shared helper the getter of a service and a lambda holding the call; the helper
 * obtains the service, runs the lambda and turns the outcome into the answer. The helper chosen
 * depends on the operation: a simple change, a creation that also moves a table's cursor, an array
 * deletion, or a call whose lambda gives its own verdict.
 */
#include "school/services/communication/AppelsGardesContenuInternet.h"

#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetRepas.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/communication/TableDor_InternetRepas.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"

namespace qv {

bool SupprimerInternetInfosDiverses(Cardinal ANumeroInternetInfosDiverses) {
  return AppelGarde(&GetServiceInternetInfosDiverses,
                    [&](IServiceInternetInfosDiverses& S) { S.Supprimer(ANumeroInternetInfosDiverses); });
}

bool AjouterRelationActualitePublic(Cardinal ANumeroPublic, TypeGenreInternetPublic AGenrePublic,
                                    Cardinal ANumeroInternetActualite, Cardinal& ANumeroCree) {
  // The number is received in a local and copied out only on success, so a failed or rolled back
  // call leaves the caller's variable as it was.
  Cardinal Cree = 0;
  const bool Fait = AppelGardeSpecial(&GetServiceInternetRelationActualitePublic, [&](IServiceInternetRelationActualitePublic& S) {
    // The service takes the kind of public first, unlike this function. The two numbers that
    // follow have the same type, so the compiler would not notice them being swapped.
    S.AjouterPublicAActualite(AGenrePublic, ANumeroPublic, ANumeroInternetActualite, Cree);
    return true;
  });
  if (Fait) ANumeroCree = Cree;
  return Fait;
}

bool ModifierRelationActualitePublicLu(Cardinal ANumeroInternetRelationActualitePublic, Boolean AActualiteLu) {
  return AppelGarde(&GetServiceInternetRelationActualitePublic, [&](IServiceInternetRelationActualitePublic& S) {
    // The number is that of the relation, not of the news item: the read mark belongs to one
    // public's link to the item.
    S.ModifierActualiteLu(ANumeroInternetRelationActualitePublic, AActualiteLu);
  });
}

bool SupprimerRelationActualitePublicTableau(const TCardinalDynArray& ATableauRelations) {
  // The array and the option come back to the lambda as parameters, so it needs no capture.
  return AppelGardeTableau(&GetServiceInternetRelationActualitePublic, ATableauRelations,
                           [](IServiceInternetRelationActualitePublic& S, const TCardinalDynArray& A,
                              TypeOptionOperationTableau O) { return S.SupprimerTableau(A, O); });
}

bool CreerInternetRepas(TDateTime ADate, const String& ANom, Boolean APublie) {
  // The template argument names the table in which the new article becomes current. N is filled by
  // the service and does not reach the caller, who finds the new meal through that table's current
  // article.
  return AppelGardeCreation<TXiInternetRepas>(&GetServiceInternetRepas, [&](IServiceInternetRepas& S, Cardinal& N) {
    S.Creer(ADate, ANom, APublie, N);
  });
}

bool ModifierInternetRepasNom(Cardinal ANumeroInternetRepas, const String& ANom) {
  return AppelGarde(&GetServiceInternetRepas, [&](IServiceInternetRepas& S) { S.ModifierNom(ANumeroInternetRepas, ANom); });
}

// The name and the published state are changed by separate guarded calls, so a failure here does
// not undo a name already changed by ModifierInternetRepasNom.
bool ModifierInternetRepasPublie(Cardinal ANumeroInternetRepas, Boolean APublie) {
  return AppelGarde(&GetServiceInternetRepas,
                    [&](IServiceInternetRepas& S) { S.ModifierPublie(ANumeroInternetRepas, APublie); });
}

bool SupprimerInternetRepas(Cardinal ANumeroInternetRepas) {
  return AppelGarde(&GetServiceInternetRepas, [&](IServiceInternetRepas& S) { S.Supprimer(ANumeroInternetRepas); });
}

bool CreerInternetReponseQuest(Cardinal ANumeroInternetInfosDiverses, Cardinal ANumeroEleve, TDateTime ADateReponse,
                               const TypeDomaineHebdomadaire& AReponseEnumere, const String& ATexteReponse,
                               Boolean AReponseSurInternet) {
  // The answer is created complete, with its enumerated value, text and date together; the
  // functions below each change one of these fields afterwards.
  return AppelGardeCreation<TXiInternetReponseQuest>(
      &GetServiceInternetReponseQuest, [&](IServiceInternetReponseQuest& S, Cardinal& N) {
        S.Creer(ANumeroInternetInfosDiverses, ANumeroEleve, ADateReponse, AReponseEnumere, ATexteReponse,
                AReponseSurInternet, N);
      });
}

bool ModifierInternetReponseQuestTexte(Cardinal ANumeroInternetReponseQuest, const String& ATexteReponse) {
  return AppelGarde(&GetServiceInternetReponseQuest, [&](IServiceInternetReponseQuest& S) {
    S.ModifierTexteReponse(ANumeroInternetReponseQuest, ATexteReponse);
  });
}

bool ModifierInternetReponseQuestSurInternet(Cardinal ANumeroInternetReponseQuest, Boolean AReponseSurInternet) {
  return AppelGarde(&GetServiceInternetReponseQuest, [&](IServiceInternetReponseQuest& S) {
    S.ModifierReponseSurInternet(ANumeroInternetReponseQuest, AReponseSurInternet);
  });
}

bool ModifierInternetReponseQuestEnumere(Cardinal ANumeroInternetReponseQuest,
                                         const TypeDomaineHebdomadaire& AReponseEnumere) {
  // Only the enumerated value is sent. A caller who also changes the text or the date makes
  // further calls and must check each result.
  return AppelGarde(&GetServiceInternetReponseQuest, [&](IServiceInternetReponseQuest& S) {
    S.ModifierReponseEnumere(ANumeroInternetReponseQuest, AReponseEnumere);
  });
}

bool ModifierInternetReponseQuestDate(Cardinal ANumeroInternetReponseQuest, TDateTime ADateReponse) {
  return AppelGarde(&GetServiceInternetReponseQuest, [&](IServiceInternetReponseQuest& S) {
    S.ModifierDateReponse(ANumeroInternetReponseQuest, ADateReponse);
  });
}

bool SupprimerInternetReponseQuestTableau(const TCardinalDynArray& ATableauReponses) {
  return AppelGardeTableau(&GetServiceInternetReponseQuest, ATableauReponses,
                           [](IServiceInternetReponseQuest& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             // The service's result is returned instead of dropped, so the helper
                             // can take errors reported for the array into account as well as
                             // raised ones.
                             return S.SupprimerTableau(A, O);
                           });
}

}  // namespace qv
