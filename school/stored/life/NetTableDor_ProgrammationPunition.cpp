#include "school/stored/life/NetTableDor_ProgrammationPunition.h"

#include <exception>
#include <type_traits>

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/life/ConversionsDiscipline.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"

namespace qv {

namespace {

// The postponement an older execution names by its date: made through the conversion services
// when the date is positive; 0 otherwise, or when the creation fails (journalled).
Cardinal ReportDeDate(const TNetXiDor& ATable, TDateTime ADateReport) {
  if (!(ADateReport > 0)) return 0;
  try {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    if (!Services) throw Exception(u"IServicesConversionNet");
    return Services->CreerReportPunition(ATable.GetBaseXi(), ADateReport);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TNetProgrammationPunition.DateReport");
    return 0;
  }
}

// This product's older executions: the fields of the same name copied, the supervisor's staff
// member from the older agent, the state, the duration and the comment as their layout holds
// them, the postponement made from its date when the execution is created.
template <class TLayout, class TNet>
void ConvertirProgrammationAncienne(TLayout& T, const TNet& N, TypeProgrammationPunition& X, TRef<IErreur>& E,
                                    Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    X.Ident = N.Ident;
    return;
  }
  CopierChampsNetEnXi(T, N, X, E);
  X.NumeroPersonnelSurveillant = PersonnelDAgentVlt(T, N.IdentAgentSurveillant, E, u"IdentAgentSurveillant", N.Ident);
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(N.Etat)>, Cardinal>) {
    X.Etat = EnumerationOctetBas<TypeEtatPunition>(N.Etat, E);
  } else {
    // The one-byte state is copied with the fields of the same name, checked against the
    // enumeration there.
    X.DureeExecution = TypeDuree{N.DureeExecution};
    X.Commentaire = TexteCourtControle(N.Commentaire, E);
  }
  X.NumeroReportPunition = AFlag == 0 ? ReportDeDate(T, N.DateReport) : 0;
}

}  // namespace

QV_CONVERSIONS_ProgrammationPunition

void TNetProgrammationPunition::ConvertirNetEnXi(const TypeNetProgrammationPunition& N, TypeProgrammationPunition& X,
                                                 TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    X.Ident = N.Ident;
    return;
  }
  CopierChampsNetEnXi(*this, N, X, E);
  X.Etat = EnumerationOctetBas<TypeEtatPunition>(N.Etat, E);
}

void TNetProgrammationPunition::ConvertirXiEnNet(const TypeProgrammationPunition& X, TypeNetProgrammationPunition& N,
                                                 TRef<IErreur>& E, Cardinal, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    N.Ident = X.Ident;
    return;
  }
  CopierChampsXiEnNet(*this, X, N, E);
  N.Etat = static_cast<Cardinal>(X.Etat);
}

QV_INSTANCIATEUR_NET_DOR(PROGRAMMATIONPUNITION, &TInstanciateurProgrammationPunition::Instancier)

}  // namespace qv
