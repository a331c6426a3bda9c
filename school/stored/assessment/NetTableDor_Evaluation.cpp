/*
 * Converts competence evaluations between stored and in-memory records and registers their table.
 * The author and the resource are references whose table depends on a genre held in the same
 * record, so both directions copy the plain fields first, then translate these two through shared
 * helpers. The older layout has no such genre to follow: it takes its author from the service and
 * ends by making the GUID unique.
 */
#include "school/stored/assessment/NetTableDor_Evaluation.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/teaching/TableDor_Service.h"

namespace qv {

QV_RESOURCESTRING(SIndividuInexistantEvaluation, u"Individu inexistant")
QV_RESOURCESTRING(SRessourceInexistanteEvaluation, u"Ressource inexistante")

Cardinal ConvertirIndividuEvaluation(TNetXiDor& ATable, TypeGenreIndividu AGenre, Cardinal AValeur, bool ALire,
                                     bool AHistorique, TRef<IErreur>& AErreur) {
  // Accepted genres form a range of byte values starting at tGI_Personnel; AHistorique only moves
  // its upper end. The check therefore depends on the declaration order of TypeGenreIndividu.
  return ConvertirReferenceDeGenre<TypeGenreIndividu>(
      ATable, static_cast<Byte>(AGenre), static_cast<Byte>(tGI_Personnel),
      static_cast<Byte>(AHistorique ? tGI_ProfesseurHistorique : tGI_Professeur), AValeur, ALire,
      SIndividuInexistantEvaluation, AErreur);
}

namespace {

// The resource, a group or a class, optional: no resource (0) is no error whatever the genre;
// one of another genre gives 0 and the error "Ressource inexistante".
Cardinal ConvertirRessourceEvaluation(TNetXiDor& ATable, TypeGenreRessource AGenre, Cardinal AValeur, bool ALire,
                                      TRef<IErreur>& AErreur) {
  // Tested before the genre, so an evaluation without a resource passes even if its genre byte is
  // outside the range below.
  if (AValeur == 0) return 0;
  return ConvertirReferenceDeGenre<TypeGenreRessource>(ATable, static_cast<Byte>(AGenre), static_cast<Byte>(Groupe),
                                                       static_cast<Byte>(Classe), AValeur, ALire,
                                                       SRessourceInexistanteEvaluation, AErreur, false);
}

}  // namespace

void TNetEvaluation::ConvertirNetEnXi(const TypeNetEvaluation& ANet, TypeEvaluation& AXi, TRef<IErreur>& AErreur,
                                      Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The genres are read from AXi, so the copy above must have run. This call passes AHistorique
  // false, so a teacher of the history is refused as author here.
  AXi.NumeroIndividu = ConvertirIndividuEvaluation(*this, AXi.GenreIndividu, ANet.IdentIndividu, true, false, AErreur);
  AXi.NumeroRessource = ConvertirRessourceEvaluation(*this, AXi.GenreRessource, ANet.IdentRessource, true, AErreur);
  // Only a creation sets the flag; a modification leaves what the copy gave.
  if (AFlag == 0) AXi.EstExtrait = true;
}

void TNetEvaluation::ConvertirXiEnNet(const TypeEvaluation& AXi, TypeNetEvaluation& ANet, TRef<IErreur>& AErreur,
                                      Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  // Same helpers as in reading, with ALire false: they take the number and return the ident to
  // store.
  ANet.IdentIndividu = ConvertirIndividuEvaluation(*this, AXi.GenreIndividu, AXi.NumeroIndividu, false, false, AErreur);
  ANet.IdentRessource = ConvertirRessourceEvaluation(*this, AXi.GenreRessource, AXi.NumeroRessource, false, AErreur);
}

// This product's bases below 20: a teacher's evaluation within a service, its author the service's
// teacher, unpublished and public, its GUID made unique (an evaluation the table refuses so is an
// error of its record).
void TNetEvaluationAvantDorvan::ConvertirNetEnXi(const TypeNetEvaluationAvantDorvan& ANet, TypeEvaluation& AXi,
                                                 TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  const auto* Services = TableDeBase<TXiService>();
  AXi.GenreIndividu = tGI_Professeur;
  // NumeroService comes from the copy above. Without a service, or without the services' table,
  // the author is 0 and no error is added here.
  AXi.NumeroIndividu = Services && AXi.NumeroService ? Services->GetNumeroProfesseur(AXi.NumeroService) : 0;
  AXi.DatePublication = 0;
  AXi.Prive = false;
  AXi.NumeroRessource = 0;
  AXi.NumeroMatiere = 0;
  if (AFlag == 0) AXi.EstExtrait = true;
  if (const auto* Evaluations = TableDeBase<TXiEvaluation>()) {
    try {
      // Runs last, once the other fields are settled, and may change the GUID in AXi.
      Evaluations->RendreGUIDUnique(0, AXi);
    } catch (const Exception& Ex) {
      // The failure is added to the record's errors instead of leaving this method as an
      // exception.
      AjouterErreurDeserialisation(AErreur, Ex.Message());
    }
  }
}

QV_INSTANCIATEUR_NET_DOR(EVALUATION, &TInstanciateurEvaluation::Instancier)

}  // namespace qv
