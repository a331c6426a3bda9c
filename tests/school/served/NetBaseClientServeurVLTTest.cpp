// The client/server base: which correction and upgrade steps run, in order, for the version a
// base was read at; the empty civilities and the meta-subjects' pillars; a refused record
// skipped by a step; the mobile numbers' country codes; the
// obsolete external files deleted only at the program's version; the files this version
// refuses, with the product's messages; the developer's report of a read error; the served base
// with commands and notifier; the auxiliary base opened read-only, without either.
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/stored/people/CriteresStatAbsProf.h"
#include "school/tables/teaching/TableDor_Matiere.h"

#include <gtest/gtest.h>

#include "tests/support/school/stored/core/AideBaseDor.h"
#include "ServicesClientServeurEssai.h"
#include "core/base/DateHeure.h"
#include "core/systeme/DisqueVolumeInformations.h"
#include "core/base/Unicode.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/config/OptionsLibrairies.h"
#include "store/ExceptionsNet.h"
#include "store/ListeNetBases.h"
#include "users/GestionUtilisateurConnecte.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {
namespace test {
namespace {

// The base class is a parameter so that the same two overrides serve both the client/server base
// and the read-only auxiliary base used further down.
template <class TBase>
class TNetBaseCSEssai : public TBase {
 public:
  TNetBaseCSEssai(Integer ANumero, TBaseXi* ABase)
      : TBase(ANumero, &TNetFichierParametresVLT::Fabriquer, nullptr, nullptr, 0, ABase) {}
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  // The test files are written by the test formatter, which the product's rules leave undecided.
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    // The product's rules speak first and their refusal (-1) goes through unchanged. Only an
    // undecided 0 is turned into 1, and only when the caller's own code was already 1; with code 0
    // the result stays 0.
    const Integer Verdict = TBase::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
};

// A formatter class known by its name only, as the readability rules see it.
class TClasseFormatterNommee : public TClasseNetFormatter {
 public:
  explicit TClasseFormatterNommee(String ANom) : FNom(std::move(ANom)) {}
  String NomClasse() const override { return FNom; }
  bool EstFormatGere(Word, const String&, TBinaryFormatter*) const override { return false; }
  // No formatter is ever built here, so the readability rules have to reach their verdict from the
  // class name and the version alone.
  std::unique_ptr<TNetFormatter> Creer(INetFichier*, TStream*, bool) const override { return {}; }

 private:
  String FNom;
};

// The base under test works on FXi through a raw pointer. FXi is declared before FNet and
// therefore outlives it, even if TearDown did not reset FNet first.
class NetBaseClientServeurVLT : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Time stands still at noon on 14 December 2026, the 0.5 being half a day. The previous clock
    // is kept for TearDown, since the clock is shared by the whole process.
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
    InitialiserSchoolStore();
    FXi->ApresVidage();
    FNet.reset(Construire<TNetBaseCSEssai<TNetBaseClientServeurVLT>>(0, FXi.get()));
    FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  }
  void TearDown() override {
    // The base is destroyed while the fixed clock is still installed; only then does the earlier
    // clock come back.
    FNet.reset();
    DefinirHorloge(FHorloge);
  }
  // Every step's work replaced by one that records the step's name; the works put back after.
  struct TEtapesEnregistrees {
    // Must be built before a test installs a step of its own, because the constructor overwrites
    // the work of each step from 0 to EMV_EtiquetteChangementSalle. The recorders capture this
    // object's address, so it has to stay in place and alive as long as they are installed.
    TEtapesEnregistrees() {
      // The loop takes the enumeration's values as contiguous and EMV_EtiquetteChangementSalle as
      // the last one. A step added after it would keep its real work and be missing from the
      // records, so both loops would need the new bound.
      for (Integer E = 0; E <= EMV_EtiquetteChangementSalle; ++E) {
        const auto Etape = static_cast<TypeEtapeClientServeur>(E);
        // The recorded name is the enumerator's own, read from the type information, which is why
        // the expected lists carry the prefixes ECS_ and EMV_. Renaming an enumerator changes what
        // the tests compare.
        const String Nom = InfoTypeDe(static_cast<TypeEtapeClientServeur*>(nullptr))->FNomsValeurs->Valeurs[E];
        // The work being replaced is returned and pushed in step order, so that FAnciens[E] is the
        // real work of step E.
        FAnciens.push_back(DefinirEtapeClientServeur(Etape, [this, Nom](const TypeVersion&, TNetBaseClientServeurVLT&) {
          FAppels.push_back(Nom);
          return 0;
        }));
      }
    }
    // Puts back the saved work of each step, including a step that a test redefined in between, so
    // no test has to undo its own replacement.
    ~TEtapesEnregistrees() {
      for (Integer E = 0; E <= EMV_EtiquetteChangementSalle; ++E)
        DefinirEtapeClientServeur(static_cast<TypeEtapeClientServeur>(E), FAnciens[E]);
    }
    std::vector<String> FAppels;
    // Indexed by step number; a test can take one entry to run a step for real while the others
    // are only recorded.
    std::vector<TTravailEtapeClientServeur> FAnciens;
  };

  std::unique_ptr<TBaseXiVlt> FXi = TBaseXi::Creer<TBaseXiVlt>(0);
  std::unique_ptr<TNetBaseClientServeurVLT> FNet;
  THorloge FHorloge;
};

TEST_F(NetBaseClientServeurVLT, LesCorrectionsDUneBaseConvertieSuiventSaVersion) {
  // Each case: the version read, then the steps that run, by name without their prefix "ECS_".
  const std::vector<std::pair<std::vector<Byte>, std::vector<String>>> Cas = {
      // 10.x: the pillar step, the below-11 step and every below-12 step.
      {{10, 5},
       {u"PiliersNiveaux", u"StagesEtMetaMatieres", u"DatesFinRelations", u"EtiquettesCoursEcartees",
        u"CiviliteEtNiveauVides", u"EtablissementsInutilises", u"PiliersMetaMatieres", u"LettresSuivis",
        u"RelationsElevePilier", u"ProgressionParDefaut", u"PeriodesServices", u"OrdreHierarchiqueStages",
        u"AuthentifiantsPartages", u"ServicesParties", u"DevoirsServices", u"PunitionsSeancesMultiples"}},
      // 13: the empty establishments (and the SMS step), none of the below-12 steps.
      {{13, 0, 0, 2},
       {u"EtablissementsInutilises", u"SMSAutorise", u"EtablissementsVides", u"RelationsElevePilier",
        u"ProgressionParDefaut", u"PeriodesServices", u"OrdreHierarchiqueStages", u"AuthentifiantsPartages",
        u"ServicesParties", u"DevoirsServices", u"PunitionsSeancesMultiples"}},
      // The one-number 12 is not below 12, and below 12.0.0.0.
      {{12},
       {u"EtablissementsInutilises", u"RelationsElevePilier", u"ProgressionParDefaut", u"PeriodesServices",
        u"OrdreHierarchiqueStages", u"AuthentifiantsPartages", u"ServicesParties", u"DevoirsServices",
        u"PunitionsSeancesMultiples"}},
      {{21, 0, 0, 3},
       {u"EtablissementsInutilises", u"SMSAutorise", u"EtablissementsVides", u"RelationsElevePilier",
        u"PeriodesServices", u"AuthentifiantsPartages", u"ServicesParties", u"DevoirsServices",
        u"PunitionsSeancesMultiples"}},
  };
  // A recorder is built for each case: its list starts empty, and its destructor restores the real
  // works before the next case replaces them again.
  for (const auto& [Version, Noms] : Cas) {
    SCOPED_TRACE(Version[0]);
    TEtapesEnregistrees Etapes;
    FNet->AjouterEtat(EB_Conversion);
    FNet->CorrectionsApresLecture(CreerVersion(Version));
    std::vector<String> Attendues;
    // The table leaves out the prefix, so "PiliersNiveaux" is compared as "ECS_PiliersNiveaux".
    // The comparison is on whole lists, so a missing step, an extra one or a changed order each
    // fails.
    for (const String& N : Noms) Attendues.push_back(u"ECS_" + N);
    EXPECT_EQ(Etapes.FAppels, Attendues);
  }
  // Not converting: nothing.
  TEtapesEnregistrees Etapes;
  // The state was set in the loop and never removed there. Version 10.5 is used again because it
  // runs sixteen steps when converting, so an empty list can only come from the missing state.
  FNet->RetirerEtat(EB_Conversion);
  FNet->CorrectionsApresLecture(CreerVersion({10, 5}));
  EXPECT_TRUE(Etapes.FAppels.empty());
}

TEST_F(NetBaseClientServeurVLT, ApresChargementLeControlePuisLesMisesAJourEtLaConversionTerminee) {
  TEtapesEnregistrees Etapes;
  // The check writes into the same list as the steps, which is what lets the test prove that it
  // comes before the first upgrade step.
  TNetBaseClientServeurVLT::DefinirControleApresChargement(
      [&](const TypeVersion&, TNetBase&, IProgression*) { Etapes.FAppels.push_back(u"Controle"); });
  FNet->AjouterEtat(EB_Conversion);

  EXPECT_TRUE(FNet->TraiterApresChargement(CreerVersion({12, 0, 0, 5}), false, nullptr));
  // The hook is static and holds a reference to a local recorder, so it is removed before the test
  // ends.
  TNetBaseClientServeurVLT::DefinirControleApresChargement({});

  EXPECT_EQ(Etapes.FAppels,
            (std::vector<String>{u"Controle", u"EMV_RelationsElevePilier", u"EMV_RelationsPublicsInternet", u"EMV_Punitions", u"EMV_Sanctions",
                                 u"EMV_DroitsPublipostage",
                                 u"EMV_CompetenceAutoEvaluation",
                                 u"EMV_InfosBrevet", u"EMV_SousItems", u"EMV_AutorisationsPersonnels",
                                 u"EMV_ExamensBrevet", u"EMV_MasquerHistoireDesArts", u"EMV_EmailAutoriseEleves",
                                 u"EMV_AutorisationsProfesseursWeb", u"EMV_RapportAuthentifiants",
                                 u"EMV_CodesCompetences", u"EMV_MetaMatieresParDefaut", u"EMV_IndicatifsPortables",
                                 u"EMV_EtiquetteChangementSalle"}));
  // The state was set before the call, so it is the load's processing that cleared it.
  EXPECT_FALSE(FNet->AEtat(EB_Conversion));
}

// Bringing an older base to the program version clears its converting state before the load's
// corrections: the state seen once its files were read still gives them their converting parts.
TEST_F(NetBaseClientServeurVLT, LesCorrectionsVoientLaConversionDeLaLecture) {
  // A set of bits received by the replaced correction step. It starts at 0, so a step that is
  // never called cannot pass the first check below.
  Cardinal Parties = 0;
  DefinirEtapeCorrection(ECC_ElevesEtHistorique, [&](const TypeVersion&, TNetBase&, Cardinal AParties) { Parties = AParties; });
  FNet->AjouterEtat(EB_Conversion);
  // The converting state has to be seen here, while it is still set; the later call has only what
  // was remembered at this point.
  FNet->CorrectionsApresLecture(CreerVersion({20, 0, 0, 1}));
  FNet->RetirerEtat(EB_Conversion);  // as the version brought to the program's does
  EXPECT_TRUE(FNet->TraiterApresChargement(CreerVersion({20, 0, 0, 1}), false, nullptr));
  // Only the bit of value 8 is required, whatever other bits the version adds. The second half
  // expects 0 for the same version, so this bit comes from the conversion.
  EXPECT_EQ(Parties & 8u, 8u);

  // Not converting when read: the version's parts only, the next load included.
  Parties = 0;
  // This second read takes place without the state and must replace what the first one remembered.
  // If the memory were kept, the next load would still receive the bit 8.
  FNet->CorrectionsApresLecture(CreerVersion({20, 0, 0, 1}));
  EXPECT_TRUE(FNet->TraiterApresChargement(CreerVersion({20, 0, 0, 1}), false, nullptr));
  EXPECT_EQ(Parties, 0u);
  // The replaced step refers to the local Parties, so it must not stay installed after the test.
  DefinirEtapeCorrection(ECC_ElevesEtHistorique, {});
}

TEST_F(NetBaseClientServeurVLT, UneEtapeQuiLeveNArretePasLesSuivantes) {
  TEtapesEnregistrees Etapes;
  // Installed after the recorders, which would otherwise overwrite it. It throws before recording
  // anything, so its name is absent from the expected list.
  DefinirEtapeClientServeur(EMV_CodesCompetences, [](const TypeVersion&, TNetBaseClientServeurVLT&) -> Integer {
    throw Exception(u"refusé");
  });
  FNet->MiseAJourVersion(CreerVersion({21, 0, 0, 15}));
  // In the order of the steps, EMV_CodesCompetences stands between EMV_RapportAuthentifiants and
  // EMV_MetaMatieresParDefaut. Finding the latter shows that the exception stopped its own step
  // only.
  EXPECT_EQ(Etapes.FAppels, (std::vector<String>{u"EMV_RelationsElevePilier", u"EMV_RelationsPublicsInternet", u"EMV_Punitions",
                                                 u"EMV_Sanctions", u"EMV_CompetenceAutoEvaluation",
                                                 u"EMV_ExamensBrevet",
                                                 u"EMV_RapportAuthentifiants", u"EMV_MetaMatieresParDefaut"}));
}

// The data are set so that each rule has a case that changes and one that does not; the exact list
// of service calls then proves both sides.
TEST_F(NetBaseClientServeurVLT, UneBaseAvant12PerdSesLibellesVidesEtDonneLeursPiliersAuxMetaMatieres) {
  TServicesClientServeurPublies Services;
  // The label repeats the code and the order repeats the identifier. The returned value is the
  // record's number, which the meta-subjects refer to and which is distinct from Ident.
  const auto Pilier = [&](Cardinal AIdent, const char16_t* ACode) {
    TypePilierDeCompetence P{};
    P.Ident = AIdent;
    P.Code = ACode;
    P.Libelle = ACode;
    P.Ordre = static_cast<Integer>(AIdent);
    return FXi->Table<TXiPilierDeCompetence>()->CreerArticleSansControle(P);
  };
  const auto MetaMatiere = [&](Cardinal AIdent, const char16_t* ALibelle, Cardinal APilier) {
    TypeMetaMatiere M{};
    M.Ident = AIdent;
    M.Libelle = ALibelle;
    M.NumeroPilierDeCompetence = APilier;
    return FXi->Table<TXiMetaMatiere>()->CreerArticleSansControle(M);
  };
  const Cardinal Math = Pilier(1, u"MATH");
  const Cardinal Francais = Pilier(2, u"LANGFRANC");
  ASSERT_NE(Francais, 0u);
  // Has no pillar at first (0) and is expected to receive the one coded MATH.
  const Cardinal Svt = MetaMatiere(11, u"SVT", 0);
  MetaMatiere(12, u"MATHEMATIQUES", Math);  // has it already
  // Already has a pillar, but not the expected one: the step replaces MATH by LANGFRANC here, so a
  // non-zero number alone does not protect a record.
  const Cardinal Lettres = MetaMatiere(13, u"FRANCAIS", Math);
  MetaMatiere(14, u"LV1", 0);               // the base has no pillar "LVE-A2"
  MetaMatiere(15, u"CHINOIS", 0);
  TypeCivilite C{};
  C.Ident = 21;
  // Only the identifier is filled, so the name is empty and this record must be deleted. The next
  // one differs by its name "M." and must stay.
  const Cardinal CiviliteVide = FXi->Table<TXiCivilite>()->CreerArticleSansControle(C);
  C.Ident = 22;
  C.Nom = u"M.";
  FXi->Table<TXiCivilite>()->CreerArticleSansControle(C);

  TEtapesEnregistrees Etapes;  // every other step recorded only
  // These two steps get their real work back from the saved ones; both must run for version
  // 11.0.2, which is below 12.
  DefinirEtapeClientServeur(ECS_CiviliteEtNiveauVides, Etapes.FAnciens[ECS_CiviliteEtNiveauVides]);
  DefinirEtapeClientServeur(ECS_PiliersMetaMatieres, Etapes.FAnciens[ECS_PiliersMetaMatieres]);
  FNet->AjouterEtat(EB_Conversion);
  FNet->CorrectionsApresLecture(CreerVersion({11, 0, 2}));

  // The deletion comes first because its step precedes the pillar step. No call may appear for
  // MATHEMATIQUES, already right, for LV1, whose pillar is absent, or for CHINOIS.
  EXPECT_EQ(Services->FAppels, (std::vector<String>{u"SupprimerCivilite " + IntToStr(CiviliteVide),
                                                    u"ModifierPilierDeCompetence " + IntToStr(Svt) + u" " + IntToStr(Math),
                                                    u"ModifierPilierDeCompetence " + IntToStr(Lettres) + u" " +
                                                        IntToStr(Francais)}));
  EXPECT_EQ(CorrespondancesMetaMatierePilier.back().CodePilier, String(u"LVE-A2"));
}

// Spaces do not count as digits: "0 6 9 2" reads as 0692 and gives +262. With "069" there are
// fewer than four digits and the code stays +33.
TEST(NormaliserIndicatifPortable, LesQuatrePremiersChiffresDonnentLIndicatif) {
  const std::vector<std::pair<String, String>> Cas = {
      {u"0694 12 34 56", u"+594"}, {u"0690123456", u"+590"}, {u"0696123456", u"+596"}, {u"0692123456", u"+262"},
      {u"0693123456", u"+262"},    {u"0 6 9 2", u"+262"},     {u"0612345678", u"+33"}, {u"069", u"+33"},
  };
  for (const auto& [Numero, Indicatif] : Cas) {
    // Each number starts with +33, so an expected +33 means that the code was left as it was.
    TypeTelephonePortable T{u"+33", Numero};
    NormaliserIndicatifPortable(T);
    EXPECT_EQ(T.Indicatif, Indicatif) << StringVersUtf8(Numero);
    EXPECT_EQ(T.Numero, Numero) << "the number itself is left as it was";
  }
}

TEST_F(NetBaseClientServeurVLT, UnRefusDuServiceLaisseSonEnregistrementEtLesAutresSontCorriges) {
  TServicesClientServeurPublies Services;
  auto* Coordonnees = FXi->Table<TXiCoordonnees>();
  FXi->Parametres<TParametresContact>()->InitialiserValeurs();
  std::vector<Cardinal> Numeros;
  // One number per outcome: 0692 is corrected to +262, 0693 would be too but is refused, 0612
  // needs no change, and 0690 comes after the refusal to show that the step went on.
  for (const char16_t* Numero : {u"0692 11 22 33", u"0693 11 22 33", u"0612 11 22 33", u"0690 11 22 33"}) {
    TypeCoordonnees C;
    Coordonnees->InitialiserContenu(C);
    C.TelephonePortable = {u"+33", Numero};
    Numeros.push_back(Coordonnees->Creer(C));
  }
  // The refusal is tied to the record's number, so it touches the second record alone.
  Services->FRefusCoordonnees = {Numeros[1]};

  FNet->MiseAJourVersion(CreerVersion({21, 0, 0, 12}));

  EXPECT_EQ(Coordonnees->Lire(Numeros[0]).TelephonePortable.Indicatif, u"+262");
  EXPECT_EQ(Coordonnees->Lire(Numeros[1]).TelephonePortable.Indicatif, u"+33") << "refused";
  EXPECT_EQ(Coordonnees->Lire(Numeros[2]).TelephonePortable.Indicatif, u"+33") << "nothing to change";
  EXPECT_EQ(Coordonnees->Lire(Numeros[3]).TelephonePortable.Indicatif, u"+590");
  // Three calls: 0692, 0693 (asked for, then refused) and 0690. The record with 0612 makes none,
  // as its code would not change. The prefix filter ignores calls made by the other steps, which
  // run for real here.
  const auto Appels = std::count_if(Services->FAppels.begin(), Services->FAppels.end(),
                                    [](const String& A) { return A.starts_with(u"ModifierTelephonePortable"); });
  EXPECT_EQ(Appels, 3);
  // From 21.0.0.13 the step does not run.
  Services->FAppels.clear();
  FNet->MiseAJourVersion(CreerVersion({21, 0, 0, 13}));
  EXPECT_TRUE(Services->FAppels.empty());
}

TEST_F(NetBaseClientServeurVLT, LesFichiersExternesObsoletesNeSontSupprimesQuALaVersionDuProgramme) {
  TServicesClientServeurPublies Services;
  for (const auto& [Version, Attendu] : std::vector<std::pair<std::vector<Byte>, bool>>{
           {{21, 0, 0, 15}, true}, {{21, 0, 0, 3}, true}, {{21, 0, 1}, false}, {{20, 0, 0, 3}, false}}) {
    Services->FAppels.clear();
    FNet->SetVersion(CreerVersion(Version), true);
    TRef<IErreur> Erreur;
    FNet->ApresLectureFichiers(nullptr, Erreur);
    EXPECT_EQ(Services->FAppels == std::vector<String>{u"SupprimerFichiersObsoletes"}, Attendu) << Version[2];
  }
}

TEST_F(NetBaseClientServeurVLT, LesFichiersQueCetteVersionNeLitPasSontRefusesAvecLesMessagesDuProduit) {
  // The refusal messages quote this name. It is given with its folder so that the test can check
  // that the folder is left out.
  FNet->SetNomFichier(FDossier.Fichier("Ecole.vlt"), false);
  struct TCas {
    const char16_t* Formatter;
    std::vector<Byte> Version;
    // -1 refuses the file and comes with an error, 1 accepts it, and 0 leaves the question open;
    // the last two must leave the error empty.
    Integer Verdict;
    String Debut;
  };
  // The pairs frame the limits: the same formatter name is refused at 9.5 and accepted at 10.0.1.
  // The DastrelMonoFichier name is refused even at 21, so there the name decides and not the
  // version.
  const std::vector<TCas> Cas = {
      {u"TVltFormatterFichierVlt", {9, 5}, -1,
       u"Base illisible\nLes bases d'une version inférieure à VELTRAC 2008 ne sont pas lisibles par cette version.\n"},
      {u"TVltFormatterFichierVltAncien", {9}, -1, u"Base illisible\n"},
      {u"TVltFormatterDastrelAncien", {10}, 1, u""},
      {u"TVltFormatterFichierVlt", {10, 0, 1}, 1, u""},
      {u"TVltFormatterDastrelMonoFichier", {21}, -1,
       u"Chargement impossible !\nLe fichier Ecole.vlt est issu de DasTREL, veuillez utiliser DasTREL pour le lire !"},
      {u"TVltFormatterVLTMonoFichier", {21}, 1, u""},
      {u"TVltFormatterVelTracAncienMonoFichier", {10}, -1,
       u"Base illisible\nLes sauvegardes d'une version monoposte inférieure à VELTRAC 2008 ne sont pas lisibles par cette "
       u"version.\n"},
      {u"TVltFormatterFichierVltAgrege", {10}, -1, u"Base illisible\nLes sauvegardes"},
      {u"TNetDatabaseFormatter", {21}, 0, u""},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Formatter));
    const TClasseFormatterNommee Classe(C.Formatter);
    // A new error for each case, so that a message left by an earlier refusal cannot satisfy or
    // spoil the next check.
    TRef<IErreur> Erreur;
    // The program's own check (code 0) leaves the decision to the product's rules.
    EXPECT_EQ(FNet->TNetBaseClientServeurVLT::VerifierLisible(0, &Classe, Erreur, CreerVersion(C.Version)), C.Verdict);
    if (C.Verdict == -1) {
      ASSERT_TRUE(Erreur);
      EXPECT_TRUE(Erreur->GetMessage().starts_with(C.Debut)) << StringVersUtf8(Erreur->GetMessage());
      EXPECT_EQ(Erreur->GetMessage().find(FDossier.Texte()), String::npos) << "the file is named without its folder";
    } else {
      EXPECT_FALSE(Erreur);
    }
  }
}

TEST_F(NetBaseClientServeurVLT, LErreurDeLectureNestMontreeQueSousLOptionDeTrace) {
  std::vector<String> Montres;
  // -1 is no base number, so the later comparison with 0 also proves that the displayer was
  // called.
  Integer BasePendant = -1;
  const TAfficheurMessages Ancien = DefinirAfficheurMessages([&](const String& ATitre, const String& AMessage, TypeGenreMessage) {
    Montres.push_back(ATitre + u"|" + AMessage);
    BasePendant = GetNumeroBaseCourante();
  });
  // Base 2 is made current although FNet is base 0, to make the temporary switch during the
  // display visible.
  SetNumeroBaseCourante(2);
  TRef<IErreur> Erreur = NouvelleErreur(u"Erreur lecture base");
  // The attached results become the lines under "Détail :", in the order in which they were added.
  Erreur->AjouterResultat(NouvelleErreur(u"ELEVE : article illisible").get());
  Erreur->AjouterResultat(NouvelleErreur(u"CLASSE : article illisible").get());

  FNet->SignalerErreurBase(Erreur.get());
  EXPECT_TRUE(Montres.empty()) << "the option is off";
  OptionsLibrairiesCourantes.netbase.affichageTrace = true;
  FNet->SignalerErreurBase(Erreur.get());
  OptionsLibrairiesCourantes.netbase.affichageTrace = false;
  // The displayer refers to locals, so the former one is put back before the checks.
  DefinirAfficheurMessages(Ancien);

  EXPECT_EQ(Montres, (std::vector<String>{u"Erreur Base de données|Erreur lecture base\n\nDétail :\nELEVE : article "
                                          u"illisible\nCLASSE : article illisible\n"}));
  // The message was shown with the reporting base, 0, as the current one; the next line checks
  // that the caller's base 2 was then restored.
  EXPECT_EQ(BasePendant, 0);
  EXPECT_EQ(GetNumeroBaseCourante(), 2);
  SetNumeroBaseCourante(0);
}

TEST_F(NetBaseClientServeurVLT, LaBaseServieGenereSesCommandesEtLaBaseAuxiliaireSOuvreEnLectureSeule) {
  const std::unique_ptr<TBaseXiVlt> XiServie = TBaseXi::Creer<TBaseXiVlt>(0);
  const std::unique_ptr<TVltNetBaseServeur> Servie(Construire<TVltNetBaseServeur>(
      &TNetFichierParametresVLT::Fabriquer, nullptr, nullptr, 0, XiServie.get(), 20, 10));
  EXPECT_EQ(Servie->GetNumeroBase(), 0);
  EXPECT_TRUE(Servie->GetGenerationCommandes());
  ASSERT_NE(Servie->GetNotifiant(), nullptr);

  // A base written on disk (the served base's creation forgets the connected user), then
  // opened as base 3.
  const TRef<TGestionUtilisateurConnecte> Connecte = Creer<TGestionUtilisateurConnecte>(true, TRef<IGestionBaseUtilisateurs>());
  // The connected user is found through this process-wide dictionary, so the extension has to be
  // there before the base is created and is removed once the status has been checked.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, TRef<IInterface>(Connecte.get()));
  Connecte->SetSuperviseur();
  // Makes sure that the user starts with rights; without this, the later NonAutorise could be the
  // initial state and prove nothing.
  ASSERT_EQ(Connecte->Statut(), AutoriseModif);
  const String Nom = FDossier.Fichier("ecole.vlt");
  TRef<IErreur> Erreur;
  FNet->Creer(Nom, {}, Erreur);
  ASSERT_FALSE(Erreur);
  EXPECT_EQ(Connecte->Statut(), NonAutorise);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  // The file is closed and its base destroyed before the auxiliary base opens the same file.
  FNet->Fermer(false, 0, nullptr, 0);
  FNet.reset();

  const std::unique_ptr<TBaseXiVlt> XiAuxiliaire = TBaseXi::Creer<TBaseXiVlt>(3);
  XiAuxiliaire->ApresVidage();
  const std::unique_ptr<TNetBaseCSEssai<TVltNetBaseAuxiliaire>> Auxiliaire(
      Construire<TNetBaseCSEssai<TVltNetBaseAuxiliaire>>(3, XiAuxiliaire.get()));
  Auxiliaire->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  TModeOuvertureFichierDynArray Modes;
  Auxiliaire->ModesOuverture(Modes);
  EXPECT_EQ(Modes, TModeOuvertureFichierDynArray{GOF_LectureSeule});
  // No mode is asked for, and the base still ends in read-only mode: it is the only one that
  // ModesOuverture offers.
  Auxiliaire->Ouvrir(Nom, {}, Erreur);
  EXPECT_EQ(Auxiliaire->GetModeOuverture(), GOF_LectureSeule);
  EXPECT_FALSE(Auxiliaire->GetGenerationCommandes());
  EXPECT_EQ(Auxiliaire->GetNotifiant(), nullptr);
  Auxiliaire->Fermer(false, 0, nullptr, 0);
}

// Every load resets the selection of the teachers' absence statistics over the loaded base.
TEST_F(NetBaseClientServeurVLT, LeChargementReselectionneMatieresEtProfesseursDesStatistiques) {
  TypeMatiere M{};
  M.Ident = 7;
  M.Code = u"MA";
  const Cardinal Matiere = FXi->Table<TXiMatiere>()->CreerArticleSansControle(M);
  // The table holds a single subject, so this number names none. It stands for a selection left
  // over from an earlier base, which the load must replace and not extend.
  CriteresSelectionStatAbsProf.TabMatieres.Ajouter(Matiere + 40);
  CorrigerApresChargement(FNet->GetVersionProgramme(), *FNet);
  EXPECT_EQ(CriteresSelectionStatAbsProf.TabMatieres.GetTableau(), std::vector<Cardinal>{Matiere});
  // The selection is a global, emptied so that later tests do not inherit it.
  ViderCriteresSelectionStatAbsProf(CriteresSelectionStatAbsProf);
}

// Each unloading tells the installed hook the base's number, before the data go.
TEST_F(NetBaseClientServeurVLT, LeDechargementAppelleLeCrochetAvecLeNumeroDeLaBase) {
  std::vector<Cardinal> Appels;
  TNetBaseClientServeurVLT::DefinirAuDechargement([&](Cardinal ANumero) { Appels.push_back(ANumero); });
  TRef<IErreur> Erreur;
  FNet->Creer(FDossier.Fichier("ecole.vlt"), {}, Erreur);
  ASSERT_FALSE(Erreur);
  // Forgets whatever the creation reported, so that the single call expected below belongs to the
  // closing.
  Appels.clear();
  FNet->Fermer(false, 0, nullptr, 0);
  // The hook is static and refers to the local list, so it is taken away before that list
  // disappears.
  TNetBaseClientServeurVLT::DefinirAuDechargement({});
  EXPECT_EQ(Appels, std::vector<Cardinal>{0});
}

// The location check: advice on a network drive ("remote") or a removable disk, nothing on a
// fixed disk or any other kind; the advice names the base's file.
TEST(ControleEmplacementBase, UnConseilSurLecteurDistantOuAmovibleSeulement) {
  const struct {
    Cardinal Genre;
    const char16_t* Attendu;  // nullptr: no advice
  } Cas[] = {{DRIVE_REMOTE, u"sur le lecteur distant"}, {DRIVE_REMOVABLE, u"sur le disque amovible"},
             {DRIVE_FIXED, nullptr},   {DRIVE_CDROM, nullptr},
             {DRIVE_RAMDISK, nullptr}, {DRIVE_UNKNOWN, nullptr}};
  for (const auto& C : Cas) {
    String Vu;
    // The drive's kind comes from the function passed in, so no real disk is consulted. The
    // function also keeps the path it received, which must be the full file name.
    const TRef<TControleEmplacementBase> Controle = Creer<TControleEmplacementBase>(u"/srv/ecole/lycee.vlt", [&](const String& F) {
      Vu = F;
      return C.Genre;
    });
    TRef<IResultat> R;
    Controle->ControlerEtat(R);
    EXPECT_EQ(Vu, u"/srv/ecole/lycee.vlt");
    if (!C.Attendu) {
      EXPECT_FALSE(R) << C.Genre;
      continue;
    }
    ASSERT_TRUE(R) << C.Genre;
    // The result is advice and not an error, so a caller that stops on errors only will go on.
    EXPECT_FALSE(R->EstErreur());
    EXPECT_NE(R->GetMessage().find(C.Attendu), String::npos) << C.Genre;
    // The name appears between quotes without folder or extension: "/srv/ecole/lycee.vlt" gives
    // "lycee".
    EXPECT_NE(R->GetMessage().find(u"\"lycee\""), String::npos);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
