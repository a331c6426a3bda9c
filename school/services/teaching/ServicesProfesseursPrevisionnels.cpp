/*
 * Manages the teacher needs of the forecast and the groups that join several needs under one
 * teacher. A group is stored in the same table as a need, and a second table links it to its
 * members. Duration changes travel up from a need to its groups, while a proposed teacher travels
 * down from a group to its members. Creating or deleting a need also adjusts the wished teacher's
 * link to the levels concerned. The two services call each other: deleting a need removes links,
 * and deleting a link may recompute or delete the group, so a flag tells the link service whether
 * it may delete an emptied group.
 */
#include "school/services/teaching/ServicesProfesseursPrevisionnels.h"

#include <utility>
#include <vector>

#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/people/TableDor_RelationProfMatiere.h"
#include "school/tables/people/TableDor_RelationProfNiveau.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceProfesseurPrevisionnel, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationProfesseurPrevisionnel, TServiceDorvan)

namespace {

// The order of a teacher-level link that no need wishes him at, and the order marking a level
// where he is wished.
constexpr Integer COrdreParDefaut = 2;
constexpr Integer COrdreSouhaite = 1;

// A group is recognised solely by having no subject alignment line. Regroupement therefore leaves
// that field at its initial value, while BesoinACreer fills it.
bool EstGroupe(const TypeProfesseurPrevisionnel& ABesoin) {
  return TXiProfesseurPrevisionnel::EstSansAlignementMatiere(ABesoin);
}

// The members of a group at every depth, the group itself left out should a cycle bring it back.
std::vector<Cardinal> MembresDe(const TXiRelationProfesseurPrevisionnel* ARelations, Cardinal AGroupe) {
  // The result is a set, so a member reached by two paths comes out once and is handled once by
  // the callers.
  TypeEnsembleCardinal R = ARelations->FilsDescendants(AGroupe);
  R.Retirer(AGroupe);
  return R.GetTableau();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Teacher needs

TServiceProfesseurPrevisionnel::TServiceProfesseurPrevisionnel(TListeProxiesServicesInvocables* AListeProxies,
                                                               TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceProfesseurPrevisionnel)) {}

// Common path of the table-wide modifications: the caller supplies the single-row operation, so
// the table form keeps that operation's checks and its effects on groups.
TRef<IResultat> TServiceProfesseurPrevisionnel::Tableau(const TCardinalDynArray& ABesoins,
                                                        TypeOptionOperationTableau AOption,
                                                        const std::function<void(Cardinal)>& AOperation) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ABesoins, AOption, AOperation, false);
}

// Gives the direct group only, not the groups above it, and 0 for a need that stands alone. The
// search returns the link's number, from which the group is then read.
Cardinal TServiceProfesseurPrevisionnel::GroupeDe(Cardinal ABesoin) const {
  const auto* Relations = TableDeBase<TXiRelationProfesseurPrevisionnel>(BaseXi());
  const Cardinal N = Relations->ChercherParFils(ABesoin);
  return N ? Relations->GetArticle(N, gaNil)->FContenu.NumeroPere : 0;
}

void TServiceProfesseurPrevisionnel::CreerSurModele(const TypeProfesseurPrevisionnel& ABesoin, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ABesoin);
}

// The query object is fetched at first use and kept in FRequetes, so the later calls reuse it.
const TRequetesPrevisionnels* TServiceProfesseurPrevisionnel::Requetes() const {
  if (!FRequetes) FRequetes = BaseXiDor()->Requetes<TRequetesPrevisionnels>();
  return FRequetes;
}

// Builds the record without storing anything, which lets Creer and CreerDansNiveau share it. The
// duration is the course's weekly one, and ProfDeLaDiscipline is set exactly when a discipline was
// found.
TypeProfesseurPrevisionnel TServiceProfesseurPrevisionnel::BesoinACreer(Cardinal ALigne, Cardinal ACours,
                                                                         Cardinal AProfSouhaite) const {
  const auto* Requetes = this->Requetes();
  TypeProfesseurPrevisionnel R;
  FTable->InitialiserContenu(R);
  R.NumeroAlignementMatiere = ALigne;
  R.Duree = Requetes->DureeHebdomadaireCours(ACours, true);
  R.NumeroProfSouhaite = AProfSouhaite;
  R.NumeroDiscipline = Requetes->DisciplineDeBesoin(AProfSouhaite, ALigne);
  R.ProfDeLaDiscipline = R.NumeroDiscipline != 0;
  return R;
}

void TServiceProfesseurPrevisionnel::Creer(Cardinal ALigne, Cardinal ACours, Cardinal AProfSouhaite,
                                           Cardinal& ANumeroCree) {
  const TypeProfesseurPrevisionnel R = BesoinACreer(ALigne, ACours, AProfSouhaite);
  // CreerBesoin writes the need and then the teacher's links, so these writes are held in one
  // transaction.
  DansTransaction(this, [&] { CreerBesoin(R, ANumeroCree); });
}

// Same result as Creer but opens no transaction of its own: a caller wanting the need and its
// links to stand or fall together must already be in one.
Cardinal TServiceProfesseurPrevisionnel::CreerDansNiveau(Cardinal ALigne, Cardinal ACours, Cardinal AProfSouhaite) {
  Cardinal N = 0;
  CreerBesoin(BesoinACreer(ALigne, ACours, AProfSouhaite), N);
  return N;
}

// Stores the need, then makes sure the wished teacher is linked to the levels and to the subject
// it concerns. The need has to be stored first, because the queries below start from its number.
void TServiceProfesseurPrevisionnel::CreerBesoin(const TypeProfesseurPrevisionnel& R, Cardinal& ANumeroCree) {
  const Cardinal Souhaite = R.NumeroProfSouhaite;
  ANumeroCree = FTable->Creer(R);
  TBaseXi* B = BaseXi();
  // Without an existing wished teacher the need is complete as stored, and there is nobody to
  // link.
  if (!TableDeBase<TXiProfesseur>(B)->ArticleExiste(Souhaite)) return;
  const auto* Requetes = this->Requetes();
  const auto* Classes = TableDeBase<TXiClassePrev>(B);
  const auto* Niveaux = TableDeBase<TXiNiveau>(B);
  const auto* LiensNiveau = TableDeBase<TXiRelationProfNiveau>(B);
  for (const Cardinal K : Requetes->ClassesPrevDeBesoin(ANumeroCree).GetTableau()) {
    TypeClassePrev Classe;
    // A class that cannot be read, or whose level does not exist, gives no link; the other classes
    // are still handled.
    if (!Classes->LireArticle(K, Classe) || !Niveaux->ArticleExiste(Classe.NumeroNiveau)) continue;
    // Searched again for each class, so when two classes share a level the second finds the link
    // made for the first instead of creating another.
    const Cardinal Lien = LiensNiveau->ChercherRelation(Souhaite, Classe.NumeroNiveau);
    if (Lien == 0) {
      Cardinal Cree = 0;
      GetServiceRelationProfNiveau(ListeProxies())->Creer(Souhaite, Classe.NumeroNiveau, COrdreSouhaite, false, Cree);
    } else if (!LiensNiveau->GetArticle(Lien, gaNil)->FContenu.CreationManuelle) {
      GetServiceRelationProfNiveau(ListeProxies())->ModifierOrdre(Lien, COrdreSouhaite);
    }
  }
  const Cardinal Matiere = FTable->GetMatiere(ANumeroCree);
  // An existing subject link is left as it is. Mind the argument order: the search takes the
  // subject first, the creation takes the teacher first.
  if (TableDeBase<TXiMatiere>(B)->ArticleExiste(Matiere) &&
      TableDeBase<TXiRelationProfMatiere>(B)->ChercherRelation(Matiere, Souhaite) == 0) {
    Cardinal Cree = 0;
    GetServiceRelationProfMatiere(ListeProxies())->Creer(Souhaite, Matiere, false, Cree);
  }
}

void TServiceProfesseurPrevisionnel::ModifierSurModele(Cardinal N, const TypeProfesseurPrevisionnel& ABesoin) {
  ModifierSurModeleGardantIdent(FTable, N, ABesoin);
}

// Applies AChanger to the stored record, then sets the proposed teacher. The teacher is checked
// before anything is written. What AChanger does to NumeroProfPropose is lost, since AProfPropose
// overwrites it.
void TServiceProfesseurPrevisionnel::ChangerPuisProposer(Cardinal N, Cardinal AProfPropose,
                                                         const std::function<void(TypeProfesseurPrevisionnel&)>& AChanger) {
  VerifierReference<TXiProfesseur>(BaseXi(), AProfPropose);
  TypeProfesseurPrevisionnel R;
  FTable->LireArticleExistant(N, R);
  AChanger(R);
  DansTransaction(this, [&] {
    // Must be written before the next call, which reads the record again and would otherwise store
    // it without these changes.
    FTable->Modifier(N, R);
    ModifierProfPropose(N, AProfPropose);
  });
}

// Both teachers are checked before the first write. On a group, the state, cause and wished
// teacher stay on the group's own record; just the proposed teacher goes down to the members.
void TServiceProfesseurPrevisionnel::ModifierEtatServiceEtProfs(Cardinal N, TypeEtatServiceRepart AEtat,
                                                                TypeCauseEchecRepart ACause, Cardinal AProfSouhaite,
                                                                Cardinal AProfPropose) {
  VerifierReference<TXiProfesseur>(BaseXi(), AProfSouhaite);
  ChangerPuisProposer(N, AProfPropose, [&](TypeProfesseurPrevisionnel& R) {
    R.EtatService = AEtat;
    R.CauseEchec = ACause;
    R.NumeroProfSouhaite = AProfSouhaite;
  });
}

// An AProfPropose of 0 clears the proposed teacher, and on a group it clears that of the members
// at every depth as well. ModifierDuree and Regroupement use this to put a need back to not given.
void TServiceProfesseurPrevisionnel::ModifierChangementEtatProfPrevisionnel(Cardinal N, Boolean AEstRattache,
                                                                            TypeEtatServiceRepart AEtat,
                                                                            TypeCauseEchecRepart ACause,
                                                                            Cardinal AProfPropose) {
  ChangerPuisProposer(N, AProfPropose, [&](TypeProfesseurPrevisionnel& R) {
    R.EstRattache = AEstRattache;
    R.EtatService = AEtat;
    R.CauseEchec = ACause;
  });
}

// A single write to one record: the proposed teacher stays, and nothing goes down to the members
// of a group.
void TServiceProfesseurPrevisionnel::ModifierChangementEtatProfSouhaite(Cardinal N, Boolean AEstRattache,
                                                                        TypeEtatServiceRepart AEtat,
                                                                        TypeCauseEchecRepart ACause,
                                                                        Cardinal AProfSouhaite) {
  VerifierReference<TXiProfesseur>(BaseXi(), AProfSouhaite);
  ModifierArticleExistant(FTable, N, [&](TypeProfesseurPrevisionnel& R) {
    R.EstRattache = AEstRattache;
    R.EtatService = AEtat;
    R.CauseEchec = ACause;
    R.NumeroProfSouhaite = AProfSouhaite;
  });
}

void TServiceProfesseurPrevisionnel::ModifierProfDeLaDiscipline(Cardinal N, Boolean AProfDeLaDiscipline) {
  ModifierArticleExistant(FTable, N, [&](TypeProfesseurPrevisionnel& R) { R.ProfDeLaDiscipline = AProfDeLaDiscipline; });
}

// ProfDeLaDiscipline keeps its value here. It is derived from the discipline when a need or a
// group is built, and afterwards the two are set separately.
void TServiceProfesseurPrevisionnel::ModifierDiscipline(Cardinal N, Cardinal ADiscipline) {
  ModifierArticleExistant(FTable, N, [&](TypeProfesseurPrevisionnel& R) { R.NumeroDiscipline = ADiscipline; });
}

// Sets the teacher on one record without going down. ModifierProfPropose uses it for the members
// because it has already collected every depth; calling itself instead would walk nested groups
// repeatedly and never end on a cycle.
void TServiceProfesseurPrevisionnel::PosterProfPropose(Cardinal N, Cardinal AProfPropose) {
  VerifierReference<TXiProfesseur>(BaseXi(), AProfPropose);
  ModifierArticleExistant(FTable, N, [&](TypeProfesseurPrevisionnel& R) { R.NumeroProfPropose = AProfPropose; });
}

void TServiceProfesseurPrevisionnel::ModifierProfPropose(Cardinal N, Cardinal AProfPropose) {
  VerifierReference<TXiProfesseur>(BaseXi(), AProfPropose);
  TypeProfesseurPrevisionnel R;
  FTable->LireArticleExistant(N, R);
  R.NumeroProfPropose = AProfPropose;
  DansTransaction(this, [&] {
    // The record itself is written for needs and groups alike; a plain need stops at the next
    // line.
    FTable->Modifier(N, R);
    if (!EstGroupe(R)) return;
    // Every member at any depth at once (the walk ends on a cycle), each set alone.
    Tableau(MembresDe(TableDeBase<TXiRelationProfesseurPrevisionnel>(BaseXi()), N), OOT_AnnulerSiErreur,
            [&](Cardinal M) { PosterProfPropose(M, AProfPropose); });
  });
}

// Neither creates nor reorders the teacher's links to levels and subjects, unlike CreerBesoin.
void TServiceProfesseurPrevisionnel::ModifierProfSouhaite(Cardinal N, Cardinal AProfSouhaite) {
  VerifierReference<TXiProfesseur>(BaseXi(), AProfSouhaite);
  ModifierArticleExistant(FTable, N, [&](TypeProfesseurPrevisionnel& R) { R.NumeroProfSouhaite = AProfSouhaite; });
}

// ADuree is an amount to add, negative to take away, and not the new duration; InitialiserDuree
// takes the latter. The change is also carried to the groups above.
void TServiceProfesseurPrevisionnel::ModifierDuree(Cardinal N, TypeDuree ADuree) {
  TypeProfesseurPrevisionnel R;
  FTable->LireArticleExistant(N, R);
  // Durations as stored: only a zero amount changes nothing.
  if (ADuree.FValeur == 0.0) return;
  DansTransaction(this, [&] {
    // The need, then its group and the groups above (the walk ends on a cycle), each read before
    // anything changes; the amount each one moves by: the need's the one given, a group's the
    // actual change of the level below, every duration kept at zero or more.
    struct TNiveau {
      Cardinal Numero;
      TypeProfesseurPrevisionnel Besoin;
      TypeDuree Montant;
    };
    // The need comes first and its groups follow, so entry I + 1 receives its amount from entry I.
    std::vector<TNiveau> Chaine{{N, R, ADuree}};
    for (const Cardinal G : TableDeBase<TXiRelationProfesseurPrevisionnel>(BaseXi())->GroupesAscendants(N)) {
      TNiveau Groupe{G, {}, {}};
      FTable->LireArticleExistant(G, Groupe.Besoin);
      Chaine.push_back(Groupe);
    }
    for (size_t I = 0; I < Chaine.size(); ++I) {
      TypeProfesseurPrevisionnel& B = Chaine[I].Besoin;
      const TypeDuree Avant = B.Duree;
      B.Duree = B.Duree + Chaine[I].Montant;
      if (B.Duree.FValeur < 0.0) B.Duree = TypeDuree::Creer(0.0);
      // Passes on the change after the floor at zero, not the amount asked. With a need at 2 in a
      // group at 5, taking 3 away leaves the need at 0, an actual change of -2, so the group goes
      // to 3 and not to 2.
      if (I + 1 < Chaine.size()) Chaine[I + 1].Montant = B.Duree - Avant;
    }
    // From the top down, as the group's own change comes first: a group set back to not given
    // takes its members' proposed teacher, which a member then writes back with its own record,
    // so a need the distribution locked keeps its teacher, state and attachment.
    for (size_t I = Chaine.size(); I-- > 0;) {
      const TNiveau& X = Chaine[I];
      // A group whose lower level did not really move is neither rewritten nor put back to not
      // given.
      if (X.Montant.FValeur == 0.0) continue;
      FTable->Modifier(X.Numero, X.Besoin);
      // A locked record changes in duration alone. Otherwise attachment, state and proposed
      // teacher are reset and the cause is kept; at a group this also clears the proposed teacher
      // of members outside the chain.
      if (X.Besoin.EtatService != VerrouilleRepart)
        ModifierChangementEtatProfPrevisionnel(X.Numero, false, NonAttribue, X.Besoin.CauseEchec, 0);
    }
  });
}

// Turns a target into an amount: with 5 stored and 3 asked, ModifierDuree receives -2 and the
// groups above follow. When the target equals the stored duration nothing happens, and the state
// is not reset either.
void TServiceProfesseurPrevisionnel::InitialiserDuree(Cardinal N, TypeDuree ADuree) {
  TypeProfesseurPrevisionnel R;
  FTable->LireArticleExistant(N, R);
  ModifierDuree(N, ADuree - R.Duree);
}

void TServiceProfesseurPrevisionnel::ModifierEstRattache(Cardinal N, Boolean AEstRattache) {
  ModifierArticleExistant(FTable, N, [&](TypeProfesseurPrevisionnel& R) { R.EstRattache = AEstRattache; });
}

// Puts two needs into one group. The order of the cases matters: groups are dissolved first, so
// the code after them deals with two plain needs, which are then together already, half grouped,
// in two groups or both alone.
void TServiceProfesseurPrevisionnel::Regroupement(Cardinal A, Cardinal B) {
  VerifierReference<TXiProfesseurPrevisionnel>(BaseXi(), B);
  TypeProfesseurPrevisionnel RA, RB;
  FTable->LireArticleExistant(A, RA);
  FTable->LireArticleExistant(B, RB);
  DansTransaction(this, [&] {
    const auto* Relations = TableDeBase<TXiRelationProfesseurPrevisionnel>(BaseXi());
    const TRef<IServiceRelationProfesseurPrevisionnel> Liens = GetServiceRelationProfesseurPrevisionnel(ListeProxies());
    // A group is dissolved, each former member regrouped with the other need in turn.
    const auto Dissoudre = [&](Cardinal AGroupe, Cardinal AAutre) {
      // The members are collected before the deletion, which removes the links they are found by.
      // With A a group of C and D, and B a lone need, A is deleted, C and B form a new group, and
      // D then joins it.
      const std::vector<Cardinal> Membres = MembresDe(Relations, AGroupe);
      Supprimer(AGroupe);
      RegroupementTableau(Membres, AAutre, OOT_AnnulerSiErreur);
    };
    if (EstGroupe(RA)) return Dissoudre(A, B);
    if (EstGroupe(RB)) return Dissoudre(B, A);
    const Cardinal PA = GroupeDe(A), PB = GroupeDe(B);
    // Both are already in the same group, so durations and states stay as they are.
    if (PA && PA == PB) return;
    // A need joins the other's group, which keeps its proposed teacher only when the need has it.
    const auto Rejoindre = [&](Cardinal AGroupe, Cardinal ABesoin, const TypeProfesseurPrevisionnel& RBesoin) {
      Cardinal Lien = 0;
      Liens->Creer(AGroupe, ABesoin, Lien);
      // The need's duration is an increase for the group and the groups above: a group at 4 joined
      // by a need of 2 goes to 6.
      ModifierDuree(AGroupe, RBesoin.Duree);
      TypeProfesseurPrevisionnel G;
      FTable->LireArticleExistant(AGroupe, G);
      const Cardinal Propose = RBesoin.NumeroProfPropose == G.NumeroProfPropose ? G.NumeroProfPropose : 0;
      ModifierChangementEtatProfPrevisionnel(AGroupe, false, NonAttribue, ceInconnu, Propose);
    };
    if (PA && !PB) return Rejoindre(PA, B, RB);
    if (PB && !PA) return Rejoindre(PB, A, RA);
    // Each leaves its group, deleted once empty; both go into a new one.
    if (PA && PB) {
      // The true flag allows the link service to delete a group left empty. A group that keeps
      // members has its duration summed again and loses its proposed teacher.
      Liens->Supprimer(Relations->ChercherParFils(A), true);
      Liens->Supprimer(Relations->ChercherParFils(B), true);
    }
    TypeProfesseurPrevisionnel G;
    FTable->InitialiserContenu(G);
    G.Duree = RA.Duree + RB.Duree;
    // The new group takes over a teacher or a discipline just when both needs agree. With proposed
    // teachers 12 and 12 it gets 12, with 12 and 15 it gets 0; durations 2 and 3 give 5.
    G.NumeroProfSouhaite = RA.NumeroProfSouhaite == RB.NumeroProfSouhaite ? RA.NumeroProfSouhaite : 0;
    G.NumeroProfPropose = RA.NumeroProfPropose == RB.NumeroProfPropose ? RA.NumeroProfPropose : 0;
    G.NumeroDiscipline = RA.NumeroDiscipline == RB.NumeroDiscipline ? RA.NumeroDiscipline : 0;
    G.ProfDeLaDiscipline = G.NumeroDiscipline != 0;
    Cardinal Groupe = 0, Lien = 0;
    // The group has to exist before the two links, which need its number.
    CreerSurModele(G, Groupe);
    Liens->Creer(Groupe, A, Lien);
    Liens->Creer(Groupe, B, Lien);
    // Both members go back to not given and unattached, yet each keeps the proposed teacher it had
    // on entry, even where the group got 0 because they differed.
    ModifierChangementEtatProfPrevisionnel(A, false, NonAttribue, ceInconnu, RA.NumeroProfPropose);
    ModifierChangementEtatProfPrevisionnel(B, false, NonAttribue, ceInconnu, RB.NumeroProfPropose);
  });
}

TRef<IResultat> TServiceProfesseurPrevisionnel::RegroupementTableau(const TCardinalDynArray& ATableau, Cardinal AAutre,
                                                                    TypeOptionOperationTableau AOption) {
  // AAutre stays the same throughout, so the needs gather around it one after another, and each
  // step sees the group left by the step before.
  return Tableau(ATableau, AOption, [&](Cardinal N) { Regroupement(N, AAutre); });
}

TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierEtatServiceEtProfsTableau(
    const TCardinalDynArray& ATableau, TypeEtatServiceRepart AEtat, TypeCauseEchecRepart ACause,
    Cardinal AProfSouhaite, Cardinal AProfPropose, TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption,
                 [&](Cardinal N) { ModifierEtatServiceEtProfs(N, AEtat, ACause, AProfSouhaite, AProfPropose); });
}

TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierChangementEtatTableauProfPrevisionnel(
    const TCardinalDynArray& ATableau, Boolean AEstRattache, TypeEtatServiceRepart AEtat,
    TypeCauseEchecRepart ACause, Cardinal AProfPropose, TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](Cardinal N) {
    ModifierChangementEtatProfPrevisionnel(N, AEstRattache, AEtat, ACause, AProfPropose);
  });
}

TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierChangementEtatTableauProfSouhaite(
    const TCardinalDynArray& ATableau, Boolean AEstRattache, TypeEtatServiceRepart AEtat,
    TypeCauseEchecRepart ACause, Cardinal AProfSouhaite, TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](Cardinal N) {
    ModifierChangementEtatProfSouhaite(N, AEstRattache, AEtat, ACause, AProfSouhaite);
  });
}

TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierDisciplineTableau(const TCardinalDynArray& ATableau,
                                                                          Cardinal ADiscipline,
                                                                          TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](Cardinal N) { ModifierDiscipline(N, ADiscipline); });
}

TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierProfProposeTableau(const TCardinalDynArray& ATableau,
                                                                           Cardinal AProfPropose,
                                                                           TypeOptionOperationTableau AOption) {
  // A group in the table passes the teacher on to its members, whether or not they are listed
  // themselves.
  return Tableau(ATableau, AOption, [&](Cardinal N) { ModifierProfPropose(N, AProfPropose); });
}

TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierProfSouhaiteTableau(const TCardinalDynArray& ATableau,
                                                                            Cardinal AProfSouhaite,
                                                                            TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](Cardinal N) { ModifierProfSouhaite(N, AProfSouhaite); });
}

TRef<IResultat> TServiceProfesseurPrevisionnel::InitialiserDureeTableau(const TCardinalDynArray& ATableau,
                                                                        TypeDuree ADuree,
                                                                        TypeOptionOperationTableau AOption) {
  // The order counts when a need and its group are both listed. With a need at 2, its group at 5
  // and a target of 4, taking the need first ends with the group at 4; taking the group first ends
  // with it at 6, since the need's +2 comes afterwards.
  return Tableau(ATableau, AOption, [&](Cardinal N) { InitialiserDuree(N, ADuree); });
}

TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierEstRattacheTableau(const TCardinalDynArray& ATableau,
                                                                           Boolean AEstRattache,
                                                                           TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](Cardinal N) { ModifierEstRattache(N, AEstRattache); });
}

// Removes the links, then the need, then reviews the wished teacher's level links. The subject
// link made by CreerBesoin is not taken back here.
void TServiceProfesseurPrevisionnel::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  TypeProfesseurPrevisionnel R;
  FTable->LireArticleExistant(N, R);
  DansTransaction(this, [&] {
    TBaseXi* B = BaseXi();
    const auto* Relations = TableDeBase<TXiRelationProfesseurPrevisionnel>(B);
    const auto* Requetes = this->Requetes();
    TCardinalDynArray Liens;
    // A group gives up the links below it and its members stay as needs; a plain need gives up the
    // link to its group.
    if (EstGroupe(R))
      Liens = Relations->RelationsDescendantes(N).GetTableau();
    else if (const Cardinal Lien = Relations->ChercherParFils(N))
      Liens.push_back(Lien);
    // The flag must be false: when a group is being deleted, removing its last link would
    // otherwise make the link service call Supprimer on that same group. A group that loses one
    // member and keeps others is recomputed by this call.
    GetServiceRelationProfesseurPrevisionnel(ListeProxies())->SupprimerTableau(Liens, false, OOT_AnnulerSiErreur);
    const Cardinal Souhaite = R.NumeroProfSouhaite;
    TypeEnsembleCardinal Niveaux;
    // Read while the need still exists, as the query starts from it. The set stays empty for a
    // group or for a missing teacher, and the loop below then does nothing.
    if (!EstGroupe(R) && TableDeBase<TXiProfesseur>(B)->ArticleExiste(Souhaite)) Niveaux = Requetes->NiveauxDeBesoin(N);
    FTable->Supprimer(N);
    const auto* LiensNiveau = TableDeBase<TXiRelationProfNiveau>(B);
    for (const Cardinal L : Niveaux.GetTableau()) {
      const Cardinal Lien = LiensNiveau->ChercherRelation(Souhaite, L);
      if (Lien == 0) continue;
      const TypeRelationProfNiveau& X = LiensNiveau->GetArticle(Lien, gaNil)->FContenu;
      // Asked after the deletion, so this need no longer counts as a wish. If two needs wish the
      // teacher at a level, deleting the first keeps order 1 and deleting the second brings it to
      // 2. Links made by hand are left alone.
      if (X.CreationManuelle || X.Ordre == COrdreParDefaut || Requetes->ProfSouhaiteAuNiveau(Souhaite, L)) continue;
      GetServiceRelationProfNiveau(ListeProxies())->ModifierOrdre(Lien, COrdreParDefaut);
    }
  });
}

TRef<IResultat> TServiceProfesseurPrevisionnel::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

// ---------------------------------------------------------------------------------------------
// Links of the groups to their members

TServiceRelationProfesseurPrevisionnel::TServiceRelationProfesseurPrevisionnel(
    TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceRelationProfesseurPrevisionnel)) {}

// Creates the link alone: the group's duration is not touched here, so the caller has to account
// for the new member, as Regroupement does.
void TServiceRelationProfesseurPrevisionnel::Creer(Cardinal APere, Cardinal AFils, Cardinal& ANumeroCree) {
  ANumeroCree = CreerLien(FTable, &TypeRelationProfesseurPrevisionnel::NumeroPere, APere,
                          &TypeRelationProfesseurPrevisionnel::NumeroFils, AFils);
}

// Removes a member from its group and brings the group's record in line with those that remain.
// The link is read first, because the group's number is needed after the deletion.
void TServiceRelationProfesseurPrevisionnel::Supprimer(Cardinal N, Boolean ASupprimerProfPereSiBesoin) {
  TXi_::VerifierArticle(FTable, N, false);
  TypeRelationProfesseurPrevisionnel Lien;
  FTable->LireArticleExistant(N, Lien);
  DansTransaction(this, [&] {
    // Precedes the count and the sum below, so that neither includes the member being removed.
    FTable->Supprimer(N);
    const Cardinal Groupe = Lien.NumeroPere;
    TypeProfesseurPrevisionnel P;
    // The group's record may be absent, in which case removing the link is all there is to do.
    if (!TableDeBase<TXiProfesseurPrevisionnel>(BaseXi())->LireArticle(Groupe, P)) return;
    const TRef<IServiceProfesseurPrevisionnel> Besoins = GetServiceProfesseurPrevisionnel(ListeProxies());
    if (FTable->RelationsDescendantes(Groupe).Count() == 0) {
      // Without the flag an emptied group stays as it was, old duration included;
      // TServiceProfesseurPrevisionnel::Supprimer relies on this to delete the group itself.
      if (ASupprimerProfPereSiBesoin) Besoins->Supprimer(Groupe);
      return;
    }
    // The duration is summed afresh rather than reduced: a group of plain needs of 1, 2 and 3 that
    // loses the last one gets 1 + 2 = 3. Members whose record cannot be read are passed over.
    TypeDuree Somme;
    for (const Cardinal M : MembresDe(FTable, Groupe)) {
      TypeProfesseurPrevisionnel Membre;
      if (TableDeBase<TXiProfesseurPrevisionnel>(BaseXi())->LireArticle(M, Membre)) Somme.Ajouter(Membre.Duree);
    }
    TXiProfesseurPrevisionnel::ReinitialiserEtatRepartition(P);
    P.Duree = Somme;
    P.NumeroProfPropose = 0;
    // Written with ModifierSurModele and not ModifierProfPropose, so the cleared teacher stays on
    // the group and the remaining members keep theirs.
    Besoins->ModifierSurModele(Groupe, P);
  });
}

TRef<IResultat> TServiceRelationProfesseurPrevisionnel::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                         Boolean ASupprimerProfPereSiBesoin,
                                                                         TypeOptionOperationTableau AOption) {
  // Links of the same group are handled one by one: the group is recomputed after each removal,
  // and the one that empties it applies the flag.
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { Supprimer(N, ASupprimerProfPereSiBesoin); }, false);
}

QV_SERVICE_LOCAL(TServiceProfesseurPrevisionnel)
QV_SERVICE_LOCAL(TServiceRelationProfesseurPrevisionnel)

}  // namespace qv
