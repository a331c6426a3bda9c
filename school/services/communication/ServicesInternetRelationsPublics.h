// The services of the web news' and events' publics over their relation tables: a public (a
// class, group, teacher, guardian, student, tutor, inspector or staff member, by its genre) is
// added to a news item or an event, read or not for a news item, and deleted.
#pragma once

#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"
#include "services/ServicesBase.h"

namespace qv {

// The table of the publics of the genre AGenre in ABase; a genre without table raises.
TXiClientServeur_* TableDuPublicInternet(TBaseXi* ABase, TypeGenreInternetPublic AGenre);
// On the proxy of AInterface: ANumeroPublic of AAjouter and each element of ATableauPublics of
// AAjouterTableau travel as articles of the table their AGenrePublic gives.
void DeclarerPublicsInternetParGenre(TListeProxiesServicesInvocables* AListe, const TGUID& AInterface, TBaseXi* ABase,
                                     const char16_t* AAjouter, const char16_t* AAjouterTableau);

// What both services do alike over their relation table TTable, whose field ACible names the news
// item or event (an article of TCible).
template <class I, class TTable, class TCible, Cardinal TTable::TEnregistrement::*ACible>
class TServiceRelationsPublicsInternet_ : public TServicesBaseTransactionnel, public virtual I {
 public:
  using TEnregistrement = typename TTable::TEnregistrement;
  TServiceRelationsPublicsInternet_(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
      : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TTable>(ABase)) {}

  void CreerSurModele(const TEnregistrement& ARelation, Cardinal& ANumeroCree) override {
    TEnregistrement R = ARelation;
    ANumeroCree = FTable->Creer(R);
  }
  // The relation must exist; nothing else is deleted.
  void Supprimer(Cardinal ANumero) override { SupprimerArticleVerifie(FTable, ANumero); }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override {
    return SupprimerTableauArticles(this, FTable, ATableauRelations, AOption, [&](Cardinal N) { Supprimer(N); });
  }

 protected:
  // The public must exist in the table of its genre (a genre without table raises), the news
  // item or event too; the new relation's other fields are the table's defaults (a news item's
  // public starts unread). The table refuses a public twice on one news item or event.
  Cardinal AjouterPublic(TypeGenreInternetPublic AGenre, Cardinal ANumeroPublic, Cardinal ANumeroCible) {
    TXi_::VerifierArticle(TableDuPublicInternet(BaseXi(), AGenre), ANumeroPublic, true);
    VerifierReference<TCible>(BaseXi(), ANumeroCible, false);
    TEnregistrement R;
    FTable->InitialiserContenu(R);
    R.GenrePublic = AGenre;
    R.NumeroPublic = ANumeroPublic;
    R.*ACible = ANumeroCible;
    return FTable->Creer(R);
  }
  // AjouterPublic for each public, the partial result over the genre's table naming the failing
  // publics.
  TRef<IResultat> AjouterPublics(TypeGenreInternetPublic AGenre, const TCardinalDynArray& ATableauPublics,
                                 Cardinal ANumeroCible, TypeOptionOperationTableau AOption) {
    return OperationTableau(this, TableDuPublicInternet(BaseXi(), AGenre), TGenreOperationTableau::Creation,
                            ATableauPublics, AOption, [&](Cardinal P) { AjouterPublic(AGenre, P, ANumeroCible); });
  }

  TTable* FTable;
};

class TServiceInternetRelationActualitePublic
    : public TServiceRelationsPublicsInternet_<IServiceInternetRelationActualitePublic, TXiInternetRelationActualitePublic,
                                               TXiInternetInfosDiverses,
                                               &TypeInternetRelationActualitePublic::NumeroInternetActualite> {
  QV_CLASSE(TServiceInternetRelationActualitePublic)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceInternetRelationActualitePublic)
 public:
  // Registers itself in the list (mask 10) with its conversions, the publics by their genre.
  TServiceInternetRelationActualitePublic(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void AjouterPublicAActualite(TypeGenreInternetPublic AGenrePublic, Cardinal ANumeroPublic,
                               Cardinal ANumeroInternetActualite, Cardinal& ANumeroCree) override;
  TRef<IResultat> AjouterTableauPublicsAActualite(TypeGenreInternetPublic AGenrePublic,
                                                  const TCardinalDynArray& ATableauPublics,
                                                  Cardinal ANumeroInternetActualite,
                                                  TypeOptionOperationTableau AOption) override;
  void ModifierActualiteLu(Cardinal ANumeroInternetRelationActualitePublic, Boolean AActualiteLu) override;
};

class TServiceInternetRelationEvenementPublic
    : public TServiceRelationsPublicsInternet_<IServiceInternetRelationEvenementPublic, TXiInternetRelationEvenementPublic,
                                               TXiInternetEvenement,
                                               &TypeInternetRelationEvenementPublic::NumeroInternetEvenement> {
  QV_CLASSE(TServiceInternetRelationEvenementPublic)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceInternetRelationEvenementPublic)
 public:
  TServiceInternetRelationEvenementPublic(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void AjouterPublicAEvenement(TypeGenreInternetPublic AGenrePublic, Cardinal ANumeroPublic,
                               Cardinal ANumeroInternetEvenement, Cardinal& ANumeroCree) override;
  TRef<IResultat> AjouterTableauPublicsAEvenement(TypeGenreInternetPublic AGenrePublic,
                                                  const TCardinalDynArray& ATableauPublics,
                                                  Cardinal ANumeroInternetEvenement,
                                                  TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
