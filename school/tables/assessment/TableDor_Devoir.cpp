/*
 * Sets up new tests and finds them by service or creation date. RendreDateCreationUnique relies on
 * GetNumeroDevoirDeCreation to move a creation date until no other test of the service holds it.
 */
#include "school/tables/assessment/TableDor_Devoir.h"

#include <algorithm>

#include "core/base/DateHeure.h"
#include "core/systeme/QVFactoryGUID.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "tables/XiObj.h"

namespace qv {

namespace {

// A TDateTime counts in days, so one millisecond is 1/86,400,000.
constexpr TDateTime cUneMilliseconde = 1.0 / (24.0 * 60 * 60 * 1000);

}  // namespace

void TXiDevoir::InitialiserContenu(TypeDevoir& AEnregistrement) {
  TXiDevoir_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.IdentifiantGUID = TQVFactoryGUID::CreateTGUID();
}

bool TXiDevoir::ServiceADesDevoirs(Cardinal ANumeroService) const {
  TypeService S{};
  if (!FServices->LireArticle(ANumeroService, S)) return false;
  if (GetNombreDevoirsDeService(ANumeroService) > 0) return true;
  // Sub-services are examined only for a subject service; for any other, its own tests decide.
  if (!EstServiceDeMatiere(S)) return false;
  const TypeEnsembleCardinal LSousServices = FServices->GetEnsembleSousServices(ANumeroService);
  for (Integer I = 0; I < LSousServices.Count(); ++I)
    if (GetNombreDevoirsDeService(LSousServices.GetElement(I)) > 0) return true;
  return false;
}

Cardinal TXiDevoir::GetNumeroDevoirDeCreation(Cardinal ANumeroService, TDateTime ADateCreation) const {
  TypeDevoir L{};
  L.DateCreation = ADateCreation;
  L.NumeroService = ANumeroService;
  return NumeroDeCle(FIndexCreation, L, 2);
}

TDateTime TXiDevoir::GetDateDevoir(Cardinal ANumero) const {
  TypeDevoir D{};
  return LireArticle(ANumero, D) ? D.DateDevoir : 0;
}

void TXiDevoir::RendreDateCreationUnique(TypeDevoir& ADevoir, Cardinal ANumero) const {
  TDateTime LDate = ADevoir.DateCreation;
  for (Integer LEssai = 0;; ++LEssai) {
    const Cardinal LAutre = GetNumeroDevoirDeCreation(ADevoir.NumeroService, LDate);
    // A date held by ANumero itself is accepted, so a test already stored keeps its own date.
    if (LAutre == 0 || LAutre == ANumero) break;
    // LEssai starts at 0, so 100,000 moves are allowed and the exception comes when the next
    // lookup still finds the date taken.
    if (LEssai >= cEssaisDateCreation) throw EExceptionCreationImpossible(this);
    // If 10:00:00.000 is taken and it is now 09:00, the next try is 10:00:00.001; if it is now
    // 11:00, the next try is 11:00. The date thus moves forward at each try.
    LDate = std::max(Now(), LDate + cUneMilliseconde);
  }
  ADevoir.DateCreation = LDate;
}

}  // namespace qv
