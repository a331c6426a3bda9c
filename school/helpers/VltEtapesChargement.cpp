/*
 * Corrects and completes the data of the current school base through independent steps, each
 * returning the number of changes it obtained. A step finds its tables with TableCourante, reads
 * them directly to select the articles that need work, then makes each change through the domain's
 * service and counts the calls that answer true. A missing table leaves the work that depends on
 * it undone. Since the present state is tested first, articles already in order are not written
 * again. The last function wraps the steps in the signature expected of loading steps and
 * registers them.
 */
#include "school/helpers/VltEtapesChargement.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "school/helpers/AideServicesVlt.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/assessment/I_ServiceHistorique.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/services/assessment/ServiceSousItem.interface.h"
#include "school/services/communication/I_ServicesParametres.h"
#include "school/services/core/I_ServiceClasse.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/I_ServiceInspecteurPedagogique.h"
#include "school/services/core/I_ServiceMaitreDeStage.h"
#include "school/services/core/I_ServiceMatiere.h"
#include "school/services/core/I_ServiceMetaMatiere.h"
#include "school/services/core/I_ServicePersonnel.h"
#include "school/services/followup/ServiceRelationStageProfesseur.interface.h"
#include "school/services/people/I_ServiceEtablissement.h"
#include "school/services/followup/ServiceRelationStageMaitreDeStage.interface.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/contacts/TableDor_MaitreDeStage.h"
#include "school/tables/contacts/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/contacts/TableDor_RelationStageProfesseur.h"
#include "school/tables/contacts/TableDor_Stage.h"
#include "school/tables/core/TableDor_AutorisationPersonnel.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_Etablissement.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"

namespace qv {

namespace {

// A zero count leaves no event, so a step that changed nothing stays silent in the journal.
void JournaliserNombre(const String& ATexte, Integer ANombre) {
  if (ANombre > 0) AjouterEvenementSiPublie(u"Base", u"Information", ATexte + IntToStr(ANombre), u"", 1);
}

// The numbers of the table's articles that AChoisir accepts, each read once.
template <class T, class F>
TCardinalDynArray Choisir(T* ATable, F&& AChoisir) {
  // The selection is complete before the caller acts on it, so callers may delete or modify the
  // chosen articles while looping over the result. A null table gives an empty list without
  // AChoisir being called, which is why several callers use their table inside the lambda with no
  // test of their own.
  TCardinalDynArray R;
  if (!ATable) return R;
  for (Cardinal N : ATable->ListeNumeros()) {
    typename T::TEnregistrement A;
    if (ATable->LireArticle(N, A) && AChoisir(N, A)) R.push_back(N);
  }
  return R;
}

// The relations of an internship given as (relation, person's name and first names), ordered by
// name and given 1, 2, 3 ... through AModifier where their order differs.
template <class FOrdre, class FModifier>
Integer Renumeroter(std::vector<std::pair<Cardinal, String>> ARelations, FOrdre&& AOrdreActuel, FModifier&& AModifier) {
  // The comparison ignores case, and the sort is stable: two people with the same name keep the
  // order in which their relations were given, so repeated runs on the same list do not swap them.
  std::stable_sort(ARelations.begin(), ARelations.end(),
                   [](const auto& A, const auto& B) { return ComparerChainesSansCasse(A.second, B.second) < 0; });
  Integer Nombre = 0;
  Integer Ordre = 0;
  for (const auto& [Relation, Nom] : ARelations) {
    ++Ordre;
    // Only a differing rank is written. With Martin at 1 and Durand at 2, the sort puts Durand
    // first, so Durand gets 1, Martin gets 2 and the result is 2; with the ranks already right,
    // the service is not called. A refused change is not counted, but its rank stays used and the
    // next relation still takes the following one.
    if (AOrdreActuel(Relation) != Ordre && AModifier(Relation, Ordre)) ++Nombre;
  }
  return Nombre;
}

}  // namespace

// Only establishments marked as hosting ones, modifiable and referenced by nothing are chosen. The
// reference count is taken for the whole selection before the first deletion, so an establishment
// whose last reference disappears during the loop waits for another run.
Integer SupprimerEtablissementsAccueilInutilises() {
  TXiEtablissement* T = TableCourante<TXiEtablissement>();
  Integer Nombre = 0;
  for (Cardinal N : Choisir(T, [&](Cardinal AN, const TypeEtablissement& E) {
         return E.Utilisation.Contient(UE_Accueil) && T->EstModifiable(AN) && T->NombreReferencements(AN) == 0;
       }))
    if (AppelOperationVlt(&IServiceEtablissement::Supprimer, N)) ++Nombre;
  return Nombre;
}

Integer SupprimerEtablissementsVides() {
  TXiEtablissement* T = TableCourante<TXiEtablissement>();
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  TXiHistorique* Historiques = TableCourante<TXiHistorique>();
  Integer Nombre = 0;
  // All four texts must be empty: an establishment with just an abbreviation, for example, is
  // kept.
  for (Cardinal N : Choisir(T, [](Cardinal, const TypeEtablissement& E) {
         return E.Nom.empty() && E.NumeroRNE.empty() && E.Sigle.empty() && E.Abreviation.empty();
       })) {
    // The references to the empty establishment are gathered before any of them is cleared:
    // students who have it as their previous year's school, and those who have it as their last
    // one. A student may be in both lists, each clearing its own field.
    const TCardinalDynArray Precedents = Choisir(Eleves, [&](Cardinal, const TypeEleve& E) {
      return E.ScolaritePrecedente.NumeroEtablissement == N;
    });
    const TCardinalDynArray Derniers = Choisir(Eleves, [&](Cardinal, const TypeEleve& E) {
      return E.NumeroDernierEtablissement == N;
    });
    if (!Precedents.empty())
      AppelServiceVlt<IServiceEleve>([&](IServiceEleve& S) {
        return S.ModifierEtablissementAnneePrecedenteTableau(Precedents, 0, OOT_ContinuerSiErreur);
      });
    if (!Derniers.empty())
      AppelServiceVlt<IServiceEleve>(
          [&](IServiceEleve& S) { return S.ModifierDernierEtablissementTableau(Derniers, 0, OOT_ContinuerSiErreur); });
    // History entries are detached one by one, each rewritten whole with only its establishment
    // number set to 0. This comes before the deletion so that the entries do not keep the number
    // of an establishment that is gone.
    for (Cardinal H : Choisir(Historiques, [&](Cardinal, const TypeHistorique& A) { return A.NumeroEtablissement == N; })) {
      TypeHistorique A = Historiques->Lire(H);
      A.NumeroEtablissement = 0;
      AppelServiceVlt<IServiceHistorique>([&](IServiceHistorique& S) { S.Modifier(H, A); });
    }
    // The deletion is tried whatever the earlier calls answered, and it alone is counted: an
    // establishment used by ten students adds 1, not 11.
    if (AppelOperationVlt(&IServiceEtablissement::Supprimer, N)) ++Nombre;
  }
  JournaliserNombre(u"Etablissements Vides corrigés : ", Nombre);
  return Nombre;
}

Integer RenumeroterOrdresHierarchiquesStages() {
  TXiStage* Stages = TableCourante<TXiStage>();
  TXiRelationStageMaitreDeStage* Maitres = TableCourante<TXiRelationStageMaitreDeStage>();
  TXiRelationStageProfesseur* Profs = TableCourante<TXiRelationStageProfesseur>();
  TXiMaitreDeStage* TableMaitres = TableCourante<TXiMaitreDeStage>();
  TXiProfesseur* TableProfs = TableCourante<TXiProfesseur>();
  // Only the internships table is required for the whole step. Tutors and teachers are handled
  // separately below, so one kind is still renumbered when the other kind's tables are absent.
  if (!Stages) return 0;
  Integer Nombre = 0;
  for (Cardinal S : Stages->ListeNumeros()) {
    if (Maitres && TableMaitres) {
      std::vector<std::pair<Cardinal, String>> L;
      for (Cardinal R : Maitres->GetListeNumerosParStage(S)) {
        TypeMaitreDeStage M;
        const Cardinal NumeroMaitre = Maitres->Lire(R).NumeroMaitreDeStage;
        // The sort key is the name, a space and the first names, so people sharing a name are
        // ordered by first name. A relation whose person cannot be read gets an empty key and
        // therefore takes the first ranks, but still receives a number.
        L.emplace_back(R, TableMaitres->LireArticle(NumeroMaitre, M) ? M.Nom + u" " + M.Prenoms : String());
      }
      Nombre += Renumeroter(
          std::move(L), [&](Cardinal R) { return Maitres->Lire(R).OrdreHierarchique; },
          [](Cardinal R, Integer O) {
            return AppelOperationVlt(&IServiceRelationStageMaitreDeStage::ModifierOrdreHierarchique, R, O);
          });
    }
    if (Profs && TableProfs) {
      std::vector<std::pair<Cardinal, String>> L;
      for (Cardinal R : Profs->GetListeNumerosParStage(S)) {
        TypeProfesseur P;
        const Cardinal NumeroProf = Profs->Lire(R).NumeroProfesseur;
        L.emplace_back(R, TableProfs->LireArticle(NumeroProf, P) ? P.Nom + u" " + P.Prenom : String());
      }
      // Teachers are ranked from 1 on their own, apart from the tutors of the same internship: two
      // tutors and one teacher give ranks 1 and 2, and again 1.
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
  TXiCoordonnees* T = TableCourante<TXiCoordonnees>();
  TypeCoordonnees C;
  // Without a contacts table the record is returned as constructed; with one, a failed read is
  // replaced by the table's own initial content.
  if (T && !T->LireArticle(ANumero, C)) T->InitialiserContenu(C);
  return C;
}

// Each person of the table whose contact record lacks one of the flags gets them all through
// AModifier (given the record with the flags set).
template <class TTable, class FModifier>
Integer ForcerDroitsCoordonnees(TTable* ATable, std::initializer_list<Boolean TypeCoordonnees::*> ADroits,
                                FModifier&& AModifier) {
  Integer Nombre = 0;
  // One missing flag is enough to select a person. Someone without a contact record is judged on
  // the initial content, and so is selected when that content lacks one of the flags.
  for (Cardinal N : Choisir(ATable, [&](Cardinal, const typename TTable::TEnregistrement& P) {
         const TypeCoordonnees C = CoordonneesOuVides(P.NumeroCoordonnees);
         return std::any_of(ADroits.begin(), ADroits.end(), [&](Boolean TypeCoordonnees::*D) { return !(C.*D); });
       })) {
    // The whole record is read again and only the requested flags are raised, so the address and
    // other details pass through AModifier unchanged. The flags are never lowered here.
    TypeCoordonnees C = CoordonneesOuVides(ATable->Lire(N).NumeroCoordonnees);
    for (Boolean TypeCoordonnees::*D : ADroits) C.*D = true;
    if (AModifier(N, C)) ++Nombre;
  }
  return Nombre;
}

}  // namespace

Integer ForcerDroitsPublipostage() {
  Integer Maitres = 0;
  // A tutor's rights are in two places: the letter and report flags on the tutor's own article,
  // the SMS flag on the contact record. Any one of them missing selects the tutor.
  for (Cardinal N : Choisir(TableCourante<TXiMaitreDeStage>(), [](Cardinal, const TypeMaitreDeStage& M) {
         return !M.DestinataireLettre || !M.DestinataireBulletin || !CoordonneesOuVides(M.NumeroCoordonnees).SMSAutorise;
       }))
    if (AppelServiceVlt<IServiceMaitreDeStage>([&](IServiceMaitreDeStage& S) {
          // All three rights are set even if only one was missing. They share one service call, so
          // a tutor counts once whatever the number of flags changed.
          S.ModifierDestinataireCourrier(N, true);
          S.ModifierDestinataireBulletin(N, true);
          S.ModifierSMSAutorise(N, true);
        }))
      ++Maitres;
  JournaliserNombre(u"ForcerDroitsPublipostageMaitresDeStage corrigés : ", Maitres);
  // Staff need only the paper mail flag, whereas the inspectors below need SMS, e-mail and paper
  // mail. Their counts enter the returned total, but only the tutors' count is journalled.
  const Integer Personnels = ForcerDroitsCoordonnees(
      TableCourante<TXiPersonnel>(), {&TypeCoordonnees::CourrierPapierAutorise}, [](Cardinal N, TypeCoordonnees& C) {
        return AppelServiceVlt<IServicePersonnel>([&](IServicePersonnel& S) { S.ModifierCoordonnees(N, C); });
      });
  const Integer Inspecteurs = ForcerDroitsCoordonnees(
      TableCourante<TXiInspecteurPedagogique>(),
      {&TypeCoordonnees::SMSAutorise, &TypeCoordonnees::EmailAutorise, &TypeCoordonnees::CourrierPapierAutorise},
      [](Cardinal N, TypeCoordonnees& C) {
        return AppelServiceVlt<IServiceInspecteurPedagogique>(
            [&](IServiceInspecteurPedagogique& S) { S.ModifierCoordonnees(N, C); });
      });
  return Maitres + Personnels + Inspecteurs;
}

Integer ActiverPeriodesDesServices() {
  TXiService* Services = TableCourante<TXiService>();
  TXiRelationPeriodeNotationService* PeriodesServices = TableCourante<TXiRelationPeriodeNotationService>();
  TXiRelationPeriodeNotationClasse* PeriodesClasses = TableCourante<TXiRelationPeriodeNotationClasse>();
  if (!Services || !PeriodesServices || !PeriodesClasses) return 0;
  Integer Nombre = 0;
  for (Cardinal N : Services->ListeNumeros()) {
    TypeService S;
    // A service without a class has no class periods to compare with, so its relations are left as
    // they are.
    if (!Services->LireArticle(N, S) || S.NumeroClasse == 0) continue;
    for (Cardinal R : PeriodesServices->GetListeRelationsDeService(N)) {
      const TypeRelationPeriodeNotationService P = PeriodesServices->Lire(R);
      // A period is activated on a service only if the service's class is itself linked to that
      // period. With a class linked to periods 1 and 2 and a service inactive in 1, 2 and 3,
      // periods 1 and 2 are activated and 3 stays inactive. Periods already active are never
      // switched off.
      if (P.PeriodeActive || PeriodesClasses->GetNumeroRelation(S.NumeroClasse, P.NumeroPeriodeNotation) == 0) continue;
      if (AppelOperationVlt(&IServiceRelationPeriodeNotationService::ModifierPeriodeActive, R, true)) ++Nombre;
    }
  }
  JournaliserNombre(u"Periodes activées sur les services  ", Nombre);
  return Nombre;
}

Integer AffecterDatesPublierBrevetClasses() {
  TXiClasse* T = TableCourante<TXiClasse>();
  Integer Nombre = 0;
  if (!T) return 0;
  for (Cardinal N : T->ListeNumeros()) {
    const TypeClasse K = T->Lire(N);
    const TDateTime Date = T->DateDebutDernierePeriode(K);
    // The publication date is aligned on the start of the class's last period. A different date
    // already present is replaced, not just an empty one; an equal date costs no service call.
    if (K.DatePublierBrevet != Date && AppelOperationVlt(&IServiceClasse::ModifierDatePublierBrevet, N, Date)) ++Nombre;
  }
  return Nombre;
}

Integer AffecterAutorisationParDefautPersonnels() {
  TXiAutorisationPersonnel* Profils = TableCourante<TXiAutorisationPersonnel>();
  const Cardinal ParDefaut = Profils ? Profils->NumeroProfilParDefaut() : 0;
  // Without a default profile there is nothing to assign. This return also guarantees that Profils
  // is not null in the lambda below.
  if (ParDefaut == 0) return 0;
  Integer Nombre = 0;
  // The test is on the profile's existence, not on a zero number: staff who point to a profile
  // that has been deleted get the default one too, while those with an existing profile keep it.
  for (Cardinal N : Choisir(TableCourante<TXiPersonnel>(),
                            [&](Cardinal, const TypePersonnel& P) { return !Profils->ArticleExiste(P.NumeroAutorisation); }))
    if (AppelOperationVlt(&IServicePersonnel::ModifierAutorisation, N, ParDefaut)) ++Nombre;
  return Nombre;
}

Integer CreerInfosBrevetP3Eleves() {
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  TXiInfosBrevetEleve* Infos = TableCourante<TXiInfosBrevetEleve>();
  TXiPalier* Paliers = TableCourante<TXiPalier>();
  const Cardinal P3 = Paliers ? Paliers->GetNumeroPalierP3() : 0;
  if (!Eleves || !Infos || P3 == 0) return 0;
  Integer Nombre = 0;
  for (Cardinal E : Eleves->ListeNumeros()) {
    // A student who already has a record for this level is passed over, so running the step again
    // adds no duplicate and leaves the existing record's content alone.
    if (Infos->GetNumeroInfosBrevetPalierP3(E) != 0) continue;
    if (AppelServiceVlt<IServiceInfosBrevetEleve>([&](IServiceInfosBrevetEleve& S) {
          // The service returns the new record's number here; the step has no use for it.
          Cardinal Cree = 0;
          S.Creer(E, P3, 0, Cree);
        }))
      ++Nombre;
  }
  JournaliserNombre(u"Infos Brevet créées ", Nombre);
  return Nombre;
}

Integer RattacherSousItemsCompetences() {
  // Each pair gives a sub-item's code, then the reference code of the competency it must belong
  // to: sub-items coded C1.4 go under the competency IC1.
  static const std::array<std::pair<StringView, StringView>, 5> Rattachements = {
      {{u"C1.4", u"IC1"}, {u"C1.6", u"IC3"}, {u"C4.2", u"IC12"}, {u"C4.5", u"IC14"}, {u"C5.1", u"IC17"}}};
  TXiSousItem* SousItems = TableCourante<TXiSousItem>();
  TXiCompetence* Competences = TableCourante<TXiCompetence>();
  if (!SousItems || !Competences) return 0;
  Integer Nombre = 0;
  for (const auto& Rattachement : Rattachements) {
    // Named variables let the lambdas below capture the two codes; a structured binding could not
    // be captured by a lambda before C++20.
    const StringView CodeSousItem = Rattachement.first, CodeCompetence = Rattachement.second;
    const TCardinalDynArray C = Choisir(Competences, [&](Cardinal, const TypeCompetence& A) {
      return A.CodeReference == CodeCompetence;
    });
    // When no competency carries the reference, the pair is skipped and its sub-items keep their
    // present link. When several carry it, the first one listed is used for all of them.
    if (C.empty()) continue;
    for (Cardinal N : Choisir(SousItems, [&](Cardinal, const TypeSousItem& A) { return A.Code == CodeSousItem; })) {
      TypeSousItem S = SousItems->Lire(N);
      // Sub-items already under the right competency are neither rewritten nor counted.
      if (S.NumeroCompetence == C.front()) continue;
      S.NumeroCompetence = C.front();
      if (AppelServiceVlt<IServiceSousItem>([&](IServiceSousItem& Service) { Service.Modifier(N, S); })) ++Nombre;
    }
  }
  return Nombre;
}

Integer AfficherHistoireDesArtsBrevet() {
  Integer Nombre = 0;
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TParametresBrevet* Brevet = Base ? Base->Parametres<TParametresBrevet>() : nullptr;
  // The setting is changed only when the subject is currently hidden, and adds at most 1 to the
  // result. The label correction that follows does not depend on it and runs even without the
  // parameters.
  if (Brevet && Brevet->GetMasquerMatiereHistoireDesArts() &&
      AppelOperationVlt(&IServiceParametresBrevet::ModifierMasquerMatiereHistoireDesArts, false))
    ++Nombre;
  TXiMetaMatiere* Metas = TableCourante<TXiMetaMatiere>();
  for (Cardinal N : Choisir(Metas, [](Cardinal, const TypeMetaMatiere& M) {
         // The short label must match exactly, and it is kept: only the long label is replaced.
         // Once corrected, the article no longer meets the second condition, so it is not selected
         // again.
         return M.Libelle == u"ECONOMIE FAMILIALE ET SOCIALE" && M.LibelleLong != u"PREVENTION SANTE ENVIRONNEMENT";
       })) {
    TypeMetaMatiere M = Metas->Lire(N);
    M.LibelleLong = u"PREVENTION SANTE ENVIRONNEMENT";
    if (AppelServiceVlt<IServiceMetaMatiere>([&](IServiceMetaMatiere& S) { S.Modifier(N, M, false); })) ++Nombre;
  }
  return Nombre;
}

Integer CreerCompetenceAutoEvaluation() {
  TXiCompetence* Competences = TableCourante<TXiCompetence>();
  TXiElementPilierDeCompetence* Elements = TableCourante<TXiElementPilierDeCompetence>();
  TXiPilierDeCompetence* Piliers = TableCourante<TXiPilierDeCompetence>();
  TXiPalier* Paliers = TableCourante<TXiPalier>();
  if (!Competences || !Elements || !Piliers || !Paliers) return 0;
  // The identifier serves as the mark that the work is done: if a competency already has it,
  // nothing is created, even if its wording differs.
  if (Competences->GetNumeroCompetenceDIdCompetence(u"2010AI1-3") != 0) return 0;
  const Cardinal Pilier = Piliers->GetPilierAUTOINI();
  const Cardinal P3 = Paliers->GetNumeroPalierP3();
  if (Pilier == 0 || P3 == 0) return 0;
  // The competency has to hang from an element that joins this pillar to the P3 level. Without
  // such an element nothing can be created; with several, the first one listed receives it.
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

Integer CorrigerCodesCompetences() {
  struct TCorrection {
    // Ident finds the competency, Code is the value to write, and SaufReference is the reference
    // code for which the correction must not be made.
    StringView Ident, Code, SaufReference;
  };
  static const std::array<TCorrection, 2> Corrections = {{{u"3232", u"323", u"MA7"}, {u"2451", u"2453", u"IE8"}}};
  TXiCompetence* Competences = TableCourante<TXiCompetence>();
  if (!Competences) return 0;
  Integer Nombre = 0;
  for (const TCorrection& C : Corrections) {
    const Cardinal N = Competences->GetNumeroCompetenceDIdCompetence(String(C.Ident));
    TypeCompetence A;
    // The competency found under 3232 gets the code 323, unless its reference is MA7 or its code
    // is already 323. One that is absent or unreadable is skipped without stopping the other
    // correction.
    if (N == 0 || !Competences->LireArticle(N, A) || A.CodeReference == C.SaufReference || A.IdLPC == C.Code) continue;
    A.IdLPC = String(C.Code);
    if (AppelServiceVlt<IServiceCompetence>([&](IServiceCompetence& S) { S.ModifierSurModele(N, A); })) ++Nombre;
  }
  return Nombre;
}

Integer AffecterMetaMatiereParDefautMatieres() {
  TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  TXiMetaMatiere* Metas = TableCourante<TXiMetaMatiere>();
  if (!Matieres || !Metas) return 0;
  Integer Nombre = 0;
  for (Cardinal N : Choisir(Matieres, [&](Cardinal AN, const TypeMatiere& M) {
         TypeMetaMatiere Meta;
         // The built-in empty subject is left out on purpose of the selection. Any other subject
         // is chosen when its meta-subject cannot be read or has an empty label, so a valid link
         // to a nameless meta-subject is replaced as well.
         return AN != Matieres->NumeroMatiereVide() &&
                (!Metas->LireArticle(M.NumeroMetaMatiere, Meta) || Meta.Libelle.empty());
       }))
    if (AppelServiceVlt<IServiceMatiere>([&](IServiceMatiere& S) { S.AffecterMetaMatiereParDefaut(N, 0xFFFF); })) ++Nombre;
  JournaliserNombre(u"Correction MetaMatieres affectées à des matières : ", Nombre);
  return Nombre;
}

void InstallerEtapesChargementDomaines() {
  // Adapts a function without parameters to the signature of a loading step. The version and the
  // base passed to the step are ignored: the work applies to the current base, which must
  // therefore be the one being loaded when the step runs. The function pointer is captured by
  // value, so the returned lambda stays valid after this installer ends.
  const auto Etape = [](Integer (*ATravail)()) {
    return [ATravail](const TypeVersion&, TNetBaseClientServeurVLT&) -> Integer { return ATravail(); };
  };
  // Registration only ties each work to its step and runs none of them. A new correction needs its
  // own line here to be attached to a step.
  DefinirEtapeClientServeur(ECS_EtablissementsInutilises, Etape(&SupprimerEtablissementsAccueilInutilises));
  DefinirEtapeClientServeur(ECS_EtablissementsVides, Etape(&SupprimerEtablissementsVides));
  DefinirEtapeClientServeur(ECS_PeriodesServices, Etape(&ActiverPeriodesDesServices));
  DefinirEtapeClientServeur(ECS_OrdreHierarchiqueStages, Etape(&RenumeroterOrdresHierarchiquesStages));
  DefinirEtapeClientServeur(EMV_DatePublierBrevet, Etape(&AffecterDatesPublierBrevetClasses));
  DefinirEtapeClientServeur(EMV_DroitsPublipostage, Etape(&ForcerDroitsPublipostage));
  DefinirEtapeClientServeur(EMV_CompetenceAutoEvaluation, Etape(&CreerCompetenceAutoEvaluation));
  DefinirEtapeClientServeur(EMV_InfosBrevet, Etape(&CreerInfosBrevetP3Eleves));
  DefinirEtapeClientServeur(EMV_SousItems, Etape(&RattacherSousItemsCompetences));
  DefinirEtapeClientServeur(EMV_AutorisationsPersonnels, Etape(&AffecterAutorisationParDefautPersonnels));
  DefinirEtapeClientServeur(EMV_MasquerHistoireDesArts, Etape(&AfficherHistoireDesArtsBrevet));
  DefinirEtapeClientServeur(EMV_CodesCompetences, Etape(&CorrigerCodesCompetences));
  DefinirEtapeClientServeur(EMV_MetaMatieresParDefaut, Etape(&AffecterMetaMatiereParDefautMatieres));
}

}  // namespace qv
