// The stand-ins of the sanctions' and the dossiers' services over their tables (their rows of the local service lists name them):
// registered for the server's own code, each call recorded, each change made through the tables'
// checks. Both implement their whole interfaces: what the domain helpers and the
// people's cascades call acts on the table, the rest answers "Opération non construite". A
// deletion takes the record's dossier elements first, and what it cascades runs in one
// transaction. No service creates these records over the network.
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/followup/ServicesSuiviElevesProvisoires.h"
#include "school/services/people/I_ServicesDisciplineProvisoires.h"

namespace qv {

// The recorders of the four interfaces (every call recorded, nothing changed), for the server's
// own code and the cascades' tests, and the bases of their stand-ins over the tables.
QV_SERVICES_DISCIPLINE_PROVISOIRES_(QV_SERVICE_ENREGISTREUR_)
QV_SERVICES_DISCIPLINE_PROVISOIRES_(QV_ENREGISTREUR_NON_CONSTRUIT_)

// Each sanction must exist: its dossier elements go with it.
class TServiceSanctionProvisoire : public TIServiceSanctionNonConstruit {
  QV_CLASSE(TServiceSanctionProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceSanction)
 public:
  TServiceSanctionProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void ModifierPersonnel(Cardinal ANumeroSanction, Cardinal ANumeroPersonnel) override;
  void ModifierDateDebut(Cardinal ANumeroSanction, TDateTime ADate) override;
  void ModifierDateFin(Cardinal ANumeroSanction, TDateTime ADate) override;
  // Each sanction loses its student (the record stays), the partial result by the option.
  void DepersonnaliserTableau(const TCardinalDynArray& ATableauSanctions, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSanctions, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
};

// Each dossier must exist: its elements go with it.
class TServiceDossierProvisoire : public TIServiceDossierNonConstruit {
  QV_CLASSE(TServiceDossierProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceDossier)
 public:
  TServiceDossierProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // A dossier of the subject's category for the punishment's or sanction's student, dated as
  // the record, reported by the teacher (0 for none), with one element naming the record, in
  // one level; the other kinds of element are not built.
  void CreerPourElementDeGenre(TypeGenreElementDossier AGenreElementDossier, Cardinal ANumeroElementDossier,
                               Cardinal ANumeroObjetDossier, Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) override;
  void ModifierPersonnel(Cardinal ANumeroDossier, Cardinal ANumeroPersonnel) override;
  void ModifierProfesseur(Cardinal ANumeroDossier, Cardinal ANumeroProfesseur) override;
  // Each dossier takes the subject (which must exist, 0 for none), the partial result by the option.
  TRef<IResultat> ModifierObjetDossierTableau(const TCardinalDynArray& ATableauDossiers, Cardinal ANumeroObjetDossier,
                                              TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroDossier) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDossiers, TypeOptionOperationTableau AOption) override;
};

// The recorders of the four interfaces, registered in AListe over ABase, each unless the list
// already has a service under its GUID.
void CreerServicesDisciplineProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
