#include "school/services/people/ServicesNiveauxProvisoires.h"

#include "school/services/people/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_CoursPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TIServiceRelationOrientationNiveauProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TIServiceRelationStructureMatiereMEFProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationNiveauPeriodeNotationProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceCoursPrevisionnelProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceClassePrevProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationClassePrevMEFProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationMatiereMEFProvisoire, TIServiceRelationMatiereMEFProvisoire)
QV_DEFINIR_CLASSE(TServiceStructurePRVProvisoire, TIServiceStructurePRVProvisoire)
QV_DEFINIR_CLASSE(TServiceServicePrevisionnelProvisoire, TIServiceServicePrevisionnelProvisoire)

namespace {

// An array call's arguments as the recording stand-ins keep them: the elements, then the values.
std::vector<double> ArgumentsTableau(const TCardinalDynArray& ATableau, std::initializer_list<double> AValeurs) {
  std::vector<double> R(ATableau.begin(), ATableau.end());
  R.insert(R.end(), AValeurs);
  return R;
}

// The level (or another number field) of each article of TTable set through the table's checks.
template <class TTable, class TChamp>
TRef<IResultat> ModifierChampTableau(TServicesBaseTransactionnel* AService, const TCardinalDynArray& ATableau,
                                     TChamp AChamp, Cardinal AValeur, TypeOptionOperationTableau AOption) {
  auto* Table = TableDeBase<TTable>(AService->BaseXi());
  return OperationTableau(
      AService, Table, TGenreOperationTableau::Modification, ATableau, AOption,
      [&](Cardinal N) { ModifierArticleVerifie(Table, N, [&](auto& R) { R.*AChamp = AValeur; }); }, false);
}

template <class TTable>
TRef<IResultat> SupprimerTableauDeTable(TServicesBaseTransactionnel* AService, const TCardinalDynArray& ATableau,
                                        TypeOptionOperationTableau AOption) {
  auto* Table = TableDeBase<TTable>(AService->BaseXi());
  return SupprimerTableauArticles(AService, Table, ATableau, AOption,
                                  [&](Cardinal N) { SupprimerArticleVerifie(Table, N); });
}

}  // namespace

TServiceRelationNiveauPeriodeNotationProvisoire::TServiceRelationNiveauPeriodeNotationProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationNiveauPeriodeNotation>(cMasqueServiceServeurSeul);
}
void TServiceRelationNiveauPeriodeNotationProvisoire::Supprimer(Cardinal N) {
  Enregistrer(u"Supprimer", {double(N)});
  SupprimerArticleVerifie(TableDeBase<TXiRelationNiveauPeriodeNotation>(BaseXi()), N);
}

TServiceCoursPrevisionnelProvisoire::TServiceCoursPrevisionnelProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                         TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceCoursPrevisionnel>(cMasqueServiceServeurSeul);
}
TRef<IResultat> TServiceCoursPrevisionnelProvisoire::ModifierNiveauTableau(const TCardinalDynArray& ATableau,
                                                                           Cardinal ANumero,
                                                                           TypeOptionOperationTableau AOption) {
  Enregistrer(u"ModifierNiveauTableau", ArgumentsTableau(ATableau, {double(ANumero), double(AOption)}));
  return ModifierChampTableau<TXiCoursPrevisionnel>(this, ATableau, &TypeCoursPrevisionnel::NumeroNiveau, ANumero,
                                                    AOption);
}

TServiceClassePrevProvisoire::TServiceClassePrevProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                           TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceClassePrev>(cMasqueServiceServeurSeul);
}
TRef<IResultat> TServiceClassePrevProvisoire::ModifierNiveauTableau(const TCardinalDynArray& ATableau, Cardinal ANumero,
                                                                    TypeOptionOperationTableau AOption) {
  Enregistrer(u"ModifierNiveauTableau", ArgumentsTableau(ATableau, {double(ANumero), double(AOption)}));
  return ModifierChampTableau<TXiClassePrev>(this, ATableau, &TypeClassePrev::NumeroNiveau, ANumero, AOption);
}

TServiceRelationClassePrevMEFProvisoire::TServiceRelationClassePrevMEFProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationClassePrevMEF>(cMasqueServiceServeurSeul);
}
TRef<IResultat> TServiceRelationClassePrevMEFProvisoire::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                          TypeOptionOperationTableau AOption) {
  Enregistrer(u"SupprimerTableau", ArgumentsTableau(ATableau, {double(AOption)}));
  return SupprimerTableauDeTable<TXiRelationClassePrevMEF>(this, ATableau, AOption);
}

TRef<IResultat> TServiceRelationMatiereMEFProvisoire::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                       TypeOptionOperationTableau AOption) {
  TIServiceRelationMatiereMEFProvisoire::SupprimerTableau(ATableau, AOption);
  return SupprimerTableauDeTable<TXiRelationMatiereMEF>(this, ATableau, AOption);
}
TRef<IResultat> TServiceRelationMatiereMEFProvisoire::ModifierEffectifTableau(const TCardinalDynArray& ATableau,
                                                                              Cardinal ANumero,
                                                                              TypeOptionOperationTableau AOption) {
  TIServiceRelationMatiereMEFProvisoire::ModifierEffectifTableau(ATableau, ANumero, AOption);
  return ModifierChampTableau<TXiRelationMatiereMEF>(this, ATableau, &TypeRelationMatiereMEF::Effectif, ANumero,
                                                     AOption);
}

TRef<IResultat> TServiceStructurePRVProvisoire::ModifierNiveauTableau(const TCardinalDynArray& ATableau,
                                                                      Cardinal ANumero,
                                                                      TypeOptionOperationTableau AOption) {
  TIServiceStructurePRVProvisoire::ModifierNiveauTableau(ATableau, ANumero, AOption);
  return ModifierChampTableau<TXiStructurePRV>(this, ATableau, &TypeStructurePRV::NumeroNiveau, ANumero, AOption);
}

TRef<IResultat> TServiceRelationMatiereMEFProvisoire::ModifierPonderationTableau(const TCardinalDynArray& ATableau,
                                                                                 Cardinal ANumero,
                                                                                 TypeOptionOperationTableau AOption) {
  TIServiceRelationMatiereMEFProvisoire::ModifierPonderationTableau(ATableau, ANumero, AOption);
  return ModifierChampTableau<TXiRelationMatiereMEF>(this, ATableau, &TypeRelationMatiereMEF::NumeroPonderation,
                                                     ANumero, AOption);
}

TRef<IResultat> TServiceStructurePRVProvisoire::ModifierPonderationTableau(const TCardinalDynArray& ATableau,
                                                                           Cardinal ANumero,
                                                                           TypeOptionOperationTableau AOption) {
  TIServiceStructurePRVProvisoire::ModifierPonderationTableau(ATableau, ANumero, AOption);
  return ModifierChampTableau<TXiStructurePRV>(this, ATableau, &TypeStructurePRV::NumeroPonderation, ANumero,
                                               AOption);
}

TRef<IResultat> TServiceServicePrevisionnelProvisoire::ModifierPonderationTableau(const TCardinalDynArray& ATableau,
                                                                                  Cardinal ANumero,
                                                                                  TypeOptionOperationTableau AOption) {
  TIServiceServicePrevisionnelProvisoire::ModifierPonderationTableau(ATableau, ANumero, AOption);
  return ModifierChampTableau<TXiServicePrevisionnel>(this, ATableau, &TypeServicePrevisionnel::NumeroPonderation,
                                                      ANumero, AOption);
}

}  // namespace qv
