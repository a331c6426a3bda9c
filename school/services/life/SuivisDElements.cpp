/*
 * Creates the follow-up of an element or deletes those it has: the follow-ups' table gives the
 * initial record and the list of numbers, while the writes go through the service found in AListe.
 */
#include "school/services/life/SuivisDElements.h"

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "services/ServiceDeListe.h"

namespace qv {

Cardinal CreerSuiviDElement(const TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                            TypeGenreAbsenceRetard AGenre, Cardinal ANumeroElement) {
  TypeSuiviAbsenceRetard S;
  TableDeBase<TXiSuiviAbsenceRetard>(ABase)->InitialiserContenu(S);
  S.GenreAbsenceRetard = AGenre;
  S.NumeroElement = ANumeroElement;
  Cardinal N = 0;
  // N starts at 0 and takes the created number from the service.
  ServiceRecense<IServiceSuiviAbsenceRetard>(AListe)->Creer(S, N);
  return N;
}

void SupprimerSuivisDElement(const TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                             TypeGenreAbsenceRetard AGenre, Cardinal ANumeroElement) {
  const TCardinalDynArray Suivis = TableDeBase<TXiSuiviAbsenceRetard>(ABase)->GetListeSuivisDElement(ANumeroElement, AGenre);
  // An element without follow-ups makes no call to the service.
  if (!Suivis.empty()) ServiceRecense<IServiceSuiviAbsenceRetard>(AListe)->SupprimerTableau(Suivis, OOT_AnnulerSiErreur);
}

}  // namespace qv
