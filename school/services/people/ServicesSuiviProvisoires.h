// The recording stand-ins of I_ServicesSuiviProvisoires.h still written here (those of the
// assessment, the follow-up and the communication are in their folders, included): each operation records its name and
// its number, duration and date arguments (an array by its elements; texts, sets and records
// left out) and changes nothing.
#pragma once

#include <functional>
#include <type_traits>

#include "core/objets/Duree.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/assessment/ServicesEvaluationProvisoires.h"
#include "school/services/assessment/ServicesNotationProvisoires.h"
#include "school/services/communication/ServicesCommunicationProvisoires.h"
#include "school/services/followup/ServicesSuiviElevesProvisoires.h"

namespace qv {

QV_SERVICES_PERSONNES_ENREGISTREURS_GENERES_(QV_SERVICE_ENREGISTREUR_)

// The visas' stand-in: every operation records its call; a creation on a model and a deletion
// array change the visas' table through its checks (what the homework book's copies and
// deletions need), the others change nothing.
class TIServiceVisaCahierDeTexteProvisoire : public TServiceEnregistreur, public virtual IServiceVisaCahierDeTexte {
  QV_CLASSE(TIServiceVisaCahierDeTexteProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceVisaCahierDeTexte)
 public:
  TIServiceVisaCahierDeTexteProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
      : TServiceEnregistreur(AListeProxies, ABase) {
    Recenser<IServiceVisaCahierDeTexte>(cMasqueServiceServeurSeul);
  }
  void CreerSurModele(const TypeVisaCahierDeTexte& AVisaCahierDeTexte, Cardinal& ANumeroCree) override;
  QV_OPERATION_ENREGISTREE_(void, Creer, (Valeur, Cardinal, ANumeroCahierDeTexte),
                            (Valeur, TypeGenreIndividu, AGenreIndividu), (Valeur, Cardinal, ANumeroIndividu),
                            (Valeur, TDateTime, ADateVisa), (Out, Cardinal, ANumeroCree))
  QV_OPERATION_ENREGISTREE_(void, ModifierDateVisa, (Valeur, Cardinal, ANumeroVisaCahierDeTexte),
                            (Valeur, TDateTime, ADateVisa))
  QV_OPERATION_ENREGISTREE_(TRef<IResultat>, ModifierDateVisaTableau,
                            (Const, TCardinalDynArray, ATableauVisasCahierDeTexte), (Valeur, TDateTime, ADateVisa),
                            (Valeur, TypeOptionOperationTableau, AOption))
  QV_OPERATION_ENREGISTREE_(void, ModifierCommentaire, (Valeur, Cardinal, ANumeroVisaCahierDeTexte),
                            (Const, String, ACommentaire))
  QV_OPERATION_ENREGISTREE_(TRef<IResultat>, ModifierCommentaireTableau,
                            (Const, TCardinalDynArray, ATableauVisasCahierDeTexte), (Const, String, ACommentaire),
                            (Valeur, TypeOptionOperationTableau, AOption))
  QV_OPERATION_ENREGISTREE_(void, Supprimer, (Valeur, Cardinal, ANumeroVisaCahierDeTexte))
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauVisasCahierDeTexte,
                                   TypeOptionOperationTableau AOption) override;
};

// The stand-ins, registered in AListe over ABase, each unless the list already has a service
// under its GUID.
void CreerServicesSuiviProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
