// The services of the web news' and events' publics over their relation tables: a public (a
// class, group, teacher, guardian, student, tutor, inspector or staff member, by its genre) is
// added to a news item or an event, read or not for a news item, and deleted.
#pragma once

#include "school/services/people/I_ServicesInternetRelationsPublics.h"
#include "school/services/people/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiInternetRelationActualitePublic;
class TXiInternetRelationEvenementPublic;

class TServiceInternetRelationActualitePublic : public TServicesBaseTransactionnel,
                                                public virtual IServiceInternetRelationActualitePublic {
  QV_CLASSE(TServiceInternetRelationActualitePublic)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceInternetRelationActualitePublic)
 public:
  // Registers itself in the list (mask 10) with its conversions, the publics by their genre.
  TServiceInternetRelationActualitePublic(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeInternetRelationActualitePublic& AInternetRelationActualitePublic,
                      Cardinal& ANumeroCree) override;
  // The public must exist in the table of its genre (a genre without table raises), the news
  // item too; the relation starts unread. The table refuses a public twice on one news item.
  void AjouterPublicAActualite(TypeGenreInternetPublic AGenrePublic, Cardinal ANumeroPublic,
                               Cardinal ANumeroInternetActualite, Cardinal& ANumeroCree) override;
  // AjouterPublicAActualite for each public, the partial result naming the failing publics.
  TRef<IResultat> AjouterTableauPublicsAActualite(TypeGenreInternetPublic AGenrePublic,
                                                  const TCardinalDynArray& ATableauPublics,
                                                  Cardinal ANumeroInternetActualite,
                                                  TypeOptionOperationTableau AOption) override;
  void ModifierActualiteLu(Cardinal ANumeroInternetRelationActualitePublic, Boolean AActualiteLu) override;
  // The relation must exist; nothing else is deleted.
  void Supprimer(Cardinal ANumeroInternetRelationActualitePublic) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;

 private:
  TXiInternetRelationActualitePublic* FTable;
};

class TServiceInternetRelationEvenementPublic : public TServicesBaseTransactionnel,
                                                public virtual IServiceInternetRelationEvenementPublic {
  QV_CLASSE(TServiceInternetRelationEvenementPublic)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceInternetRelationEvenementPublic)
 public:
  TServiceInternetRelationEvenementPublic(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeInternetRelationEvenementPublic& AInternetRelationEvenementPublic,
                      Cardinal& ANumeroCree) override;
  // As the news items' publics, on an event.
  void AjouterPublicAEvenement(TypeGenreInternetPublic AGenrePublic, Cardinal ANumeroPublic,
                               Cardinal ANumeroInternetEvenement, Cardinal& ANumeroCree) override;
  TRef<IResultat> AjouterTableauPublicsAEvenement(TypeGenreInternetPublic AGenrePublic,
                                                  const TCardinalDynArray& ATableauPublics,
                                                  Cardinal ANumeroInternetEvenement,
                                                  TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroInternetRelationEvenementPublic) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;

 private:
  TXiInternetRelationEvenementPublic* FTable;
};

// Both services, registered in AListe over ABase.
void CreerServicesInternetRelationsPublics(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
