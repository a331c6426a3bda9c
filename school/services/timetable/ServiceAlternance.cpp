/*
 * Deletes week alternations after detaching what refers to them, and offers a direct way to change
 * an alternation's record. The tables are read directly to find the dependent records, but those
 * are changed through their own services, taken from the same proxy list. Only the alternation's
 * own row is removed straight from FTable. The weekly calendar's clean-up reuses the single
 * deletion for each alternation it finds unused.
 */
#include "school/services/timetable/ServiceAlternance.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/teaching/ServiceSaisiePrecision.interface.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/services/timetable/I_ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"
#include "services/ServiceDeListe.h"

namespace qv {

void ModifierAlternanceSansProtection(TBaseXi* ABase, Cardinal ANumeroAlternance,
                                      const std::function<void(TypeAlternance&)>& AChanger) {
  ModifierArticleExistant(TableDeBase<TXiAlternance>(ABase), ANumeroAlternance, AChanger);
}

// In one transaction, with V the empty alternation: the alternation's courses take V on every
// week, then its course links and precision entries take V, its period links go; then it goes.
void TServiceAlternance::Supprimer(Cardinal ANumeroAlternance) {
  // Checked before the transaction opens, so a refusal comes before any dependent record has been
  // moved.
  VerifierArticleSupprimable(FTable, ANumeroAlternance);
  DansTransaction(this, [&] {
    // The replacement is looked up by its origin, so no article number is fixed in the code.
    const Cardinal V = FTable->GetNumeroParOrigine(OCA_Vide);
    const TRef<IServiceCours> Cours = GetServiceCours(ListeProxies());
    for (const Cardinal C : TableDeBase<TXiCours>(BaseXi())->NumerosCoursDAlternance(ANumeroAlternance))
      Cours->ModifierAlternance(C, V, DomaineAnneeComplete);
    const TCardinalDynArray LiensCours =
        TableDeBase<TXiRelationCoursRessource>(BaseXi())->NumerosRelationsDAlternance(ANumeroAlternance);
    if (!LiensCours.empty()) {
      // The service is looked up only when there is at least one link to change; the two blocks
      // below do the same.
      const TRef<IServiceRessourceCoursDirect> Direct = ServiceRecense<IServiceRessourceCoursDirect>(ListeProxies());
      // The set names only cccAlternanceRelation, and V is the value that goes with it.
      for (const Cardinal R : LiensCours) Direct->ModifierPrecisionDeRelation(R, {cccAlternanceRelation}, 0, V, 0, u"");
    }
    const TCardinalDynArray Precisions =
        TableDeBase<TXiSaisiePrecision>(BaseXi())->PrecisionsDAlternance(ANumeroAlternance);
    // The option asks for the batch to be cancelled on an error rather than carried on in part.
    if (!Precisions.empty())
      ServiceRecense<IServiceSaisiePrecision>(ListeProxies())->ModifierAlternanceTableau(Precisions, V, OOT_AnnulerSiErreur);
    const TCardinalDynArray Liens = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(BaseXi())
                                        ->NumerosRelationsDAlternanceCalendrier(ANumeroAlternance);
    if (!Liens.empty())
      GetServiceRelationAlternancePeriodeCalendrierCalendrier(ListeProxies())->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
    // Comes last: removed earlier, the alternation would still be named by the records that the
    // steps above have to find and change.
    FTable->Supprimer(ANumeroAlternance);
  });
}

// The weekly calendar's alternations that nothing uses any more: no course, course link,
// precision entry or period link.
void TServiceAlternance::SupprimerpourCalendrierhebdoInutilisees() {
  // One transaction encloses the whole clean-up, and each Supprimer called inside enters
  // DansTransaction again.
  DansTransaction(this, [&] {
    const auto* Cours = TableDeBase<TXiCours>(BaseXi());
    const auto* LiensCours = TableDeBase<TXiRelationCoursRessource>(BaseXi());
    const auto* Precisions = TableDeBase<TXiSaisiePrecision>(BaseXi());
    const auto* Liens = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(BaseXi());
    // The candidates are gathered into an array first, so the table is not being walked while
    // Supprimer takes rows out of it.
    const TCardinalDynArray Hebdo =
        NumerosArticlesTels(*FTable, [](const TypeAlternance& A) { return A.OrigineCreation == OCA_Expl_Hebdo; });
    // One remaining use of any of the four sorts is enough to keep the alternation. For those that
    // pass, Supprimer has no dependent record to move, but still makes its own check before
    // removing the row.
    for (const Cardinal A : Hebdo)
      if (Cours->NumerosCoursDAlternance(A).empty() && LiensCours->NumerosRelationsDAlternance(A).empty() &&
          Precisions->PrecisionsDAlternance(A).empty() && Liens->NumerosRelationsDAlternanceCalendrier(A).empty())
        Supprimer(A);
  });
}

QV_SERVICE_LOCAL(TServiceAlternance)

}  // namespace qv
