/*
 * Keeps three linked kinds of record consistent: the parts of a class, the partitions that group
 * them, and the links between parts of different partitions. Creating a part links it to the
 * class's other parts; deleting one clears what refers to it and, if it was the last, removes its
 * partition, so the part and partition services call each other. Both lead to
 * MettreAJourCouleurDeClasse, which alternates two colours over the class's non-empty partitions.
 * The Gaev flag of a partition decides which links are mandatory, and setting or removing it
 * rewrites them. Changes that span several tables run inside DansTransaction.
 */
#include "school/services/teaching/ServicesPartiesDeClasse.h"

#include <utility>

#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/teaching/ServiceRelationGroupeComposante.interface.h"
#include "school/services/teaching/ServiceSaisiePrecision.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/teaching/ServiceServiceGEP.interface.h"
#include "school/services/timetable/ServiceRelationCoursServiceGEP.interface.h"
#include "school/services/life/ServiceViolation.interface.h"

#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/Requetes_GAEV.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"
#include "services/ExceptionsServices.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

// Both messages are raised as EArgumentInvalide before a transaction opens, so a refused creation
// has written nothing.
QV_RESOURCESTRING(SValeurGenerationInvalide, u"valeur génération invalide")
QV_RESOURCESTRING(SPartitionDUneAutreClasse, u"La partition n'appartient pas à la classe de la partie")

QV_DEFINIR_CLASSE(TServicePartieDeClasse, TServiceDorvan)
QV_DEFINIR_CLASSE(TServicePartition, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationPartiesDeClasse, TServiceDorvan)

namespace {

// Option given to the array calls made inside a cascade: one refused element must cancel the call,
// as a partly cleaned part or partition could not be deleted.
constexpr TypeOptionOperationTableau cAnnulerSiErreur = OOT_AnnulerSiErreur;

// The management-by-students flag as the configuration holds it when asked.
bool GestionParElevesDe(TBaseXiDor* ABase) {
  // Without a configuration record the answer is false, not an error.
  const auto* Configuration = ABase->Parametres<TParametresConfiguration>();
  return Configuration && Configuration->GetGestionParEleves();
}

// Whether a generation rule accepts its value: none but 0 without a rule or for another one, an
// existing subject by subject, 1 or 2 for halves and girls/boys, nothing for thirds.
bool ValeurGenerationValide(TBaseXi* ABase, TypeGenreGenerationAutomatiquePartie AGenre, Cardinal AValeur) {
  // For instance, a halves rule takes 1 or 2 and refuses 0 and 3. For a subject, 0 is turned down
  // before the table is consulted.
  switch (AGenre) {
    case GAPAucun:
    case GAPAutre: return AValeur == 0;
    case GAPMatiere: return AValeur != 0 && TableDeBase<TXiMatiere>(ABase)->ArticleExiste(AValeur);
    case GAPDedoublement:
    case GAPFillesGarcons: return AValeur == 1 || AValeur == 2;
    // Any rule without a case is refused, so a value added to the enumeration stays unusable for
    // generation until it is given one above.
    default: return false;
  }
}

}  // namespace

// ---- Class parts

TServicePartieDeClasse::TServicePartieDeClasse(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                               TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServicePartieDeClasse)) {
  // The cast gives null when the list holds no proxy of that type, and the declaration is then
  // skipped. The parameter has to be tied to the class table explicitly because
  // TransformerEnClasse returns the number of a class, although the service deals with parts.
  if (auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
          AListeProxies->GetProxy(IServicePartieDeClasse::IID).get()))
    DeclarerParametreNumeroArticle(Proxy, u"TransformerEnClasse", u"ANumeroCree", TableDeBase<TXiClasse>(ABaseXiDor));
}

// Stores the model as a part and refreshes the colours if needed, but creates no links to other
// parts; Creer and CreerParGenerationAuto do that through CreerPartie.
void TServicePartieDeClasse::CreerSurModele(const TypePartieDeClasse& APartieDeClasse, Cardinal& ANumeroCree) {
  TypePartieDeClasse P = APartieDeClasse;
  FTable->VerifierReferencements(&P);
  DansTransaction(this, [&] {
    ANumeroCree = FTable->Creer(P);
    // Counted after the creation: exactly one part means that the partition was empty until now.
    // Empty partitions are left out of the colouring, so it joins the alternation at this moment
    // and the class is coloured again. A second or third part changes nothing there.
    if (FTable->NumerosPartiesDePartition(P.NumeroPartition).size() == 1)
      GetServicePartition(ListeProxies())->MettreAJourCouleurDeClasse(P.NumeroClasse);
  });
}

// Shared by Creer and CreerParGenerationAuto. The references and the match between class and
// partition are checked before the transaction; then the part is created, the colours refreshed
// and, if ALier is set, the part linked to those of the class's other partitions. A failure while
// linking therefore undoes the part as well.
Cardinal TServicePartieDeClasse::CreerPartie(TypePartieDeClasse& APartie, bool ALier) {
  FTable->VerifierReferencements(&APartie);
  // A part belongs to its partition's class.
  if (APartie.NumeroPartition != 0 &&
      TableDeBase<TXiPartition>(BaseXi())->NumeroClasseDePartition(APartie.NumeroPartition) != APartie.NumeroClasse)
    throw EArgumentInvalide(Texte(SPartitionDUneAutreClasse));
  Cardinal N = 0;
  DansTransaction(this, [&] {
    N = FTable->Creer(APartie);
    const TListeProxiesServicesInvocables* S = ListeProxies();
    if (FTable->NumerosPartiesDePartition(APartie.NumeroPartition).size() == 1)
      GetServicePartition(S)->MettreAJourCouleurDeClasse(APartie.NumeroClasse);
    // Leaves the lambda, not the method: the transaction ends normally and the number of the new
    // part is still returned.
    if (!ALier) return;
    // Can be asked only now, since the question is put with the number that the creation has just
    // given.
    const bool Gaev = FTable->EstPartieGaev(N);
    TCardinalDynArray Obligatoires, Libres;
    // A link is mandatory as soon as one of its two ends is a Gaev part. If the new part is not
    // Gaev and the class has 21, which is, and 22, which is not, 21 goes to Obligatoires and 22 to
    // Libres; if the new part is Gaev, both go to Obligatoires.
    for (const Cardinal Autre : FTable->NumerosPartiesDeClasseHorsPartition(APartie.NumeroClasse, APartie.NumeroPartition))
      ((Gaev || FTable->EstPartieGaev(Autre)) ? Obligatoires : Libres).push_back(Autre);
    const TRef<IServiceRelationPartiesDeClasse> Liens = GetServiceRelationPartiesDeClasse(S);
    // The two calls differ in their third argument, the mandatory flag; the last one marks the
    // links as made by hand in both cases.
    if (!Obligatoires.empty()) Liens->LierLaPartieAuxParties(N, Obligatoires, true, true);
    if (!Libres.empty()) Liens->LierLaPartieAuxParties(N, Libres, false, true);
  });
  return N;
}

void TServicePartieDeClasse::Creer(const String& ANom, Cardinal ANumeroClasse, Cardinal ANumeroPartition,
                                   Boolean AOptionsCreerRelations, Cardinal& ANumeroCree) {
  TypePartieDeClasse P;
  // Must precede the assignments, which it would otherwise overwrite with the empty record's
  // values.
  FTable->InitialiserContenu(P);
  P.Nom = ANom;
  P.NumeroClasse = ANumeroClasse;
  P.NumeroPartition = ANumeroPartition;
  ANumeroCree = CreerPartie(P, AOptionsCreerRelations);
}

void TServicePartieDeClasse::CreerParGenerationAuto(const String& ANom, Cardinal ANumeroClasse,
                                                    Cardinal ANumeroPartition,
                                                    TypeGenreGenerationAutomatiquePartie AGenre, Cardinal AValeur,
                                                    Cardinal& ANumeroCree) {
  // Tested before anything is prepared, because the rule and its value are stored together and the
  // meaning of the value depends on the rule.
  if (!ValeurGenerationValide(BaseXi(), AGenre, AValeur)) throw EArgumentInvalide(Texte(SValeurGenerationInvalide));
  TypePartieDeClasse P;
  FTable->InitialiserContenu(P);
  P.Nom = ANom;
  P.NumeroClasse = ANumeroClasse;
  P.NumeroPartition = ANumeroPartition;
  P.GenerationAutomatique = AGenre;
  P.ValeurGeneration = AValeur;
  // Generated parts are linked in every case; Creer leaves that choice to its caller.
  ANumeroCree = CreerPartie(P, true);
}

// Replaces a part by a new class that takes over its identity, its place in groups and its normal
// courses, then deletes the part. The order matters: the class must exist before anything can
// point to it, and the references must be moved before the deletion, which would remove or refuse
// what is still attached. The whole runs in one transaction, so a late refusal also takes back the
// class.
void TServicePartieDeClasse::TransformerEnClasse(Cardinal ANumeroPartie, Cardinal& ANumeroCree) {
  using L = TypeListePartieDeClasse;
  // A part that may not be deleted is refused at once, since the last step is its deletion.
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroPartie);
  TypePartieDeClasse P;
  FTable->LireArticleExistant(ANumeroPartie, P);
  DansTransaction(this, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    TBaseXi* Base = BaseXi();
    // Done while the part still exists, as the correspondences are found by its genre and number.
    ServiceRecense<IServiceRelationCoursServiceGEP>(S)->SupprimerCorrespondancesRessourcesLieesA(
        TypeGenreRessource::PartieDivision, ANumeroPartie, 0, false);
    // Straight into the class table: none of the class service's creation steps.
    auto* Classes = TableDeBase<TXiClasse>(Base);
    TypeClasse K;
    Classes->InitialiserContenu(K);
    K.Nom = P.Nom;
    K.Effectif = P.Effectif;
    K.NumeroDivisionGEP = P.NumeroDivisionGEP;
    K.NomDivisionGEP = P.NomDivisionGEP;
    // Marks the class as drawn out of another, which tells it from one created in the usual way.
    K.EstExtrait = true;
    const auto* Calendriers = TableDeBase<TXiCalendrier>(Base);
    // The class takes the calendar of rank 1. With no calendar in the table the field keeps its
    // initial value instead of the call failing.
    if (Calendriers->NombreArticles() > 0) K.NumeroCalendrier = Calendriers->CalendrierDeRang(1);
    // The class stores the number of its constraints record, so that record is created first.
    K.NumeroContraintes = CreerArticleVide(TableDeBase<TXiContraintesClasse>(Base), [](TypeContraintesClasse&) {});
    ANumeroCree = Classes->Creer(K);
    // The groups that drew the part now draw the class.
    const TRef<IServiceRelationGroupeComposante> Composantes = ServiceRecense<IServiceRelationGroupeComposante>(S);
    const auto* TableComposantes = TableDeBase<TXiRelationGroupeComposante>(Base);
    for (const Cardinal R : Liste(L::Composantes, ANumeroPartie)) {
      // The group number is read before the row is deleted, because afterwards there is nothing
      // left to read it from.
      const Cardinal Groupe = TableComposantes->Lire(R).NumeroGroupe;
      // Removed before the replacement is created, so the group does not draw the part and the
      // class at the same time.
      Composantes->Supprimer(R);
      Cardinal Nouvelle = 0;
      Composantes->Creer(Groupe, ANumeroCree, TypeGenreRessource::Classe, Nouvelle);
    }
    // The normal courses move to the class; the others stay on the part.
    auto* Liens = TableDeBase<TXiRelationCoursRessource>(Base);
    const auto* Cours = TableDeBase<TXiCours>(Base);
    const TRef<IServiceRessourceCoursDirect> Ressources = ServiceRecense<IServiceRessourceCoursDirect>(S);
    for (const Cardinal R : Liens->NumerosRelationsDeRessource(TypeGenreRessource::PartieDivision, ANumeroPartie)) {
      TypeRelationCoursRessource Lien = Liens->Lire(R);
      // Filters on the course's status: a link to a course that is not normal teaching is left as
      // it is.
      if (Cours->StatutDeCours(Lien.NumeroCours) != EnseignementNormal) continue;
      // Genre and number change together in one write. A number alone would be read under the old
      // genre and name a part with the class's number.
      Lien.GenreRessource = TypeGenreRessource::Classe;
      Lien.NumeroRessource = ANumeroCree;
      Ressources->ModifierSurModele(R, Lien);
    }
    // By now the group rows and the normal courses point to the class, so the deletion no longer
    // finds them under the part. It clears the remaining references and, if this was the last
    // part, removes the partition.
    Supprimer(ANumeroPartie, true);
  });
}

void TServicePartieDeClasse::ModifierNom(Cardinal N, const String& ANom) {
  ModifierArticleVerifie(FTable, N, [&](TypePartieDeClasse& P) { P.Nom = ANom; });
}

void TServicePartieDeClasse::ModifierEffectif(Cardinal N, Cardinal AEffectif) {
  ModifierArticleVerifie(FTable, N, [&](TypePartieDeClasse& P) { P.Effectif = AEffectif; });
}

TRef<IResultat> TServicePartieDeClasse::ModifierEffectifTableau(const TCardinalDynArray& ATableau, Cardinal AEffectif,
                                                                TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierEffectif(N, AEffectif); }, false);
}

void TServicePartieDeClasse::ModifierHorsEnseignement(Cardinal N, Boolean AHorsEnseignement) {
  ModifierArticleVerifie(FTable, N, [&](TypePartieDeClasse& P) { P.HorsEnseignement = AHorsEnseignement; });
}

void TServicePartieDeClasse::ModifierGenerationAutomatique(Cardinal N, TypeGenreGenerationAutomatiquePartie AGenre,
                                                           Cardinal AValeur) {
  // The subject rule needs a subject that has been verified, which this method does not do. The
  // call then returns without a change or an error; ModifierGenerationAutomatiqueMatiere is the
  // way to set that rule.
  if (AGenre == GAPMatiere) return;
  ModifierArticleExistant(FTable, N, [&](TypePartieDeClasse& P) {
    P.GenerationAutomatique = AGenre;
    P.ValeurGeneration = AValeur;
  });
}

void TServicePartieDeClasse::ModifierGenerationAutomatiqueMatiere(Cardinal N, Cardinal ANumeroMatiere) {
  // The false refuses 0: unlike a GEP division, the subject of a rule cannot be left empty.
  VerifierReference<TXiMatiere>(BaseXi(), ANumeroMatiere, false);
  ModifierArticleExistant(FTable, N, [&](TypePartieDeClasse& P) {
    P.GenerationAutomatique = GAPMatiere;
    P.ValeurGeneration = ANumeroMatiere;
  });
}

void TServicePartieDeClasse::ModifierDivisionGEP(Cardinal N, Cardinal ANumeroDivisionGEP) {
  VerifierReference<TXiDivisionGEP>(BaseXi(), ANumeroDivisionGEP);
  ModifierArticleExistant(FTable, N, [&](TypePartieDeClasse& P) {
    P.NumeroDivisionGEP = ANumeroDivisionGEP;
    // Detaching the division also clears the name copied from it, but leaves the head count, which
    // may have been entered for the part itself.
    if (ANumeroDivisionGEP == 0) {
      P.NomDivisionGEP.clear();
      return;
    }
    const TypeDivisionGEP D = TableDeBase<TXiDivisionGEP>(BaseXi())->Lire(ANumeroDivisionGEP);
    P.NomDivisionGEP = D.Nom;
    // The division's head count only fills a gap: a part at 0 takes the division's 24, a part
    // already at 12 stays at 12.
    if (P.Effectif == 0) P.Effectif = D.Effectif;
  });
}

void TServicePartieDeClasse::ModifierNomDivisionGEP(Cardinal N, const String& ANomDivisionGEP) {
  ModifierArticleVerifie(FTable, N, [&](TypePartieDeClasse& P) { P.NomDivisionGEP = ANomDivisionGEP; });
}

// Gives the numbers of the records that refer to part N, as an array taken at the time of the
// call. Callers can therefore delete the rows while going through the result.
TCardinalDynArray TServicePartieDeClasse::Liste(TypeListePartieDeClasse AListe, Cardinal N) {
  using L = TypeListePartieDeClasse;
  using G = TypeGenreRessource;
  TBaseXi* Base = BaseXi();
  // For tables that name a resource by a genre and a number. Both are compared because numbers are
  // per table: class 5 and part 5 may both exist, and the number alone would bring in the class's
  // rows.
  const auto DeRessource = [N](auto* ATable, auto AGenre, auto ANumero) {
    return NumerosArticlesTels(*ATable, [&](const auto& R) { return R.*AGenre == G::PartieDivision && R.*ANumero == N; });
  };
  switch (AListe) {
    case L::Composantes:
      return DeRessource(TableDeBase<TXiRelationGroupeComposante>(Base), &TypeRelationGroupeComposante::GenreComposante,
                         &TypeRelationGroupeComposante::NumeroComposante);
    case L::RelationsEleves:
      return TableDeBase<TXiRelationRessourceEleve>(Base)->NumerosRelationsDeRessource(N, G::PartieDivision);
    case L::RelationsParties: return TableDeBase<TXiRelationPartiesDeClasse>(Base)->NumerosRelationsDePartie(N);
    case L::ModificationsRessource:
      // Modifications here and publications below are looked up under PartieEx, the other lists
      // under PartieDivision; the two are not interchangeable in these calls.
      return TableDeBase<TXiModificationRessource>(Base)->NumerosModificationsDeRessource(N, PartieEx);
    case L::AbsencesRessource:
      return DeRessource(TableDeBase<TXiAbsenceRessource>(Base), &TypeAbsenceRessource::GenreRessource,
                         &TypeAbsenceRessource::NumeroRessource);
    case L::RelationsPersonnelRessource:
      return DeRessource(TableDeBase<TXiRelationPersonnelRessource>(Base),
                         &TypeRelationPersonnelRessource::GenreRessource,
                         &TypeRelationPersonnelRessource::NumeroRessource);
    case L::Publications: return TableDeBase<TXiPublication>(Base)->GetListeNumerosParRessource(N, PartieEx);
    case L::Violations: return TableDeBase<TXiViolation>(Base)->GetListeViolationsDeRessource(N, G::PartieDivision);
    default:
      return {};  // the other lists are not read here: none
  }
}

// Clears what refers to the part, list by list, then deletes it and, when it was the last one, its
// partition. AGestionParEleve is used for the student links alone.
void TServicePartieDeClasse::Supprimer(Cardinal N, Boolean AGestionParEleve) {
  using L = TypeListePartieDeClasse;
  TServicesBase::VerifierArticleSupprimable(FTable, N);
  TypePartieDeClasse P;
  // The copy is needed after the deletion: its partition and class numbers decide what happens to
  // the partition once the part can no longer be read.
  FTable->LireArticleExistant(N, P);
  DansTransaction(this, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    const auto Liste_ = [&](L AListe) { return Liste(AListe, N); };
    ServiceRecense<IServiceRelationGroupeComposante>(S)->SupprimerTableau(Liste_(L::Composantes), cAnnulerSiErreur);
    ServiceRecense<IServiceRelationRessourceEleve>(S)->SupprimerTableau(Liste_(L::RelationsEleves), AGestionParEleve,
                                                                         true, true, cAnnulerSiErreur);
    ServiceRecense<IServiceRelationPartiesDeClasse>(S)->SupprimerTableau(Liste_(L::RelationsParties), cAnnulerSiErreur);
    const TRef<IServiceViolation> Violations = ServiceRecense<IServiceViolation>(S);
    // Violations are deleted one at a time; a failure leaves the loop and undoes the steps above
    // as well.
    for (const Cardinal R : Liste_(L::Violations)) Violations->Supprimer(R);
    ServiceRecense<IServiceModificationRessource>(S)->SupprimerTableau(Liste_(L::ModificationsRessource),
                                                                        cAnnulerSiErreur);
    ServiceRecense<IServicePublication>(S)->SupprimerTableau(Liste_(L::Publications), cAnnulerSiErreur);
    ServiceRecense<IServiceAbsenceRessource>(S)->SupprimerTableau(Liste_(L::AbsencesRessource), cAnnulerSiErreur);
    ServiceRecense<IServiceRelationPersonnelRessource>(S)->SupprimerTableau(Liste_(L::RelationsPersonnelRessource),
                                                                             cAnnulerSiErreur);
    // Comes after the referring rows, so that none of those handled above is left naming a missing
    // part.
    FTable->Supprimer(N);
    // The last part takes its partition with it.
    if (P.NumeroPartition != 0 && FTable->NumerosPartiesDePartition(P.NumeroPartition).empty()) {
      // Reached when no part is left in the partition. The colour update runs while the emptied
      // partition still exists; it skips that one and closes the gap in the alternation. The
      // partition's own deletion then finds no parts to remove, which ends the mutual calls.
      const TRef<IServicePartition> Partitions = GetServicePartition(S);
      Partitions->MettreAJourCouleurDeClasse(P.NumeroClasse);
      // The flag is read from the configuration here, not taken from the caller's
      // AGestionParEleve.
      Partitions->Supprimer(P.NumeroPartition, GestionParElevesDe(BaseXiDor()));
    }
  });
}

TRef<IResultat> TServicePartieDeClasse::SupprimerTableau(const TCardinalDynArray& ATableau, Boolean AGestionParEleve,
                                                         TypeOptionOperationTableau AOption) {
  // Several parts of one partition may be in the array: the partition goes with the last of them,
  // when its turn comes.
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { Supprimer(N, AGestionParEleve); }, false);
}

// ---- Partitions

TServicePartition::TServicePartition(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                     TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServicePartition)) {}

void TServicePartition::CreerSurModele(const TypePartition& APartition, Cardinal& ANumeroCree) {
  TypePartition P = APartition;
  ANumeroCree = FTable->Creer(P);
}

void TServicePartition::Creer(const String& ANom, Cardinal ANumeroClasse,
                              TypeGenreGenerationAutomatiquePartie AGenerationAutomatique, Boolean AGAEV,
                              Cardinal& ANumeroCree) {
  // No colour is given at creation: a new partition has no parts yet, and the colouring passes
  // over empty ones until the first part arrives.
  ANumeroCree = CreerArticleVide(FTable, [&](TypePartition& P) {
    P.Nom = ANom;
    P.NumeroClasse = ANumeroClasse;
    P.GenerationAutomatique = AGenerationAutomatique;
    P.Gaev = AGAEV;
  });
}

void TServicePartition::ModifierNom(Cardinal N, const String& ANom) {
  TypePartition P;
  FTable->LireArticleExistant(N, P);
  // The new name and the colour refresh form one change. An empty partition skips the refresh, as
  // it has no place in the alternation.
  DansTransaction(this, [&] {
    P.Nom = ANom;
    FTable->Modifier(N, P);
    if (!TableDeBase<TXiPartieDeClasse>(BaseXi())->NumerosPartiesDePartition(N).empty())
      MettreAJourCouleurDeClasse(P.NumeroClasse);
  });
}

void TServicePartition::ModifierCouleurParties(Cardinal N, Integer ACouleurParties) {
  ModifierArticleExistant(FTable, N, [&](TypePartition& P) { P.CouleurParties = ACouleurParties; });
}

void TServicePartition::ModifierGenerationAutomatique(Cardinal N, TypeGenreGenerationAutomatiquePartie AGenre) {
  ModifierArticleExistant(FTable, N, [&](TypePartition& P) { P.GenerationAutomatique = AGenre; });
}

// Goes through the class's partitions in the order the table gives and alternates two colours,
// starting again from the odd one, so the result does not depend on the earlier colours. With
// partitions 4, 5, 6 and 7, where 5 is empty, 4 gets the odd colour, 6 the even one and 7 the odd
// one.
void TServicePartition::MettreAJourCouleurDeClasse(Cardinal ANumeroClasse) {
  // Class 0 or a missing class is an error here, not an empty run.
  VerifierReference<TXiClasse>(BaseXi(), ANumeroClasse, false);
  const auto* Parties = TableDeBase<TXiPartieDeClasse>(BaseXi());
  DansTransaction(this, [&] {
    Integer Couleur = cCouleurPartitionImpaire;
    for (const Cardinal Q : FTable->NumerosPartitionsDeClasse(ANumeroClasse)) {
      if (Parties->NumerosPartiesDePartition(Q).empty()) continue;
      // A partition that refuses its colour keeps it, and the next one takes the colour instead.
      try {
        DansTransaction(this, [&] { ModifierCouleurParties(Q, Couleur); });
      } catch (const Exception&) {
        continue;
      }
      // The switch happens only after a successful write, since both continue statements jump over
      // it. If 4 refuses the odd colour, 6 receives it.
      Couleur = Couleur == cCouleurPartitionImpaire ? cCouleurPartitionPaire : cCouleurPartitionImpaire;
    }
  });
}

// Works out which partitions a Gaev change really touches, and raises an error if it may not take
// place. It writes nothing, so both callers run it before their transaction. AAffecter chooses
// between the query for entering Gaev and the one for leaving it.
TCardinalDynArray TServicePartition::PartitionsGAEV(const TCardinalDynArray& ATableau, bool AForcer, bool AAffecter) {
  TypeEnsembleCardinal Demandees;
  // Going through a set removes duplicates, so a partition given twice is handled once.
  for (const Cardinal Q : ATableau) Demandees.Ajouter(Q);
  TypeEnsembleCardinal Concernees;
  const auto* Gaev = BaseXiDor()->Requetes<TRequetesGAEV>();
  bool Possible;
  if (AAffecter) {
    // The two queries fill flags of different types, hence a variable in each branch; the decision
    // below rests on the returned answer and the set of partitions concerned.
    Word Drapeaux = 0;
    Possible = Gaev->ControlerPassageEnGAEV(Demandees, Drapeaux, Concernees);
  } else {
    Byte Drapeaux = 0;
    Possible = Gaev->ControlerSortieDeGAEV(Demandees, Drapeaux, Concernees);
  }
  // The asked partitions go whatever parts they hold; the queries add those drawn in.
  TypeEnsembleCardinal Propagees = Demandees;
  Propagees.AjouterEnsemble(Concernees);
  // Forcing overrides the spread to other partitions, never a negative answer from the query. If 4
  // is asked and 4 and 6 are concerned, the sets differ: without AForcer the change is refused,
  // with it both numbers are returned.
  if (!Possible || (!AForcer && Propagees.Different(Demandees))) LeverModificationImpossible(FTable);
  return Propagees.GetTableau();
}

// Marks the partitions as Gaev and brings the links of their parts into line: mandatory towards
// the parts of the class's other partitions, none between parts of the same partition.
void TServicePartition::AffecterGAEVTableau(const TCardinalDynArray& ATableau, Boolean AForcerPropagation) {
  const TCardinalDynArray Partitions = PartitionsGAEV(ATableau, AForcerPropagation, true);
  const auto* Parties = TableDeBase<TXiPartieDeClasse>(BaseXi());
  const auto* TableLiens = TableDeBase<TXiRelationPartiesDeClasse>(BaseXi());
  DansTransaction(this, [&] {
    const TRef<IServiceRelationPartiesDeClasse> Liens = GetServiceRelationPartiesDeClasse(ListeProxies());
    for (const Cardinal Q : Partitions) {
      ModifierArticleExistant(FTable, Q, [](TypePartition& P) { P.Gaev = true; });
      for (const Cardinal X : Parties->NumerosPartiesDePartition(Q)) {
        // LierLesParties updates a link that exists and creates a missing one, so parts that were
        // already linked become mandatory without a duplicate.
        Liens->LierLaPartieAuxParties(
            X, Parties->NumerosPartiesDeClasseHorsPartition(Parties->NumeroClasseDePartie(X), Q), true, true);
        // Sister parts are met from both sides, X with Y and later Y with X. The list is read
        // again just before each deletion, so a link removed the first time is not asked for
        // twice.
        for (const Cardinal Y : Parties->PartiesSoeurs(X))
          Liens->SupprimerTableau(TableLiens->NumerosRelationsEntreParties(X, Y), cAnnulerSiErreur);
      }
    }
  });
}

// Removes the Gaev mark and loosens the links that were mandatory because of it. The links
// themselves remain; just their mandatory flag is dropped, and only where nothing else requires
// it.
void TServicePartition::EnleverGAEVTableau(const TCardinalDynArray& ATableau, Boolean AForcerPropagation) {
  const TCardinalDynArray Partitions = PartitionsGAEV(ATableau, AForcerPropagation, false);
  const auto* Parties = TableDeBase<TXiPartieDeClasse>(BaseXi());
  const auto* TableLiens = TableDeBase<TXiRelationPartiesDeClasse>(BaseXi());
  const auto* Eleves = BaseXiDor()->Requetes<TRequetesEleveVlt>();
  const auto ElevesDe = [&](Cardinal APartie) {
    return Eleves->ElevesDeRessourceSurAnneeScolaire(TypeGenreRessource::PartieDivision, APartie);
  };
  DansTransaction(this, [&] {
    const TRef<IServiceRelationPartiesDeClasse> Liens = GetServiceRelationPartiesDeClasse(ListeProxies());
    for (const Cardinal Q : Partitions) {
      ModifierArticleExistant(FTable, Q, [](TypePartition& P) { P.Gaev = false; });
      for (const Cardinal X : Parties->NumerosPartiesDePartition(Q)) {
        // Fetched once per part, outside the inner loop, because it is compared with the students
        // of each other part.
        const TypeEnsembleCardinal ElevesX = ElevesDe(X);
        TCardinalDynArray Liberes;
        for (const Cardinal A : Parties->NumerosPartiesDeClasseHorsPartition(Parties->NumeroClasseDePartie(X), Q)) {
          // Parts sharing students with it, and Gaev parts, stay bound to it.
          if (Parties->EstPartieGaev(A) || ElevesX.ContientUnDe(ElevesDe(A))) continue;
          // Collected first and changed in one array call per part, so a refusal cancels the group
          // as a whole.
          for (const Cardinal R : TableLiens->NumerosRelationsEntreParties(X, A)) Liberes.push_back(R);
        }
        Liens->ModifierObligatoireTableau(Liberes, false, cAnnulerSiErreur);
      }
    }
  });
}

// Deletes the parts, detaches the precision entries, then removes the partition. The parts go
// through their own service, so their references are cleared too.
void TServicePartition::Supprimer(Cardinal N, Boolean AGestionParEleve) {
  VerifierReference<TXiPartition>(BaseXi(), N, false);
  DansTransaction(this, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    GetServicePartieDeClasse(S)->SupprimerTableau(
        TableDeBase<TXiPartieDeClasse>(BaseXi())->NumerosPartiesDePartition(N), AGestionParEleve, cAnnulerSiErreur);
    // The entries are kept and their partition set to 0, which must happen before the partition
    // disappears.
    ServiceRecense<IServiceSaisiePrecision>(S)->ModifierPartitionTableau(
        TableDeBase<TXiSaisiePrecision>(BaseXi())->PrecisionsDePartition(N), 0, cAnnulerSiErreur);
    // Deleting the last part already calls this same method and removes the partition, so on
    // return to the outer call it is usually gone. Without the test, the outer call would delete
    // it a second time. A partition that had no parts is still there and is deleted here.
    if (FTable->ArticleExiste(N)) FTable->Supprimer(N);
  });
}

TRef<IResultat> TServicePartition::SupprimerTableau(const TCardinalDynArray& ATableau, Boolean AGestionParEleve,
                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { Supprimer(N, AGestionParEleve); }, false);
}

// ---- Links between parts

TServiceRelationPartiesDeClasse::TServiceRelationPartiesDeClasse(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceRelationPartiesDeClasse)) {}

void TServiceRelationPartiesDeClasse::CreerSurModele(const TypeRelationPartiesDeClasse& ARelation,
                                                     Cardinal& ANumeroCree) {
  TypeRelationPartiesDeClasse R = ARelation;
  ANumeroCree = FTable->Creer(R);
}

// Creates a single row, from part 1 to part 2. LierLesParties is the method that looks after both
// directions.
void TServiceRelationPartiesDeClasse::Creer(Cardinal ANumeroPartie1, Cardinal ANumeroPartie2, Boolean AObligatoire,
                                            Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationPartiesDeClasse& R) {
    R.NumeroPartie1 = ANumeroPartie1;
    R.NumeroPartie2 = ANumeroPartie2;
    R.Obligatoire = AObligatoire;
  });
}

void TServiceRelationPartiesDeClasse::ModifierObligatoire(Cardinal N, Boolean AObligatoire) {
  ModifierArticleExistant(FTable, N, [&](TypeRelationPartiesDeClasse& R) { R.Obligatoire = AObligatoire; });
}

TRef<IResultat> TServiceRelationPartiesDeClasse::ModifierObligatoireTableau(const TCardinalDynArray& ATableau,
                                                                            Boolean AObligatoire,
                                                                            TypeOptionOperationTableau AOption) {
  // Used when partitions leave Gaev, with false and the cancelling option, to free the links of a
  // part together.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierObligatoire(N, AObligatoire); }, false);
}

void TServiceRelationPartiesDeClasse::ModifierCreationManuelle(Cardinal N, Boolean ACreationManuelle) {
  ModifierArticleExistant(FTable, N, [&](TypeRelationPartiesDeClasse& R) { R.CreationManuelle = ACreationManuelle; });
}

TRef<IResultat> TServiceRelationPartiesDeClasse::ModifierCreationManuelleTableau(const TCardinalDynArray& ATableau,
                                                                                 Boolean ACreationManuelle,
                                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierCreationManuelle(N, ACreationManuelle); }, false);
}

// Sets the link between two parts in both directions, whether or not it exists already. Calling it
// again leaves one row per direction, with the flags of the last call.
void TServiceRelationPartiesDeClasse::LierLesParties(Cardinal A, Cardinal B, Boolean AObligatoire,
                                                     Boolean ACreationManuelle) {
  VerifierReference<TXiPartieDeClasse>(BaseXi(), A, false);
  VerifierReference<TXiPartieDeClasse>(BaseXi(), B, false);
  const auto* Parties = TableDeBase<TXiPartieDeClasse>(BaseXi());
  // Both parts are known to exist at this point. A part paired with itself, or with one of another
  // class, is passed over in silence, so a caller cannot tell from the return that no link was
  // made.
  if (A == B || Parties->NumeroClasseDePartie(A) != Parties->NumeroClasseDePartie(B)) return;
  DansTransaction(this, [&] {
    // A link is stored as two rows: for parts 3 and 8, one from 3 to 8 and one from 8 to 3. The
    // transaction keeps them together, with equal flags.
    for (const auto& [Partie1, Partie2] : {std::pair{A, B}, std::pair{B, A}}) {
      // 0 means that there is no row in this direction. The directions are tested separately, so a
      // pair with just one row has it updated and the other one added.
      if (const Cardinal R = FTable->GetNumeroRelationParties(Partie1, Partie2)) {
        ModifierObligatoire(R, AObligatoire);
        ModifierCreationManuelle(R, ACreationManuelle);
        continue;
      }
      TypeRelationPartiesDeClasse Lien;
      FTable->InitialiserContenu(Lien);
      Lien.NumeroPartie1 = Partie1;
      Lien.NumeroPartie2 = Partie2;
      Lien.Obligatoire = AObligatoire;
      Lien.CreationManuelle = ACreationManuelle;
      Cardinal Cree = 0;
      CreerSurModele(Lien, Cree);
    }
  });
}

void TServiceRelationPartiesDeClasse::LierLaPartieAuxParties(Cardinal ANumeroPartie,
                                                             const TCardinalDynArray& ATableauPartiesDeClasse,
                                                             Boolean AObligatoire, Boolean ACreationManuelle) {
  // An empty array does nothing. The loop opens no transaction of its own; CreerPartie and
  // AffecterGAEVTableau call it inside theirs, which makes the set of links succeed or fail as
  // one.
  for (const Cardinal Autre : ATableauPartiesDeClasse)
    LierLesParties(ANumeroPartie, Autre, AObligatoire, ACreationManuelle);
}

void TServiceRelationPartiesDeClasse::Supprimer(Cardinal N) {
  // Turns 0 or a missing link into an error before the table is asked to delete it.
  VerifierReference<TXiRelationPartiesDeClasse>(BaseXi(), N, false);
  FTable->Supprimer(N);
}

TRef<IResultat> TServiceRelationPartiesDeClasse::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                  TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

QV_SERVICE_LOCAL(TServicePartieDeClasse)
QV_SERVICE_LOCAL(TServicePartition)
QV_SERVICE_LOCAL(TServiceRelationPartiesDeClasse)

}  // namespace qv
