/*
 * Keeps three kinds of links: between two incompatible teachers, between a progression and a
 * teacher, and between a replacement teacher and a subject. All are made by CreerLien from two
 * fields and their values, and deleted by link number. The third service also assigns subjects in
 * bulk: each assignment runs its own linking step inside AffecterAuProfesseur, which then marks
 * the teacher as a potential replacement. The forms for several teachers repeat the single-teacher
 * form through PourChaqueProfesseur.
 */
#include "school/services/people/ServicesLiensProfesseurs.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/people/TableDor_RelationProfsIncompatibles.h"
#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"
#include "school/tables/people/TableDor_RelationRemplacantMatiere.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationProfsIncompatibles, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationProgressionProfesseur, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationRemplacantMatiere, TServicesBaseTransactionnel)


// Incompatible teachers.

TServiceRelationProfsIncompatibles::TServiceRelationProfsIncompatibles(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationProfsIncompatibles)) {}

// The pair is stored in the order given: teachers 7 and 12 give NumeroProf1 7 and NumeroProf2 12.
// Nothing is reordered here, so code looking for an incompatibility has to consider both fields.
void TServiceRelationProfsIncompatibles::Creer(Cardinal ANumeroProf1, Cardinal ANumeroProf2, Cardinal& ANumeroCree) {
  ANumeroCree = CreerLien(FTable, &TypeRelationProfsIncompatibles::NumeroProf1, ANumeroProf1,
                          &TypeRelationProfsIncompatibles::NumeroProf2, ANumeroProf2);
}

void TServiceRelationProfsIncompatibles::Supprimer(Cardinal N) { SupprimerArticleVerifie(FTable, N); }

TRef<IResultat> TServiceRelationProfsIncompatibles::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

// Progressions' teachers.

TServiceRelationProgressionProfesseur::TServiceRelationProgressionProfesseur(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationProgressionProfesseur)) {}

void TServiceRelationProgressionProfesseur::Creer(Cardinal ANumeroProgression, Cardinal ANumeroProfesseur,
                                                  Cardinal& ANumeroCree) {
  ANumeroCree = CreerLien(FTable, &TypeRelationProgressionProfesseur::NumeroProgression, ANumeroProgression,
                          &TypeRelationProgressionProfesseur::NumeroProfesseur, ANumeroProfesseur);
}

// N is the number of the link; the progression and the teacher are not deleted.
void TServiceRelationProgressionProfesseur::Supprimer(Cardinal N) { SupprimerArticleVerifie(FTable, N); }

TRef<IResultat> TServiceRelationProgressionProfesseur::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                        TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// Replacement teachers' subjects.

TServiceRelationRemplacantMatiere::TServiceRelationRemplacantMatiere(TListeProxiesServicesInvocables* AListeProxies,
                                                                     TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationRemplacantMatiere)) {}

void TServiceRelationRemplacantMatiere::Creer(Cardinal ANumeroRemplacant, Cardinal ANumeroMatiere,
                                              Cardinal& ANumeroCree) {
  ANumeroCree = CreerLien(FTable, &TypeRelationRemplacantMatiere::NumeroRemplacant, ANumeroRemplacant,
                          &TypeRelationRemplacantMatiere::NumeroMatiere, ANumeroMatiere);
}

// Creer for the assignments below, which have no use for the new link's number.
void TServiceRelationRemplacantMatiere::Lier(Cardinal ANumeroProfesseur, Cardinal ANumeroMatiere) {
  Cardinal Cree = 0;
  Creer(ANumeroProfesseur, ANumeroMatiere, Cree);
}

void TServiceRelationRemplacantMatiere::Supprimer(Cardinal N) { SupprimerArticleVerifie(FTable, N); }

TRef<IResultat> TServiceRelationRemplacantMatiere::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

// Common frame of the assignments. The links come first and the teacher's mark second, in one
// transaction, so an exception from ALier leaves before the mark is touched. The mark is set even
// when ALier made no link, for instance from an empty list of subjects.
void TServiceRelationRemplacantMatiere::AffecterAuProfesseur(Cardinal T, const std::function<void()>& ALier) {
  DansTransaction(this, [&] {
    ALier();
    // The teacher service is fetched and called only when the mark is still false, so a teacher
    // already marked is not modified again.
    if (!TableDeBase<TXiProfesseur>(BaseXi())->Lire(T).RemplacantPotentiel)
      ServiceRecense<IServiceProfesseur>(ListeProxies())->ModifierRemplacantPotentiel(T, true);
  });
}

// Only completes what is there: existing links stay, and a second run adds nothing. With subjects
// 1, 2 and 3, where 1 is the empty subject and 2 is already linked, the single call is Lier(T, 3).
void TServiceRelationRemplacantMatiere::AffecterToutesLesMatieresAuProfesseur(Cardinal T) {
  AffecterAuProfesseur(T, [&] {
    const TXiMatiere* Matieres = TableDeBase<TXiMatiere>(BaseXi());
    for (const Cardinal M : Matieres->ListeNumeros())
      if (M != Matieres->NumeroMatiereVide() && FTable->ChercherRelation(T, M) == 0) Lier(T, M);
  });
}

// Replaces the teacher's links instead of completing them. A teacher linked to subjects 2 and 5
// who teaches 5 and 8 ends with 5 and 8, the link to 5 being made anew. One who teaches nothing
// ends with no link, yet is still marked as a potential replacement.
void TServiceRelationRemplacantMatiere::AffecterLesMatieresEnseigneesAuProfesseur(Cardinal T) {
  AffecterAuProfesseur(T, [&] {
    // Must come before the linking loop, which does not look for existing links. SupprimerTableau
    // takes link numbers, so that is how the list from MatieresDeRemplacant is used.
    SupprimerTableau(FTable->MatieresDeRemplacant(T), OOT_AnnulerSiErreur);
    // Cancelled lessons and replacements count as much as normal ones, over the complete year, so
    // a subject is kept even if the teacher only met it in such a lesson.
    const TypeStatutsCours Tous{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement, EnseignementAnnule,
                                EnseignementPermanence};
    for (const Cardinal M :
         TableDeBase<TXiRelationCoursRessource>(BaseXi())->MatieresDeProfesseur(T, Tous, true, DomaineAnneeComplete))
      Lier(T, M);
  });
}

// Adds to the existing links and deletes none. Unlike AffecterToutesLesMatieresAuProfesseur it
// does not search for a link first, nor skip the empty subject: each number given goes to Lier as
// it is.
void TServiceRelationRemplacantMatiere::AffecterMatieresAuProfesseur(const TCardinalDynArray& ANumerosMatieres,
                                                                     Cardinal T) {
  AffecterAuProfesseur(T, [&] {
    for (const Cardinal M : ANumerosMatieres) Lier(T, M);
  });
}

// The elements of the operation are the teachers, hence their table and the kind Modification,
// although the work consists of making links. A failure is therefore reported against a teacher,
// not against a subject.
TRef<IResultat> TServiceRelationRemplacantMatiere::PourChaqueProfesseur(const TCardinalDynArray& ANumerosProfesseurs,
                                                                        TypeOptionOperationTableau AOption,
                                                                        const std::function<void(Cardinal)>& AAffecter) {
  return OperationTableau(this, TableDeBase<TXiProfesseur>(BaseXi()), TGenreOperationTableau::Modification,
                          ANumerosProfesseurs, AOption, AAffecter, false);
}

TRef<IResultat> TServiceRelationRemplacantMatiere::AffecterToutesLesMatieresAuxProfesseurs(
    const TCardinalDynArray& ANumerosProfesseurs, TypeOptionOperationTableau AOption) {
  return PourChaqueProfesseur(ANumerosProfesseurs, AOption,
                              [&](Cardinal T) { AffecterToutesLesMatieresAuProfesseur(T); });
}

TRef<IResultat> TServiceRelationRemplacantMatiere::AffecterLesMatieresEnseigneesAuxProfesseurs(
    const TCardinalDynArray& ANumerosProfesseurs, TypeOptionOperationTableau AOption) {
  return PourChaqueProfesseur(ANumerosProfesseurs, AOption,
                              [&](Cardinal T) { AffecterLesMatieresEnseigneesAuProfesseur(T); });
}

// The whole list of subjects is given to each teacher in turn: 3 subjects and 2 teachers mean 6
// calls to Lier, but an operation of 2 elements.
TRef<IResultat> TServiceRelationRemplacantMatiere::AffecterMatieresAuxProfesseurs(
    const TCardinalDynArray& ANumerosMatieres, const TCardinalDynArray& ANumerosProfesseurs,
    TypeOptionOperationTableau AOption) {
  return PourChaqueProfesseur(ANumerosProfesseurs, AOption,
                              [&](Cardinal T) { AffecterMatieresAuProfesseur(ANumerosMatieres, T); });
}

QV_SERVICE_LOCAL(TServiceRelationProfsIncompatibles)
QV_SERVICE_LOCAL(TServiceRelationProgressionProfesseur)
QV_SERVICE_LOCAL(TServiceRelationRemplacantMatiere)

}  // namespace qv
