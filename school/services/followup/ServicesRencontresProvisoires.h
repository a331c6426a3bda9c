// The stand-ins of the meetings', their guardians', their subjects' and their sessions' services,
// under their GUIDs, registered for the server's own code: they hold the operations that the
// deletions of students, teachers, classes, guardians, subjects and calendar periods call, and
// act on the tables through their checks, each call recorded. No service creates these records
// over the network until their stored layouts exist.
#pragma once

#include <functional>

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/followup/I_ServicesSuiviElevesProvisoires.h"

namespace qv {

// A stand-in of I registered for the server's own code, recording its calls.
template <class I>
class TServiceRencontresProvisoire : public TServiceEnregistreur, public virtual I {
  QV_INTERFACES(TServiceEnregistreur, I)
 public:
  TServiceRencontresProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
      : TServiceEnregistreur(AListeProxies, ABase) {
    this->template Recenser<I>(cMasqueServiceServeurSeul);
  }
};

class TServiceRencontreProvisoire : public TServiceRencontresProvisoire<IServiceRencontre> {
  QV_CLASSE(TServiceRencontreProvisoire)
 public:
  using TServiceRencontresProvisoire::TServiceRencontresProvisoire;
  // Each meeting must exist: its guardian and subject links go with it, in one transaction.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroArticle) override;

 private:
  void SupprimerAvecLiens(Cardinal ANumeroRencontre);
};

// The link must exist.
class TServiceRelationRencontreResponsableProvisoire
    : public TServiceSuppressionProvisoire<IServiceRelationRencontreResponsable> {
  QV_CLASSE(TServiceRelationRencontreResponsableProvisoire)
 public:
  TServiceRelationRencontreResponsableProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
};

class TServiceRelationRencontreMatiereProvisoire : public TServiceRencontresProvisoire<IServiceRelationRencontreMatiere> {
  QV_CLASSE(TServiceRelationRencontreMatiereProvisoire)
 public:
  using TServiceRencontresProvisoire::TServiceRencontresProvisoire;
  // Before the subject's deletion, in one transaction: a link of that subject keeps a user's
  // subject it shows (its own subject cleared) and goes otherwise; a link showing that subject
  // in place of its own shows none (the blank subject) and goes when it has no subject of its own.
  void NettoyerSurSuppressionMatiere(Cardinal ANumeroMatiere) override;
};

class TServiceSessionRencontreProvisoire : public TServiceRencontresProvisoire<IServiceSessionRencontre> {
  QV_CLASSE(TServiceSessionRencontreProvisoire)
 public:
  using TServiceRencontresProvisoire::TServiceRencontresProvisoire;
  // The period must exist (0 refused); each session must exist and takes it, the modification's
  // partial result by the option.
  TRef<IResultat> ModifierPeriodeCalendrierTableau(const TCardinalDynArray& ATableauSessionsRencontre,
                                                   Cardinal ANumeroPeriodeCalendrier,
                                                   TypeOptionOperationTableau AOption) override;
};

// A guardian taken off meetings through the services of AListe: for each of his links ALiens,
// the link alone when its meeting (ARencontreDeLien, 0 for none) keeps another guardian
// (ALiensDeRencontre), else the whole meeting.
void RetirerResponsableDesRencontres(const TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ALiens,
                                     const std::function<Cardinal(Cardinal)>& ARencontreDeLien,
                                     const std::function<TCardinalDynArray(Cardinal)>& ALiensDeRencontre);

// The four stand-ins, registered in AListe over ABase, each unless the list already has a service
// under its GUID.
void CreerServicesRencontresProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
