/*
 * Keeps the teaching services with all that hangs on them: class parts, sub-services, tests,
 * coefficients, grading-period links and meta-subject links. A service has a class, a group, or
 * both; the last is a class part, the child of the group's service. Public methods check their
 * arguments, open a transaction and then work through private steps such as CreerAvecEtapes,
 * DeplacerDevoirs and MettreAJourMetaMatieres. A change made to a group's service is carried to
 * its parts, and the meta-subject links are worked out again on the services that have a class.
 * Other tables are read directly but changed through their own services.
 */
#include "school/services/teaching/ServiceService.h"

#include <algorithm>
#include <map>

#include "school/services/core/ServiceProgression.interface.h"
#include "school/services/assessment/ServicesPeriodesNotation.h"
#include "core/config/JournalEvenements.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/serial/ResultatBaseDor.h"
#include "school/services/assessment/ServiceRelationProfMetaMatiere.interface.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/tables/assessment/Requetes_Coefficient.h"
#include "school/tables/assessment/Requetes_Devoir.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "services/ExceptionsServices.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceService, TServicesBaseTransactionnel)

QV_DEFINIR_GETTER_SERVICE(IServiceService, GetServiceService)

namespace {

// AffecterCoefficientGeneral keeps no record for this value: setting it deletes the general
// coefficient, and having no record stands for it. New co-teaching sub-services also start with
// it.
constexpr Word cCoefficientUn = 256;
// The largest 32-bit value, given as report order to a service whose subject has no model in
// AppliquerParametrageReleveDeLaClasseAuTableauDeClasses.
constexpr Cardinal cOrdreNonPlace = 4294967295u;

// Null when the base is not a school base; ClassesDeGroupe, CoefficientGeneralDeService and
// RelationsDevoirs then answer with an empty result or 0.
TBaseXiDor* BaseScolaireDe(TBaseXi* ABase) { return dynamic_cast<TBaseXiDor*>(ABase); }

// The teaching service's family: a class part names both a class and a group.
bool EstPartie(const TypeService& S) { return S.NumeroClasse != 0 && S.NumeroGroupe != 0; }

// Sub-subjects are shown in both cases; the teacher of the sub-subject is shown with co-teaching,
// the four other details without it. Switching co-teaching off writes these fixed values and does
// not bring back the layout the service had before.
void EcrireAffichageCoEnseignement(TypeService& S, bool AEstEnCoEnseignement) {
  S.AfficherSousMatiere = true;
  S.AfficherProfSousMatiere = AEstEnCoEnseignement;
  S.AfficherMoyenneSousMatiere = !AEstEnCoEnseignement;
  S.AfficherProfResponsable = !AEstEnCoEnseignement;
  S.AfficherMatiereSousService = !AEstEnCoEnseignement;
  S.AfficherMatiereProfSurMemeLigne = !AEstEnCoEnseignement;
}

}  // namespace

TServiceService::TServiceService(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceService)) {}

// Lookups over the other tables -----------------------------------------------------------------

TCardinalDynArray TServiceService::Liste(TypeListeService AListe, Cardinal ANumero) {
  // One entry point for the dependent records that Supprimer has to clear, so each kind is looked
  // up in its own table in a single place.
  switch (AListe) {
    case TypeListeService::Appreciations:
      return TableDeBase<TXiAppreciation>(BaseXi())->GetListeAppreciationsDeService(ANumero);
    case TypeListeService::AppreciationsAnnuelles:
      return TableDeBase<TXiAppreciationAnnuelle>(BaseXi())->GetListeAppreciationsAnnuellesDeService(ANumero);
    case TypeListeService::Evaluations: return TableDeBase<TXiEvaluation>(BaseXi())->GetListeEvaluationsDeService(ANumero);
    case TypeListeService::RelationsElevePilier:
      return TableDeBase<TXiRelationElevePilierDeCompetence>(BaseXi())->GetListeRelationsDeService(ANumero);
  }
  return {};
}

// The classes are those the group has over the whole school year, not on a given day, so a class
// that is in the group for part of the year still gets its class part.
TypeEnsembleCardinal TServiceService::ClassesDeGroupe(Cardinal ANumeroGroupe) {
  const TBaseXiDor* Base = BaseScolaireDe(BaseXi());
  const auto* Groupes = Base ? static_cast<const TRequetesGroupe*>(Base->RequetesGroupe()) : nullptr;
  return Groupes ? Groupes->ListeSurAnneeScolaire(ANumeroGroupe) : TypeEnsembleCardinal();
}

// The class is looked at first, so a class part answers with its own class's level alone. A
// group's service gathers the levels of its classes: classes of levels 3, 3 and 4 give the set 3
// and 4. A service with neither class nor group has no level.
TypeEnsembleCardinal TServiceService::NiveauxDeService(const TypeService& AService) {
  TypeEnsembleCardinal R;
  if (AService.NumeroClasse != 0) {
    // Level 0 means that the class does not exist or has no level; it is left out, so callers can
    // use each element as a real level.
    if (const Cardinal N = NiveauDeClasse(AService.NumeroClasse)) R.Ajouter(N);
    return R;
  }
  if (AService.NumeroGroupe == 0) return R;
  const TypeEnsembleCardinal Classes = ClassesDeGroupe(AService.NumeroGroupe);
  for (Integer I = 0; I < Classes.Count(); ++I)
    if (const Cardinal N = NiveauDeClasse(Classes.GetElement(I))) R.Ajouter(N);
  return R;
}

Cardinal TServiceService::CoefficientGeneralDeService(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation) {
  const TBaseXiDor* Base = BaseScolaireDe(BaseXi());
  return Base ? Base->Requetes<TRequetesCoefficient>()->GetNumeroCoefficientGeneral(ANumeroService, 0, 0,
                                                                                     ANumeroPeriodeNotation)
              : 0;
}

// The answer depends on the period alone. Period 0, the whole year, is not blocked; another period
// is blocked as soon as its table says it can no longer be modified.
bool TServiceService::EstPeriodeBloqueePourClasse(Cardinal ANumeroPeriodeNotation, Cardinal) {
  return ANumeroPeriodeNotation != 0 && !TableDeBase<TXiPeriodeNotation>(BaseXi())->EstModifiable(ANumeroPeriodeNotation);
}

Cardinal TServiceService::NiveauDeClasse(Cardinal ANumeroClasse) const {
  // Read in place: the class record is not copied for one field.
  const auto* Classe = TableDeBase<TXiClasse>(BaseXi())->GetArticle(ANumeroClasse, gaNil);
  // gaNil gives a null pointer for a class that is not in the table, so an unknown class and class
  // 0 both answer level 0 instead of throwing.
  return Classe ? Classe->FContenu.NumeroNiveau : 0;
}

// Goes through the teacher's own links and returns the one matching both the meta-subject and the
// level, or 0. Callers test for 0 before creating, which prevents a second link for the same three
// values.
Cardinal TServiceService::RelationProfMetaMatiere(Cardinal AProfesseur, Cardinal AMetaMatiere, Cardinal ANiveau) const {
  const TXiRelationProfMetaMatiere* Liens = TableDeBase<TXiRelationProfMetaMatiere>(BaseXi());
  for (const Cardinal L : Liens->NumerosRelationsDeProfesseur(AProfesseur)) {
    const TypeRelationProfMetaMatiere R = Liens->Lire(L);
    if (R.NumeroMetaMatiere == AMetaMatiere && R.NumeroNiveau == ANiveau) return L;
  }
  return 0;
}

// Keeps the children that have a class. For a group's service these are its class parts; an empty
// list is a normal answer, and the loops over it then do nothing.
TCardinalDynArray TServiceService::PartiesDeClasse(Cardinal ANumeroService) const {
  TCardinalDynArray R;
  for (const Cardinal F : FTable->GetListeServicesFils(ANumeroService))
    if (FTable->GetNumeroClasse(F) != 0) R.push_back(F);
  return R;
}

// The test links the walk from the service reaches (its class parts' for a group service),
// those of closed periods left out when asked.
TCardinalDynArray TServiceService::RelationsDevoirs(Cardinal ANumeroService, bool AOuvertsSeulement) const {
  const TBaseXiDor* Base = BaseScolaireDe(BaseXi());
  const TRequetesDevoir* Devoirs = Base ? Base->Requetes<TRequetesDevoir>() : nullptr;
  if (!Devoirs) return {};
  return Devoirs->GetListeRelationsDevoirsDeService(
      ANumeroService, AOuvertsSeulement ? TypeOptionsDevoirsDeService{SansPeriodesCloturees} : TypeOptionsDevoirsDeService{});
}

// The service comes first, followed by its class parts when it has no class itself. The teacher
// changes run over this list so that a group's service and its parts name the same teacher.
TCardinalDynArray TServiceService::ServiceEtSesParties(Cardinal ANumeroService) const {
  TCardinalDynArray R{ANumeroService};
  if (FTable->GetNumeroClasse(ANumeroService) == 0) {
    const TCardinalDynArray Parties = PartiesDeClasse(ANumeroService);
    R.insert(R.end(), Parties.begin(), Parties.end());
  }
  return R;
}

// A sub-service is judged by the test links that point to it, any other service by the tests that
// name it as their service. Closed periods count here, unlike in the RelationsDevoirs calls that
// ask for open ones.
bool TServiceService::AUnDevoir(Cardinal ANumeroService) const {
  const TypeService S = FTable->Lire(ANumeroService);
  if (S.GenreService == GS_SousMatiere)
    return !TableDeBase<TXiRelationDevoirService>(BaseXi())->GetListeRelationsDeService(ANumeroService).empty();
  return !TableDeBase<TXiDevoir>(BaseXi())->GetListeDevoirsDeService(ANumeroService).empty();
}

// Tells whether some service still justifies a meta-subject link for this level. AProfesseur 0
// accepts any teacher, and ASeulementMatiere leaves sub-services out. AExclu is for a service
// about to be deleted: it is still in the table and would otherwise justify its own links.
bool TServiceService::ExisteServiceDe(Cardinal ANiveau, Cardinal AMetaMatiere, Cardinal AProfesseur, Cardinal AExclu,
                                      bool ASeulementMatiere) {
  // Only the services that can answer are read: the teacher's, by the teacher index, or else
  // those of the meta-subject's subjects and of their sub-subjects, by the key index (whose
  // meta-subject is then the one asked).
  // The records are read in place, not copied.
  const auto Convient = [&](Cardinal N, const TypeService& S, bool AMetaVerifiee) {
    if (N == AExclu) return false;
    if (ASeulementMatiere && S.GenreService != GS_Matiere) return false;
    if (AProfesseur != 0 && S.NumeroProfesseur != AProfesseur) return false;
    if (!AMetaVerifiee && FTable->GetNumeroMetaMatiere(N) != AMetaMatiere) return false;
    // The level is tested last because for a group's service it means going through all the
    // classes of the group.
    return NiveauxDeService(S).Contient(ANiveau);
  };
  const auto MetaAVerifier = [&](Cardinal N, const TypeService& S) { return Convient(N, S, false); };
  const auto MetaVerifiee = [&](Cardinal N, const TypeService& S) { return Convient(N, S, true); };
  // The teacher index says nothing of the subject, so each service found has its meta-subject
  // compared as well.
  if (AProfesseur != 0) return FTable->UnServiceDeProfesseur(AProfesseur, MetaAVerifier);
  // Services without a subject's meta-subject are not listed by one.
  if (AMetaMatiere == 0) {
    // With meta-subject 0 no subject list can lead to the services, so the whole table is scanned.
    const TCardinalDynArray Tous = FTable->ListeNumeros();
    return std::any_of(Tous.begin(), Tous.end(),
                       [&](Cardinal N) { return MetaAVerifier(N, FTable->GetArticle(N, gaException)->FContenu); });
  }
  const TXiSousMatiere* SousMatieres = TableDeBase<TXiSousMatiere>(BaseXi());
  // A service's NumeroMatiere holds a subject number or a sub-subject number depending on its
  // kind. The index is therefore asked once with the subject and GS_Matiere, then with each of its
  // sub-subjects and GS_SousMatiere.
  for (const Cardinal M : TableDeBase<TXiMatiere>(BaseXi())->NumerosMatieresDeMetaMatiere(AMetaMatiere)) {
    if (FTable->UnServiceDeMatiereEtGenre(M, GS_Matiere, MetaVerifiee)) return true;
    if (ASeulementMatiere) continue;
    for (const Cardinal SousMatiere : SousMatieres->GetListeSousMatieresDeMatiere(M))
      if (FTable->UnServiceDeMatiereEtGenre(SousMatiere, GS_SousMatiere, MetaVerifiee)) return true;
  }
  return false;
}

// Creation --------------------------------------------------------------------------------------

void TServiceService::CreerLiensMetaMatiere(const TypeService& AService, Cardinal N) {
  // Adds the links that the service calls for and that are not there yet, so running it again
  // after a change creates no duplicates. A subject without a meta-subject calls for none.
  const Cardinal Meta = FTable->GetNumeroMetaMatiere(N);
  if (Meta == 0) return;
  if (AService.NumeroProfesseur != 0) {
    // The teacher gets one link per level: a group over levels 3 and 4 gives two links for the
    // same teacher and meta-subject.
    const TypeEnsembleCardinal Niveaux = NiveauxDeService(AService);
    for (Integer I = 0; I < Niveaux.Count(); ++I)
      if (RelationProfMetaMatiere(AService.NumeroProfesseur, Meta, Niveaux.GetElement(I)) == 0) {
        Cardinal Cree = 0;
        GetServiceRelationProfMetaMatiere(ListeProxies())->Creer(AService.NumeroProfesseur, Meta, Niveaux.GetElement(I), Cree);
      }
  }
  const Cardinal Niveau = NiveauDeClasse(AService.NumeroClasse);
  // The link between level and meta-subject is made only from a service with a class. For a
  // group's service it comes from the class parts, which pass through the same creation steps.
  if (AService.NumeroClasse != 0 && Niveau != 0 &&
      TableDeBase<TXiRelationNiveauMetaMatiere>(BaseXi())->ChercherRelation(Meta, Niveau) == 0) {
    Cardinal Cree = 0;
    GetServiceRelationNiveauMetaMatiere(ListeProxies())->AffecterNiveauALaMetaMatiere(Niveau, Meta, Cree);
  }
}

// Creates the service and everything that must exist with it, and returns its number. It opens no
// transaction: the caller must hold one, or a failure halfway would leave a service without its
// parts or links. It calls itself for class parts and their sub-services; the recursion ends
// because those copies have a class and step 2 is for services without one.
Cardinal TServiceService::CreerAvecEtapes(TypeService AService, const TCardinalDynArray& ACoEnseignants) {
  if (AService.GenreService == GS_SousMatiere) AService.VolumeHoraire = 0;
  // A record copied from another service arrives with that service's ident. It is cleared here,
  // and the record is read back after creation because the new ident is what children store in
  // IdentServicePere.
  AService.Ident = 0;
  const Cardinal N = FTable->Creer(AService);
  TypeService R = FTable->Lire(N);
  // 1. A subject service that is not a class part is its own parent.
  if (R.GenreService == GS_Matiere && !EstPartie(R)) {
    // A class part is left out of this step: its caller has already set the group's service as its
    // parent, and PartiesDeClasse finds it through that.
    R.IdentServicePere = R.Ident;
    FTable->Modifier(N, R);
  }
  // 2. A group service's class parts; a group's sub-service's copies in its parent's class parts.
  if (R.NumeroClasse == 0) {
    TypeService Copie = R;
    Copie.IdentServicePere = R.Ident;
    if (R.GenreService == GS_Matiere) {
      if (R.NumeroGroupe != 0) {
        // For group 12 over classes 3 and 4, the group's service is followed by two copies, class
        // 3 with group 12 and class 4 with group 12, both children of the group's service.
        const TypeEnsembleCardinal Classes = ClassesDeGroupe(R.NumeroGroupe);
        for (Integer I = 0; I < Classes.Count(); ++I) {
          Copie.NumeroClasse = Classes.GetElement(I);
          CreerAvecEtapes(Copie, {});
        }
      }
    } else {
      // The parts of the parent decide the classes, so the parent's own parts must exist before a
      // sub-service is added. Each copy becomes a child of the group's sub-service, not of the
      // class part.
      for (const Cardinal Partie : PartiesDeClasse(FTable->GetNumeroServicePere(N))) {
        Copie.NumeroClasse = FTable->GetNumeroClasse(Partie);
        // The kind, sub-subject, class, group and teacher together identify a service; a copy that
        // already exists with these five values is not made twice.
        if (FTable->GetNumeroService(GS_SousMatiere, R.NumeroMatiere, Copie.NumeroClasse, R.NumeroGroupe,
                                     R.NumeroProfesseur) == 0)
          CreerAvecEtapes(Copie, {});
      }
    }
  }
  // 3. Co-teaching's display and sub-services.
  if (R.GenreService == GS_Matiere && R.EstEnCoEnseignement) {
    ModifierChamp(N, [](TypeService& S) { EcrireAffichageCoEnseignement(S, true); });
    // Done after step 2 on purpose: the class parts now exist, so each co-teacher's sub-service is
    // copied into them. The parts themselves are created with an empty list and get only the
    // display settings.
    if (!ACoEnseignants.empty()) CreerSousServicesCoEnseignement(N, R.NumeroProfesseur, ACoEnseignants, R.NumeroProfesseur);
  }
  // 4-5. The meta-subject links.
  CreerLiensMetaMatiere(R, N);
  // 6. The grading-period links, the whole year's first.
  if (!EstPartie(R)) {
    // Period 0 stands for the whole year and is not a row of the period table, so it is put in
    // front by hand. Class parts get no links of their own here.
    TCardinalDynArray Periodes = TableDeBase<TXiPeriodeNotation>(BaseXi())->ListeNumeros();
    Periodes.insert(Periodes.begin(), 0);
    for (const Cardinal P : Periodes) CreerRelationPeriodeNotationServiceSiAbsente(ListeProxies(), BaseXi(), P, N);
  }
  // 7. The first sub-service: the parent averages by sub-subject.
  if (R.GenreService == GS_SousMatiere) {
    const Cardinal Pere = FTable->GetNumeroServicePere(N);
    // The count includes the sub-service just created, so 1 means that it is the first. Later
    // sub-services leave the parent's setting alone, and a choice made since then is kept.
    if (Pere != 0 && FTable->NombreSousServices(Pere) == 1) {
      const TRef<IServiceRelationPeriodeNotationService> Liens =
          ServiceRecense<IServiceRelationPeriodeNotationService>(ListeProxies());
      for (const Cardinal L : TableDeBase<TXiRelationPeriodeNotationService>(BaseXi())->GetListeRelationsDeService(Pere))
        Liens->ModifierMoyenneParSousMatiere(L, true);
    }
  }
  // 9. A subject service's default progression.
  if (R.GenreService == GS_Matiere) {
    // Sub-services get no progression. The number handed back is not needed, as the progression is
    // found from the service.
    Cardinal Progression = 0;
    ServiceRecense<IServiceProgression>(ListeProxies())->CreerParDefautDeService(N, Progression);
  }
  return N;
}

void TServiceService::Creer(const TypeService& AService, const TCardinalDynArray& ATabNoCoEnseignant,
                            Cardinal& ANumeroCree) {
  // Set to 0 first and filled by the last step, so a creation that throws halfway gives the caller
  // no number.
  ANumeroCree = 0;
  DansTransaction(this, [&] { ANumeroCree = CreerAvecEtapes(AService, ATabNoCoEnseignant); });
}

// Gives each listed teacher a sub-service under one common sub-subject; the sub-services differ by
// teacher. AProfesseurEnTete comes first when the service has none yet. For AProfesseur the tests
// are sent to the service's own teacher's sub-service rather than to the one being made for him.
void TServiceService::CreerSousServicesCoEnseignement(Cardinal S, Cardinal AProfesseur, TCardinalDynArray AListe,
                                                      Cardinal AProfesseurEnTete) {
  if (AListe.empty()) return;
  // For a class part the work is done on the group's service, and creation then copies the
  // sub-services into every part.
  const Cardinal Pere = FTable->EstServiceDeGroupeDeClasse(S) ? FTable->GetNumeroServiceDeGroupe(S) : S;
  Cardinal SousMatiere = 0;
  GetServiceSousMatiere(ListeProxies())->CreerDeMatiere(FTable->GetNumeroMatiere(S), SousMatiere);
  if (FTable->NombreSousServices(S) == 0) {
    // Removing before inserting puts the head first without naming him twice: list 7, 4 with head
    // 4 becomes 4, 7. A head who is not in the list is added: with head 9 it becomes 9, 7, 4.
    std::erase(AListe, AProfesseurEnTete);
    AListe.insert(AListe.begin(), AProfesseurEnTete);
  }
  // Passed on as the permission to move tests. Without it CreerSousService would create nothing
  // for a service that has tests in open periods.
  const bool AvecDevoirs = !RelationsDevoirs(Pere, true).empty();
  for (const Cardinal T : AListe) {
    // One teacher's failure is journalled; the others still get theirs.
    try {
      // Each teacher has a transaction of his own, so a failure undoes his sub-service and its
      // mark together and leaves those already made.
      DansTransaction(this, [&] {
        Cardinal Cree = 0;
        CreerSousService(Pere, SousMatiere, cCoefficientUn, AvecDevoirs, T == AProfesseur, T, Cree);
        if (Cree != 0) ModifierEstIssuDeCoEnseignement(Cree, true);
      });
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(u"IServiceService : sous-service de co-enseignement");
    }
  }
}

// Finds or creates the sub-service of a service for a sub-subject, and moves the tests of open
// periods down to a sub-service. It can end without an error and with ANumeroCree at 0, so callers
// must test the number. ACoefficient goes only to a sub-service created here; one that already
// exists keeps its own.
void TServiceService::CreerSousService(Cardinal ANumeroService, Cardinal ANumeroSousMatiere, Word ACoefficient,
                                       Boolean ADeplacerDevoirs, Boolean ASurNouveauSousService,
                                       Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  TXi_::VerifierArticle(FTable, ANumeroService, false);
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur, false);
  VerifierReference<TXiSousMatiere>(BaseXi(), ANumeroSousMatiere, false);
  DansTransaction(this, [&] {
    // A class part is replaced by its group's service, since sub-services are created there and
    // copied into the parts from there.
    const Cardinal M =
        FTable->EstServiceDeGroupeDeClasse(ANumeroService) ? FTable->GetNumeroServiceDeGroupe(ANumeroService) : ANumeroService;
    TXi_::VerifierArticle(FTable, M, false);
    const TypeService RM = FTable->Lire(M);
    const bool AvecDevoirs = !RelationsDevoirs(M, true).empty();
    // The service has tests in open periods and the caller does not allow them to be moved:
    // nothing is created and ANumeroCree stays 0.
    if (AvecDevoirs && !ADeplacerDevoirs) return;
    // The sub-service of M for a sub-subject (M's teacher unless one is given), made when missing.
    const auto SousServiceDe = [&](Cardinal ASousMatiere, Cardinal AProfesseur) {
      // The first search uses the service's own teacher, whoever was asked for.
      Cardinal N = FTable->GetNumeroService(GS_SousMatiere, ASousMatiere, RM.NumeroClasse, RM.NumeroGroupe, RM.NumeroProfesseur);
      // What was found is good unless the service is co-taught and another teacher was asked for.
      // With teacher 4 on a co-taught service and 7 asked, the sub-service of 4 is passed over and
      // a second search is made for 7.
      if (N != 0 && !(RM.EstEnCoEnseignement && AProfesseur != 0 && FTable->GetNumeroProfesseur(N) != AProfesseur)) return N;
      TypeService Copie = RM;
      Copie.GenreService = GS_SousMatiere;
      Copie.IdentServicePere = RM.Ident;
      Copie.NumeroMatiere = ASousMatiere;
      // The mark tells that the sub-service comes from co-teaching. The sub-service itself is not
      // co-taught, so its own creation does not start co-teaching steps again.
      Copie.EstIssuDeCoEnseignement = RM.EstEnCoEnseignement;
      Copie.EstEnCoEnseignement = false;
      if (AProfesseur != 0) Copie.NumeroProfesseur = AProfesseur;
      // Searched again with the final teacher, as the first search looked only for the service's
      // own. Creating without this would give a co-teacher a second identical sub-service.
      N = FTable->GetNumeroService(GS_SousMatiere, ASousMatiere, Copie.NumeroClasse, Copie.NumeroGroupe, Copie.NumeroProfesseur);
      if (N != 0) return N;
      N = CreerAvecEtapes(Copie, {});
      const TRef<IServiceRelationPeriodeNotationService> Liens =
          ServiceRecense<IServiceRelationPeriodeNotationService>(ListeProxies());
      const TXiRelationPeriodeNotationService* Table = TableDeBase<TXiRelationPeriodeNotationService>(BaseXi());
      // Creation has just made one link per grading period, the whole year included. The
      // coefficient is written on each of them except where the marks are closed for this service.
      for (const Cardinal L : Table->GetListeRelationsDeService(N)) {
        const Cardinal P = Table->Lire(L).NumeroPeriodeNotation;
        if (!BaseScolaireDe(BaseXi())->Requetes<TRequetesServiceNotation>()->EstNoteClotureePourService(P, N))
          Liens->ModifierCoefficientService(L, ACoefficient);
      }
      return N;
    };
    ANumeroCree = SousServiceDe(ANumeroSousMatiere, ANumeroProfesseur);
    if (!AvecDevoirs) return;
    Cardinal Destination = ANumeroCree;
    // Here the tests go to a second sub-service, named after the subject and held by the service's
    // present teacher. ModifierProfesseur relies on it: the new teacher gets his sub-service while
    // the tests already given stay with the former one.
    if (ASurNouveauSousService) {
      const Cardinal Matiere = RM.NumeroMatiere;
      const String Libelle = TableDeBase<TXiMatiere>(BaseXi())->GetLibelle(Matiere);
      // A sub-subject of the subject that already bears its label is used again; one is created
      // only when there is none.
      Cardinal SousMatiere = TableDeBase<TXiSousMatiere>(BaseXi())->GetNumeroSousMatiere(Matiere, Libelle);
      if (SousMatiere == 0) GetServiceSousMatiere(ListeProxies())->Creer(Matiere, Libelle, SousMatiere);
      Destination = SousServiceDe(SousMatiere, 0);
    }
    // Only links of open periods are moved; those of closed periods stay where they are.
    DeplacerDevoirs(M, Destination, true);
  });
}

// Adds the class part of a group's service for one class, then links the group's tests to it so
// that the class shares them. Closed periods are included, and each test's periods are first
// translated to the notation kind of the class.
void TServiceService::CreerServicePartieGroupePourClasse(Cardinal ANumeroServiceGroupe, Cardinal ANumeroClasse,
                                                         Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  TXi_::VerifierArticle(FTable, ANumeroServiceGroupe, false);
  VerifierReference<TXiClasse>(BaseXi(), ANumeroClasse, false);
  const TypeService G = FTable->Lire(ANumeroServiceGroupe);
  // Only a group's service without a class can get a part. For any other service the call ends
  // quietly with ANumeroCree at 0.
  if (G.NumeroGroupe == 0 || G.NumeroClasse != 0) return;
  DansTransaction(this, [&] {
    TypeService Copie = G;
    Copie.IdentServicePere = G.Ident;
    Copie.NumeroClasse = ANumeroClasse;
    ANumeroCree = CreerAvecEtapes(Copie, {});
    const TXiRelationDevoirService* Relations = TableDeBase<TXiRelationDevoirService>(BaseXi());
    const TXiPeriodeNotation* Periodes = TableDeBase<TXiPeriodeNotation>(BaseXi());
    const TXiDevoir* Devoirs = TableDeBase<TXiDevoir>(BaseXi());
    const TypeClasse Classe = TableDeBase<TXiClasse>(BaseXi())->Lire(ANumeroClasse);
    const TRef<IServiceRelationDevoirService> Service = ServiceRecense<IServiceRelationDevoirService>(ListeProxies());
    // A built-in period follows the class's notation kind: the period of that kind holding the
    // test's date.
    const auto PeriodeDeClasse = [&](Cardinal APeriode, TDateTime ADate) {
      // Period 0 and periods that are not built in do not depend on the class's notation kind and
      // are kept as they are.
      if (APeriode == 0 || !Periodes->EstPeriodePredefinie(APeriode)) return APeriode;
      // Looks for a built-in period of the same kind as the first one of the class's notation,
      // with both end dates included. A test dated 10 February and linked to a term goes, in a
      // class marked by semesters, to the semester holding 10 February. When no period holds the
      // date, the test keeps the period it had.
      for (const Cardinal P : Periodes->ListeNumeros())
        if (Periodes->EstPeriodePredefinie(P) && Periodes->GetGenrePeriodeNotation(P) != pnAnnuelle &&
            Periodes->GetGenrePeriodeNotation(P) == Periodes->GetGenrePeriodeNotation(
                                                        Periodes->GetPremierePeriodePredefinieDeNotation(Classe.GenreNotation)) &&
            Periodes->GetDateDebut(P) <= ADate && ADate <= Periodes->GetDateFin(P))
          return P;
      return APeriode;
    };
    // The same test is reached once per class part linked to it. If the parts of classes 3 and 4
    // both hold test 20, the new part must still get a single link to it.
    TypeEnsembleCardinal Vus;
    for (const Cardinal L : RelationsDevoirs(ANumeroServiceGroupe, false)) {
      const TypeRelationDevoirService R = Relations->Lire(L);
      if (Vus.Contient(R.NumeroDevoir)) continue;
      Vus.Ajouter(R.NumeroDevoir);
      const TDateTime Date = Devoirs->Lire(R.NumeroDevoir).DateDevoir;
      const Cardinal Principale = PeriodeDeClasse(R.NumeroPeriodeNotationPrincipale, Date);
      Cardinal Secondaire = PeriodeDeClasse(R.NumeroPeriodeNotationSecondaire, Date);
      // The two periods are translated with the same date, so they can both become the same
      // semester. The secondary one is then dropped so that the test is not placed twice in one
      // period.
      if (Secondaire == Principale) Secondaire = 0;
      Cardinal Cree = 0;
      Service->AffecterDevoirAuService(R.NumeroDevoir, ANumeroCree, Principale, Secondaire, Cree);
    }
  });
}

// Moving tests ----------------------------------------------------------------------------------

void TServiceService::DeplacerDevoirs(Cardinal ASource, Cardinal ADestination, bool AOuvertsSeulement) {
  // Nothing to do without a destination or when the service is its own destination.
  if (ADestination == 0 || ADestination == ASource) return;
  const TypeService B = FTable->Lire(ADestination);
  const TXiRelationDevoirService* Relations = TableDeBase<TXiRelationDevoirService>(BaseXi());
  const TRef<IServiceDevoir> Devoirs = ServiceRecense<IServiceDevoir>(ListeProxies());
  const TRef<IServiceRelationDevoirService> Liens = ServiceRecense<IServiceRelationDevoirService>(ListeProxies());
  // The links are listed before the first move, so changing the service of a link does not disturb
  // the loop.
  for (const Cardinal L : RelationsDevoirs(ASource, AOuvertsSeulement)) {
    const TypeRelationDevoirService R = Relations->Lire(L);
    if (B.NumeroGroupe != 0 && B.NumeroClasse == 0) {
      // A group service: the link goes to its class part in the class of the link's service.
      const Cardinal Partie = FTable->GetServiceDeGroupeDeClasse(ADestination, FTable->GetNumeroClasse(R.NumeroService));
      // The part found must be a child of the destination; otherwise the link stays where it is.
      if (Partie != 0 && FTable->GetNumeroServicePere(Partie) == ADestination) Liens->ModifierService(L, Partie);
      Devoirs->ModifierService(R.NumeroDevoir, ADestination);
      continue;
    }
    Devoirs->ModifierService(R.NumeroDevoir, ADestination);
    if (B.NumeroGroupe == 0) Liens->ModifierService(L, ADestination);
  }
}

// Changes ---------------------------------------------------------------------------------------

void TServiceService::ModifierChamp(Cardinal N, const std::function<void(TypeService&)>& AChanger) {
  // Changes to selected fields pass through here: the function given edits the record, and fields
  // it does not touch keep their values.
  ModifierArticleVerifie(FTable, N, AChanger);
}

TRef<IResultat> TServiceService::ModifierTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                                 const std::function<void(Cardinal)>& AModifier) {
  // The changes to several services share this loop, with the single-service method as the step,
  // so both forms apply the same checks. AOption carries the caller's choice of what a failure
  // does to the rest.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption, AModifier);
}

// The ident must survive a full replacement: children and attached services refer to this service
// by its ident, not by its number.
void TServiceService::Modifier(Cardinal N, const TypeService& AService) { ModifierSurModeleGardantIdent(FTable, N, AService); }

// Writes all fifteen settings at once, so a caller who wants to change one must pass the present
// values of the others. The report order and visibility are not among them. AEstPersonnalise set
// to true shields the service from ModifierParametrageParDefautDesNonPersonnalises.
void TServiceService::Parametrer(Cardinal N, Cardinal AOrdreRegroupement, Cardinal AOrdreDansRegroupement,
                                 Cardinal ANumeroSurMatiere, Boolean AAfficherSurMatiere, Boolean AAfficherSousMatiere,
                                 Boolean AAfficherMoyenneSousMatiere, Boolean AAvecMoyenneMatiere,
                                 Boolean AAfficherMoyenneRegroupement, Boolean AAppreciationParSousService,
                                 Boolean AAfficherProfResponsable, Boolean AAfficherProfSousMatiere,
                                 Boolean AAfficherToutProfSurLigneResponsable, Boolean AAfficherMatiereProfSurMemeLigne,
                                 Boolean AAfficherMatiereSousService, Boolean AEstPersonnalise) {
  ModifierChamp(N, [&](TypeService& S) {
    S.OrdreRegroupement = AOrdreRegroupement;
    S.OrdreDansRegroupement = AOrdreDansRegroupement;
    S.NumeroSurMatiere = ANumeroSurMatiere;
    S.AfficherSurMatiere = AAfficherSurMatiere;
    S.AfficherSousMatiere = AAfficherSousMatiere;
    S.AfficherMoyenneSousMatiere = AAfficherMoyenneSousMatiere;
    S.AvecMoyenneMatiere = AAvecMoyenneMatiere;
    S.AfficherMoyenneRegroupement = AAfficherMoyenneRegroupement;
    S.AppreciationParSousService = AAppreciationParSousService;
    S.AfficherProfResponsable = AAfficherProfResponsable;
    S.AfficherProfSousMatiere = AAfficherProfSousMatiere;
    S.AfficherToutProfSurLigneResponsable = AAfficherToutProfSurLigneResponsable;
    S.AfficherMatiereProfSurMemeLigne = AAfficherMatiereProfSurMemeLigne;
    S.AfficherMatiereSousService = AAfficherMatiereSousService;
    S.EstPersonnalise = AEstPersonnalise;
  });
}

TRef<IResultat> TServiceService::ParametrerTableau(
    const TCardinalDynArray& ATableau, Cardinal AOrdreRegroupement, Cardinal AOrdreDansRegroupement,
    Cardinal ANumeroSurMatiere, Boolean AAfficherSurMatiere, Boolean AAfficherSousMatiere,
    Boolean AAfficherMoyenneSousMatiere, Boolean AAvecMoyenneMatiere, Boolean AAfficherMoyenneRegroupement,
    Boolean AAppreciationParSousService, Boolean AAfficherProfResponsable, Boolean AAfficherProfSousMatiere,
    Boolean AAfficherToutProfSurLigneResponsable, Boolean AAfficherMatiereProfSurMemeLigne,
    Boolean AAfficherMatiereSousService, Boolean AEstPersonnalise, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) {
    // The arguments are passed by position and most are Booleans, so two swapped ones would still
    // compile; their order must follow Parametrer exactly.
    Parametrer(N, AOrdreRegroupement, AOrdreDansRegroupement, ANumeroSurMatiere, AAfficherSurMatiere,
               AAfficherSousMatiere, AAfficherMoyenneSousMatiere, AAvecMoyenneMatiere, AAfficherMoyenneRegroupement,
               AAppreciationParSousService, AAfficherProfResponsable, AAfficherProfSousMatiere,
               AAfficherToutProfSurLigneResponsable, AAfficherMatiereProfSurMemeLigne, AAfficherMatiereSousService,
               AEstPersonnalise);
  });
}

// Sets the co-teaching flag and the display that goes with it in one write. A sub-service is left
// unchanged, since only a subject service can be co-taught.
void TServiceService::AppliquerStatutCoEnseignement(Cardinal N, bool V) {
  ModifierChamp(N, [&](TypeService& S) {
    if (S.GenreService != GS_Matiere) return;
    S.EstEnCoEnseignement = V;
    EcrireAffichageCoEnseignement(S, V);
  });
}

void TServiceService::ModifierStatutCoEnseignement(Cardinal N, Boolean V) {
  TXi_::VerifierArticle(FTable, N, false);
  // Three things change together: the service, its class parts if it is a group's, and the mark on
  // its sub-services saying that they come from co-teaching. On a class part the call does not go
  // up to the group's service.
  DansTransaction(this, [&] {
    AppliquerStatutCoEnseignement(N, V);
    if (FTable->GetNumeroClasse(N) == 0)
      for (const Cardinal Partie : PartiesDeClasse(N)) AppliquerStatutCoEnseignement(Partie, V);
    ModifierEstIssuDeCoEnseignementTableau(FTable->GetEnsembleSousServices(N).GetTableau(), V, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceService::ModifierStatutCoEnseignementTableau(const TCardinalDynArray& ATableau, Boolean V,
                                                                     TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { ModifierStatutCoEnseignement(N, V); });
}

// Attaches a class part to another service, or detaches it when the second number is 0. A service
// to which another is attached must have at least one sub-service, so one is made for it if
// needed. Services that are not class parts, and sub-services, are passed over without an error.
void TServiceService::AffecterRattachement(Cardinal N, Cardinal ANumeroServiceRattachement) {
  TXi_::VerifierArticle(FTable, N, false);
  TXi_::VerifierArticle(FTable, ANumeroServiceRattachement, true);
  const TypeService S = FTable->Lire(N);
  if (S.GenreService != GS_Matiere || !EstPartie(S)) return;
  DansTransaction(this, [&] {
    Cardinal Ident = 0;
    if (ANumeroServiceRattachement != 0) {
      const TypeService R = FTable->Lire(ANumeroServiceRattachement);
      Ident = R.Ident;
      if (FTable->NombreSousServices(ANumeroServiceRattachement) == 0) {
        // The label is cut to 20 characters once and the cut form is used for both the creation
        // and the search below; searching with the full label would not find a shortened one.
        const String Libelle = TableDeBase<TXiMatiere>(BaseXi())->GetLibelle(R.NumeroMatiere).substr(0, 20);
        Cardinal SousMatiere = 0;
        try {
          // The creation has a level of its own so that its failure can be undone alone and the
          // attachment can go on.
          DansTransaction(this, [&] { GetServiceSousMatiere(ListeProxies())->Creer(R.NumeroMatiere, Libelle, SousMatiere); });
        } catch (const Exception&) {
          // A refused creation is accepted if a sub-subject with this label is there to be used;
          // if not, the first error is thrown again and the whole attachment is undone.
          SousMatiere = TableDeBase<TXiSousMatiere>(BaseXi())->GetNumeroSousMatiere(R.NumeroMatiere, Libelle);
          if (SousMatiere == 0) throw;
        }
        TypeService Copie = R;
        Copie.GenreService = GS_SousMatiere;
        Copie.NumeroMatiere = SousMatiere;
        Copie.IdentServicePere = R.Ident;
        const Cardinal SousService = CreerAvecEtapes(Copie, {});
        // The first sub-service takes over all the tests of the service, those of closed periods
        // included, unlike in CreerSousService.
        DeplacerDevoirs(ANumeroServiceRattachement, SousService, false);
      }
    }
    // The ident is stored, not the number; 0 is the value that means not attached.
    ModifierChamp(N, [&](TypeService& X) { X.IdentServiceRattachement = Ident; });
  });
}

// Meta-subjects after a change ------------------------------------------------------------------

void TServiceService::MettreAJourMetaMatieres(Cardinal N, Cardinal AMatiereAvant, Cardinal AProfesseurAvant) {
  // Called after the change: the record already shows the new subject and teacher, and the old
  // ones come as arguments. New links are added first, then the old ones that no service justifies
  // any more are removed. When teacher 4 gives way to 7 at level 3, 7 gets his link, and 4 loses
  // his only if he has no other service of that meta-subject at that level.
  const TypeService S = FTable->Lire(N);
  // A group's service has nothing to do here because its class parts are each treated by the
  // callers.
  if (S.NumeroClasse == 0) return;
  CreerLiensMetaMatiere(S, N);
  const Cardinal Niveau = NiveauDeClasse(S.NumeroClasse);
  const Cardinal MetaAvant = AMatiereAvant ? TableDeBase<TXiMatiere>(BaseXi())->NumeroMetaMatiereDeMatiere(AMatiereAvant) : 0;
  if (Niveau == 0 || MetaAvant == 0) return;
  // No service needs to be excluded, as this one has already been rewritten with its new values.
  if (!ExisteServiceDe(Niveau, MetaAvant, 0, 0, false))
    if (const Cardinal L = TableDeBase<TXiRelationNiveauMetaMatiere>(BaseXi())->ChercherRelation(MetaAvant, Niveau))
      GetServiceRelationNiveauMetaMatiere(ListeProxies())->Supprimer(L);
  if (AProfesseurAvant != 0 && !ExisteServiceDe(Niveau, MetaAvant, AProfesseurAvant, 0, false))
    if (const Cardinal L = RelationProfMetaMatiere(AProfesseurAvant, MetaAvant, Niveau))
      GetServiceRelationProfMetaMatiere(ListeProxies())->Supprimer(L);
}

// Gives the service a new subject, or a new sub-subject when ANumeroMatiere is 0, then brings its
// sub-services, class parts and meta-subject links into line. The call on a sub-service passes
// subject 0, which keeps it from going down another level.
void TServiceService::ModifierMatiere(Cardinal N, Cardinal ANumeroMatiere, Cardinal ANumeroSousMatiere) {
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    const TypeService Avant = FTable->Lire(N);
    // Read before the write: the former label and the former meta-subject are both found from this
    // number.
    const Cardinal MatiereAvant = FTable->GetNumeroMatiere(N);
    // One field holds either kind of number; the subject is used when both are given.
    ModifierChamp(N, [&](TypeService& S) { S.NumeroMatiere = ANumeroMatiere != 0 ? ANumeroMatiere : ANumeroSousMatiere; });
    if (Avant.GenreService == GS_Matiere && ANumeroMatiere != 0) {
      const TXiSousMatiere* SousMatieres = TableDeBase<TXiSousMatiere>(BaseXi());
      const TXiMatiere* Matieres = TableDeBase<TXiMatiere>(BaseXi());
      const String LibelleAvant = Matieres->GetLibelle(MatiereAvant);
      // A sub-subject belongs to one subject, so each sub-service must move to the sub-subject
      // with the same label under the new subject.
      for (const Cardinal Sous : FTable->GetEnsembleSousServices(N).GetTableau()) {
        const TypeService SS = FTable->Lire(Sous);
        String Libelle = SousMatieres->GetLibelleSousMatiere(SS.NumeroMatiere);
        // A co-teaching sub-service named after the subject follows its new name. From Maths to
        // Physics, the co-teaching sub-service Maths becomes Physics, while Algebra remains
        // Algebra, now under Physics.
        if (SS.EstIssuDeCoEnseignement && Libelle == LibelleAvant) Libelle = Matieres->GetLibelle(ANumeroMatiere);
        Cardinal Cible = SousMatieres->GetNumeroSousMatiere(ANumeroMatiere, Libelle);
        // Created only if the new subject has no sub-subject of that label yet.
        if (Cible == 0) GetServiceSousMatiere(ListeProxies())->Creer(ANumeroMatiere, Libelle, Cible);
        ModifierMatiere(Sous, 0, Cible);
      }
    }
    if (Avant.NumeroClasse != 0)
      MettreAJourMetaMatieres(N, MatiereAvant, Avant.NumeroProfesseur);
    else
      ModifierMatiereTableau(PartiesDeClasse(N), ANumeroMatiere, ANumeroSousMatiere, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceService::ModifierMatiereTableau(const TCardinalDynArray& ATableau, Cardinal ANumeroMatiere,
                                                        Cardinal ANumeroSousMatiere, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { ModifierMatiere(N, ANumeroMatiere, ANumeroSousMatiere); });
}

// Teachers --------------------------------------------------------------------------------------

void TServiceService::ModifierProfesseurResponsable(Cardinal N, Cardinal ANumeroProfesseur) {
  // Makes another member of the teaching team the responsible teacher. The sub-services keep their
  // teachers; only the service and its class parts change.
  TXi_::VerifierArticle(FTable, N, false);
  const TypeService S = FTable->Lire(N);
  // The new teacher must already be in the team of a co-taught service. Callers therefore switch
  // co-teaching on and create his sub-service before calling this.
  if (!S.EstEnCoEnseignement || !FTable->GetEnsembleProfesseursEnCoEnseignement(N, true).Contient(ANumeroProfesseur)) {
    const TRef<IResultat> Refus(Construire<TResultatErreurLogiqueMetier>(true));
    Refus->Lever();
  }
  for (const Cardinal X : ServiceEtSesParties(N)) {
    // Kept from before the write, so that the former teacher's meta-subject link can be removed if
    // nothing else justifies it.
    const Cardinal Avant = FTable->GetNumeroProfesseur(X);
    ModifierChamp(X, [&](TypeService& R) { R.NumeroProfesseur = ANumeroProfesseur; });
    if (FTable->GetNumeroClasse(X) != 0) MettreAJourMetaMatieres(X, FTable->GetNumeroMatiere(X), Avant);
  }
}

// Replaces the teacher of a service and of its class parts. Tests already given are not handed to
// the newcomer: they go to a sub-service of the former teacher, or stay in the sub-service that
// already holds them.
void TServiceService::ModifierProfesseur(Cardinal N, Cardinal ANumeroProfesseur) {
  TXi_::VerifierArticle(FTable, N, false);
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur, false);
  const TypeService S = FTable->Lire(N);
  const bool AvecDevoirs = AUnDevoir(N);
  // A sub-service's tests stay with their teacher: the change is refused, nothing done.
  if (S.GenreService == GS_SousMatiere && AvecDevoirs) LeverModificationImpossible(FTable);
  DansTransaction(this, [&] {
    if (AvecDevoirs) {
      Cardinal SousMatiere = 0;
      GetServiceSousMatiere(ListeProxies())->CreerDeMatiere(S.NumeroMatiere, SousMatiere);
      Cardinal Cree = 0;
      // Must come before the teacher is written below: the sub-service receiving the tests is made
      // for the teacher the service has at this moment, who is still the former one.
      CreerSousService(N, SousMatiere, cCoefficientUn, true, true, ANumeroProfesseur, Cree);
    }
    for (const Cardinal X : ServiceEtSesParties(N)) {
      // The former teacher is needed twice after the write, to find his sub-services and to check
      // his meta-subject links.
      const Cardinal Avant = FTable->GetNumeroProfesseur(X);
      ModifierChamp(X, [&](TypeService& R) { R.NumeroProfesseur = ANumeroProfesseur; });
      // The former teacher's sub-services follow, but those holding tests, which keep him.
      TCardinalDynArray Sous;
      for (const Cardinal SS : FTable->GetEnsembleSousServicesDeProfesseur(X, Avant).GetTableau())
        if (!AUnDevoir(SS)) Sous.push_back(SS);
      if (!Sous.empty()) ModifierProfesseurTableau(Sous, ANumeroProfesseur, OOT_AnnulerSiErreur);
      if (FTable->GetNumeroClasse(X) != 0) MettreAJourMetaMatieres(X, FTable->GetNumeroMatiere(X), Avant);
    }
  });
}

TRef<IResultat> TServiceService::ModifierProfesseurTableau(const TCardinalDynArray& ATableau, Cardinal ANumeroProfesseur,
                                                           TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { ModifierProfesseur(N, ANumeroProfesseur); });
}

// Deletes the sub-services of the teachers who leave, then ends co-teaching if no sub-service or
// fewer than two teachers remain. The record is read again for that test because deleting a
// sub-service can itself have ended co-teaching already.
void TServiceService::PerdreProfesseurs(Cardinal N, const TypeEnsembleCardinal& AProfesseurs) {
  for (Integer I = 0; I < AProfesseurs.Count(); ++I) {
    const TCardinalDynArray Sous = FTable->GetEnsembleSousServicesDeProfesseur(N, AProfesseurs.GetElement(I)).GetTableau();
    if (!Sous.empty()) SupprimerTableau(Sous, OOT_AnnulerSiErreur);
  }
  if (FTable->EstServiceDeMatiere(N) && FTable->Lire(N).EstEnCoEnseignement &&
      (FTable->NombreSousServices(N) == 0 || FTable->GetEnsembleProfesseursEnCoEnseignement(N, true).Count() < 2))
    ModifierStatutCoEnseignement(N, false);
}

// Sets the whole team: P is responsible, the table lists the others. The old and new teams are
// compared and only the differences are carried out, through sub-services created and deleted. P
// may be in the table or not, as he is added to one set and taken out of the other.
void TServiceService::ModifierLesProfesseurs(Cardinal N, Cardinal P, const TCardinalDynArray& ATableauCoEnseignants) {
  TXi_::VerifierArticle(FTable, N, false);
  VerifierReference<TXiProfesseur>(BaseXi(), P, false);
  for (const Cardinal T : ATableauCoEnseignants) VerifierReference<TXiProfesseur>(BaseXi(), T, false);
  const TypeService S = FTable->Lire(N);
  TypeEnsembleCardinal Nouveaux;
  Nouveaux.AjouterTableau(ATableauCoEnseignants);
  Nouveaux.Ajouter(P);
  TypeEnsembleCardinal Autres = Nouveaux;
  Autres.Retirer(P);
  const TypeEnsembleCardinal Actuels = FTable->GetEnsembleProfesseursEnCoEnseignement(N, true);
  // Nothing is done when team and responsible teacher are unchanged, nor when a service without
  // co-teaching is given no co-teacher; a plain change of teacher is the work of
  // ModifierProfesseur.
  if ((Actuels.GetTableau() == Nouveaux.GetTableau() && P == S.NumeroProfesseur) || (Autres.Count() == 0 && !S.EstEnCoEnseignement)) return;
  DansTransaction(this, [&] {
    if (Autres.Count() != 0) {
      if (S.EstEnCoEnseignement) {
        TCardinalDynArray Ajoutes;
        TypeEnsembleCardinal Retires;
        for (const Cardinal T : Nouveaux.GetTableau())
          if (!Actuels.Contient(T)) Ajoutes.push_back(T);
        for (const Cardinal T : Actuels.GetTableau())
          if (!Nouveaux.Contient(T)) Retires.Ajouter(T);
        // Newcomers are added before anyone leaves. Going from 4 and 7 to 4 and 9, the team is
        // briefly 4, 7 and 9; removing 7 first would leave one teacher and end co-teaching.
        CreerSousServicesCoEnseignement(N, P, Ajoutes, P);
        PerdreProfesseurs(N, Retires);
      } else {
        // Co-teaching is switched on first, because CreerSousService gives separate teachers
        // separate sub-services only on a co-taught service.
        ModifierStatutCoEnseignement(N, true);
        // The present teacher heads the list, so the first sub-service made is his, even when he
        // is not in the new team.
        CreerSousServicesCoEnseignement(N, P, Nouveaux.GetTableau(), S.NumeroProfesseur);
      }
      // Done last, once P has a sub-service and so counts as a member of the team.
      ModifierProfesseurResponsable(N, P);
    } else {
      // P is made responsible while the service is still co-taught, since the change is refused
      // otherwise. The departures that follow leave him alone and end co-teaching.
      ModifierProfesseurResponsable(N, P);
      TypeEnsembleCardinal Retires = Actuels;
      Retires.Retirer(P);
      PerdreProfesseurs(N, Retires);
    }
  });
}

// Coefficients and layouts ----------------------------------------------------------------------

void TServiceService::ModifierCoefficientGeneral(Cardinal N, Word ACoefficient, Cardinal ANumeroPeriodeNotation) {
  TXi_::VerifierArticle(FTable, N, false);
  const TXiPeriodeNotation* Periodes = TableDeBase<TXiPeriodeNotation>(BaseXi());
  Cardinal Periode = ANumeroPeriodeNotation;
  // The normalisation may replace the period in the local copy, so it is the resulting period that
  // is checked and used.
  Periodes->NormaliserPeriodeNotation(Periode);
  TXi_::VerifierArticle(Periodes, Periode, false);
  AffecterCoefficientGeneral(N, ACoefficient, Periode);
}

TRef<IResultat> TServiceService::ModifierCoefficientGeneralTableau(const TCardinalDynArray& ATableau, Word ACoefficient,
                                                                   Cardinal ANumeroPeriodeNotation,
                                                                   TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption,
                         [&](Cardinal N) { ModifierCoefficientGeneral(N, ACoefficient, ANumeroPeriodeNotation); });
}

// Writes the general coefficient on services that have a class; for a group's service it calls
// itself on each class part. An unknown service and a period that can no longer be modified are
// passed over without an error, so one locked class does not stop the others.
void TServiceService::AffecterCoefficientGeneral(Cardinal N, Word ACoefficient, Cardinal ANumeroPeriodeNotation) {
  TypeService S;
  if (N == 0 || !FTable->LireArticle(N, S)) return;
  if (S.NumeroClasse == 0) {
    for (const Cardinal Partie : PartiesDeClasse(N)) AffecterCoefficientGeneral(Partie, ACoefficient, ANumeroPeriodeNotation);
    return;
  }
  if (EstPeriodeBloqueePourClasse(ANumeroPeriodeNotation, S.NumeroClasse)) return;
  const TRef<IServiceCoefficientGeneral> Coefficients = ServiceRecense<IServiceCoefficientGeneral>(ListeProxies());
  if (const Cardinal C = CoefficientGeneralDeService(N, ANumeroPeriodeNotation)) {
    // Setting 512 and then 256 leaves no record: the first call creates one, the second deletes
    // it. Setting 256 where there is none creates nothing.
    if (ACoefficient == cCoefficientUn)
      Coefficients->Supprimer(C);
    else
      Coefficients->ModifierValeurCoefficient(C, ACoefficient);
  } else if (ACoefficient != cCoefficientUn) {
    Cardinal Cree = 0;
    Coefficients->Creer(FTable->GetNumeroMatiere(N), 0, 0, S.NumeroClasse, ACoefficient, ANumeroPeriodeNotation, Cree);
  }
}

// Rewrites the display of the subject services that were not customised from the configured
// defaults. Which defaults apply depends on the service: without sub-services, with two or more
// co-teachers, or with sub-services in any other case.
void TServiceService::ModifierParametrageParDefautDesNonPersonnalises() {
  const TBaseXiDor* Base = BaseScolaireDe(BaseXi());
  const TParametresConfiguration* Configuration = Base ? Base->Parametres<TParametresConfiguration>() : nullptr;
  // Without a school base or its configuration, the default values of the structure itself are
  // used.
  const TypeParametresServiceParDefaut D = Configuration ? Configuration->GetParametresServiceParDefaut()
                                                         : TypeParametresServiceParDefaut();
  for (const Cardinal N : FTable->ListeNumeros()) {
    TypeService S = FTable->Lire(N);
    if (S.GenreService != GS_Matiere || S.EstPersonnalise) continue;
    S.AfficherSousMatiere = D.AvecSousServices;
    S.AfficherMoyenneSousMatiere = D.AvecMoyennesSousServices;
    S.AppreciationParSousService = D.AppreciationParSousService;
    if (FTable->NombreSousServices(N) == 0) {
      S.AfficherProfResponsable = D.AfficherProfServiceSansSousServices;
      // Without sub-services there is nothing to average but the subject, so its average is kept
      // on whatever the configuration says.
      S.AvecMoyenneMatiere = true;
    } else {
      S.AvecMoyenneMatiere = D.AvecMoyenneMatiere;
      // The flag alone is not enough: the three co-teaching settings are applied only if at least
      // two teachers are found. Otherwise only the display of the responsible teacher is set, and
      // the two others keep their values.
      if (S.EstEnCoEnseignement && FTable->GetEnsembleProfesseursEnCoEnseignement(N, false).Count() >= 2) {
        S.AfficherProfResponsable = D.ProfResponsable;
        S.AfficherToutProfSurLigneResponsable = D.ToutProfSurLigneResponsable;
        S.AfficherProfSousMatiere = D.ProfSousMatiere;
      } else {
        S.AfficherProfResponsable = D.AfficherProfServiceMonoEnseignant;
      }
    }
    S.AfficherMatiereSousService = D.MatiereSousService;
    S.AfficherMatiereProfSurMemeLigne = D.MatiereProfSurMemeLigne;
    Modifier(N, S);
  }
}

// Copies the report order and visibility from one class to others, matching services by subject.
// The classes are all checked before the first write, so an unknown one stops the call with
// nothing changed.
void TServiceService::AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(Cardinal ANumeroClasse,
                                                                             const TCardinalDynArray& ATableauClasses) {
  VerifierReference<TXiClasse>(BaseXi(), ANumeroClasse);
  for (const Cardinal C : ATableauClasses) VerifierReference<TXiClasse>(BaseXi(), C, false);
  std::map<Cardinal, Cardinal> Modeles;  // subject -> its first service in the model class
  for (const Cardinal N : FTable->GetListeServicesDeClasse(ANumeroClasse, true)) {
    const TypeService S = FTable->Lire(N);
    // Only the class's own services act as models, not its parts in groups. emplace does not
    // replace an existing entry, so the first service of a subject wins when there are several.
    if (S.GenreService == GS_Matiere && S.NumeroGroupe == 0) Modeles.emplace(S.NumeroMatiere, N);
  }
  // A class without a model leaves the others as they are; going on would mark all their subject
  // services as unplaced.
  if (Modeles.empty()) return;
  for (const Cardinal C : ATableauClasses)
    for (const Cardinal N : FTable->GetListeServicesDeClasse(C, false)) {
      const TypeService S = FTable->Lire(N);
      if (S.GenreService != GS_Matiere) continue;
      // These values stay for a subject that the model class does not have: the service remains
      // visible but has no place in the order. Class parts in groups are set too, by their
      // subject.
      Cardinal Ordre = cOrdreNonPlace;
      Boolean Visible = true;
      const auto Modele = Modeles.find(S.NumeroMatiere);
      TypeService M;
      if (Modele != Modeles.end() && FTable->LireArticle(Modele->second, M)) {
        Ordre = M.OrdreDansReleve;
        Visible = M.VisibleDansReleve;
      }
      ModifierOrdreDansReleve(N, Ordre);
      ModifierVisibiliteDansReleve(N, Visible);
    }
}

// Deletion --------------------------------------------------------------------------------------

void TServiceService::Supprimer(Cardinal N) {
  // Deletes a service after everything that depends on it. The order matters: sub-services first
  // hand their tests to their parent, children go before the parent, and the record itself goes
  // last because the searches for its meta-subject and its links read it.
  TXi_::VerifierArticle(FTable, N, false);
  TServicesBase::VerifierArticleSupprimable(FTable, N);
  // This copy is still needed once the record has gone, to settle the parent's co-teaching in step
  // 14.
  const TypeService R = FTable->Lire(N);
  const bool Partie = EstPartie(R);
  DansTransaction(this, [&] {
    const TListeProxiesServicesInvocables* L = ListeProxies();
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
    // Read while the record exists, as it cannot be looked up from the number after step 13.
    const Cardinal Pere = FTable->GetNumeroServicePere(N);
    // 2. A sub-service's tests go back to its subject service first.
    if (R.GenreService == GS_SousMatiere && !Partie && Pere != 0) DeplacerDevoirs(N, Pere, false);
    // 3-4. Sub-services, then the children of the same kind of a service without class.
    const TCardinalDynArray SousServices = FTable->GetEnsembleSousServices(N).GetTableau();
    // Each sub-service passes through this same method and returns its tests to this service. They
    // are then among the tests deleted in step 8, so deleting a subject service also deletes the
    // tests held by its sub-services.
    if (!SousServices.empty()) SupprimerTableau(SousServices, A);
    if (R.NumeroClasse == 0) {
      // For a group's service these children are its class parts.
      const TCardinalDynArray Fils = FTable->GetListeServicesFils(N);
      if (!Fils.empty()) SupprimerTableau(Fils, A);
    }
    // 5. The services attached to it are detached.
    if (R.GenreService == GS_Matiere && R.NumeroGroupe == 0)
      for (const Cardinal Rattache : FTable->GetListeServicesRattaches(N)) AffecterRattachement(Rattache, 0);
    // 6. Its test links.
    const TRef<IServiceRelationDevoirService> LiensDevoirs = ServiceRecense<IServiceRelationDevoirService>(L);
    for (const Cardinal Lien : TableDeBase<TXiRelationDevoirService>(BaseXi())->GetListeRelationsDeService(N))
      LiensDevoirs->Supprimer(Lien);
    // 7. Appraisals.
    ServiceRecense<IServiceAppreciation>(L)->SupprimerTableau(Liste(TypeListeService::Appreciations, N), A);
    const TRef<IServiceAppreciationAnnuelle> Annuelles = ServiceRecense<IServiceAppreciationAnnuelle>(L);
    for (const Cardinal X : Liste(TypeListeService::AppreciationsAnnuelles, N)) Annuelles->Supprimer(X);
    // 8. Its tests, unless it is a class part.
    if (!Partie) {
      // A class part shares the tests of its group's service with the other parts. Deleting them
      // along with one part would take them from the other classes too.
      const TCardinalDynArray Devoirs = TableDeBase<TXiDevoir>(BaseXi())->GetListeDevoirsDeService(N);
      if (!Devoirs.empty()) ServiceRecense<IServiceDevoir>(L)->SupprimerTableau(Devoirs, A);
    }
    // 9. Its grading-period links.
    const TRef<IServiceRelationPeriodeNotationService> LiensPeriodes = ServiceRecense<IServiceRelationPeriodeNotationService>(L);
    for (const Cardinal Lien : TableDeBase<TXiRelationPeriodeNotationService>(BaseXi())->GetListeRelationsDeService(N))
      LiensPeriodes->Supprimer(Lien);
    // 10-11. The meta-subject links no other service justifies.
    const Cardinal Meta = FTable->GetNumeroMetaMatiere(N);
    const TypeEnsembleCardinal Niveaux = NiveauxDeService(R);
    // The loop does not run without a meta-subject. The service is still in the table at this
    // point, so its number is passed as the one to exclude from the search.
    for (Integer I = 0; Meta != 0 && I < Niveaux.Count(); ++I) {
      const Cardinal Niveau = Niveaux.GetElement(I);
      if (!ExisteServiceDe(Niveau, Meta, R.NumeroProfesseur, N, false))
        if (const Cardinal Lien = RelationProfMetaMatiere(R.NumeroProfesseur, Meta, Niveau))
          GetServiceRelationProfMetaMatiere(L)->Supprimer(Lien);
      // The link of a level rests on subject services only, so deleting a sub-service does not
      // touch it.
      if (R.GenreService == GS_Matiere && !ExisteServiceDe(Niveau, Meta, 0, N, true))
        if (const Cardinal Lien = TableDeBase<TXiRelationNiveauMetaMatiere>(BaseXi())->ChercherRelation(Meta, Niveau))
          GetServiceRelationNiveauMetaMatiere(L)->Supprimer(Lien);
    }
    // 12. Competence evaluations and records.
    ServiceRecense<IServiceEvaluation>(L)->SupprimerTableau(Liste(TypeListeService::Evaluations, N), A);
    ServiceRecense<IServiceRelationElevePilierDeCompetence>(L)->SupprimerTableau(
        Liste(TypeListeService::RelationsElevePilier, N), A);
    // 13. The service.
    FTable->Supprimer(N);
    // 14. The parent's co-teaching after a co-teacher's sub-service is gone.
    TypeService P;
    // The rest concerns only a sub-service deleted from a co-taught parent that still exists.
    if (R.GenreService != GS_SousMatiere || Partie || Pere == 0 || !FTable->LireArticle(Pere, P) ||
        !P.EstEnCoEnseignement || FTable->GetEnsembleSousServicesDeProfesseur(Pere, R.NumeroProfesseur).Count() > 1)
      return;
    TypeEnsembleCardinal Professeurs;
    // The team is counted again from the sub-services that remain, each teacher once however many
    // he has.
    for (const Cardinal SS : FTable->GetEnsembleSousServices(Pere).GetTableau())
      Professeurs.Ajouter(FTable->GetNumeroProfesseur(SS));
    const bool Plusieurs = Professeurs.Count() > 1;
    const bool Perdu = Professeurs.Count() > 0 && !Professeurs.Contient(P.NumeroProfesseur);
    // With sub-services of 4, 7 and 9 and 4 responsible, deleting that of 4 leaves 7 and 9:
    // co-teaching goes on and the first of them becomes responsible. If a single teacher remains,
    // co-teaching ends and the parent keeps the teacher it names.
    if (Perdu || !Plusieurs) {
      // The status is written first because ModifierProfesseurResponsable refuses a service that
      // is not co-taught.
      ModifierStatutCoEnseignement(Pere, Plusieurs);
      if (Plusieurs) ModifierProfesseurResponsable(Pere, Professeurs.GetElement(0));
    }
  });
}

TRef<IResultat> TServiceService::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  // Each service goes through Supprimer, so a number in the table gets the same checks and the
  // same clearing of dependent records as a single deletion.
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceService)

}  // namespace qv
