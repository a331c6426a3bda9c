// The student-guardian links' service over the school base's links table: the links made with
// their first recipient flags, the setters of one field, the recomputation of the recipients and
// of the parents' space access by the legal ranks and the guardians' addresses, and the swap of
// a student's two legal guardians.
#pragma once

#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiRelationEleveResponsable;

class TServiceRelationEleveResponsable
    : public TServiceTableScolaire<IServiceRelationEleveResponsable, TXiRelationEleveResponsable> {
  QV_CLASSE(TServiceRelationEleveResponsable)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceRelationEleveResponsable(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The record as given; the table checks its references and uniqueness.
  void CreerSurModele(const TypeRelationEleveResponsable& ARelationEleveResponsable, Cardinal& ANumeroCree) override;
  // The student and the guardian must exist. Ranks 1 and 2 open the parents' space; rank 1
  // receives the report cards and the student's information.
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroResponsable, Cardinal AResponsableLegal,
             Cardinal& ANumeroCree) override;
  void ModifierSurModele(Cardinal ANumeroRelationEleveResponsable,
                         const TypeRelationEleveResponsable& ARelationEleveResponsable) override;
#define QV_DECLARER_SETTER_RELATION_(Nom, Type)                                                          \
  void Nom(Cardinal ANumeroRelationEleveResponsable, Type AValeur) override;                            \
  TRef<IResultat> Nom##Tableau(const TCardinalDynArray& ATableauRelationsEleveResponsable, Type AValeur, \
                               TypeOptionOperationTableau AOption) override;
  QV_DECLARER_SETTER_RELATION_(ModifierDestinataireBulletin, Boolean)
  QV_DECLARER_SETTER_RELATION_(ModifierDestinataireInfosEleve, Boolean)
  QV_DECLARER_SETTER_RELATION_(ModifierDestinataireInfosProfesseur, Boolean)
  QV_DECLARER_SETTER_RELATION_(ModifierDestinataireInfosRencontre, Boolean)
  QV_DECLARER_SETTER_RELATION_(ModifierLienParente, Cardinal)
  QV_DECLARER_SETTER_RELATION_(ModifierResponsableLegal, Cardinal)
  QV_DECLARER_SETTER_RELATION_(ModifierAccesEspaceParents, Boolean)
#undef QV_DECLARER_SETTER_RELATION_
  // The recipients recomputed over every link, or over the links of the given students or
  // guardians (every link when they have none); failures are journalled, not returned.
  void ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() override;
  void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
      const TCardinalDynArray& ATableauEleves) override;
  void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
      const TCardinalDynArray& ATableauResponsables) override;
  void ReinitialiserAccesEspaceParents() override;
  void Supprimer(Cardinal ANumeroRelationEleveResponsable) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsEleveResponsable,
                                   TypeOptionOperationTableau AOption) override;
  void CreerAvecInfosComplet(Cardinal ANumeroEleve, Cardinal ANumeroResponsable, Cardinal ANumeroLienParente,
                             Boolean ADestinataireBulletin, Boolean ADestinataireInfosEleve,
                             Boolean ADestinataireInfosProfesseur, Boolean ADestinataireInfosRencontre,
                             Cardinal AResponsableLegal, Cardinal& ANumeroCree) override;
  void ModifierResponsable(Cardinal ANumeroRelationEleveResponsable, Cardinal ANumeroResponsable) override;
  // Both links must exist; they are deleted and made again with their ranks exchanged, in one
  // transaction.
  void PermuterResponsablesLegaux(Cardinal ANumeroEleve, Cardinal AResponsableLegal1,
                                  Cardinal AResponsableLegal2) override;
  TRef<IResultat> PermuterResponsablesLegauxDesEleves(const TCardinalDynArray& ANumerosEleves,
                                                      Cardinal AResponsableLegal1, Cardinal AResponsableLegal2,
                                                      TypeOptionOperationTableau AOption) override;

 private:
  void ModifierChamp(Cardinal ANumero, const std::function<void(TypeRelationEleveResponsable&)>& AChanger);
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption,
                                  const std::function<void(Cardinal)>& AModifier);
  // True for a link of rank 2 that counts as a first legal guardian: the student has none, or
  // this guardian lives elsewhere.
  bool RangDeuxCommeRangUn(const TypeRelationEleveResponsable& ARelation) const;
  // The recomputation over those links (none: every link).
  void ReinitialiserDestinataires(const TCardinalDynArray& ARelations);
};

}  // namespace qv
