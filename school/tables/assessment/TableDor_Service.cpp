/*
 * Narrows the lists of teaching services and moves between a group's service and its parts within
 * classes. A class or group number of 0 means the service has none; both set means a group's part
 * within a class. The lists pass through Filtrer, while the two conversions change the class in a
 * copied record and search the key index with it.
 */
#include "school/tables/assessment/TableDor_Service.h"

#include <algorithm>

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/OutilsTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiService, TXiService_Base)

namespace {

// Keeps the order of ANumeros, so the lists come out in the order the index gave them.
template <class TGarder>
TCardinalDynArray Filtrer(const TXiService& ATable, const TCardinalDynArray& ANumeros, TGarder&& AGarder) {
  TCardinalDynArray R;
  for (const Cardinal N : ANumeros)
    if (AGarder(ATable.GetArticle(N, gaNil)->FContenu)) R.push_back(N);
  return R;
}

}  // namespace

TCardinalDynArray TXiService::GetListeServicesDeGroupe(Cardinal ANumeroGroupe, bool AAvecClasses) const {
  // 0 marks a service without a group, so it names no group to search for.
  if (ANumeroGroupe == 0) return {};
  return Filtrer(*this, NumerosServicesDeGroupe(ANumeroGroupe),
                 [&](const TypeService& S) { return AAvecClasses || S.NumeroClasse == 0; });
}

TCardinalDynArray TXiService::GetListeServicesDeClasse(Cardinal ANumeroClasse, bool AAvecGroupes) const {
  if (ANumeroClasse == 0) return {};
  return Filtrer(*this, NumerosServicesDeClasse(ANumeroClasse),
                 [&](const TypeService& S) { return AAvecGroupes || S.NumeroGroupe == 0; });
}

bool TXiService::EstServiceSansClasse(Cardinal ANumeroService) const {
  TypeService S{};
  return LireArticle(ANumeroService, S) && S.NumeroClasse == 0;
}

bool TXiService::EstServiceDeGroupeDeClasse(Cardinal ANumeroService) const {
  TypeService S{};
  return LireArticle(ANumeroService, S) && S.NumeroClasse != 0 && S.NumeroGroupe != 0;
}

Cardinal TXiService::GetServiceSansClasse(Cardinal ANumeroService) const {
  TypeService S{};
  if (!LireArticle(ANumeroService, S) || S.NumeroClasse == 0 || S.NumeroGroupe == 0) return 0;
  // S is a local copy, so this alters only the search key: class 12 with group 5 becomes class 0
  // with group 5.
  S.NumeroClasse = 0;
  return NumeroDeCle(FIndexCle, S);
}

Cardinal TXiService::GetServiceDeGroupeDeClasse(Cardinal ANumeroService, Cardinal ANumeroClasse) const {
  TypeService S{};
  if (ANumeroClasse == 0 || !LireArticle(ANumeroService, S) || S.NumeroGroupe == 0) return 0;
  // A part already within a class is accepted too; its class is replaced, which leads to the same
  // group's part in another class.
  S.NumeroClasse = ANumeroClasse;
  return NumeroDeCle(FIndexCle, S);
}

TCardinalDynArray TXiService::ProfesseursDuService(Cardinal ANumeroService, bool AAvecProfesseurPropre) const {
  TypeService S{};
  if (!LireArticle(ANumeroService, S) || S.NumeroProfesseur == 0) return {};
  // A sub-subject service gives its teacher whatever the flag says. The list holds one number at
  // most.
  if (S.GenreService == GS_SousMatiere || AAvecProfesseurPropre) return {S.NumeroProfesseur};
  return {};
}

QV_FABRIQUE_TABLE_VLT(TXiService)

}  // namespace qv
