/*
 * Creates, changes and deletes staged service records, singly or by array. A setter that changes a
 * reference goes through ModifierServiceGEP, which looks the reference up and then rewrites the
 * record with a lambda that sets one field. The array forms hand the matching single-record method
 * to OperationTableau, so a record is treated alike whichever way it is reached. Deletion removes
 * the course links that point to the record before the record itself. The class holds no state of
 * its own: records are reached through FTable, other tables and services through the base and the
 * proxy list.
 */
#include "school/services/teaching/ServiceServiceGEP.h"

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceServiceGEP, TServiceDorvan)

namespace {

// The reference checked (0 allowed when AZeroAutorise), then the staged record read, changed and
// written back.
template <class TReference, class TTable, class TChanger>
void ModifierServiceGEP(TBaseXi* ABase, TTable* ATable, Cardinal ANumero, Cardinal AReference, bool AZeroAutorise,
                        TChanger&& AChanger) {
  // TReference names the table to look in and cannot be deduced from the arguments, so callers
  // spell it out. With AZeroAutorise true, a call such as ModifierProfesseurGEP(12, 0) passes this
  // check and clears the teacher; with false, as for the subject, 0 stops here.
  VerifierReference<TReference>(ABase, AReference, AZeroAutorise);
  ModifierArticleExistant(ATable, ANumero, AChanger);
}

}  // namespace

TServiceServiceGEP::TServiceServiceGEP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                       TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceServiceGEP)) {}

void TServiceServiceGEP::CreerSurModele(const TypeServiceGEP& AServiceGEP, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AServiceGEP);
}

void TServiceServiceGEP::ModifierMatiereGEP(Cardinal ANumeroServiceGEP, Cardinal ANumeroMatiere) {
  ModifierServiceGEP<TXiMatiereGEP>(BaseXi(), FTable, ANumeroServiceGEP, ANumeroMatiere, false,
                                    [&](TypeServiceGEP& S) { S.NumeroMatiere = ANumeroMatiere; });
}

void TServiceServiceGEP::ModifierProfesseurGEP(Cardinal ANumeroServiceGEP, Cardinal ANumeroProfesseur) {
  ModifierServiceGEP<TXiProfesseurGEP>(BaseXi(), FTable, ANumeroServiceGEP, ANumeroProfesseur, true,
                                       [&](TypeServiceGEP& S) { S.NumeroProfesseur = ANumeroProfesseur; });
}

void TServiceServiceGEP::ModifierDisciplineGEP(Cardinal ANumeroServiceGEP, Cardinal ANumeroDiscipline) {
  ModifierServiceGEP<TXiDisciplineGEP>(BaseXi(), FTable, ANumeroServiceGEP, ANumeroDiscipline, true,
                                       [&](TypeServiceGEP& S) { S.NumeroDiscipline = ANumeroDiscipline; });
}

void TServiceServiceGEP::ModifierEtablissement(Cardinal ANumeroServiceGEP, Cardinal ANumeroEtablissement) {
  ModifierServiceGEP<TXiEtablissementBase>(BaseXi(), FTable, ANumeroServiceGEP, ANumeroEtablissement, false,
                                           [&](TypeServiceGEP& S) { S.NumeroEtablissement = ANumeroEtablissement; });
}

void TServiceServiceGEP::ModifierTraite(Cardinal ANumeroServiceGEP, Boolean ATraite) {
  // Traite is a plain flag with no reference to look up, so this setter goes straight to the
  // record.
  ModifierArticleExistant(FTable, ANumeroServiceGEP, [&](TypeServiceGEP& S) { S.Traite = ATraite; });
}

TRef<IResultat> TServiceServiceGEP::ModifierMatiereGEPTableau(const TCardinalDynArray& ATableau, Cardinal ANumero,
                                                              TypeOptionOperationTableau AOption) {
  // The lambda calls the whole single-record setter, so the reference is checked again for each
  // number it is given.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierMatiereGEP(N, ANumero); });
}

TRef<IResultat> TServiceServiceGEP::ModifierProfesseurGEPTableau(const TCardinalDynArray& ATableau, Cardinal ANumero,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierProfesseurGEP(N, ANumero); });
}

TRef<IResultat> TServiceServiceGEP::ModifierDisciplineGEPTableau(const TCardinalDynArray& ATableau, Cardinal ANumero,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierDisciplineGEP(N, ANumero); });
}

void TServiceServiceGEP::Supprimer(Cardinal ANumeroServiceGEP) {
  const Cardinal N = ANumeroServiceGEP;
  // Checked before the transaction opens, so a refused number starts no deletion at all.
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    // The links are listed while the record still exists and go first; with the record removed
    // before them they would point to a number that is gone. An empty list skips the link service
    // altogether.
    if (const TCardinalDynArray Liens = TableDeBase<TXiRelationCoursServiceGEP>(BaseXi())->NumerosDeServiceGEP(N);
        !Liens.empty())
      GetServiceRelationCoursServiceGEP(ListeProxies())->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

TRef<IResultat> TServiceServiceGEP::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                     TypeOptionOperationTableau AOption) {
  // Passing Supprimer rather than a bare table deletion makes the course links go with the records
  // here too.
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceServiceGEP)

}  // namespace qv
