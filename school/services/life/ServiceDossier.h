// The students' dossiers' service over the school base's dossiers: a dossier made as given or for
// a record it files (with the element citing it), its fields changed one by one (the dossier must
// be changeable), its web publication, its deletion with its elements and the punishments,
// sanctions and communications only it files, and the yearly purge of behaviour dossiers.
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiDossier;

class TServiceDossier : public TServiceTableScolaire<IServiceDossier, TXiDossier> {
  QV_CLASSE(TServiceDossier)
 public:
  // Registers itself in the list (mask 10) with its conversions, the record a dossier is made for
  // declared by its kind.
  TServiceDossier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeDossier& ADossier, Cardinal& ANumeroCree) override;
  // In one level: the subject must exist (0 refused), then the record of that kind (0 refused).
  // A punishment's dossier is a behaviour dossier under the punishment's own subject, a sanction's
  // takes the subject given and its category; both dated by the request, reported by the teacher
  // given. Any other record's dossier takes the subject given and its category, the record's
  // student and its date (an absence's or exemption's start, a lateness's day, a
  // communication's date). Then its one element, citing the record.
  void CreerPourElementDeGenre(TypeGenreElementDossier AGenreElementDossier, Cardinal ANumeroElementDossier,
                               Cardinal ANumeroObjetDossier, Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroDossier, const TypeDossier& ADossier) override;
  // With APublierLesElementsDuDossier, each element too, each failure passed over.
  void ModifierPublicationWeb(Cardinal ANumeroDossier, Boolean AEstPublie, Boolean APublierLesElementsDuDossier) override;
  void ModifierObjetDossier(Cardinal ANumeroDossier, Cardinal ANumeroObjetDossier) override;
  TRef<IResultat> ModifierObjetDossierTableau(const TCardinalDynArray& ATableauDossiers, Cardinal ANumeroObjetDossier,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierPersonnel(Cardinal ANumeroDossier, Cardinal ANumeroPersonnel) override;
  void ModifierProfesseur(Cardinal ANumeroDossier, Cardinal ANumeroProfesseur) override;
  void ModifierLieu(Cardinal ANumeroDossier, Cardinal ANumeroLieuDossier) override;
  void ModifierVictime(Cardinal ANumeroDossier, Cardinal ANumeroVictime) override;
  void ModifierTemoin(Cardinal ANumeroDossier, Cardinal ANumeroTemoin) override;
  void ModifierDeploye(Cardinal ANumeroDossier, Boolean ADeploye) override;
  TRef<IResultat> ModifierDeployeTableau(const TCardinalDynArray& ATableauDossiers, Boolean ADeploye,
                                         TypeOptionOperationTableau AOption) override;
  // In one level: the dossier's elements, then the punishments (whose subject requires a
  // dossier), sanctions and communications that no other element cites, then what is left of its
  // elements, then the dossier. An absence, a lateness or an exemption is never deleted.
  void Supprimer(Cardinal ANumeroDossier) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDossiers, TypeOptionOperationTableau AOption) override;
  // The behaviour dossiers whose date twelve months later is before today, each deleted as
  // Supprimer does; one that cannot be is passed over.
  void SupprimerDossiersComportementDePlusDUnAn() override;

 private:
  // The dossier must exist and be changeable: AChanger sets its field.
  template <class TChanger>
  void ChangerDossier(Cardinal ANumeroDossier, TChanger&& AChanger);
};

}  // namespace qv
