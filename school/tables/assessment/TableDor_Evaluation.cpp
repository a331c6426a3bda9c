/*
 * Prepares new evaluations and tells whose they are and which class or group they concern. A staff
 * member's evaluation carries its resource on the record, whereas a teacher's takes it from its
 * service, so most answers for teachers go through FServices.
 */
#include "school/tables/assessment/TableDor_Evaluation.h"

#include "core/systeme/QVFactoryGUID.h"
#include "school/tables/assessment/RelationsDIndividu.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

void TXiEvaluation::InitialiserContenu(TypeEvaluation& AEnregistrement) {
  // The base fills the record first, so the values set below are the ones that remain.
  TXiEvaluation_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.IdentifiantGUID = TQVFactoryGUID::CreateTGUID();
  AEnregistrement.GenreIndividu = tGI_Professeur;
  AEnregistrement.GenreRessource = TypeGenreRessource::Classe;
}

void TXiEvaluation::RendreGUIDUnique(Cardinal ANumero, TypeEvaluation& AEvaluation, TSourceGUID ASource) const {
  // Without a source the usual generator is used; a caller may pass its own function to control
  // the draws.
  if (!ASource) ASource = &TQVFactoryGUID::CreateTGUID;
  for (Integer LEssai = 0;; ++LEssai) {
    const Cardinal LAutre = GetNumeroDeGUID(AEvaluation.IdentifiantGUID);
    // The GUID is kept when nobody holds it or when the holder is ANumero itself. With ANumero at
    // 0, any holder counts as another evaluation.
    if (LAutre == 0 || LAutre == ANumero) return;
    // LEssai starts at 0, so 100 draws are made and the exception comes if the last one is also
    // taken. Each draw is written straight into the record.
    if (LEssai >= cEssaisGUID) throw EExceptionCreationImpossible(this);
    AEvaluation.IdentifiantGUID = ASource();
  }
}

TCardinalDynArray TXiEvaluation::GetListeEvaluationsDeRessource(Cardinal ARessource, TypeGenreRessource AGenre) const {
  TypeEvaluation LCle{};
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  // Genre and number are compared together, since class 5 and group 5 are different resources with
  // the same number.
  return ListeNumerosDeCle(FIndexRessource, LCle, 2);
}

TCardinalDynArray TXiEvaluation::GetListeEvaluationsDIndividu(Cardinal AIndividu, TypeGenreIndividu AGenre) const {
  return ListeRelationsDIndividu(*this, FIndexIndividuLibelle, AIndividu, AGenre);
}

TCardinalDynArray TXiEvaluation::GetListeEvaluationsDeClasse(Cardinal AClasse) const {
  TCardinalDynArray R;
  // An evaluation carries a single service, so it can appear twice only if the list of services
  // repeats one.
  for (const Cardinal S : FServices->GetListeServicesDeClasse(AClasse, true)) {
    const TCardinalDynArray L = GetListeEvaluationsDeService(S);
    R.insert(R.end(), L.begin(), L.end());
  }
  return R;
}

bool TXiEvaluation::EstEvaluationDeLIndividu(Cardinal AEvaluation, TypeGenreIndividu AGenre, Cardinal AIndividu) const {
  const auto* A = GetArticle(AEvaluation, gaNil);
  if (!A) return false;
  const TypeEvaluation& E = A->FContenu;
  // The genre is compared as well as the number, because a teacher and a staff member may have the
  // same number.
  if (E.GenreIndividu == AGenre && E.NumeroIndividu == AIndividu) return true;
  // A teacher who is not the recorded author still qualifies through the service, but only for a
  // teacher's evaluation; staff members must be the author.
  return E.GenreIndividu == tGI_Professeur && AGenre == tGI_Professeur &&
         FServices->EstProfesseurDuService(E.NumeroService, AIndividu);
}

Cardinal TXiEvaluation::RessourceDeLEvaluation(Cardinal AEvaluation, TypeGenreRessource AGenre) const {
  const auto* A = GetArticle(AEvaluation, gaNil);
  if (!A) return 0;
  const TypeEvaluation& E = A->FContenu;
  // The stored resource answers only for its own genre: an evaluation set on a class gives 0 when
  // its group is asked for.
  if (E.GenreIndividu == tGI_Personnel) return E.GenreRessource == AGenre ? E.NumeroRessource : 0;
  if (E.GenreIndividu != tGI_Professeur) return 0;
  // The record's own resource fields are not consulted for a teacher's evaluation, even though
  // InitialiserContenu sets a genre there.
  return AGenre == TypeGenreRessource::Classe ? FServices->GetNumeroClasse(E.NumeroService)
                                              : FServices->GetNumeroGroupe(E.NumeroService);
}

Cardinal TXiEvaluation::GetClasseDeLEvaluation(Cardinal AEvaluation) const {
  return RessourceDeLEvaluation(AEvaluation, TypeGenreRessource::Classe);
}

Cardinal TXiEvaluation::GetGroupeDeLEvaluation(Cardinal AEvaluation) const {
  return RessourceDeLEvaluation(AEvaluation, TypeGenreRessource::Groupe);
}

}  // namespace qv
