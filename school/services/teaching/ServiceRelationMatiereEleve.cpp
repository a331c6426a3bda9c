/*
 * Keeps a student's subject options, one table record per option, and reports array calls through
 * a partial result. The single-record methods do the writing; the array methods wrap them in
 * lambdas and hand them to OperationTableau, which runs them over the given numbers. The two
 * AjouterMatiereALEleve methods sit above these: they look up what the student already has for a
 * year and an order, then combine ModifierMatiere, Creer and, in one case, SupprimerTableau.
 * FTable, taken from the base at construction, is the state they share, so the lookups depend on
 * the writes made earlier in the same call.
 */
#include "school/services/teaching/ServiceRelationMatiereEleve.h"

#include "core/objets/Instanciateur.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_RESOURCESTRING(SErreurAffectationOptionsEleves, u"Erreur à l'affectation des options des élèves")

// The partial result of one subject given to many students: the failures name students.
class TResultatAffectationOptionsEleves : public TResultatOperationTableau {
  QV_CLASSE(TResultatAffectationOptionsEleves)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  String GetMessage() override { return Texte(SErreurAffectationOptionsEleves); }
};

QV_DEFINIR_CLASSE(TResultatAffectationOptionsEleves, TResultatOperationTableau)
QV_DEFINIR_CLASSE(TServiceRelationMatiereEleve, TServicesBaseTransactionnel)

TServiceRelationMatiereEleve::TServiceRelationMatiereEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiRelationMatiereEleve>(ABase)) {
  DeclarerMetaInfoClasse<TResultatAffectationOptionsEleves>();
  Recenser<IServiceRelationMatiereEleve>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationMatiereEleve, AListeProxies, ABase);
}

void TServiceRelationMatiereEleve::CreerSurModele(const TypeRelationMatiereEleve& ARelationMatiereEleve,
                                                  Cardinal& ANumeroCree) {
  // The model is const, so the table works on a copy; whatever Creer writes into the record stays
  // out of the caller's model.
  TypeRelationMatiereEleve R = ARelationMatiereEleve;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationMatiereEleve::Creer(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre,
                                         TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                         Cardinal& ANumeroCree) {
  TypeRelationMatiereEleve R;
  // Comes before the assignments: a field not set below keeps the content given here.
  FTable->InitialiserContenu(R);
  R.NumeroMatiere = ANumeroMatiere;
  R.NumeroEleve = ANumeroEleve;
  R.Ordre = AOrdre;
  R.GenreAnnee = AGenreAnnee;
  R.ModaliteDElection = AModaliteDElection;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationMatiereEleve::ModifierMatiere(Cardinal ANumeroRelationMatiereEleve, Cardinal ANumeroMatiere,
                                                   TypeModaliteDElection AModaliteDElection) {
  // Checked before the link is opened, so a refused subject leaves the link as it was.
  TXi_::VerifierArticle(TableDeBase<TXiMatiere>(BaseXi()), ANumeroMatiere, false);
  ModifierArticleVerifie(FTable, ANumeroRelationMatiereEleve, [&](TypeRelationMatiereEleve& R) {
    R.NumeroMatiere = ANumeroMatiere;
    R.ModaliteDElection = AModaliteDElection;
  });
}

void TServiceRelationMatiereEleve::ModifierOrdre(Cardinal ANumeroRelationMatiereEleve, Cardinal AOrdre) {
  // The order is written as given: COrdreMaximumOption is applied by the two adding methods, not
  // here.
  ModifierArticleVerifie(FTable, ANumeroRelationMatiereEleve, [&](TypeRelationMatiereEleve& R) { R.Ordre = AOrdre; });
}

void TServiceRelationMatiereEleve::ModifierGenreAnnee(Cardinal ANumeroRelationMatiereEleve, TypeGenreAnnee AGenreAnnee) {
  ModifierArticleVerifie(FTable, ANumeroRelationMatiereEleve,
                         [&](TypeRelationMatiereEleve& R) { R.GenreAnnee = AGenreAnnee; });
}

TRef<IResultat> TServiceRelationMatiereEleve::ModifierTableau(const TCardinalDynArray& ANumeros,
                                                              TypeOptionOperationTableau AOption,
                                                              const std::function<void(Cardinal)>& AModifier) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ANumeros, AOption, AModifier, false);
}

TRef<IResultat> TServiceRelationMatiereEleve::ModifierMatiereTableau(const TCardinalDynArray& ATableauRelationsMatiereEleve,
                                                                     Cardinal ANumeroMatiere,
                                                                     TypeModaliteDElection AModaliteDElection,
                                                                     TypeOptionOperationTableau AOption) {
  // ModifierMatiere checks the subject again for each link, so a subject that does not exist fails
  // link by link, not as one refusal up front as in CreerDepuisTableauEleves.
  return ModifierTableau(ATableauRelationsMatiereEleve, AOption,
                         [&](Cardinal N) { ModifierMatiere(N, ANumeroMatiere, AModaliteDElection); });
}

TRef<IResultat> TServiceRelationMatiereEleve::ModifierOrdreTableau(const TCardinalDynArray& ATableauRelationsMatiereEleve,
                                                                   Cardinal AOrdre, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauRelationsMatiereEleve, AOption, [&](Cardinal N) { ModifierOrdre(N, AOrdre); });
}

TRef<IResultat> TServiceRelationMatiereEleve::ModifierGenreAnneeTableau(
    const TCardinalDynArray& ATableauRelationsMatiereEleve, TypeGenreAnnee AGenreAnnee, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauRelationsMatiereEleve, AOption, [&](Cardinal N) { ModifierGenreAnnee(N, AGenreAnnee); });
}

TRef<IResultat> TServiceRelationMatiereEleve::CreerDepuisTableauEleves(Cardinal ANumeroMatiere,
                                                                       const TCardinalDynArray& ATableauEleves,
                                                                       Cardinal AOrdre, TypeGenreAnnee AGenreAnnee,
                                                                       TypeModaliteDElection AModaliteDElection,
                                                                       TCardinalDynArray& ARelationsCrees,
                                                                       TypeOptionOperationTableau AOption) {
  // Checked once, ahead of the clear: a refused subject raises with ARelationsCrees still as the
  // caller passed it.
  TXi_::VerifierArticle(TableDeBase<TXiMatiere>(BaseXi()), ANumeroMatiere, false);
  ARelationsCrees.clear();
  // The new links gather here and reach the caller once OperationTableau has returned; if it
  // raises, the caller is left with an empty array.
  TCardinalDynArray Crees;
  const TRef<IEditionResultatOperationTableau> Partiel = ::qv::Creer<TResultatAffectationOptionsEleves>(true);
  TRef<IResultat> Resultat =
      OperationTableau(this, Partiel, TableDeBase<TXiEleve>(BaseXi()), ATableauEleves, AOption, [&](Cardinal NumeroEleve) {
                         // The number is pushed after Creer returns, so a failing student adds no
                         // entry. For students 4, 7 and 9 with 7 failing and the operation going
                         // on, the array holds two links, and its second entry belongs to student
                         // 9.
                         Cardinal N = 0;
                         Creer(ANumeroMatiere, NumeroEleve, AOrdre, AGenreAnnee, AModaliteDElection, N);
                         Crees.push_back(N);
                       });
  ARelationsCrees = std::move(Crees);
  return Resultat;
}

void TServiceRelationMatiereEleve::Supprimer(Cardinal ANumeroRelationMatiereEleve) {
  SupprimerArticleVerifie(FTable, ANumeroRelationMatiereEleve);
}

TRef<IResultat> TServiceRelationMatiereEleve::SupprimerTableau(const TCardinalDynArray& ATableauRelationsMatiereEleve,
                                                               TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauRelationsMatiereEleve, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

void TServiceRelationMatiereEleve::AjouterMatiereALEleveVT(Cardinal ANumeroMatiere, Cardinal ANumeroEleve,
                                                           Cardinal AOrdre, TypeGenreAnnee AGenreAnnee,
                                                           Boolean AReInitOptions,
                                                           TypeModaliteDElection AModaliteDElection,
                                                           Cardinal& ANumeroCree) {
  // Set first so that a raise, or a subject the student already has, leaves 0 with the caller.
  ANumeroCree = 0;
  TXi_::VerifierArticle(TableDeBase<TXiMatiere>(BaseXi()), ANumeroMatiere, false);
  TXi_::VerifierArticle(TableDeBase<TXiEleve>(BaseXi()), ANumeroEleve, false);
  Cardinal Cree = 0;
  // One level for the whole call: a refused step, or an option pushed past the last order,
  // undoes the deletions and the moves already made.
  DansTransaction(this, [&] {
    if (AReInitOptions) SupprimerTableau(FTable->GetListeRelationsDEleveDepuisOrdre(ANumeroEleve, AGenreAnnee, 0), OOT_ContinuerSiErreur);
    // Must follow the deletion above: with AReInitOptions the subject's former link is gone by now
    // and the subject can be placed again. The return leaves the lambda, not the method, and Cree
    // stays 0.
    if (FTable->GetNumeroRelation(AGenreAnnee, ANumeroEleve, ANumeroMatiere)) return;
    Cardinal Ordre = AOrdre, APlacer = ANumeroMatiere;
    // Subjects slide along the links while the links keep their orders, until a free order is met.
    // With A at 1, B at 2 and D at 4, adding X at 1 gives X at 1, A at 2 and a new link for B at
    // 3; the gap absorbs the shift and D stays at 4.
    while (const Cardinal Relation = FTable->GetNumeroRelationDOrdre(AGenreAnnee, ANumeroEleve, Ordre)) {
      const Cardinal Deplacee = FTable->Lire(Relation).NumeroMatiere;
      // The displaced subject is read just before this write, which would otherwise lose it. The
      // modality goes to each link passed through, not just to the one taking the new subject.
      ModifierMatiere(Relation, APlacer, AModaliteDElection);
      APlacer = Deplacee;
      ++Ordre;
    }
    // Ordre is now the first free order. With orders 1 to 12 all taken, adding at 1 ends with 13
    // and raises, and the subjects already moved go back with the transaction.
    if (Ordre > COrdreMaximumOption) LeverModificationImpossible(FTable);
    // The new link carries the last displaced subject, so the number returned is that of the added
    // subject only when AOrdre was free.
    Creer(APlacer, ANumeroEleve, Ordre, AGenreAnnee, AModaliteDElection, Cree);
  });
  ANumeroCree = Cree;
}

void TServiceRelationMatiereEleve::AjouterMatiereALEleveKRT(Cardinal ANumeroMatiere, Cardinal ANumeroEleve,
                                                            Cardinal AOrdre, TypeGenreAnnee AGenreAnnee,
                                                            TypeModaliteDElection AModaliteDElection,
                                                            Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  if (FTable->GetNumeroRelation(AGenreAnnee, ANumeroEleve, ANumeroMatiere)) return;
  const TCardinalDynArray Suivantes = FTable->GetListeRelationsDEleveDepuisOrdre(ANumeroEleve, AGenreAnnee, AOrdre);
  if (!Suivantes.empty()) {
    // The link found keeps its own order: with options at 2 and 5 and AOrdre 3, the one at 5 takes
    // the subject and stays at 5. ANumeroCree remains 0 here although a link has changed, so 0
    // does not mean that nothing was done.
    ModifierMatiere(Suivantes.front(), ANumeroMatiere, AModaliteDElection);
    return;
  }
  // Reached when the student has no option from AOrdre on, so the limit bears on a creation and
  // not on a replacement.
  if (AOrdre > COrdreMaximumOption) LeverModificationImpossible(FTable);
  Creer(ANumeroMatiere, ANumeroEleve, AOrdre, AGenreAnnee, AModaliteDElection, ANumeroCree);
}

QV_SERVICE_LOCAL(TServiceRelationMatiereEleve)

}  // namespace qv
