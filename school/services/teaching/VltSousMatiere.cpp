/*
 * Looks up sub-subjects by mother subject and label, tells whether one may be deleted, and creates
 * new ones. Lookups read the table directly, while creation goes through IServiceSousMatiere. A
 * missing table gives 0, false or an empty label instead of an error. The deletion check joins two
 * tests, of which the one on teaching services decides in practice.
 */
#include "school/services/teaching/VltSousMatiere.h"

#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

Cardinal TSousMatiere::GetArticleNumero(Cardinal ANumeroMatiereMere, const String& ALibelle) {
  return GetArticleNumero(-1, ANumeroMatiereMere, ALibelle);
}

Cardinal TSousMatiere::GetArticleNumero(Integer A_IBase, Cardinal ANumeroMatiereMere, const String& ALibelle) {
  const TXiSousMatiere* T = TableCourante<TXiSousMatiere>(A_IBase);
  return T ? T->GetNumeroSousMatiereDeLibelle(ANumeroMatiereMere, ALibelle, true) : 0;
}

// As this is false for each article, SuppressionArticleImpossible comes down to ArticleReference.
bool TSousMatiere::EstUnArticleParDefaut(const TypeSousMatiere&) { return false; }

bool TSousMatiere::EstUnArticleParDefaut(Cardinal ANumero) {
  const TXiSousMatiere* T = TableCourante<TXiSousMatiere>();
  TypeSousMatiere S;
  return T && T->LireArticle(ANumero, S) && EstUnArticleParDefaut(S);
}

bool TSousMatiere::ArticleReference(Cardinal ANumero) {
  const TXiSousMatiere* T = TableCourante<TXiSousMatiere>();
  const TXiService* Services = TableCourante<TXiService>();
  return T && Services && ANumero != 0 && T->ArticleExiste(ANumero) &&
         !Services->GetListeServicesDeSousMatiere(ANumero).empty();
}

// False is also the answer for number 0 or an absent article, so it does not prove that the
// sub-subject exists.
bool TSousMatiere::SuppressionArticleImpossible(Cardinal ANumero) {
  return EstUnArticleParDefaut(ANumero) || ArticleReference(ANumero);
}

bool ParcourirSousMatieresDeLaMatiereCourante(const TRappelSousMatiere& ARappel, void* AData) {
  TXiSousMatiere* T = TableCourante<TXiSousMatiere>();
  const TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  // The mother subject comes from the subjects' cursor, which the caller must have placed; without
  // a current subject nothing is visited and the answer is false.
  const Cardinal Mere = Matieres ? Matieres->Courant().NumeroArticleCourant() : 0;
  return T && Mere != 0 &&
         ParcourirNumerosCourants(T, T->GetListeSousMatieresDeMatiere(Mere), [&] { return ARappel(AData); });
}

String StrLibelleSousMatiere(Cardinal ANumero) {
  const TXiSousMatiere* T = TableCourante<TXiSousMatiere>();
  return T ? T->GetLibelleSousMatiere(ANumero) : String();
}

bool CreerSousMatiereEtAcceder(Cardinal ANumeroMatiereMere, const String& ALibelle) {
  return CreerEtAcceder<TXiSousMatiere, IServiceSousMatiere>(
      [&](IServiceSousMatiere& S, Cardinal& ACree) { S.Creer(ANumeroMatiereMere, ALibelle, ACree); });
}

}  // namespace qv
