/*
 * Finds the general-coefficient row of a service by narrowing down: the period is normalised, the
 * service is replaced by the one it is attached to, then simulation, class or group decides which
 * lookup is made. Row number 0 means that no row applies.
 */
#include "school/tables/assessment/Requetes_Coefficient.h"

#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

bool TRequetesCoefficient::EstPeriodeAvecCoefficients(Cardinal APeriode) const {
  const TypeGenrePeriodeNotation G = FPeriodes->GetGenrePeriodePredefinie(APeriode);
  // Period 0 is barred from the second case whatever kind the table gives it.
  return G == pnTrimestre1 || (APeriode != 0 && G == pnUtilisateur);
}

Cardinal TRequetesCoefficient::GetNumeroCoefficientGeneral(Cardinal AService, Cardinal ASimulation, Cardinal AJeu,
                                                           Cardinal APeriode) const {
  // Must precede the test below, which among the predefined periods accepts only the first
  // trimester.
  FPeriodes->NormaliserPeriodeNotation(APeriode);
  if (!EstPeriodeAvecCoefficients(APeriode)) return 0;
  Cardinal LService = FServices->GetNumeroServiceRattachement(AService);
  if (LService == 0) LService = AService;
  TypeService S{};
  if (!FServices->LireArticle(LService, S)) return 0;
  if (ASimulation != 0)
    return FCoefficients->GetNumeroCoefficientDeSimulation(FServices->GetNumeroMatiere(LService), ASimulation);
  // The class comes from the attached-to service, the subject from the service asked for.
  if (S.NumeroClasse != 0)
    return FCoefficients->GetNumeroCoefficient(FServices->GetNumeroMatiere(AService), S.NumeroClasse, AJeu, 0, APeriode);
  if (AJeu != 0) return 0;
  Cardinal R = 0;
  for (const Cardinal F : FServices->GetListeServicesFils(LService)) {
    const Cardinal C = FCoefficients->GetNumeroCoefficient(FServices->GetNumeroMatiere(F), FServices->GetNumeroClasse(F),
                                                            0, 0, APeriode);
    // Child rows 5 and 5 give 5; 5 and 7, or one child without a row, give 0.
    if (C == 0 || (R != 0 && C != R)) return 0;
    R = C;
  }
  return R;
}

template <>
TRequetesCoefficient* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCoefficient>() {
  return EnregistrerRequetes(std::make_unique<TRequetesCoefficient>(Table<TXiService>(), Table<TXiPeriodeNotation>(),
                                                                    Table<TXiCoefficientGeneral>()));
}

}  // namespace qv
