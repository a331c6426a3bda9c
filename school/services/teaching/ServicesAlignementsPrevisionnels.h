// The kinds of additional hours and next year's forecast alignments with their subject lines.
// A kind deleted takes its teachers' hours of that kind with it; a line deleted leaves its
// forecast services without line and takes its teacher needs; an alignment deleted takes its
// lines and forecast courses. An alignment merged into another moves its services line by line
// into the target's line of the same subject, whose teacher needs are made again from both
// sides' wishes, then goes. Operations that change several records run in a transaction of
// their own.
#pragma once

#include "school/services/teaching/ServiceAlignementMatierePrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementPrevisionnel.interface.h"
#include "school/services/teaching/ServiceAHE.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/teaching/TableDor_AHE.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"

namespace qv {

class TServiceAHE : public TServiceTableDorvan<IServiceAHE, TXiAHE> {
  QV_CLASSE(TServiceAHE)
 public:
  TServiceAHE(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeAHE& AAHE, Cardinal& ANumeroCree) override;
  void ModifierCode(Cardinal ANumeroAHE, const String& ACode) override;
  void ModifierLibelle(Cardinal ANumeroAHE, const String& ALibelle) override;
  void ModifierLibelleLong(Cardinal ANumeroAHE, const String& ALibelleLong) override;
  void ModifierGenre(Cardinal ANumeroAHE, TypeGenreAHE AGenre) override;
  TRef<IResultat> ModifierGenreTableau(const TCardinalDynArray& ATableauAHE, TypeGenreAHE AGenre,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierDepuisGEP(Cardinal ANumeroAHE, Boolean ADepuisGEP) override;
  TRef<IResultat> ModifierDepuisGEPTableau(const TCardinalDynArray& ATableauAHE, Boolean ADepuisGEP,
                                           TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroAHE) override;
};

class TServiceAlignementMatierePrevisionnel
    : public TServiceTableDorvan<IServiceAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel> {
  QV_CLASSE(TServiceAlignementMatierePrevisionnel)
 public:
  TServiceAlignementMatierePrevisionnel(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                        TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel,
                      Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroMatiere, Cardinal ANumeroAlignementPrevisionnel, Cardinal& ANumeroCree) override;
  // The given record's references are checked before the line is read.
  void ModifierSurModele(Cardinal ANumeroAlignementMatierePrevisionnel,
                         const TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel) override;
  void Supprimer(Cardinal ANumeroAlignementMatierePrevisionnel) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAlignementsMatierePrevisionnel,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceAlignementPrevisionnel
    : public TServiceTableDorvan<IServiceAlignementPrevisionnel, TXiAlignementPrevisionnel> {
  QV_CLASSE(TServiceAlignementPrevisionnel)
 public:
  TServiceAlignementPrevisionnel(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                 TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeAlignementPrevisionnel& AAlignementPrevisionnel, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroMatiere, Cardinal ACouleur, Cardinal& ANumeroCree) override;
  void ModifierMatiere(Cardinal ANumeroAlignementPrevisionnel, Cardinal ANumeroMatiere) override;
  TRef<IResultat> ModifierMatiereTableau(const TCardinalDynArray& ATableauAlignementsPrevisionnel,
                                         Cardinal ANumeroMatiere, TypeOptionOperationTableau AOption) override;
  void ModifierCouleur(Cardinal ANumeroAlignementPrevisionnel, Cardinal ACouleur) override;
  // Per subject line of the source: the target's line of that subject (made when missing) gets one
  // need without wished teacher per unwished need of the larger side and one per teacher wished on
  // either side, timed by the target's own course, and the source line's services; then the
  // source's own course and the source go, the target's course takes the level its services
  // share, the target the subject and colour given.
  void RegrouperAvecCible(Cardinal ANumeroAlignementPrevisionnel, Cardinal ANumeroAlignementsPrevisionnelCible,
                          Cardinal ANumeroMatiere, Cardinal ACouleur) override;
  TRef<IResultat> RegrouperTableauAvecCible(const TCardinalDynArray& ATableauAlignementsPrevisionnel,
                                            Cardinal ANumeroAlignementPrevisionnelCible, Cardinal ANumeroMatiere,
                                            Cardinal ACouleur, TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroAlignementPrevisionnel) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAlignementsPrevisionnel,
                                   TypeOptionOperationTableau AOption) override;

 private:
  // The alignment's own forecast course (the one of no service); EExceptionArticleInexistant when
  // it has none.
  Cardinal CoursPropre(Cardinal AAlignement) const;
};

}  // namespace qv
