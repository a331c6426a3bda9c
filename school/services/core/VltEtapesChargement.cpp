/*
 * Corrects the stored data of a school base as works bound to numbered load steps. Each work takes
 * the current base's tables, finds the records that need correcting, and makes its changes through
 * the domain services rather than by writing to the tables, then returns a count of the
 * corrections made. A work whose main tables are absent ends with nothing done. Choisir is the
 * shared selector: it finishes its walk before the caller changes anything.
 * InstallerEtapesChargementDomaines binds the works to their steps; the brevet exams' work also
 * depends on the version handed to its step and on a flag kept in the base's configuration.
 */
#include "school/services/core/VltEtapesChargement.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/Version.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltService.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/assessment/I_ServiceHistorique.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceRelationExamenScolaireMetaMatiere.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/services/assessment/ServiceSousItem.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/people/ServiceAutorisationProfesseur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceParametresAbsence.interface.h"
#include "school/services/communication/ServiceParametresBrevet.interface.h"
#include "school/services/communication/ServiceParametresContact.interface.h"
#include "school/services/communication/ServiceParametresDEP.interface.h"
#include "school/services/communication/ServiceParametresExportNotanet.interface.h"
#include "school/services/communication/ServiceParametresGEP.interface.h"
#include "school/services/communication/ServiceParametresImportKrt.interface.h"
#include "school/services/communication/ServiceParametresImpression.interface.h"
#include "school/services/communication/ServiceParametresNotation.interface.h"
#include "school/services/communication/ServiceParametresPrevisionnel.interface.h"
#include "school/services/communication/ServiceParametresPropriete.interface.h"
#include "school/services/communication/ServiceParametresStatistiques.interface.h"
#include "school/services/communication/ServiceParametresRessources.interface.h"
#include "school/services/communication/ServiceParametresTachesAuto.interface.h"
#include "school/services/communication/ServiceGestionImportation.interface.h"
#include "school/services/communication/ServiceParametresAnnee.interface.h"
#include "school/services/communication/ServiceParametresIdentite.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/ServiceInspecteurPedagogique.interface.h"
#include "school/services/teaching/ServiceRelationInspecteurDiscipline.interface.h"
#include "school/services/core/ServiceIntegriteInspecteurPedagogique.interface.h"
#include "school/services/life/ServiceMaitreDeStage.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/teaching/ServiceMetaMatiere.interface.h"
#include "school/services/core/ServiceParametresConfiguration.interface.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/life/ServiceRelationStageMaitreDeStage.interface.h"
#include "school/services/life/ServiceRelationStageProfesseur.interface.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/timetable/I_ServiceEtiquetteCours.h"
#include "school/stored/assessment/NetTableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/stored/communication/UtilitaireDor_Message.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"

namespace qv {

namespace {

// A zero count writes nothing, so a load that corrected nothing leaves no line in the journal. The
// number is glued to the end of ATexte, which is why the callers' texts end with a space.
void JournaliserNombre(const String& ATexte, Integer ANombre) {
  if (ANombre > 0) AjouterEvenementSiPublie(u"Base", u"Information", ATexte + IntToStr(ANombre), u"", 1);
}

// The numbers of the table's articles that AChoisir accepts, each read once.
template <class T, class F>
TCardinalDynArray Choisir(T* ATable, F&& AChoisir) {
  // The numbers are gathered into a list of their own before the caller sees them, so the caller
  // may delete or modify articles while looping over the result without disturbing the table's
  // walk.
  TCardinalDynArray R;
  // A null table gives an empty list, which lets callers pass TableCourante's answer directly. It
  // also means AChoisir never runs without a table, so a predicate may use the captured table
  // pointer unchecked.
  if (!ATable) return R;
  for (Cardinal N : ATable->ListeNumeros()) {
    typename T::TEnregistrement A;
    // The reading comes first in the test: AChoisir sees an article only once it has been filled,
    // and a number that cannot be read is passed over.
    if (ATable->LireArticle(N, A) && AChoisir(N, A)) R.push_back(N);
  }
  return R;
}

// The relations of an internship given as (relation, person's name and first names), ordered by
// name and given 1, 2, 3 ... through AModifier where their order differs.
template <class FOrdre, class FModifier>
Integer Renumeroter(std::vector<std::pair<Cardinal, String>> ARelations, FOrdre&& AOrdreActuel, FModifier&& AModifier) {
  // The sort ignores case and is stable: relations with equal names keep the order they were
  // received in, instead of being exchanged by the sort. ARelations is taken by value, so the
  // caller's list is not reordered.
  std::stable_sort(ARelations.begin(), ARelations.end(),
                   [](const auto& A, const auto& B) { return ComparerChainesSansCasse(A.second, B.second) < 0; });
  Integer Nombre = 0;
  Integer Ordre = 0;
  for (const auto& [Relation, Nom] : ARelations) {
    ++Ordre;
    // With relation 7 "Zola" at order 1 and relation 9 "Adam" at order 2, the sort puts 9 first: 9
    // gets 1, 7 gets 2, and the result is 2. Relations already at their rank cost no service call,
    // and a refused change is not counted although its rank stays used up.
    if (AOrdreActuel(Relation) != Ordre && AModifier(Relation, Ordre)) ++Nombre;
  }
  return Nombre;
}

}  // namespace

// Deletes establishments flagged as internship hosts that nothing refers to any more. The count
// rises only when the deletion operation answers that it succeeded.
Integer SupprimerEtablissementsAccueilInutilises() {
  TXiEtablissement* T = TableCourante<TXiEtablissement>();
  Integer Nombre = 0;
  for (Cardinal N : Choisir(T, [&](Cardinal AN, const TypeEtablissement& E) {
         // All three conditions must hold: the host use, the article being modifiable, and no
         // reference left. T may be null here, but then Choisir returns before calling this
         // predicate.
         return E.Utilisation.Contient(UE_Accueil) && T->EstModifiable(AN) && T->NombreReferencements(AN) == 0;
       }))
    if (AppelOperationVlt(&IServiceEtablissement::Supprimer, N)) ++Nombre;
  return Nombre;
}

// An establishment is empty when its name, RNE number, acronym and abbreviation are all blank; any
// one of them filled is enough to keep it. Unlike the unused host establishments, an empty one may
// still be referred to, so its references are cleared before the deletion is asked for.
Integer SupprimerEtablissementsVides() {
  TXiEtablissement* T = TableCourante<TXiEtablissement>();
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  TXiHistorique* Historiques = TableCourante<TXiHistorique>();
  Integer Nombre = 0;
  for (Cardinal N : Choisir(T, [](Cardinal, const TypeEtablissement& E) {
         return E.Nom.empty() && E.NumeroRNE.empty() && E.Sigle.empty() && E.Abreviation.empty();
       })) {
    // Students can point to the establishment through two separate fields, the previous schooling
    // and the last establishment. They are collected separately because each field has its own
    // service method, and one student may be in both lists.
    const TCardinalDynArray Precedents = Choisir(Eleves, [&](Cardinal, const TypeEleve& E) {
      return E.ScolaritePrecedente.NumeroEtablissement == N;
    });
    const TCardinalDynArray Derniers = Choisir(Eleves, [&](Cardinal, const TypeEleve& E) {
      return E.NumeroDernierEtablissement == N;
    });
    // The service is called only when there is someone to change. The number 0 replaces the
    // reference, and the whole list goes in a single call with the option OOT_ContinuerSiErreur.
    if (!Precedents.empty())
      AppelServiceVlt<IServiceEleve>([&](IServiceEleve& S) {
        return S.ModifierEtablissementAnneePrecedenteTableau(Precedents, 0, OOT_ContinuerSiErreur);
      });
    if (!Derniers.empty())
      AppelServiceVlt<IServiceEleve>(
          [&](IServiceEleve& S) { return S.ModifierDernierEtablissementTableau(Derniers, 0, OOT_ContinuerSiErreur); });
    // The history records are changed one at a time: the whole article is read again, only its
    // establishment number is zeroed, and the full record is handed back so that its other fields
    // keep their values.
    for (Cardinal H : Choisir(Historiques, [&](Cardinal, const TypeHistorique& A) { return A.NumeroEtablissement == N; })) {
      TypeHistorique A = Historiques->Lire(H);
      A.NumeroEtablissement = 0;
      AppelServiceVlt<IServiceHistorique>([&](IServiceHistorique& S) { S.Modifier(H, A); });
    }
    // This must stay after the three clearing passes above, otherwise students and history records
    // would still hold the number of the establishment being deleted. The deletion's answer alone
    // decides the count.
    if (AppelOperationVlt(&IServiceEtablissement::Supprimer, N)) ++Nombre;
  }
  JournaliserNombre(u"Etablissements Vides corrigés : ", Nombre);
  return Nombre;
}

// Within each internship, the tutors and the teachers are numbered separately, each from 1 in
// order of name. An internship with two tutors and one teacher thus ends with tutors 1 and 2 and
// teacher 1.
Integer RenumeroterOrdresHierarchiquesStages() {
  TXiStage* Stages = TableCourante<TXiStage>();
  TXiRelationStageMaitreDeStage* Maitres = TableCourante<TXiRelationStageMaitreDeStage>();
  TXiRelationStageProfesseur* Profs = TableCourante<TXiRelationStageProfesseur>();
  TXiMaitreDeStage* TableMaitres = TableCourante<TXiMaitreDeStage>();
  TXiProfesseur* TableProfs = TableCourante<TXiProfesseur>();
  if (!Stages) return 0;
  Integer Nombre = 0;
  for (Cardinal S : Stages->ListeNumeros()) {
    // Both the relation table and the person table are needed, since the order is stored in the
    // first and the names come from the second. When one is missing this half is skipped and the
    // teachers' half still runs.
    if (Maitres && TableMaitres) {
      std::vector<std::pair<Cardinal, String>> L;
      for (Cardinal R : Maitres->GetListeNumerosParStage(S)) {
        TypeMaitreDeStage M;
        const Cardinal NumeroMaitre = Maitres->Lire(R).NumeroMaitreDeStage;
        // A relation whose tutor cannot be read is kept with an empty name. It therefore sorts
        // ahead of the named ones and still receives a rank, so the numbering has no hole.
        L.emplace_back(R, TableMaitres->LireArticle(NumeroMaitre, M) ? M.Nom + u" " + M.Prenoms : String());
      }
      Nombre += Renumeroter(
          std::move(L), [&](Cardinal R) { return Maitres->Lire(R).OrdreHierarchique; },
          [](Cardinal R, Integer O) {
            return AppelOperationVlt(&IServiceRelationStageMaitreDeStage::ModifierOrdreHierarchique, R, O);
          });
    }
    // Same treatment for the teachers' relations, with a list and a numbering of their own; the
    // changes are added to the same total.
    if (Profs && TableProfs) {
      std::vector<std::pair<Cardinal, String>> L;
      for (Cardinal R : Profs->GetListeNumerosParStage(S)) {
        TypeProfesseur P;
        const Cardinal NumeroProf = Profs->Lire(R).NumeroProfesseur;
        L.emplace_back(R, TableProfs->LireArticle(NumeroProf, P) ? P.Nom + u" " + P.Prenom : String());
      }
      Nombre += Renumeroter(
          std::move(L), [&](Cardinal R) { return Profs->Lire(R).OrdreHierarchique; },
          [](Cardinal R, Integer O) {
            return AppelOperationVlt(&IServiceRelationStageProfesseur::ModifierOrdreHierarchique, R, O);
          });
    }
  }
  return Nombre;
}

namespace {

// The contact record of that number, or the table's empty one when there is none.
TypeCoordonnees CoordonneesOuVides(Cardinal ANumero) {
  // The answer is a copy: changing it has no effect on the stored record until it is handed to a
  // service. Without a contact table, C is returned as constructed, since there is no table to
  // initialise it.
  TXiCoordonnees* T = TableCourante<TXiCoordonnees>();
  TypeCoordonnees C;
  if (T && !T->LireArticle(ANumero, C)) T->InitialiserContenu(C);
  return C;
}

// Each person of the table whose contact record lacks one of the flags gets them all through
// AModifier (given the record with the flags set).
template <class TTable, class FModifier>
Integer ForcerDroitsCoordonnees(TTable* ATable, std::initializer_list<Boolean TypeCoordonnees::*> ADroits,
                                FModifier&& AModifier) {
  // ADroits holds pointers to members, so a single routine serves persons that need different sets
  // of flags. A person lacking just one of them is selected, and one who has them all is left
  // alone.
  Integer Nombre = 0;
  for (Cardinal N : Choisir(ATable, [&](Cardinal, const typename TTable::TEnregistrement& P) {
         const TypeCoordonnees C = CoordonneesOuVides(P.NumeroCoordonnees);
         return std::any_of(ADroits.begin(), ADroits.end(), [&](Boolean TypeCoordonnees::*D) { return !(C.*D); });
       })) {
    // The record is read again here because Choisir returns only numbers. Starting from the full
    // record keeps the address, telephone and other contact fields, as AModifier is given the
    // whole of it and not just the flags.
    TypeCoordonnees C = CoordonneesOuVides(ATable->Lire(N).NumeroCoordonnees);
    for (Boolean TypeCoordonnees::*D : ADroits) C.*D = true;
    if (AModifier(N, C)) ++Nombre;
  }
  return Nombre;
}

}  // namespace

// Three populations are corrected, each with its own set of rights: internship tutors, staff and
// educational inspectors. The returned total covers all three, while the journal line covers the
// tutors alone.
Integer ForcerDroitsPublipostage() {
  Integer Maitres = 0;
  // A tutor's rights are split between two records: letters and reports are flags of the tutor's
  // own article, the SMS right is in the contact record. This is why the tutors do not go through
  // ForcerDroitsCoordonnees.
  for (Cardinal N : Choisir(TableCourante<TXiMaitreDeStage>(), [](Cardinal, const TypeMaitreDeStage& M) {
         return !M.DestinataireLettre || !M.DestinataireBulletin || !CoordonneesOuVides(M.NumeroCoordonnees).SMSAutorise;
       }))
    if (AppelServiceVlt<IServiceMaitreDeStage>([&](IServiceMaitreDeStage& S) {
          // The three setters are called together even when a single right was missing; setting
          // one that is already true leaves it true. The tutor counts once, not once per right.
          S.ModifierDestinataireCourrier(N, true);
          S.ModifierDestinataireBulletin(N, true);
          S.ModifierSMSAutorise(N, true);
        }))
      ++Maitres;
  JournaliserNombre(u"ForcerDroitsPublipostageMaitresDeStage corrigés : ", Maitres);
  // For staff only the paper mail right is forced; their SMS and e-mail choices are not touched.
  const Integer Personnels = ForcerDroitsCoordonnees(
      TableCourante<TXiPersonnel>(), {&TypeCoordonnees::CourrierPapierAutorise}, [](Cardinal N, TypeCoordonnees& C) {
        return AppelServiceVlt<IServicePersonnel>([&](IServicePersonnel& S) { S.ModifierCoordonnees(N, C); });
      });
  // Inspectors get SMS, e-mail and paper mail together. One who has the first two but not the
  // third is selected, and all three are written as true.
  const Integer Inspecteurs = ForcerDroitsCoordonnees(
      TableCourante<TXiInspecteurPedagogique>(),
      {&TypeCoordonnees::SMSAutorise, &TypeCoordonnees::EmailAutorise, &TypeCoordonnees::CourrierPapierAutorise},
      [](Cardinal N, TypeCoordonnees& C) {
        return AppelServiceVlt<IServiceInspecteurPedagogique>(
            [&](IServiceInspecteurPedagogique& S) { S.ModifierCoordonnees(N, C); });
      });
  return Maitres + Personnels + Inspecteurs;
}

// Switches on the grading periods of class services where the class itself has the period. All
// three tables are required, because the decision on a service's period is taken from the class's
// relations.
Integer ActiverPeriodesDesServices() {
  TXiService* Services = TableCourante<TXiService>();
  TXiRelationPeriodeNotationService* PeriodesServices = TableCourante<TXiRelationPeriodeNotationService>();
  TXiRelationPeriodeNotationClasse* PeriodesClasses = TableCourante<TXiRelationPeriodeNotationClasse>();
  if (!Services || !PeriodesServices || !PeriodesClasses) return 0;
  Integer Nombre = 0;
  for (Cardinal N : Services->ListeNumeros()) {
    TypeService S;
    // A service without a class has no class periods to be compared with, so its periods stay as
    // they are.
    if (!Services->LireArticle(N, S) || S.NumeroClasse == 0) continue;
    for (Cardinal R : PeriodesServices->GetListeRelationsDeService(N)) {
      const TypeRelationPeriodeNotationService P = PeriodesServices->Lire(R);
      // A period already active needs nothing, and one that the class has no relation to is left
      // inactive. If a service has inactive periods 1, 2 and 4 and its class has relations to 1
      // and 2 only, then 1 and 2 are activated and 4 is not.
      if (P.PeriodeActive || PeriodesClasses->GetNumeroRelation(S.NumeroClasse, P.NumeroPeriodeNotation) == 0) continue;
      if (AppelOperationVlt(&IServiceRelationPeriodeNotationService::ModifierPeriodeActive, R, true)) ++Nombre;
    }
  }
  JournaliserNombre(u"Periodes activées sur les services  ", Nombre);
  return Nombre;
}

// Sets each class's brevet publication date to the start of its last period, as the class table
// computes it from the class record.
Integer AffecterDatesPublierBrevetClasses() {
  TXiClasse* T = TableCourante<TXiClasse>();
  Integer Nombre = 0;
  if (!T) return 0;
  for (Cardinal N : T->ListeNumeros()) {
    const TypeClasse K = T->Lire(N);
    const TDateTime Date = T->DateDebutDernierePeriode(K);
    // The comparison comes before the call, so a class already at the right date causes no write
    // and is not counted. A date that differs is replaced, whatever it was.
    if (K.DatePublierBrevet != Date && AppelOperationVlt(&IServiceClasse::ModifierDatePublierBrevet, N, Date)) ++Nombre;
  }
  return Nombre;
}

// Gives the default authorisation profile to staff whose profile number matches no existing
// profile. Staff with an existing profile keep it, even if it is not the default one.
Integer AffecterAutorisationParDefautPersonnels() {
  TXiAutorisationPersonnel* Profils = TableCourante<TXiAutorisationPersonnel>();
  const Cardinal ParDefaut = Profils ? Profils->NumeroProfilParDefaut() : 0;
  // Without a default profile there is nothing valid to assign, so the work stops. Passing this
  // test also proves that Profils is not null, which the predicate below relies on.
  if (ParDefaut == 0) return 0;
  Integer Nombre = 0;
  for (Cardinal N : Choisir(TableCourante<TXiPersonnel>(),
                            [&](Cardinal, const TypePersonnel& P) { return !Profils->ArticleExiste(P.NumeroAutorisation); }))
    if (AppelOperationVlt(&IServicePersonnel::ModifierAutorisation, N, ParDefaut)) ++Nombre;
  return Nombre;
}

// Makes sure each student has a brevet information record for level P3. P3's number is looked up
// in the base, and 0, meaning no such level or no table, ends the work.
Integer CreerInfosBrevetP3Eleves() {
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  TXiInfosBrevetEleve* Infos = TableCourante<TXiInfosBrevetEleve>();
  TXiPalier* Paliers = TableCourante<TXiPalier>();
  const Cardinal P3 = Paliers ? Paliers->GetNumeroPalierP3() : 0;
  if (!Eleves || !Infos || P3 == 0) return 0;
  Integer Nombre = 0;
  for (Cardinal E : Eleves->ListeNumeros()) {
    // A student who already has the P3 record is skipped, which prevents a second one from being
    // created when the work runs again.
    if (Infos->GetNumeroInfosBrevetPalierP3(E) != 0) continue;
    if (AppelServiceVlt<IServiceInfosBrevetEleve>([&](IServiceInfosBrevetEleve& S) {
          Cardinal Cree = 0;
          // Creer needs somewhere to put the new record's number, but nothing here uses it; the
          // count follows the success of the service call instead.
          S.Creer(E, P3, 0, Cree);
        }))
      ++Nombre;
  }
  JournaliserNombre(u"Infos Brevet créées ", Nombre);
  return Nombre;
}

// Attaches sub-items to the right competence using fixed pairs of codes, resolved to numbers in
// the current base because the numbers are not known in advance.
Integer RattacherSousItemsCompetences() {
  // Each pair reads: sub-item code, then reference code of the competence it belongs to. All
  // sub-items coded C1.4, for instance, go to the competence whose reference is IC1.
  static const std::array<std::pair<StringView, StringView>, 5> Rattachements = {
      {{u"C1.4", u"IC1"}, {u"C1.6", u"IC3"}, {u"C4.2", u"IC12"}, {u"C4.5", u"IC14"}, {u"C5.1", u"IC17"}}};
  TXiSousItem* SousItems = TableCourante<TXiSousItem>();
  TXiCompetence* Competences = TableCourante<TXiCompetence>();
  if (!SousItems || !Competences) return 0;
  Integer Nombre = 0;
  for (const auto& Rattachement : Rattachements) {
    const StringView CodeSousItem = Rattachement.first, CodeCompetence = Rattachement.second;
    const TCardinalDynArray C = Choisir(Competences, [&](Cardinal, const TypeCompetence& A) {
      return A.CodeReference == CodeCompetence;
    });
    // A reference that no competence carries skips its pair and leaves those sub-items where they
    // are. When several competences carry it, the first in the table's order is taken, hence
    // front() below.
    if (C.empty()) continue;
    for (Cardinal N : Choisir(SousItems, [&](Cardinal, const TypeSousItem& A) { return A.Code == CodeSousItem; })) {
      TypeSousItem S = SousItems->Lire(N);
      // Sub-items already attached to that competence are not rewritten, so a second run over a
      // corrected base changes nothing.
      if (S.NumeroCompetence == C.front()) continue;
      S.NumeroCompetence = C.front();
      if (AppelServiceVlt<IServiceSousItem>([&](IServiceSousItem& Service) { Service.Modifier(N, S); })) ++Nombre;
    }
  }
  return Nombre;
}

// Two independent corrections: the art-history subject stops being hidden in the brevet
// parameters, then one meta-subject receives a new long label. The second runs even if the
// parameters are absent.
Integer AfficherHistoireDesArtsBrevet() {
  Integer Nombre = 0;
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TParametresBrevet* Brevet = Base ? Base->Parametres<TParametresBrevet>() : nullptr;
  if (Brevet && Brevet->GetMasquerMatiereHistoireDesArts() &&
      AppelOperationVlt(&IServiceParametresBrevet::ModifierMasquerMatiereHistoireDesArts, false))
    ++Nombre;
  TXiMetaMatiere* Metas = TableCourante<TXiMetaMatiere>();
  // The short label identifies the meta-subject and must match exactly. The test on the long label
  // leaves out those already corrected, and the short label itself is not changed.
  for (Cardinal N : Choisir(Metas, [](Cardinal, const TypeMetaMatiere& M) {
         return M.Libelle == u"ECONOMIE FAMILIALE ET SOCIALE" && M.LibelleLong != u"PREVENTION SANTE ENVIRONNEMENT";
       })) {
    TypeMetaMatiere M = Metas->Lire(N);
    M.LibelleLong = u"PREVENTION SANTE ENVIRONNEMENT";
    if (AppelServiceVlt<IServiceMetaMatiere>([&](IServiceMetaMatiere& S) { S.Modifier(N, M, false); })) ++Nombre;
  }
  return Nombre;
}

// Creates the self-assessment competence once. It has to be placed under an element, which is
// found through the self-initiative pillar and level P3, so all four tables must be present.
Integer CreerCompetenceAutoEvaluation() {
  TXiCompetence* Competences = TableCourante<TXiCompetence>();
  TXiElementPilierDeCompetence* Elements = TableCourante<TXiElementPilierDeCompetence>();
  TXiPilierDeCompetence* Piliers = TableCourante<TXiPilierDeCompetence>();
  TXiPalier* Paliers = TableCourante<TXiPalier>();
  if (!Competences || !Elements || !Piliers || !Paliers) return 0;
  // The competence's identifier serves as the guard: once it exists in the base, later runs stop
  // here and no duplicate is made.
  if (Competences->GetNumeroCompetenceDIdCompetence(u"2010AI1-3") != 0) return 0;
  const Cardinal Pilier = Piliers->GetPilierAUTOINI();
  const Cardinal P3 = Paliers->GetNumeroPalierP3();
  if (Pilier == 0 || P3 == 0) return 0;
  // An element qualifies when it belongs to both the pillar and level P3. Without one the
  // competence would have no parent, so nothing is created; with several, the first is used.
  const TCardinalDynArray Element = Choisir(Elements, [&](Cardinal, const TypeElementPilierDeCompetence& E) {
    return E.NumeroPilierDeCompetence == Pilier && E.NumeroPalier == P3;
  });
  if (Element.empty()) return 0;
  return AppelServiceVlt<IServiceCompetence>([&](IServiceCompetence& S) {
           Cardinal Cree = 0;
           S.Creer(Element.front(), 3,
                   u"Savoir s’autoévaluer et être capable de décrire ses intérêts, ses compétences et ses acquis",
                   u"2010AI1-3", false, Cree);
         })
             ? 1
             : 0;
}

// Corrects the LPC identifier of two competences, found by their present identifier.
// ModifierSurModele receives the whole article, which is why it is read before the one field is
// changed.
Integer CorrigerCodesCompetences() {
  struct TCorrection {
    StringView Ident, Code, SaufReference;
  };
  // Each row gives the identifier to look for, the value IdLPC must take, and a reference code
  // that exempts the competence. The one found under 3232 gets 323, unless its reference is MA7,
  // in which case it is left alone.
  static const std::array<TCorrection, 2> Corrections = {{{u"3232", u"323", u"MA7"}, {u"2451", u"2453", u"IE8"}}};
  TXiCompetence* Competences = TableCourante<TXiCompetence>();
  if (!Competences) return 0;
  Integer Nombre = 0;
  for (const TCorrection& C : Corrections) {
    const Cardinal N = Competences->GetNumeroCompetenceDIdCompetence(String(C.Ident));
    TypeCompetence A;
    // The order of the tests matters: the article is read into A before its reference and
    // identifier are compared, and N is checked before it is used for reading.
    if (N == 0 || !Competences->LireArticle(N, A) || A.CodeReference == C.SaufReference || A.IdLPC == C.Code) continue;
    A.IdLPC = String(C.Code);
    if (AppelServiceVlt<IServiceCompetence>([&](IServiceCompetence& S) { S.ModifierSurModele(N, A); })) ++Nombre;
  }
  return Nombre;
}

// Gives a default meta-subject to subjects whose present one is missing or has a blank label. The
// choice of the default is left to the subject service.
Integer AffecterMetaMatiereParDefautMatieres() {
  TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  TXiMetaMatiere* Metas = TableCourante<TXiMetaMatiere>();
  if (!Matieres || !Metas) return 0;
  Integer Nombre = 0;
  for (Cardinal N : Choisir(Matieres, [&](Cardinal AN, const TypeMatiere& M) {
         TypeMetaMatiere Meta;
         // The built-in empty subject is excluded, since it is not a real subject to classify. The
         // label is looked at only if the meta-subject could be read, so Meta is never tested
         // unfilled.
         return AN != Matieres->NumeroMatiereVide() &&
                (!Metas->LireArticle(M.NumeroMetaMatiere, Meta) || Meta.Libelle.empty());
       }))
    if (AppelServiceVlt<IServiceMatiere>([&](IServiceMatiere& S) { S.AffecterMetaMatiereParDefaut(N, 0xFFFF); })) ++Nombre;
  JournaliserNombre(u"Correction MetaMatieres affectées à des matières : ", Nombre);
  return Nombre;
}

// Rebuilds sent-letter records from the absence and lateness follow-ups that mention a letter
// template. A follow-up stores its correspondent as a text, so the person is found by comparing
// that text with the names of those the template could address; a follow-up with no match is
// passed over.
Integer EnregistrerLettresDesSuivis() {
  TBaseXiDor* Base = BaseXiDorHelpers();
  TXiSuiviAbsenceRetard* Suivis = TableCourante<TXiSuiviAbsenceRetard>();
  TXiLettreType* Modeles = TableCourante<TXiLettreType>();
  TXiRelationEleveResponsable* Responsables = TableCourante<TXiRelationEleveResponsable>();
  TXiStage* Stages = TableCourante<TXiStage>();
  TXiRelationStageMaitreDeStage* Maitres = TableCourante<TXiRelationStageMaitreDeStage>();
  TXiClasse* Classes = TableCourante<TXiClasse>();
  const TRequetesEleveVlt* RequetesEleves = RequetesCourantes<TRequetesEleveVlt>();
  if (!Base || !Suivis || !Modeles) return 0;
  // The student of the followed record, by the follow-up's kind; 0 when it is missing.
  const auto EleveDe = [](const TypeSuiviAbsenceRetard& S) -> Cardinal {
    // One generic lambda serves the four tables: the record type is deduced from the table
    // pointer, and all four records have a NumeroEleve. A null table or an unreadable article
    // gives 0.
    const auto Lire = [&](auto* ATable) -> Cardinal {
      typename std::remove_pointer_t<decltype(ATable)>::TEnregistrement A;
      return ATable && ATable->LireArticle(S.NumeroElement, A) ? A.NumeroEleve : 0;
    };
    // NumeroElement has no meaning by itself: the kind says which table it numbers. Element 12 of
    // kind GAR_Retard is lateness 12, whereas with GAR_Absence it is absence 12. Another kind
    // falls through to 0, and the follow-up is skipped.
    switch (S.GenreAbsenceRetard) {
      case GAR_Absence: return Lire(TableCourante<TXiAbsenceEleve>());
      case GAR_Retard: return Lire(TableCourante<TXiRetard>());
      case GAR_AbsenceRepas: return Lire(TableCourante<TXiAbsenceRepas>());
      case GAR_AbsenceInternat: return Lire(TableCourante<TXiAbsenceInternat>());
    }
    return 0;
  };
  // The students' name formatter is the same for all follow-ups and is built once. The recipients'
  // one depends on the template and is built inside the loop.
  const std::unique_ptr<TVisuMessage> VisuEleves = VisuMessagePourGenre(Base, GIM_Eleve);
  Integer Nombre = 0;
  for (Cardinal N : Suivis->ListeNumeros()) {
    TypeSuiviAbsenceRetard S;
    TypeLettreTypeCP Modele;
    // Follow-ups without a template number, or whose template no longer exists, give no letter:
    // the recipient's kind, the category and the label all come from the template.
    if (!Suivis->LireArticle(N, S) || S.NumeroLettreType == 0 || !Modeles->LireArticle(S.NumeroLettreType, Modele)) continue;
    const Cardinal Eleve = EleveDe(S);
    if (Eleve == 0) continue;
    // The persons the template writes to: the student's guardians, or his internships' tutors.
    const TypeGenreIndividuMessage Genre = TXiLettreType::GetGenreDestinataire(Modele);
    // The candidates stay empty for a template addressed to neither guardians nor tutors, and for
    // a student who has none of them; the follow-up is then dropped by the test after the
    // formatter is built.
    TCardinalDynArray Candidats;
    if (Genre == GIM_Responsable && Responsables) {
      for (Cardinal R : Responsables->ListeNumeros())
        if (Responsables->Lire(R).NumeroEleve == Eleve) Candidats.push_back(Responsables->Lire(R).NumeroResponsable);
    } else if (Genre == GIM_MaitreDeStage && Stages && Maitres) {
      for (Cardinal T : Stages->ListeNumeros())
        if (Stages->Lire(T).NumeroEleve == Eleve)
          for (Cardinal R : Maitres->GetListeNumerosParStage(T)) Candidats.push_back(Maitres->Lire(R).NumeroMaitreDeStage);
    }
    const std::unique_ptr<TVisuMessage> Visu = VisuMessagePourGenre(Base, Genre);
    if (!Visu || Candidats.empty()) continue;
    Cardinal Destinataire = 0;
    String Nom;
    // The stored text may hold the name with or without the title, so two formats are tried. The
    // form without title is compared with the candidates first, and the form with title only if
    // none of them matched. If two candidates have the same formatted name, the first one wins.
    for (TypeModeNomEtPrenom Mode : {MNP_Nom_Prenom, MNP_Civ_Nom_Prenom}) {
      for (Cardinal C : Candidats)
        if (Visu->NomEtPrenomIndividuNumero(C, Mode) == S.Envoi.Interlocuteur) {
          Destinataire = C;
          break;
        }
      // The inner break leaves only the candidates' loop; this test is what prevents the second
      // format from being tried after a match.
      if (Destinataire != 0) break;
    }
    if (Destinataire == 0) continue;
    // The name is formatted again without the title, so the recorded letters use one form
    // whichever format matched the follow-up's text.
    Nom = Visu->NomEtPrenomIndividuNumero(Destinataire, MNP_Nom_Prenom);
    TypeClasse Classe;
    // The class is the one the student was in on the day of sending, not the present one, since
    // the record describes a past letter. If it cannot be determined, the class name stays empty
    // and the letter is still recorded.
    const Cardinal NumeroClasse = RequetesEleves ? RequetesEleves->ClasseDEleveALaDate(Eleve, S.Envoi.Date) : 0;
    const String NomClasse = Classes && Classes->LireArticle(NumeroClasse, Classe) ? Classe.Nom : String();
    const String NomEleve = VisuEleves ? VisuEleves->NomPrenomIndividuNumero(Eleve) : String();
    if (AppelServiceVlt<IServiceLettreEnvoyeeLocal>([&](IServiceLettreEnvoyeeLocal& L) {
          Cardinal Cree = 0;
          return L.CreerSansFichier(Genre, Nom, Destinataire, GIM_Eleve, NomEleve, NomClasse, Eleve,
                                    TXiLettreType::GetCategorie(Modele), S.Envoi.Date, Modele.Libelle, S.NumeroLettreType,
                                    TypeMediaLettreEnvoyee{MLE_Lettre}, PQV_VELTRAC, Cree);
        }))
      ++Nombre;
  }
  return Nombre;
}

// Brings the brevet exams into line with the built-in definition in four stages: students are
// moved off the art-history options, papers outside the definition are deleted, the defined papers
// are added or corrected, and two labels are set. The total mixes students, papers and labels.
Integer MettreAJourExamensBrevet(const TypeVersion& AVersion) {
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TParametresConfiguration* Configuration = Base ? Base->Parametres<TParametresConfiguration>() : nullptr;
  TXiExamenScolaire* Examens = TableCourante<TXiExamenScolaire>();
  TXiRelationExamenScolaireMetaMatiere* Epreuves = TableCourante<TXiRelationExamenScolaireMetaMatiere>();
  TXiMetaMatiere* Metas = TableCourante<TXiMetaMatiere>();
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  if (!Configuration || !Examens || !Epreuves || !Metas || !Eleves) return 0;
  if (!VersionInferieure(AVersion, CreerVersion({21, 0, 0, 13})) && Configuration->GetMiseAJourBrevet()) return 0;
  Integer Nombre = 0;
  // The students of the two series with the art-history option go to the same series without
  // option.
  static const std::array<std::pair<TypeOrigineCreationExamenScolaire, TypeOrigineCreationExamenScolaire>, 2> Series = {
      {{OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS, OCES_Pre_BrevetSCLV2_SANSOPTION},
       {OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS, OCES_Pre_BrevetSCDPRO_SANSOPTION}}};
  for (const auto& [Ancien, Nouveau] : Series) {
    const Cardinal De = Examens->ExamenDOrigine(Ancien), Vers = Examens->ExamenDOrigine(Nouveau);
    // Both exams must exist in the base: without the old one there is nobody to move, and without
    // the new one there is nowhere to move them.
    if (De == 0 || Vers == 0) continue;
    const TCardinalDynArray Inscrits =
        Choisir(Eleves, [&](Cardinal, const TypeEleve& E) { return E.NumeroExamenScolaire == De; });
    // The students are changed in one call that carries the continue-on-error option, so its
    // success does not show that each of them moved. Each student is read again afterwards, and
    // those found in the new exam are counted.
    if (!Inscrits.empty() && AppelServiceVlt<IServiceEleve>([&](IServiceEleve& S) {
          S.ModifierExamenScolaireTableau(Inscrits, Vers, OOT_ContinuerSiErreur);
        }))
      for (Cardinal E : Inscrits)
        if (Eleves->Lire(E).NumeroExamenScolaire == Vers) ++Nombre;
  }
  // The built-in exams' papers become those of the national definition: a paper of a pair the
  // definition does not hold is deleted, a pair's paper made or set to the definition's values
  // where it differs (a base whose papers are the definition's keeps them as they are).
  std::set<std::pair<Cardinal, Cardinal>> Definies;
  // This first walk changes nothing and only collects the defined pairs. The deletion below needs
  // the complete set: with a partial one it would remove papers the definition does hold. Pairs
  // are stored exam first, the reverse of the callback's argument order.
  ParcourirEpreuvesPredefinies(Base, [&](Cardinal AMetaMatiere, Cardinal AExamen, const TypeDonneesEpreuve&, bool) {
    Definies.emplace(AExamen, AMetaMatiere);
  });
  // Papers of exams created by the user are never candidates for deletion, and neither are those
  // whose exam cannot be read. What remains are papers of built-in exams whose pair is absent from
  // the collected set.
  for (Cardinal N : Choisir(Epreuves, [&](Cardinal, const TypeRelationExamenScolaireMetaMatiere& R) {
         TypeExamenScolaire E;
         return Examens->LireArticle(R.NumeroExamenScolaire, E) && E.OrigineCreation != OCES_Utilisateur &&
                !Definies.contains({R.NumeroExamenScolaire, R.NumeroMetaMatiere});
       }))
    if (AppelOperationVlt(&IServiceRelationExamenScolaireMetaMatiere::Supprimer, N)) ++Nombre;
  ParcourirEpreuvesPredefinies(
      Base, [&](Cardinal AMetaMatiere, Cardinal AExamen, const TypeDonneesEpreuve& ACellule, bool AFacultatif) {
        TypeRelationExamenScolaireMetaMatiere R;
        // A paper whose order, code, coefficient, calculation flag and optional flag all equal the
        // definition's is left as it is. Otherwise the same service call handles both cases, the
        // pair that is not there yet and the one whose values differ.
        if (Epreuves->LireArticle(Epreuves->GetNumeroRelation(AExamen, AMetaMatiere), R) &&
            TXiRelationExamenScolaireMetaMatiere::EstEpreuve(R, ACellule.Ordre, ACellule.Code, ACellule.Coefficient,
                                                             ACellule.NonCalculee, AFacultatif))
          return;
        if (AppelServiceVlt<IServiceRelationExamenScolaireMetaMatiere>([&](IServiceRelationExamenScolaireMetaMatiere& S) {
              Cardinal Cree = 0;
              S.AjouterMetaMatiereALExamenScolaire(AMetaMatiere, AExamen, ACellule.Ordre, ACellule.Code,
                                                   ACellule.Coefficient, ACellule.NonCalculee, AFacultatif, Cree);
            }))
          ++Nombre;
      });
  // The labels of two built-in meta-subjects.
  struct TLibelles {
    // The meta-subject is found by its creation origin rather than by its label, as the labels are
    // what is being corrected. A null Libelle means that the short label is not to be changed.
    TypeOrigineCreationMetaMatiere Origine;
    const char16_t* Libelle;
    const char16_t* LibelleLong;
  };
  static const std::array<TLibelles, 2> Libelles = {{
      {static_cast<TypeOrigineCreationMetaMatiere>(22), u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES",
       u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES"},
      {static_cast<TypeOrigineCreationMetaMatiere>(23), nullptr,
       u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES"},
  }};
  for (const TLibelles& L : Libelles) {
    const Cardinal N = Metas->ChercherParOrigineCreation(L.Origine);
    TypeMetaMatiere M;
    if (N == 0 || !Metas->LireArticle(N, M)) continue;
    // The null test must come before the comparison, as Libelle cannot be compared as text when it
    // is null. For the second row only the long label decides whether a change is needed.
    if ((L.Libelle == nullptr || M.Libelle == L.Libelle) && M.LibelleLong == L.LibelleLong) continue;
    if (L.Libelle) M.Libelle = L.Libelle;
    M.LibelleLong = L.LibelleLong;
    if (AppelServiceVlt<IServiceMetaMatiere>([&](IServiceMetaMatiere& S) { S.Modifier(N, M, true); })) ++Nombre;
  }
  AppelOperationVlt(&IServiceParametresConfiguration::ModifierMiseAJourBrevet, true);
  return Nombre;
}

// Only the web mark entry: the web rights and the teacher client's are records of the same fields,
// and nothing says which web right is "the second" nor which right is its counterpart.
Integer AutoriserSaisieNotesInternetProfils() {
  // Concerns the two predefined teacher profiles; other profiles are not looked at.
  TXiAutorisationProfesseur* Profils = TableCourante<TXiAutorisationProfesseur>();
  if (!Profils) return 0;
  Integer Nombre = 0;
  for (Cardinal N : {Profils->GetProfilPredefini1(), Profils->GetProfilPredefini2()}) {
    TypeAutorisationProfesseur P;
    // The web right follows the teacher client's: a profile that may not enter marks in the client
    // is not given the right on the web. A profile that already has it is skipped, so a second run
    // changes nothing.
    if (N == 0 || !Profils->LireArticle(N, P) || !P.AutModeEnseignant.SaisieNotes || P.AutInternet.SaisieNotes) continue;
    P.AutInternet.SaisieNotes = true;
    if (AppelOperationVlt(&IServiceAutorisationProfesseur::ModifierSurModele, N, P)) ++Nombre;
  }
  return Nombre;
}

// Marks the room-change label as built in. It is recognised by its reason text, so a base where
// that text was altered has no match and is left alone.
Integer DonnerOrigineEtiquetteChangementSalle() {
  TXiEtiquetteCours* Etiquettes = TableCourante<TXiEtiquetteCours>();
  const Cardinal N = Etiquettes ? Etiquettes->ChercherParRaison(u"Changement de salle") : 0;
  TypeEtiquetteCours E;
  // A label that already has the origin ends the work with 0, which makes repeated runs harmless
  // to it and keeps the count at 1 for a real change.
  if (N == 0 || !Etiquettes->LireArticle(N, E) || E.OrigineCreation == OCEC_Pre_ChangementSalle) return 0;
  E.OrigineCreation = OCEC_Pre_ChangementSalle;
  return AppelServiceVlt<IServiceEtiquetteCours>([&](IServiceEtiquetteCours& S) { S.ModifierSurModele(N, E); }) ? 1 : 0;
}

// Binds the works to their step numbers. Only function addresses are passed, so none of the works
// runs here.
void InstallerEtapesChargementDomaines() {
  // Adapts a work without parameters to the signature of a step, dropping the version and the base
  // it receives. The function pointer is captured by value, so the returned lambda remains usable
  // after this function has ended.
  const auto Etape = [](Integer (*ATravail)()) {
    return [ATravail](const TypeVersion&, TNetBaseClientServeurVLT&) -> Integer { return ATravail(); };
  };
  DefinirEtapeClientServeur(ECS_LettresSuivis, Etape(&EnregistrerLettresDesSuivis));
  DefinirEtapeClientServeur(ECS_EtablissementsInutilises, Etape(&SupprimerEtablissementsAccueilInutilises));
  DefinirEtapeClientServeur(ECS_EtablissementsVides, Etape(&SupprimerEtablissementsVides));
  DefinirEtapeClientServeur(ECS_PeriodesServices, Etape(&ActiverPeriodesDesServices));
  DefinirEtapeClientServeur(ECS_OrdreHierarchiqueStages, Etape(&RenumeroterOrdresHierarchiquesStages));
  DefinirEtapeClientServeur(ECS_ServicesParties, Etape(&RecreerServicesPartiesDeGroupes));
  DefinirEtapeClientServeur(ECS_DevoirsServices, Etape(&AffecterDevoirsAuxServicesDeLeurService));
  DefinirEtapeClientServeur(EMV_DatePublierBrevet, Etape(&AffecterDatesPublierBrevetClasses));
  DefinirEtapeClientServeur(EMV_DroitsPublipostage, Etape(&ForcerDroitsPublipostage));
  DefinirEtapeClientServeur(EMV_CompetenceAutoEvaluation, Etape(&CreerCompetenceAutoEvaluation));
  DefinirEtapeClientServeur(EMV_InfosBrevet, Etape(&CreerInfosBrevetP3Eleves));
  DefinirEtapeClientServeur(EMV_SousItems, Etape(&RattacherSousItemsCompetences));
  DefinirEtapeClientServeur(EMV_AutorisationsPersonnels, Etape(&AffecterAutorisationParDefautPersonnels));
  DefinirEtapeClientServeur(EMV_MasquerHistoireDesArts, Etape(&AfficherHistoireDesArtsBrevet));
  DefinirEtapeClientServeur(EMV_CodesCompetences, Etape(&CorrigerCodesCompetences));
  DefinirEtapeClientServeur(EMV_MetaMatieresParDefaut, Etape(&AffecterMetaMatiereParDefautMatieres));
  // The exams' work needs the version to decide whether to run again, so it cannot go through
  // Etape, which would drop it.
  DefinirEtapeClientServeur(EMV_ExamensBrevet, [](const TypeVersion& AVersion, TNetBaseClientServeurVLT&) -> Integer {
    return MettreAJourExamensBrevet(AVersion);
  });
  DefinirEtapeClientServeur(EMV_AutorisationsProfesseursWeb, Etape(&AutoriserSaisieNotesInternetProfils));
  DefinirEtapeClientServeur(EMV_EtiquetteChangementSalle, Etape(&DonnerOrigineEtiquetteChangementSalle));
}

}  // namespace qv
