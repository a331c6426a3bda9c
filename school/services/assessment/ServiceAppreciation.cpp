/*
 * Creates, changes and deletes appraisals, each write being preceded by a check of a named right.
 * The right depends on the appraisal's service number: 0 means a general appraisal, another number
 * a teacher's. Creations take that number from their arguments, while operations given only an
 * appraisal's number read it from the stored article first. The write then goes through the shared
 * table helpers on FTable, and the deletion of an array comes back to the single deletion for each
 * number.
 */
#include "school/services/assessment/ServiceAppreciation.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "services/ControleDroitsAppels.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceAppreciation, TServicesBaseTransactionnel)

TServiceAppreciation::TServiceAppreciation(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceAppreciation)) {}

// With ANumeroService 0 the right asked for is CDroitAppreciationGenerale; with 12, say, it is
// CDroitAppreciationProfesseur. Callers test no result and go on to write as soon as this returns.
void TServiceAppreciation::VerifierDroitAppreciation(Cardinal ANumeroService) {
  VerifierDroitNommeEnCours(u"IServiceAppreciation",
                            Utf8VersString(ANumeroService == 0 ? CDroitAppreciationGenerale : CDroitAppreciationProfesseur));
}

// When the number has no article, no right is checked and the caller's own table operation meets
// the missing number.
void TServiceAppreciation::VerifierDroitAppreciationStockee(Cardinal ANumeroAppreciation) {
  TypeAppreciation A;
  if (FTable->LireSiExiste(ANumeroAppreciation, A)) VerifierDroitAppreciation(A.NumeroService);
}

void TServiceAppreciation::CreerSurModele(const TypeAppreciation& AAppreciation, Cardinal& ANumeroCree) {
  VerifierDroitAppreciation(AAppreciation.NumeroService);
  ANumeroCree = CreerArticleSurModele(FTable, AAppreciation);
}

void TServiceAppreciation::Creer(Cardinal ANumeroEleve, Cardinal ANumeroClasse, Cardinal ANumeroService,
                                 Cardinal ARangAppreciation, Cardinal ANumeroPeriodeNotation, const String& AIntitule,
                                 Cardinal& ANumeroCree) {
  VerifierDroitAppreciation(ANumeroService);
  // The last argument is false for the class alone. The service is among those given true, 0 being
  // its value for a general appraisal.
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, true);
  VerifierReference<TXiClasse>(BaseXi(), ANumeroClasse, false);
  VerifierReference<TXiService>(BaseXi(), ANumeroService, true);
  VerifierReference<TXiPeriodeNotation>(BaseXi(), ANumeroPeriodeNotation, true);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeAppreciation& A) {
    A.NumeroEleve = ANumeroEleve;
    A.NumeroClasse = ANumeroClasse;
    A.NumeroService = ANumeroService;
    A.Rang = ARangAppreciation;
    A.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    // AIntitule serves two fields: at rank cRangEvolution it is converted into Evolution and
    // Intitule stays as in the empty article; at other ranks it is the text itself.
    if (ARangAppreciation == cRangEvolution)
      A.Evolution = EvolutionDeChaine(AIntitule);
    else
      A.Intitule = AIntitule;
  });
}

void TServiceAppreciation::Modifier(Cardinal ANumeroAppreciation, const TypeAppreciation& AAppreciation) {
  // A change from one kind to the other needs both rights.
  VerifierDroitAppreciationStockee(ANumeroAppreciation);
  // Stored service 0 and model service 12 ask for the general right, then the teacher's. Both
  // checks precede the write, which replaces the stored number that the first one reads.
  VerifierDroitAppreciation(AAppreciation.NumeroService);
  ModifierSurModeleGardantIdent(FTable, ANumeroAppreciation, AAppreciation);
}

// Writes the text whatever the article's rank; ModifierEvolution is the counterpart for the other
// field.
void TServiceAppreciation::ModifierIntitule(Cardinal ANumeroAppreciation, const String& AIntitule) {
  VerifierDroitAppreciationStockee(ANumeroAppreciation);
  ModifierArticleExistant(FTable, ANumeroAppreciation, [&](TypeAppreciation& A) { A.Intitule = AIntitule; });
}

void TServiceAppreciation::ModifierEvolution(Cardinal ANumeroAppreciation, TypeEvolution AEvolution) {
  VerifierDroitAppreciationStockee(ANumeroAppreciation);
  ModifierArticleExistant(FTable, ANumeroAppreciation, [&](TypeAppreciation& A) { A.Evolution = AEvolution; });
}

void TServiceAppreciation::Supprimer(Cardinal ANumeroAppreciation) {
  // Must come before the deletion, after which the service number could no longer be read.
  VerifierDroitAppreciationStockee(ANumeroAppreciation);
  SupprimerArticleVerifie(FTable, ANumeroAppreciation);
}

TRef<IResultat> TServiceAppreciation::SupprimerTableau(const TCardinalDynArray& ATableauAppreciations,
                                                       TypeOptionOperationTableau AOption) {
  // Going through Supprimer checks the right for each article, so an array may mix general and
  // teachers' appraisals.
  return SupprimerTableauArticles(this, FTable, ATableauAppreciations, AOption, [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceAppreciation)

}  // namespace qv
