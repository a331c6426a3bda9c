/*
 * Keeps the table of class/subject links, one row with a weight for each pair, and fills it from a
 * list of subjects or from the timetable. The single-row methods pass straight to the table, whose
 * own checks decide what is refused. CreerParDefautSelonCours walks the courses and hands each
 * class with its subjects to Construire, which calls Creer for the pairs not linked yet. Because
 * existing pairs are passed over, running either builder again adds only what is missing and
 * leaves weights already set as they are.
 */
#include "school/services/teaching/ServiceRelationClasseMatiere.h"

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/config/JournalEvenements.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/teaching/TableDor_RelationClasseMatiere.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationClasseMatiere, TServicesBaseTransactionnel)

TServiceRelationClasseMatiere::TServiceRelationClasseMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationClasseMatiere)) {}

void TServiceRelationClasseMatiere::CreerSurModele(const TypeRelationClasseMatiere& ARelation, Cardinal& ANumeroCree) {
  // The table works on a copy, so nothing it changes in the record reaches the caller's constant
  // model.
  TypeRelationClasseMatiere R = ARelation;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationClasseMatiere::Creer(Cardinal ANumeroClasse, Cardinal ANumeroMatiere, Cardinal APoids,
                                          Cardinal& ANumeroCree) {
  TypeRelationClasseMatiere R;
  FTable->InitialiserContenu(R);
  R.NumeroClasse = ANumeroClasse;
  R.NumeroMatiere = ANumeroMatiere;
  R.Poids = APoids;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationClasseMatiere::ModifierPoids(Cardinal N, Cardinal APoids) {
  TypeRelationClasseMatiere R;
  // The whole row is read first because Modifier writes a whole row back: the class and subject
  // keep their values and only the weight changes.
  FTable->LireArticleExistant(N, R);
  R.Poids = APoids;
  FTable->Modifier(N, R);
}

void TServiceRelationClasseMatiere::Construire(Cardinal ANumeroClasse, const TCardinalDynArray& ATableauMatieres) {
  VerifierReference<TXiClasse>(BaseXi(), ANumeroClasse, false);
  // Each subject in a level of its own: a refused link leaves nothing and the next goes on. The
  // caller learns nothing of the refusals, so each is journalled with its reason.
  OperationTableau(this, FTable, TGenreOperationTableau::Creation, ATableauMatieres, OOT_ContinuerSiErreur,
                   [&](Cardinal AMatiere) {
                     // This test makes repeats harmless. If two courses teach subject 7 to class
                     // 3, the first makes the link with weight 1 and the second finds it and
                     // returns, even if the weight has become 4 in between.
                     if (FTable->ChercherRelation(ANumeroClasse, AMatiere) != 0) return;
                     try {
                       Cardinal Cree = 0;
                       Creer(ANumeroClasse, AMatiere, 1, Cree);
                     } catch (const Exception& E) {
                       AjouterEvenementSiPublie(u"Base", u"Avertissement",
                                                u"Matière non liée à la classe " + IntToStr(Integer(ANumeroClasse)) +
                                                    u" : " + IntToStr(Integer(AMatiere)),
                                                E.Message(), 1);
                       // The exception must go on to OperationTableau, which otherwise would take
                       // the subject as done; with OOT_ContinuerSiErreur it then moves to the next
                       // one.
                       throw;
                     }
                   });
}

void TServiceRelationClasseMatiere::CreerParDefautSelonCours() {
  auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
  const TRequetesCoursDeRessource* Requetes = Base ? Base->Requetes<TRequetesCoursDeRessource>() : nullptr;
  // A base of another kind, or one without these queries, ends the call silently with no link
  // made.
  if (!Requetes) return;
  const TParametresAnnee* Annee = Base->Parametres<TParametresAnnee>();
  // Without year parameters the whole year is searched, so no course is missed for want of a
  // domain.
  const TypeDomaine DomaineAnnee = Annee ? Annee->GetDomaineAnnee() : DomaineAnneeComplete;
  const auto* Liens = TableDeBase<TXiRelationCoursRessource>(Base);
  const auto* Parties = TableDeBase<TXiPartieDeClasse>(Base);
  const auto MatieresPour = [&](Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeListeCardinal L;
    Requetes->MatieresDeRessourceDansCours(ACours, AGenre, ARessource, DomaineAnnee, false, L);
    return L.GetTableau();
  };
  const TCardinalDynArray Cours = NumerosArticlesTels(
      *TableDeBase<TXiCours>(Base), [](const TypeCours& C) { return C.StatutCours == EnseignementNormal; });
  for (const Cardinal C : Cours) {
    for (const Cardinal NumeroClasse : Liens->RessourcesDeCoursSurDomaine(C, qv::Classe, DomaineAnnee))
      Construire(NumeroClasse, MatieresPour(C, qv::Classe, NumeroClasse));
    // A link names a class, never a part, so the subjects are looked up for the part but linked to
    // its class: part 12 of class 3 taking subject 7 gives Construire(3, {7}). Several parts of
    // one class may bring the same subject; only the first adds a link.
    for (const Cardinal Partie : Liens->RessourcesDeCoursSurDomaine(C, PartieDivision, DomaineAnnee))
      Construire(Parties->Lire(Partie).NumeroClasse, MatieresPour(C, PartieDivision, Partie));
  }
}

void TServiceRelationClasseMatiere::Supprimer(Cardinal N) { SupprimerArticleVerifie(FTable, N); }

// Each row goes through Supprimer, so a deletion in a list gets the same checks as a single one.
TRef<IResultat> TServiceRelationClasseMatiere::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

QV_SERVICE_LOCAL(TServiceRelationClasseMatiere)

}  // namespace qv
