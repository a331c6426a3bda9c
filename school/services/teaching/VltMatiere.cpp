/*
 * Finds subjects in the current base through the label and code index, either loosely, with a
 * predicate that confirms the candidate, or exactly, by reading the candidate again and comparing
 * its text. Reference checks query the other tables one kind at a time and return the kinds found
 * as a set. Changes go through the subjects' service, except the extraction flag, which is written
 * directly to the table. Creation chains the two: the service makes the subject, the flag is set,
 * and only then may the cursor move to it.
 */
#include "school/services/teaching/VltMatiere.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltRelationMatiereEleve.h"
#include "school/services/teaching/VltSousMatiere.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/core/MatiereVieScolaire.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tables/TableDor.h"

namespace qv {

namespace {

// Some article of table T of the current base is in the list that ALister gives.
template <class T, class F>
bool ListeNonVide(F&& ALister) {
  // A missing table counts as an empty list, so it never reports a reference.
  const T* Table = TableCourante<T>();
  return Table && !ALister(*Table).empty();
}

}  // namespace

Cardinal TMatiere::GetArticleNumero(Integer A_IBase, const String& ALibelle, const String& ACode) {
  const TXiMatiere* T = TableCourante<TXiMatiere>(A_IBase);
  if (!T) return 0;
  TypeMatiere Cle{};
  // The reduced key only places the search in the index; the predicate below decides. A subject
  // "Maths" with code "M1" answers to "MATHS" and "m1", but "MATHS" with "m2" gives 0 since both
  // parts must agree.
  Cle.Libelle = NomReduit(Trim(ALibelle));
  Cle.Code = NomReduit(Trim(ACode));
  return T->ChercherSansCasseNiAccents(T->FIndexLibelleCode, Cle, 2, [&](const TypeMatiere& M) {
    return !ChainesDifferentesSansCasseNiAccents(M.Libelle, ALibelle) &&
           !ChainesDifferentesSansCasseNiAccents(M.Code, ACode);
  });
}

TCardinalDynArray TMatiere::ListeArticles(const String& ALibelle) {
  const TXiMatiere* T = TableCourante<TXiMatiere>();
  if (!T) return {};
  TypeMatiere Cle{};
  // The code stays empty in the key, so the search starts ahead of the codes under that label, and
  // the predicate ignores the code of the subject found.
  Cle.Libelle = NomReduit(Trim(ALibelle));
  const Cardinal N = T->ChercherSansCasseNiAccents(T->FIndexLibelleCode, Cle, 2, [&](const TypeMatiere& M) {
    return !ChainesDifferentesSansCasseNiAccents(M.Libelle, ALibelle);
  });
  return N ? TCardinalDynArray{N} : TCardinalDynArray{};
}

bool TMatiere::ArticleReference(Cardinal ANumero) {
  const TXiMatiere* T = TableCourante<TXiMatiere>();
  // The default subject and both kinds of evaluation are left out: a subject used only by
  // evaluations answers false here. Callers who care about those must use the overload with a
  // filter.
  const TypeReferencementsMatiere Filtre{RefMatiereParService,          RefMatiereParSousMatiere,
                                         RefMatiereParEleveAnneeEnCours, RefMatiereParEleveAnneePrecedente,
                                         RefMatiereParHistorique,        RefMatiereParCours};
  return T && ANumero != 0 && T->ArticleExiste(ANumero) && !ArticleReference(ANumero, Filtre).EstVide();
}

// Does not check that the subject exists; the overload above does so before calling. Number 0 or a
// missing subject table gives an empty set.
TypeReferencementsMatiere TMatiere::ArticleReference(Cardinal ANumero, TypeReferencementsMatiere AFiltre) {
  TypeReferencementsMatiere R;
  const TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  if (!Matieres || ANumero == 0) return R;
  // The filter is tested first, so a kind that was not asked for costs no table access. Each kind
  // is tested on its own, and several can end up in the result.
  const auto Si = [&](TypeReferencementMatiere AGenre, auto&& ATest) {
    if (AFiltre.Contient(AGenre) && ATest()) R.Inclure(AGenre);
  };
  Si(RefMatiereParDefaut, [&] { return ANumero == Matieres->NumeroMatiereVide(); });
  Si(RefMatiereParService, [&] {
    return ListeNonVide<TXiService>([&](const TXiService& S) { return S.GetListeServicesDeMatiere(ANumero); });
  });
  // Having sub-subjects is not enough: the subject counts as referenced only if at least one of
  // them can't be deleted. Sub-subjects that are all deletable leave this kind out.
  Si(RefMatiereParSousMatiere, [&] {
    const TXiSousMatiere* S = TableCourante<TXiSousMatiere>();
    if (!S) return false;
    for (const Cardinal N : S->GetListeSousMatieresDeMatiere(ANumero))
      if (TSousMatiere::SuppressionArticleImpossible(N)) return true;
    return false;
  });
  // The two student kinds run the same lookup and differ only in the year, current or previous.
  Si(RefMatiereParEleveAnneeEnCours,
     [&] { return !TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(IA_EnCours, ANumero).empty(); });
  Si(RefMatiereParEleveAnneePrecedente,
     [&] { return !TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(IA_Precedente, ANumero).empty(); });
  Si(RefMatiereParHistorique, [&] {
    return ListeNonVide<TXiHistorique>([&](const TXiHistorique& H) { return H.GetListeHistoriquesDeMatiere(ANumero); });
  });
  Si(RefMatiereParCours,
     [&] { return ListeNonVide<TXiCours>([&](const TXiCours& C) { return C.NumerosCoursDeMatiere(ANumero); }); });
  Si(RefMatiereParEvaluation, [&] {
    return ListeNonVide<TXiEvaluation>([&](const TXiEvaluation& E) { return E.GetListeEvaluationsDeMatiere(ANumero); });
  });
  // A past evaluation can name the subject in two ways. The LVE list is read only when the first
  // is empty, since one entry in either is enough.
  Si(RefMatiereParEvaluationHistorique, [&] {
    return ListeNonVide<TXiEvaluationHistorique>([&](const TXiEvaluationHistorique& E) {
      TCardinalDynArray L = E.GetListeEvaluationsDeMatiere(ANumero);
      return L.empty() ? E.GetListeEvaluationsDeMatiereLVE(ANumero) : L;
    });
  });
  return R;
}

String TMatiere::StrLibelle(Cardinal ANumero) {
  const TXiMatiere* T = TableCourante<TXiMatiere>();
  return T ? T->GetLibelle(ANumero) : String();
}

// The qv:: prefix is required: without it the name would resolve to this member function, which
// would call itself without end.
Cardinal TMatiere::ChercherOuCreerMatiereVieScolaire() { return qv::ChercherOuCreerMatiereVieScolaire(); }

namespace {

// The subject of exactly that key (the index's comparison may ignore case); 0 when none.
Cardinal MatiereDeCleExacte(const TXiMatiere& T, const String& ALibelle, const String& ACode) {
  // The index proposes a candidate, then the stored text is compared character by character. If
  // "maths" leads to a subject labelled "Maths", the answer is 0.
  const Cardinal N = T.ChercherParLibelleCode(ALibelle, ACode);
  TypeMatiere M;
  return N != 0 && T.LireArticle(N, M) && M.Libelle == ALibelle && M.Code == ACode ? N : 0;
}

}  // namespace

bool AccederALaMatiere(const String& ALibelle, const String& ACode) {
  TXiMatiere* T = TableCourante<TXiMatiere>();
  const Cardinal N = T ? MatiereDeCleExacte(*T, ALibelle, ACode) : 0;
  // N is 0 when the table is missing, so the test on N also guards the use of T. When nothing
  // matches, the cursor stays where it was.
  return N != 0 && T->Courant().Acceder(N);
}

bool AccederALaMatiereDIdent(Cardinal AIdent) { return ExisteEtAcceder<TXiMatiere>(AIdent); }

bool ParcourirMatieres(const TRappelMatiere& ARappel, void* AData) {
  return ParcourirTableCourante<TXiMatiere>(ARappel, AData);
}

String StrLibelleMatiereCourante() {
  const TXiMatiere* T = TableCourante<TXiMatiere>();
  return T && T->Courant().NumeroArticleCourant() != 0 ? T->Courant().Contenu.Libelle : String();
}

String StrLibelleMatiereAvecCode(Cardinal ANumero, bool AAvecCode) {
  const TXiMatiere* T = TableCourante<TXiMatiere>();
  TypeMatiere M;
  if (!T || !T->LireArticle(ANumero, M)) return {};
  // Code "MAT" and label "Maths" give "MAT - Maths"; with an empty code the separator is dropped
  // too and only "Maths" remains.
  return AAvecCode && !M.Code.empty() ? M.Code + u" - " + M.Libelle : M.Libelle;
}

// Takes the code first, unlike AccederALaMatiere and MatiereDeCleExacte. Both arguments are
// strings, so a swapped call compiles and simply searches for the wrong key.
Cardinal NumeroMatiereDeLibelleEtCode(const String& ACode, const String& ALibelle) {
  const TXiMatiere* T = TableCourante<TXiMatiere>();
  if (!T) return 0;
  if (const Cardinal N = MatiereDeCleExacte(*T, ALibelle, ACode)) return N;
  TypeMatiere Cle{};
  Cle.Libelle = ALibelle;
  Cle.Code = ACode;
  TypeParcoursXi P;
  // The walk keeps its position in P, so the table's current subject does not move.
  T->InitialiserParcoursSurCle(T->FIndexLibelleCode, Cle, 2, P);
  TypeMatiere M;
  // The fallback serves an empty code only: a code that was given and not matched exactly is never
  // replaced by another subject with the same label.
  if (!T->SuivantEtLire(P, M) || !ACode.empty() || M.Libelle != ALibelle) return 0;
  // Saved now because the next read moves P to the following subject.
  const Cardinal N = P.FNumero;
  TypeMatiere Suivante;
  // A second subject with the same label makes the request ambiguous. With "Maths" under codes "A"
  // and "B", asking for "Maths" without a code gives 0; with "A" alone it gives that subject.
  return T->SuivantEtLire(P, Suivante) && Suivante.Libelle == ALibelle ? 0 : N;
}

bool MajusculesDominantes() {
  const TXiMatiere* T = TableCourante<TXiMatiere>();
  // Without a table the answer is true, the same side that a tie falls on.
  return !T || MajusculesDominantes(*T);
}

// ---- Wrappers

Cardinal CreerMatiere(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere, Integer ACouleur,
                      bool AAvecSousMatieres, bool AAvecContraintes) {
  Cardinal Cree = 0;
  if (!AppelServiceVlt<IServiceMatiere>([&](IServiceMatiere& S) {
        S.Creer(ALibelle, ACode, ANumeroMetaMatiere, ACouleur, AAvecSousMatieres, AAvecContraintes, Cree);
      }))
    return 0;
  // Marking is a separate change made after the creation, and its result is not used: the new
  // number is returned even if the flag was refused.
  if (Cree != 0) MarquerMatiereExtraite(Cree);
  return Cree;
}

bool CreerMatiereEtAcceder(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere, Integer ACouleur,
                           bool AAvecSousMatieres, bool AAvecContraintes) {
  // The cursor moves only after CreerMatiere has finished, because the marking inside it restores
  // the former position. False can therefore also mean that the subject exists but could not be
  // made current.
  const Cardinal N = CreerMatiere(ALibelle, ACode, ANumeroMetaMatiere, ACouleur, AAvecSousMatieres, AAvecContraintes);
  TXiMatiere* T = TableCourante<TXiMatiere>();
  return T && N != 0 && T->Courant().Acceder(N);
}

bool MarquerMatiereExtraite(Cardinal ANumero) {
  TXiMatiere* T = TableCourante<TXiMatiere>();
  if (!T || ANumero == 0 || !T->ArticleExiste(ANumero)) return false;
  // The field change applies to the current subject, so the cursor goes to ANumero for the write
  // and is then put back; callers keep their own current subject.
  return AvecCurseurSauve(*T, [&] {
    return T->Courant().Acceder(ANumero) && ModifierChampCourant(T, &TypeMatiere::EstExtraite, Boolean(true));
  });
}

bool SupprimerMatiere(Cardinal ANumero) {
  return AppelServiceVlt<IServiceMatiere>([&](IServiceMatiere& S) { S.Supprimer(ANumero); });
}

bool ModifierCodeEtLibelleMatiere(Cardinal ANumero, const String& ACode, const String& ALibelle) {
  // The order here is code, then label, the reverse of CreerMatiere; the compiler can't catch a
  // swap between two strings.
  return AppelServiceVlt<IServiceMatiere>([&](IServiceMatiere& S) { S.ModifierCodeEtLibelle(ANumero, ACode, ALibelle); });
}

bool ModifierLibelleLongMatiere(Cardinal ANumero, const String& ALibelleLong) {
  return AppelServiceVlt<IServiceMatiere>([&](IServiceMatiere& S) { S.ModifierLibelleLong(ANumero, ALibelleLong); });
}

bool ModifierMetaMatiereMatiere(Cardinal ANumero, Cardinal ANumeroMetaMatiere) {
  return AppelServiceVlt<IServiceMatiere>([&](IServiceMatiere& S) { S.ModifierMetaMatiere(ANumero, ANumeroMetaMatiere); });
}

bool AffecterMetaMatiereParDefautMatiere(Cardinal ANumero, Integer ACouleur) {
  // The answer only tells whether the call succeeded. To learn which meta-subject was assigned,
  // the caller has to read the subject again.
  return AppelServiceVlt<IServiceMatiere>([&](IServiceMatiere& S) { S.AffecterMetaMatiereParDefaut(ANumero, ACouleur); });
}

}  // namespace qv
