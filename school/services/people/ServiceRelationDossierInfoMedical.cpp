/*
 * Puts items of the medical-information list into medical files and takes them out, one link
 * record per pair. Creer checks both ends and builds the record, while CreerSurModele hands a
 * ready-made one to the table. The array operations run the single-item methods on each number, so
 * an element meets the same checks alone or in a batch.
 */
#include "school/services/people/ServiceRelationDossierInfoMedical.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationDossierInfoMedical, TServicesBaseTransactionnel)


TServiceRelationDossierInfoMedical::TServiceRelationDossierInfoMedical(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationDossierInfoMedical)) {}

// Makes no check of the file or item here: the model goes to the table as given.
void TServiceRelationDossierInfoMedical::CreerSurModele(const TypeRelationDossierInfoMedical& ARelationDossierInfoMedical,
                                                        Cardinal& ANumeroCree) {
  // The model is const, so the table works on a local copy.
  TypeRelationDossierInfoMedical R = ARelationDossierInfoMedical;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationDossierInfoMedical::Creer(Cardinal ANumeroDossierMedical, Cardinal ANumeroInfoMedicale,
                                               Cardinal& ANumeroCree) {
  // Both ends are checked before the record is built, so a refusal leaves nothing created.
  TXi_::VerifierArticle(TableDeBase<TXiDossierMedical>(BaseXi()), ANumeroDossierMedical, false);
  TXi_::VerifierArticle(TableDeBase<TXiInfoMedicale>(BaseXi()), ANumeroInfoMedicale, false);
  TypeRelationDossierInfoMedical R;
  // Gives the fields without an argument, such as the reminder date, their initial values; it
  // comes before the two numbers so as not to undo them.
  FTable->InitialiserContenu(R);
  R.NumeroDossierMedical = ANumeroDossierMedical;
  R.NumeroInfoMedicale = ANumeroInfoMedicale;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationDossierInfoMedical::ModifierDateRappel(Cardinal ANumeroRelationDossierInfoMedical,
                                                            TDateTime ADateRappel) {
  // Only the date changes; the file and item of a link stay as created.
  ModifierArticleVerifie(FTable, ANumeroRelationDossierInfoMedical,
                         [&](TypeRelationDossierInfoMedical& R) { R.DateRappel = ADateRappel; });
}

TRef<IResultat> TServiceRelationDossierInfoMedical::CreerTableau(Cardinal ANumeroDossierMedical,
                                                                 const TCardinalDynArray& ATableauInfoMedicale,
                                                                 TypeOptionOperationTableau AOption) {
  TXi_::VerifierArticle(TableDeBase<TXiDossierMedical>(BaseXi()), ANumeroDossierMedical, false);
  // The array holds item numbers, hence the items' table here and not FTable. For file 5 and items
  // 3 and 8 the calls are Creer(5, 3, N) and Creer(5, 8, N).
  return OperationTableau(this, TableDeBase<TXiInfoMedicale>(BaseXi()), TGenreOperationTableau::Creation,
                          ATableauInfoMedicale, AOption, [&](Cardinal NumeroInfo) {
                            // The new link's number is dropped; the caller gets only the overall
                            // result.
                            Cardinal N = 0;
                            Creer(ANumeroDossierMedical, NumeroInfo, N);
                          });
}

void TServiceRelationDossierInfoMedical::Supprimer(Cardinal ANumeroRelationDossierInfoMedical) {
  SupprimerArticleVerifie(FTable, ANumeroRelationDossierInfoMedical);
}

TRef<IResultat> TServiceRelationDossierInfoMedical::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsDossierInfoMedical, TypeOptionOperationTableau AOption) {
  // Here the numbers are those of the links themselves, so FTable is the table passed.
  return SupprimerTableauArticles(this, FTable, ATableauRelationsDossierInfoMedical, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceRelationDossierInfoMedical)

}  // namespace qv
