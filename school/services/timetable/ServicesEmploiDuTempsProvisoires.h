// The timetable's stand-ins that the deletions of people, classes, rooms and subjects call, under
// the GUIDs of the services they stand for and registered for the server's own code only, each
// by its row of the local service lists: the availabilities' over their table, and the recording
// ones (each operation records its call and changes nothing) of the
// meeting sessions' rooms, the room groups' priorities, the optimisation preferences, the
// resources' absences and the subject constraints. Their interfaces are declared below the
// people's services, which call them (school/services/core/I_ServicesRessourcesProvisoires.h,
// I_ServicesEmploiDuTempsProvisoires.h).
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/I_ServicesEmploiDuTempsProvisoires.h"
#include "school/services/core/I_ServicesRessourcesProvisoires.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

// The recording stand-ins of this folder, each interface given to S.
#define QV_SERVICES_EMPLOI_DU_TEMPS_ENREGISTRES_(S)                                               \
  S(IServiceRelationSessionRencontreProfSalle)                                                    \
  S(IServicePrioriteRessourceGroupeDeSalles) S(IServicePrefsOptim) S(IServiceRelationAbsenceRessourceProf) \
  S(IServiceContrainteMatiereClasse)

QV_SERVICES_EMPLOI_DU_TEMPS_ENREGISTRES_(QV_SERVICE_ENREGISTREUR_)

// The availabilities: the stand-in over their table. A deletion checks each record and deletes it
// on the table (a teacher's or a room's deletion hands it theirs); a copy onto another article is
// recorded only.
class TServiceDisponibiliteProvisoire : public TServiceEnregistreur, public virtual IServiceDisponibilite {
  QV_CLASSE(TServiceDisponibiliteProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceDisponibilite)
 public:
  TServiceDisponibiliteProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> CopierArticle(TypeGenreArticleDispo AGenreArticle, Cardinal ANumeroArticleSrc,
                                Cardinal ANumeroArticleDest, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
