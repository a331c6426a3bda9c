// The school base's verifier: one table verifier per verified table, from the list's rows; the
// reference correctors each verifier declares against the references its table declares; the
// runs over the school base.
#include <gtest/gtest.h>

#include <set>

#include "core/base/Unicode.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/verify/AideEtablissementPrincipal.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "verify/RangeesVerificateursTables.h"
#include "verify/VerificateurBaseVlt.h"
#include "verify/tables/VerificateurCP_Entete.h"
#include "verify/tables/VerificateurCP_LettreType.h"

namespace qv {
namespace test {
namespace {

// The school tables that have a verifier, each verified by TVerificateur<T> over TXi<T>.
constexpr char16_t cTablesVerifiees[] =
    u"AbsenceEleve AbsenceFormatGEP AbsenceInternat AbsenceRepas AbsenceRessource AlignementMatierePrevisionnel "
    u"AlignementPrevisionnel Alternance AnnulationCours Appreciation AppreciationAnnuelle AppreciationGenerique "
    u"Authentifiant BasesProfesseurs Bulletin CahierDeTexte Calendrier Civilite Classe ClasseHistorique ClassePrev "
    u"CoefficientGeneral Communication Competence ConseilDeClasse ContenuDeCours ContrainteMatiereClasse "
    u"ContraintesClasse ContraintesProfesseur ConvocationConseil Coordonnees CoordonneesMemoire "
    u"CopieGroupeUtilisateur CopieUtilisateur Correspondance Cours CoursGenantSession CoursPrevisionnel "
    u"DatesSession DatesStage Devoir Discipline Dispense Disponibilite DisponibiliteRencontre DivisionGEP "
    u"DocJointEtablissement DocumentJoint Dossier DossierProgression ECTSEleve ElementDossier "
    u"ElementPilierDeCompetence Eleve EleveGEP Entreprise Etablissement EtablissementBase Evaluation "
    u"EvaluationHistorique ExamenScolaire Famille FamilleGenerique Groupe GroupeGEP Historique HoraireSession "
    u"IndisponibiliteConseil IndisponibiliteParticipantConseil InfosBrevetEleve InfosDemandeRemplacement "
    u"InspecteurPedagogique InternetCategorie InternetEvenement InternetInfosDiverses InternetListeReponse "
    u"InternetRelationActualiteDocJointEtablissement InternetRelationActualitePublic "
    u"InternetRelationEvenementDocJointEtablissement InternetRelationEvenementPublic InternetRelationRepasAliment "
    u"InternetReponseQuest JeuCoefficient JourFerie MaitreDeStage MaquetteReleve Matiere MatiereGEP MEF MEFGEP "
    u"MetaMatiere Modalite ModeleTravailAFaire ModificationRessource MotifAbsenceEleve MotifAbsenceRessource "
    u"MotifRetard NaturePunition NatureSanction NiveauDAcquisition NoteDEleve NoteExamen OffreDeStage "
    u"OrientationEleve PartieDeClasse Partition PassageInfirmerie PeriodeCalendrier Personnel PoleDisciplinaire "
    u"PrecisionDroit PrefsOptim PrioriteRessourceGroupeDeSalles Professeur ProfesseurGEP ProfesseurHistorique "
    u"ProfesseurPrevisionnel ProgrammationPunition Progression Publication PublicationSurInternet Punition "
    u"RelationAbsenceRessourceProf RelationAlternancePeriodeCalendrierCalendrier "
    u"RelationAssouplissementMatiereRessource RelationCahierDeTexteElement RelationClasseMatiere RelationClasseMEF "
    u"RelationClassePilierDeCompetence RelationClassePrevMEF RelationClasseSessionRencontre "
    u"RelationClasseSimulation RelationCoursEtiquette RelationCoursRessource RelationCoursServiceGEP "
    u"RelationCoursSubstitut RelationDevoirService RelationDisciplineStructurePRV RelationDivisionMEFGEP "
    u"RelationDocumentJointTAF RelationDossierInfoMedical RelationDossierProgression "
    u"RelationDossierProgressionElement RelationEleveCompetence RelationEleveElementPilier "
    u"RelationEleveGEPResponsableGEP RelationEleveJeuCoefficient RelationElevePilierDeCompetence "
    u"RelationEleveResponsable RelationEleveService RelationEleveSousItem RelationEntrepriseMetier "
    u"RelationEtablissementLV1 RelationEvaluationEleve RelationEvaluationSousItem "
    u"RelationExamenScolaireMetaMatiere RelationFamille RelationGroupeComposante RelationGroupeDivisionGEP "
    u"RelationGroupeEleveGEP RelationInspecteurDiscipline RelationMatiereEleve RelationMatiereEleveGEP "
    u"RelationMatiereMatiereGEP RelationMatiereMEF RelationMatiereMEFGEP RelationMetaMatiereEleve "
    u"RelationNiveauMetaMatiere RelationNiveauPeriodeNotation RelationOptionEtablissement "
    u"RelationOrientationEtablissement RelationOrientationNiveau RelationPalierPilierDeCompetence "
    u"RelationPartiesDeClasse RelationPeriodeNotationClasse RelationPeriodeNotationEleve "
    u"RelationPeriodeNotationService RelationPersonnelRessource RelationProfAHE RelationProfesseurPrevisionnel "
    u"RelationProfesseurProfesseurGEP RelationProfessionSituation RelationProfMatiere RelationProfMetaMatiere "
    u"RelationProfNiveau RelationProfPoleDisciplinaire RelationProfsIncompatibles RelationProgressionProfesseur "
    u"RelationRelationsMatiereMEF RelationRemplacantMatiere RelationRencontreMatiere RelationRencontreResponsable "
    u"RelationRessourceEleve RelationSalles RelationServicePrevisionnelMatiereMEF RelationServicesPrevisionnels "
    u"RelationSessionDeStageRessource RelationSessionRencontreProfSalle RelationSpecialiteEtablissement "
    u"RelationSpecialiteOption RelationStageMaitreDeStage RelationStageProfesseur RelationStructureMatiereMEF "
    u"RelationStructureServiceClassePrev RelationTravailAFaireEleve RelationViolationCours Rencontre "
    u"ReportPunition Responsable ResponsableGEP Retard SaisiePrecision Salle SalleGEP Sanction Service ServiceGEP "
    u"ServicePrevisionnel SessionConseil SessionDeStage SessionRencontre SiegeSocial Simulation SousFamille "
    u"SousItem SousMatiere Specialite Stage StatsUtilisateurInternet StructureClassePrev StructurePRV "
    u"SuiviAbsenceRetard SuiviStage TrajetSite Ville Violation VisaCahierDeTexte ";
// The five common tables' verifiers, over the school base's tables.
const std::pair<const char16_t*, const char16_t*> cCommuns[] = {
    {u"TVerificateurEnteteCP", u"TXiEntete"},
    {u"TVerificateurLettreEnvoyeeCP", u"TXiLettreEnvoyee"},
    {u"TVerificateurLettreTypeCP", u"TXiLettreType"},
    {u"TVerificateurRapportDImport", u"TXiRapportDImport"},
    {u"TVerificateurSMSEnvoyeCP", u"TXiSMSEnvoye"},
};
std::set<String> Mots(const char16_t* ATexte) {
  std::set<String> R;
  String Mot;
  for (const char16_t* P = ATexte;; ++P) {
    if (*P == u' ' || *P == 0) {
      if (!Mot.empty()) R.insert(Mot);
      Mot.clear();
      if (*P == 0) break;
    } else {
      Mot += *P;
    }
  }
  return R;
}

class VerificateurBaseVlt : public BaseCourante {
 protected:
  // The main header a base gets when it is read.
  void SetUp() override {
    BaseCourante::SetUp();
    TXiEnteteCP& T = *FBase->ChercherTable<TXiEnteteCP>();
    TypeEnteteCP E;
    T.InitialiserContenu(E);
    E.Ident = 1;
    E.OrigineCreation = OCE_Pre_Principal;
    E.Libelle = u"Principal";
    T.SetNumeroEntetePrincipal(T.CreerArticleSansControle(E));
    CompleterEtablissementPrincipal(*FBase);
  }
  TRef<IOptionsVerification> Options(TypeOptionsVerification AOptions) {
    TRef<IOptionsVerification> O;
    CreerOptionsVerification(AOptions, O);
    return O;
  }
  String Verifier(TVerificateurBase& AVerificateur, TypeOptionsVerification AOptions) {
    TRef<IErreur> E;
    AVerificateur.Verifier(Options(AOptions).get(), E);
    return TexteErreur(E);
  }
  // A template and a letter naming a header.
  Cardinal LettreType(Cardinal AIdent, Cardinal AEntete) {
    TypeLettreTypeCP L{};
    FBase->Table<TXiLettreType>()->InitialiserContenu(L);
    L.Ident = AIdent;
    L.NumeroEntete = AEntete;
    TypeFichierExterne F{};
    F.Ident = AIdent + 1;
    F.CheminRelatif = u"modele" + IntToStr(AIdent) + u".doc";
    L.NumeroFichierExterne = FBase->Table<TXiFichierExterne>()->CreerArticleSansControle(F);
    return FBase->Table<TXiLettreType>()->CreerArticleSansControle(L);
  }
  Cardinal Lettre(Cardinal AIdent, Cardinal AEntete, TypeGenreIndividuMessage AGenre = GIM_Professeur,
                  Cardinal ADestinataire = 0) {
    TypeLettreEnvoyeeCP L{};
    FBase->Table<TXiLettreEnvoyee>()->InitialiserContenu(L);
    L.Ident = AIdent;
    L.NumeroEntete = AEntete;
    L._GenreDestinataire = AGenre;
    L.NumeroDestinataire = ADestinataire;
    return FBase->Table<TXiLettreEnvoyee>()->CreerArticleSansControle(L);
  }
};

// The rows are the verified tables' verifiers, the school's in alphabetical order; every table
// named has its row, and every row's factory makes its verifier over its table.
TEST_F(VerificateurBaseVlt, LesRangeesSontLesVerificateursDesTablesVerifiees) {
  const std::set<String> Verifiees = Mots(cTablesVerifiees);
  ASSERT_EQ(Verifiees.size(), 237u);
  std::set<String> Rangees;
  std::vector<String> Communs, OrdreDor;
  for (const TRangeeVerificateurTable& R : RangeesVerificateursTables()) {
    const String V = R.Verificateur;
    if (R.Famille == TFamilleVerificateurTable::CP) {
      Communs.push_back(V);
      continue;
    }
    ASSERT_TRUE(V.starts_with(u"TVerificateur")) << StringVersUtf8(V);
    const String T = V.substr(13);
    EXPECT_EQ(String(R.Table), u"TXi" + T);
    EXPECT_TRUE(Verifiees.contains(T)) << StringVersUtf8(T);
    if (!OrdreDor.empty()) {
      EXPECT_LT(OrdreDor.back(), V);
    }
    OrdreDor.push_back(V);
    Rangees.insert(T);
  }
  for (const String& T : Verifiees) EXPECT_TRUE(Rangees.contains(T)) << StringVersUtf8(T);
  // Every verified table registered once: the five common ones and the school's 237.
  EXPECT_EQ(RangeesVerificateursTables().size(), 242u);
  std::vector<String> CommunsAttendus;
  for (const auto& [V, X] : cCommuns) CommunsAttendus.push_back(V);
  EXPECT_EQ(Communs, CommunsAttendus);

  // Over the school base: one verifier per row, over the table of its row.
  const TRef<TVerificateurBaseVlt> V = CreerVerificateurBaseVlt(FBase);
  EXPECT_EQ(V->VerificateursTables().size(), RangeesVerificateursTables().size());
  for (const auto& [X, Verificateur] : V->VerificateursTables()) {
    bool Trouve = false;
    for (const auto& [NomV, NomX] : cCommuns) Trouve |= NomX == X && NomV == Verificateur->NomClasse();
    Trouve |= Verificateur->NomClasse() == u"TVerificateur" + X.substr(3) && Rangees.contains(X.substr(3));
    EXPECT_TRUE(Trouve) << StringVersUtf8(X) << " " << StringVersUtf8(Verificateur->NomClasse());
  }
}

// Each verifier's correctors are the references its table declares, but those its checks repair
// and, in the templates, the next template (kept by ident, no declared reference); every row's
// field binds.
TEST_F(VerificateurBaseVlt, LesCorrecteursSontLesReferencesDeclareesDeLaTable) {
  const TRef<TVerificateurBaseVlt> V = CreerVerificateurBaseVlt(FBase);
  const std::set<std::pair<String, String>> HorsReferences = {{u"TXiLettreType", u"IdentLettreTypeSuivante"}};
  for (const auto& [X, Verificateur] : V->VerificateursTables()) {
    SCOPED_TRACE(StringVersUtf8(X));
    std::set<String> Declarees, Corrigees;
    for (TReferencement* R : Verificateur->XiObj()->ReferencementsDeclares()) Declarees.insert(R->Champ()->FNomChamp);
    for (const auto& [Champ, C] : Verificateur->Correcteurs())
      if (!HorsReferences.contains({X, Champ->FNomChamp})) Corrigees.insert(Champ->FNomChamp);
    auto* Dor = dynamic_cast<TVerificateurTableDor*>(Verificateur.get());
    // The web publics' verifiers declare their correctors themselves.
    ASSERT_TRUE(Dor || X == u"TXiInternetRelationActualitePublic" || X == u"TXiInternetRelationEvenementPublic");
    if (Dor) {
      for (const char16_t* Sans : Dor->ReferencesSansCorrecteur()) {
        EXPECT_TRUE(Declarees.erase(Sans)) << StringVersUtf8(Sans);
      }
    }
    EXPECT_EQ(Corrigees, Declarees);
    if (Dor) {
      EXPECT_EQ(Dor->CorrecteursReferences().size(), Verificateur->Correcteurs().size());
    }
  }
}

// A base that is not the product's school base is refused; a second verifier of one table, or a
// second corrector of one field, raises.
TEST_F(VerificateurBaseVlt, AutreBaseEtDoublonsRefuses) {
  auto Autre = TBaseXi::Creer<TBaseVerificationEssai>(0);
  EXPECT_THROW(CreerVerificateurBaseVlt(Autre.get()), EInvalidCast);
  EXPECT_THROW((TVerificateurBase::CreerVerificateur<TVerificateurBaseDor>(Autre.get(), TypeOptionsVerification{})),
               EInvalidCast);

  const TRef<TVerificateurBaseVlt> V = CreerVerificateurBaseVlt(FBase);
  EXPECT_THROW(V->AjouterVerificateurTable(TVerificateurTable::Creer<TVerificateurLettreTypeCP_Base>(
                   FBase, true, FBase->Table<TXiLettreType>())),
               EDuplicateKey);
  auto T = TVerificateurTable::Creer<TVerificateurLettreTypeCP>(FBase, true, FBase->Table<TXiLettreType>());
  EXPECT_THROW(T->DeclarerCorrecteurReference(TRef<ICorrecteurArticle>(
                   Creer<TCorrecteurSuppression>(true, u"NumeroEntete").get())),
               EDuplicateKey);
  // Initialised again, it declares its correctors again without a double.
  T->Initialiser();
  EXPECT_EQ(T->Correcteurs().size(), 3u);
}

// The school base as the fixture makes it has nothing to report; the reports come in the base's
// table order (the templates before the letters), whatever the order of the verifiers.
TEST_F(VerificateurBaseVlt, BaseSaineSansRapportPuisRapportsDansLOrdreDesTables) {
  const TRef<TVerificateurBaseVlt> V = CreerVerificateurBaseVlt(FBase);
  EXPECT_EQ(Verifier(*V, {OV_AvecMessage, OV_InvocationManuelle}), u"");
  EXPECT_TRUE(V->GetVerificationActive());

  // A header that does not exist.
  constexpr Cardinal E = 9999;
  LettreType(10, E);
  Lettre(20, E);
  const String Texte = Verifier(*V, {OV_AvecMessage, OV_InvocationManuelle});
  const size_t Modeles = Texte.find(u"TABLE TXiLettreType\r\n"), Lettres = Texte.find(u"TABLE TXiLettreEnvoyee\r\n");
  ASSERT_NE(Modeles, String::npos) << StringVersUtf8(Texte);
  ASSERT_NE(Lettres, String::npos) << StringVersUtf8(Texte);
  EXPECT_LT(Modeles, Lettres);
  // The letter, kept out of the domain checks, is reported there too.
  EXPECT_TRUE(Texte.starts_with(u"DETECTION PROBLEMES !!\n  DETECTION DE PROBLEMES DE REFERENCEMENTS\n"))
      << StringVersUtf8(Texte);
  // The automatic run after a report does nothing until the verification is set active.
  EXPECT_FALSE(V->GetVerificationActive());
  TRef<IErreur> Rapport;
  V->Verifier(nullptr, Rapport);
  EXPECT_FALSE(Rapport);
  V->SetVerificationActive(true);
  V->Verifier(nullptr, Rapport);
  EXPECT_TRUE(Rapport);

  // Corrected: the headers cleared, the next run finds nothing.
  Verifier(*V, {OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
  EXPECT_EQ(Verifier(*V, {OV_AvecMessage, OV_InvocationManuelle}), u"");
}

// A letter to a teacher who no longer exists: a run without correction reports the reference and
// keeps the letter out of the checks; a correcting run deletes it by its recipient's check, whose
// later checks it then skips. A letter without recipient number passes.
TEST_F(VerificateurBaseVlt, LettreDUnDestinataireDisparu) {
  const Cardinal Sans = Lettre(21, 0, GIM_Responsable, 0);
  const Cardinal Fautive = Lettre(22, 0, GIM_Professeur, 77);
  const TRef<TVerificateurBaseVlt> V = CreerVerificateurBaseVlt(FBase);
  const String Texte = Verifier(*V, {OV_AvecMessage, OV_InvocationManuelle});
  EXPECT_NE(Texte.find(u"TVerificateurLettreEnvoyeeCP - Article n°" + IntToStr(Fautive) +
                       u" non vérifié à cause d'erreurs de référencements"),
            String::npos)
      << StringVersUtf8(Texte);
  EXPECT_EQ(Texte.find(u"NumeroDestinataire incorrect"), String::npos) << StringVersUtf8(Texte);

  const String Corrige = Verifier(*V, {OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
  EXPECT_NE(Corrige.find(u"NumeroDestinataire incorrect (Table TXiLettreEnvoyee ArticleNumero " + IntToStr(Fautive) +
                         u")\r\nSuppression article effectuée"),
            String::npos)
      << StringVersUtf8(Corrige);
  EXPECT_EQ(Corrige.find(u"NumeroCible incorrect"), String::npos);
  EXPECT_FALSE(FBase->Table<TXiLettreEnvoyee>()->ArticleExiste(Fautive));
  EXPECT_TRUE(FBase->Table<TXiLettreEnvoyee>()->ArticleExiste(Sans));
}

// A main header number that designates no header: the header of the smallest ident becomes the
// main one; an empty table gets a main header "Principal"; a refusal of the headers' service is
// reported and the table not tested again.
TEST_F(VerificateurBaseVlt, EntetePrincipalRetrouveOuCree) {
  TXiEnteteCP& T = *FBase->ChercherTable<TXiEnteteCP>();
  const auto Entete = [&](Cardinal AIdent) {
    TypeEnteteCP E;
    T.InitialiserContenu(E);
    E.Ident = AIdent;
    E.Libelle = u"En-tête " + IntToStr(AIdent);
    return T.CreerArticleSansControle(E);
  };
  Entete(41);
  Entete(40);
  T.SetNumeroEntetePrincipal(0);
  Cardinal PlusPetit = 0;
  for (Cardinal N : T.ListeNumeros())
    if (PlusPetit == 0 || T.IdentDeNumero(N) < T.IdentDeNumero(PlusPetit)) PlusPetit = N;
  TVerificateurExistenceEntetePrincipal V;
  V.Init(FBase, &T);
  const auto Tester = [&] {
    TRef<TOptionsVerificationArticle> O =
        Creer<TOptionsVerificationArticle>(true, TypeOptionsVerification{OV_AvecMessage, OV_AvecCorrection});
    TRef<IErreur> E;
    V.Tester(*O, E);
    return E ? E->GetMessage() : String();
  };
  const auto Corriger = [&](bool& ARetester) {
    TRef<TOptionsVerificationArticle> O =
        Creer<TOptionsVerificationArticle>(true, TypeOptionsVerification{OV_AvecMessage, OV_AvecCorrection});
    TRef<IErreur> E;
    V.Corriger(*O, E);
    ARetester = O->Retester;
    return E ? E->GetMessage() : String();
  };
  bool Retester = false;
  EXPECT_EQ(Tester(), u"Entete principal inexistant (Table TXiEntete)");
  EXPECT_EQ(Corriger(Retester), u"");
  EXPECT_TRUE(Retester);
  EXPECT_EQ(T.NumeroEntetePrincipal(), PlusPetit);
  EXPECT_EQ(T.Lire(PlusPetit).OrigineCreation, OCE_Pre_Principal);
  EXPECT_EQ(Tester(), u"");

  T.SetNumeroEntetePrincipal(0);
  // The main establishment's default header let go, so that every header can be deleted.
  TXiEtablissementBase& Bases = *FBase->Table<TXiEtablissementBase>();
  TypeEtablissementBase Principal = Bases.Lire(Bases.GetNumeroEtablissementPrincipal());
  Principal.NumeroEnteteParDefaut = 0;
  Bases.ModifierArticleSansControle(Bases.GetNumeroEtablissementPrincipal(), Principal);
  for (Cardinal N : T.ListeNumeros()) T.Supprimer(N);
  ASSERT_EQ(T.NombreArticles(), 0u);
  TListeProxiesServicesInvocables Vide;
  TSetupBaseXi::SetServices(FBase, &Vide);
  EXPECT_EQ(Corriger(Retester), u"Impossible de créer un entete principal. Pathologique (Table TXiEntete)");
  TSetupBaseXi::SetServices(FBase, Liste());
  EXPECT_FALSE(Retester);
  EXPECT_EQ(T.NombreArticles(), 0u);
  EXPECT_EQ(Corriger(Retester), u"");
  EXPECT_TRUE(Retester);
  ASSERT_TRUE(T.ArticleExiste(T.NumeroEntetePrincipal()));
  EXPECT_EQ(T.Lire(T.NumeroEntetePrincipal()).Libelle, u"Principal");
  EXPECT_EQ(T.Lire(T.NumeroEntetePrincipal()).OrigineCreation, OCE_Pre_Principal);
  EXPECT_EQ(Tester(), u"");
}

}  // namespace
}  // namespace test
}  // namespace qv
