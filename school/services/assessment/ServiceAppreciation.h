// The students' appraisals per period over their table: an appraisal names a class (required) and
// optionally a student, a teaching service and a grading period. The rank 8 carries a trend
// rather than a text ("+", "=", "-"); every other rank its text.
#pragma once

#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiAppreciation;

class TServiceAppreciation : public TServiceTableScolaire<IServiceAppreciation, TXiAppreciation> {
  QV_CLASSE(TServiceAppreciation)
 public:
  // The rank whose text is a trend.
  static constexpr Cardinal cRangEvolution = 8;

  TServiceAppreciation(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeAppreciation& AAppreciation, Cardinal& ANumeroCree) override;
  // Student, class (0 refused), service and period checked in this order.
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroClasse, Cardinal ANumeroService, Cardinal ARangAppreciation,
             Cardinal ANumeroPeriodeNotation, const String& AIntitule, Cardinal& ANumeroCree) override;
  // Every field but the stored Ident.
  void Modifier(Cardinal ANumeroAppreciation, const TypeAppreciation& AAppreciation) override;
  void ModifierIntitule(Cardinal ANumeroAppreciation, const String& AIntitule) override;
  void ModifierEvolution(Cardinal ANumeroAppreciation, TypeEvolution AEvolution) override;
  void Supprimer(Cardinal ANumeroAppreciation) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAppreciations, TypeOptionOperationTableau AOption) override;

 private:
  // Raises "Droits insuffisants" when the connected user may not change an appraisal of the
  // kind of the one of that service (0: a general appraisal).
  static void VerifierDroitAppreciation(Cardinal ANumeroService);
  // The same for the stored appraisal of that number; nothing when there is none (its change
  // raises its own error).
  void VerifierDroitAppreciationStockee(Cardinal ANumeroAppreciation);
};

}  // namespace qv
