// The councils' summonses and the lessons that may hinder a council session, over their tables.
// A staff member is summoned to one council as its president or as another staff member, never
// both (checked on creation: "Modification impossible"); a president is always obligatory. A
// lesson's priority for a session is raised to obligatory only while none of its teachers or
// rooms is an obligatory participant of a placed council of the session at an overlapping place.
#pragma once

#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceCoursGenantSession.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiConvocationConseil;
class TXiCoursGenantSession;

class TServiceConvocationConseil : public TServiceTableDorvan<IServiceConvocationConseil, TXiConvocationConseil> {
  QV_CLASSE(TServiceConvocationConseil)
 public:
  TServiceConvocationConseil(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);
  void CreerSurModele(const TypeConvocationConseil& AConvocationConseil, Cardinal& ANumeroCree) override;
  // The single staff role's rule first; a president's summons is made obligatory.
  void Creer(Cardinal ANumeroConseil, TypeGenreConvocationConseil AGenreConvoque, Cardinal ANumeroConvoque,
             Cardinal& ANumeroCree) override;
  void CreerObligatoire(Cardinal ANumeroConseil, TypeGenreConvocationConseil AGenreConvoque, Cardinal ANumeroConvoque,
                        Cardinal& ANumeroCree) override;
  // The person must exist in the table of his kind (0 refused); the rule is not applied.
  void ModifierRessourceConvoquee(Cardinal ANumeroConvocationConseil, TypeGenreConvocationConseil AGenreConvoque,
                                  Cardinal ANumeroConvoque) override;
  // Counts no success.
  TRef<IResultat> ModifierRessourceConvoqueeTableau(const TCardinalDynArray& ATableauConvocations,
                                                    TypeGenreConvocationConseil AGenreConvoque, Cardinal ANumeroConvoque,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierRessourceConvoqueeEtObligatoire(Cardinal ANumeroConvocationConseil,
                                               TypeGenreConvocationConseil AGenreConvoque, Cardinal ANumeroConvoque,
                                               Boolean AEstObligatoire) override;
  void ModifierEstObligatoire(Cardinal ANumeroConvocationConseil, Boolean AEstObligatoire) override;
  void Supprimer(Cardinal ANumeroConvocationConseil) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauConvocationsConseil,
                                   TypeOptionOperationTableau AOption) override;

 private:
  void VerifierRoleUniquePersonnel(Cardinal AConseil, TypeGenreConvocationConseil AGenre, Cardinal AConvoque);
  Cardinal CreerConvocation(Cardinal AConseil, TypeGenreConvocationConseil AGenre, Cardinal AConvoque,
                            bool AObligatoire);
};

class TServiceCoursGenantSession : public TServiceTableDorvan<IServiceCoursGenantSession, TXiCoursGenantSession> {
  QV_CLASSE(TServiceCoursGenantSession)
 public:
  TServiceCoursGenantSession(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);
  void Creer(Cardinal ANumeroSession, Cardinal ANumeroCours, TypePrioriteCoursGenant APriorite,
             Cardinal& ANumeroCree) override;
  void ModifierPriorite(Cardinal ANumeroCoursGenantSession, TypePrioriteCoursGenant APriorite) override;
  TRef<IResultat> ModifierPrioriteTableau(const TCardinalDynArray& ATableauCoursGenantsSession,
                                          TypePrioriteCoursGenant APriorite, TypeOptionOperationTableau AOption) override;
  // False, nothing changed, without a record of the lesson for the session or when an obligatory
  // priority would clash with a council; lowering is never refused.
  Boolean ChangerPrioriteDeSession(Cardinal ANumeroCours, Cardinal ANumeroSession,
                                   TypePrioriteCoursGenant APriorite) override;
  // A lesson left unchanged is no failure; counts no success.
  TRef<IResultat> ChangerPrioriteDuTableauDeSession(const TCardinalDynArray& ATableauCours, Cardinal ANumeroSession,
                                                    TypePrioriteCoursGenant APriorite,
                                                    TypeOptionOperationTableau AOption) override;
  // Every lesson that may hinder (neither a council nor a parent course) and has no record for
  // the session gets one, obligatory; in one level.
  void CreerPourSession(Cardinal ANumeroSession) override;
  void Supprimer(Cardinal ANumeroCoursGenantSession) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCoursGenantsSession,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
