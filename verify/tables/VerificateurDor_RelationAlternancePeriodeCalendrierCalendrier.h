// The verifier of the relations of an alternation, a period and a calendar: the three deleting,
// and the check that the period and the calendar are also related by the empty alternation.
#pragma once

#include "school/tables/timetable/Type_OriginesCalendrier.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationAlternancePeriodeCalendrierCalendrier
    : public TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base {
 public:
  using TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base::
      TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base;
  String NomClasse() const override { return u"TVerificateurRelationAlternancePeriodeCalendrierCalendrier"; }
  // The inherited correctors, then TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut.
  void AjouterVerificateurs() override;
};

// The companion relation (empty alternation, same period and calendar) missing: created through
// the relations' service; still missing, the relation is deleted through it.
class TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// Through the relations' service, refusals caught: a relation created and made the table's
// current article; a relation deleted.
bool CreerRelationAlternancePeriodeCalendrier(TypeOrigineCreationRAPCC AOrigine, Cardinal AAlternance, Cardinal APeriode,
                                              Cardinal ACalendrier);
bool SupprimerRelationAlternancePeriodeCalendrier(Cardinal ANumero);

}  // namespace qv
