// The stored login records, rights profiles and copies of the users base: the layouts' sizes,
// the choice of layout, the older layouts' conversions, the timetable rights, and the current
// layouts written to and read back from a real single-file base.
#include "school/stored/people/InstanciateursAutorisations.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/stored/people/AideBaseAutorisations.h"
#include "tests/support/store/AideStore.h"
#include "school/stored/people/DroitsKrt.h"
#include "school/stored/people/GestionnairesAutorisations.h"
#include "school/stored/people/NetTableDor_AutorisationPersonnel.h"
#include "school/stored/people/NetTableDor_AutorisationProfesseur.h"
#include "school/stored/people/NetTableDor_CopieUtilisateur.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"

namespace qv {
namespace {

// The null pointer only carries the type T, so that overload resolution picks the matching
// InfoTypeDe; no T is built here. A type without such a description does not compile in this test.
template <class T>
Integer TailleStockee() {
  return InfoTypeDe(static_cast<T*>(nullptr))->FTailleStockee;
}

// The expected sizes are written as plain numbers, so a field added to, removed from or resized in
// a stored layout fails here. Sizes do not grow steadily with the versions: the staff profile goes
// from 90 to 57 and then to 83, so a larger record is not necessarily a newer one.
TEST(AutorisationsStockees, ChaqueFormatALaTailleDeSonEnregistrement) {
  const std::vector<std::pair<Integer, Integer>> Cas = {
      {TailleStockee<TypeAuthentifiant>(), 112},
      {TailleStockee<TypeNetAutorisationPersonnel>(), 83},
      {TailleStockee<TypeNetAutorisationProfesseur>(), 284},
      {TailleStockee<TypeNetCopieGroupeUtilisateur>(), 12},
      {TailleStockee<TypeNetCopieUtilisateur>(), 16},
      {TailleStockee<TypeNetAutorisationPersonnelDorAvant2100>(), 57},
      {TailleStockee<TypeNetAutorisationPersonnelDorAvant2000>(), 90},
      {TailleStockee<TypeNetAutorisationProfesseurAvant21_0_0>(), 267},
      {TailleStockee<TypeNetAutorisationProfesseurKRTAvant20_0_0>(), 228},
      {TailleStockee<TypeNetAutorisationProfesseurKRTAvant16_0_2>(), 223},
      {TailleStockee<TypeNetAutorisationProfesseurVLTAvant20_0_0>(), 247},
      {TailleStockee<TypeNetAutorisationProfesseurVLTAvant12_0_0>(), 253},
      {TailleStockee<TypeNetAutorisationProfesseurVLTAvant11_0_0>(), 212},
      {TailleStockee<TypeNetAutorisationProfesseurVLTAvant10_0_1>(), 196},
  };
  // The index counts from zero in the order of the table: "case 6" is the staff layout before
  // 2000, expected at 90 bytes.
  for (size_t I = 0; I < Cas.size(); ++I) EXPECT_EQ(Cas[I].first, Cas[I].second) << "case " << I;
}

TEST(AutorisationsStockees, LeFormatSeChoisitSelonLeProduitEtLaVersion) {
  using F = TypeFormatAutorisationProfesseur;
  struct TCas {
    TypeProduitQuorvale Produit;
    // Versions have one to four parts here, because the choice must also hold when trailing parts
    // are absent.
    std::vector<Byte> Version;
    F Attendu;
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {10, 0, 0}, F::VLTAvant10_0_1},    {PQV_VELTRAC, {10, 0, 1}, F::VLTAvant11_0_0},
      {PQV_VELTRAC, {11, 5}, F::VLTAvant12_0_0},       {PQV_VELTRAC, {12}, F::VLTAvant20_0_0},
      {PQV_KRT, {11}, F::KRTAvant16_0_2},              {PQV_KRT, {16, 0, 2}, F::KRTAvant16_0_2_4},
      {PQV_KRT, {16, 0, 2, 3}, F::KRTAvant16_0_2_4},   {PQV_KRT, {16, 0, 2, 4}, F::KRTAvant20_0_0},
      {PQV_KRT, {20, 1}, F::Avant21_0_0},              {PQV_DORVAN, {12}, F::Avant21_0_0},
      {PQV_VELTRAC, {21}, F::Courant},                 {PQV_KRT, {21, 0, 1}, F::Courant},
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(FormatAutorisationProfesseur(C.Produit, CreerVersion(C.Version)), C.Attendu)
        << C.Produit << " " << StringVersUtf8(VersionEnChaine(CreerVersion(C.Version), u"."));
  // Staff profiles take no product: the version alone decides, with limits at 20 and 21.
  EXPECT_EQ(FormatAutorisationPersonnel(CreerVersion({19, 9})), TypeFormatAutorisationPersonnel::DorAvant2000);
  EXPECT_EQ(FormatAutorisationPersonnel(CreerVersion({20})), TypeFormatAutorisationPersonnel::DorAvant2100);
  EXPECT_EQ(FormatAutorisationPersonnel(CreerVersion({21})), TypeFormatAutorisationPersonnel::Courant);
}

TEST(AutorisationsStockees, LesDroitsKrtParDefautEtLaMonteeDUneBase16_0_2) {
  const TBytes D = AutKrtParDefaut();
  ASSERT_EQ(D.size(), 72u);
  // The Boolean chooses between two separate sets of numbered rights, and true is the one the
  // comments below call B. The same number can differ between them: 1 is checked in the first set
  // and 177 in the second.
  EXPECT_TRUE(DroitKrt(D, false, 1) && DroitKrt(D, false, 200) && DroitKrt(D, true, 177) && DroitKrt(D, true, 255));
  EXPECT_FALSE(DroitKrt(D, false, 0) || DroitKrt(D, false, 3) || DroitKrt(D, true, 179) || DroitKrt(D, true, 0));
  // These two bytes are read by position in the array, not through DroitKrt, so they pin the
  // layout of the tail as well as its size.
  EXPECT_EQ(D[64], 0);
  EXPECT_EQ(D[68], 1);

  // Builds an array holding just the listed B rights. It starts from an empty array, so
  // SetDroitKrt has to extend it as needed, and the result can be shorter than 72 bytes.
  auto Avec = [](std::initializer_list<Integer> AB) {
    TBytes R;
    for (Integer N : AB) SetDroitKrt(R, true, N, true);
    return R;
  };
  // B80 clear: B81 and B167 go.
  TBytes R = MonterAutKrtVersion16(Avec({81, 167, 89}));
  EXPECT_FALSE(DroitKrt(R, true, 81) || DroitKrt(R, true, 167));
  // B89 was in the input too and stays, so clearing B80 removes chosen rights and not the whole
  // set.
  EXPECT_TRUE(DroitKrt(R, true, 89));
  // B80, B89 and B81 set: B177 and B167 come, B81 goes.
  R = MonterAutKrtVersion16(Avec({80, 89, 81}));
  // B177 and B167 were not in the input: the upgrade adds them, while B80 itself is kept.
  EXPECT_TRUE(DroitKrt(R, true, 177) && DroitKrt(R, true, 167) && DroitKrt(R, true, 80));
  EXPECT_FALSE(DroitKrt(R, true, 81));
  // Normalised: outside the kept ranges nothing survives, 180..255 always set; a short array
  // reads as zeros and leaves 72 bytes.
  R = NormaliserAutKrt(Avec({119, 126, 170}));
  EXPECT_FALSE(DroitKrt(R, true, 119) || DroitKrt(R, true, 126) || DroitKrt(R, true, 170));
  EXPECT_TRUE(DroitKrt(R, true, 180));
  EXPECT_EQ(NormaliserAutKrt({0xFF}).size(), 72u);
  // An empty array counts as acceptable, as does the full 72-byte default; three bytes are
  // refused. This check stands apart from NormaliserAutKrt, which takes a one-byte array and fills
  // it out.
  EXPECT_TRUE(AutKrtAcceptable({}) && AutKrtAcceptable(D));
  EXPECT_FALSE(AutKrtAcceptable({1, 2, 3}));
}

// The layout before 2000 gives the origin through the label, while the one before 2100 stores a
// number for it. P and E serve all the conversions in turn, so each result must replace what the
// previous one left.
TEST(AutorisationsStockees, LesProfilsPersonnelsAnciensSeConvertissent) {
  TypeNetAutorisationPersonnelDorAvant2000 A2000;
  A2000.Ident = 4;
  A2000.Libelle = u"Profil 1";
  A2000.Autorisations[MCP_Net].SaisieAutorisee = true;
  A2000.Autorisations[MCP_Net].AutAbsence.AutoriserEnvoi_SMS = true;
  A2000.Autorisations[MCP_Veltrac].AutVieEtablissement.ConsulterMenus = true;
  TypeAutorisationPersonnel P;
  TRef<IErreur> E;
  ConvertirNetEnXi(A2000, P, E, 0, {});
  EXPECT_FALSE(E);
  EXPECT_EQ(P.Ident, 4u);
  EXPECT_EQ(P.OrigineCreation, OCAPe_Pre_Profil1);
  // Both headings start with every right false, so comparing them whole also proves that the
  // conversion turned on nothing else.
  TypeRubriqueAutorisation Net{}, Veltrac{};
  Net.SaisieAutorisee = Net.AutAbsence.AutoriserEnvoi_SMS = true;
  Veltrac.AutVieEtablissement.ConsulterMenus = true;
  EXPECT_EQ(P.Autorisations[MCP_Net], Net);
  EXPECT_EQ(P.Autorisations[MCP_Veltrac], Veltrac);
  // The label match is case-sensitive. P still holds OCAPe_Pre_Profil1 from the conversion above,
  // so this also shows that the origin is written each time.
  A2000.Libelle = u"profil 1";
  ConvertirNetEnXi(A2000, P, E, 0, {});
  EXPECT_EQ(P.OrigineCreation, OCAPe_Utilisateur);

  TypeNetAutorisationPersonnelDorAvant2100 A2100;
  // Here the stored number decides and the label does not: origin 1 gives OCAPe_Pre_Profil1 even
  // with the label "Vie scolaire".
  A2100.OrigineCreation = 1;
  A2100.Libelle = u"Vie scolaire";
  A2100.Autorisations[MCP_Veltrac].AutCompetence.ValiderItems = true;
  ConvertirNetEnXi(A2100, P, E, 0, {});
  EXPECT_EQ(P.OrigineCreation, OCAPe_Pre_Profil1);
  EXPECT_EQ(P.Libelle, u"Vie scolaire");
  EXPECT_TRUE(P.Autorisations[MCP_Veltrac].AutCompetence.ValiderItems);
  A2100.OrigineCreation = 7;  // outside the enumeration: reported
  ConvertirNetEnXi(A2100, P, E, 0, {});
  // The error is reported but the conversion still ends with a usable value, the user origin. E
  // stays set from here on, so a case that expects no error has to come before this one or use its
  // own E.
  EXPECT_TRUE(E);
  EXPECT_EQ(P.OrigineCreation, OCAPe_Utilisateur);
}

// Every old right True: exactly the rights the old heading held come True, the new ones False.
TEST(AutorisationsStockees, UneRubriqueAncienneToutVraiNeDonneQueSesDroits) {
  TypeAutorisationAbsencePersonnel Absence{};
  Absence.AutoriserSaisie_Absence = Absence.ModifierMotifs_Absence = Absence.AutoriserSaisie_AbsenceRepas =
      Absence.AutoriserSaisie_AbsenceInternat = Absence.AutoriserSaisie_FeuilleAppel =
          Absence.SaisieSimplifiee_FeuilleAppel = Absence.AutoriserEnvoi_Courrier = Absence.AutoriserEnvoi_SMS = true;
  // The expected heading names each right that must be true; competence rights and others not
  // listed must stay false after the conversion.
  TypeRubriqueAutorisation Attendue{};
  Attendue.SaisieAutorisee = true;
  Attendue.AutAbsence = Absence;
  Attendue.AutVieEtablissement.ConsulterActualites = Attendue.AutVieEtablissement.ConsulterAgenda =
      Attendue.AutVieEtablissement.ConsulterMenus = true;
  TypeAutorisationPersonnel P;
  TRef<IErreur> E;

  TypeNetAutorisationPersonnelDorAvant2000 A2000;
  // Sets every byte of the old heading to 1, which makes each one-byte Boolean true without naming
  // it, so a right added to the old structure is covered too. This only suits a heading made of
  // plain flags; the cast to void* states that the raw write is intended.
  std::memset(static_cast<void*>(&A2000.Autorisations[MCP_Net]), 1, sizeof(A2000.Autorisations[MCP_Net]));
  ConvertirNetEnXi(A2000, P, E, 0, {});
  EXPECT_EQ(P.Autorisations[MCP_Net], Attendue);

  TypeNetAutorisationPersonnelDorAvant2100 A2100;
  std::memset(static_cast<void*>(&A2100.Autorisations[MCP_Net]), 1, sizeof(A2100.Autorisations[MCP_Net]));
  ConvertirNetEnXi(A2100, P, E, 0, {});
  // Only the absence rights are compared for this layout, so a change in how its other groups
  // convert would not show here.
  EXPECT_EQ(P.Autorisations[MCP_Net].AutAbsence, Absence);
}

// Each block fills one old layout and converts it into the same P, so values left by the block
// before must be overwritten. E is shared as well and is checked once, after the last block.
TEST(AutorisationsStockees, LesProfilsProfesseursAnciensPrennentLeursExceptions) {
  TRef<IErreur> E;
  TypeAutorisationProfesseur P;
  {
    TypeNetAutorisationProfesseurAvant21_0_0 A;
    A.OrigineCreation = 2;
    A.Libelle = u"Profil 2";
    A.AutModeEnseignant.AccesMenu = true;
    A.AutKrt = {1, 2, 3};
    A.DelaiDeconnexion = 600;
    // Published tabs of this layout are not carried over: eight bits set in the first byte still
    // give an empty set.
    A.OngletsPublies[0] = 0xFF;
    ConvertirNetEnXi(A, P, E, 0, {});
    EXPECT_EQ(P.OrigineCreation, OCAPr_Pre_Profil2);
    EXPECT_TRUE(P.AutModeEnseignant.AccesMenu);
    // Neither export right was set in the source; the conversion grants it in both modes.
    EXPECT_TRUE(P.AutModeEnseignant.AccesExportICAL && P.AutInternet.AccesExportICAL);
    // The three bytes pass through unchanged although AutKrtAcceptable refuses that length: the
    // conversion neither checks nor pads them.
    EXPECT_EQ(P.AutKrt, (TBytes{1, 2, 3}));
    EXPECT_EQ(P.DelaiDeconnexion, 600u);
    EXPECT_EQ(P.OngletsPublies, TypeGenresOngletInternet{});
  }
  {
    TypeNetAutorisationProfesseurKRTAvant16_0_2 A;
    A.AutInternet.AutCompetence.SaisirCompetences = true;
    A.AutInternet.AutCompetence.SaisirGrille = true;
    A.AutInternet.AutStage.ConsulterStage = true;
    A.AutInternet.ModifierFicheProf = true;
    ConvertirNetEnXi(A, P, E, 0, {});
    const TypeAutorisationModeEnseignant& I = P.AutInternet;
    EXPECT_TRUE(I.AutCompetence.SaisirPilierPerso && I.AutCompetence.SaisirEvaluations);
    // Some old rights are deliberately not passed on. SaisirGrille was true but brings neither the
    // creation nor the modification of grids, and ModifierFicheProf was true but comes out false.
    EXPECT_FALSE(I.AutCompetence.CreerGrille || I.AutCompetence.ModifierGrille || I.ModifierFicheProf);
    // For this layout the single ConsulterStage becomes a consultation limited to the pupils plus
    // an entry limited to the class, in the Internet mode alone, since the other mode had nothing
    // set.
    EXPECT_TRUE(I.AutStage.LimiterConsultEleves && I.AutStage.LimiterSaisieClasse);
    EXPECT_FALSE(I.AutStage.LimiterSaisieEleves || P.AutModeEnseignant.AutStage.LimiterConsultEleves);
    EXPECT_TRUE(P.DeconnexionAuto);
    // P held 600 after the previous block, so 1800 proves that the delay is written by this
    // conversion.
    EXPECT_EQ(P.DelaiDeconnexion, 1800u);
    EXPECT_EQ(P.AutKrt.size(), 72u);
  }
  {
    TypeNetAutorisationProfesseurVLTAvant20_0_0 A;
    A.AutModeEnseignant.ModifierFicheProf = true;
    A.AutModeEnseignant.AutStage.PublipostageAbsence = true;
    ConvertirNetEnXi(A, P, E, 0, {});
    // ModifierFicheProf survives here, unlike in the KRT layout above: the exceptions belong to
    // each layout and cannot be shared blindly.
    EXPECT_TRUE(P.AutModeEnseignant.ModifierFicheProf && P.AutModeEnseignant.AutStage.PublipostageAbsence);
    EXPECT_EQ(P.AutKrt, AutKrtParDefaut());  // none stored: the default
  }
  {
    TypeNetAutorisationProfesseurVLTAvant12_0_0 A;
    A.Libelle = u"Profil 1";
    A.AutModeEnseignant.SaisirB2i = true;
    A.AutModeEnseignant.AutAbsence.SaisieSimplifiee = true;
    ConvertirNetEnXi(A, P, E, 0, {});
    // No origin number is set in this block: the label "Profil 1" yields the built-in origin, as
    // with the oldest staff layout.
    EXPECT_EQ(P.OrigineCreation, OCAPr_Pre_Profil1);
    EXPECT_EQ(P.Libelle, u"Profil 1");
    // SaisirB2i becomes SaisirPilier4 in the mode where it was set, and the Internet mode stays
    // without it.
    EXPECT_TRUE(P.AutModeEnseignant.AutCompetence.SaisirPilier4);
    EXPECT_TRUE(P.AutModeEnseignant.AutAbsence.SaisieSimplifiee);
    EXPECT_FALSE(P.AutInternet.AutCompetence.SaisirPilier4);
    EXPECT_EQ(P.AutKrt, AutKrtParDefaut());
  }
  {
    TypeNetAutorisationProfesseurVLTAvant11_0_0 A;
    // The label is a short string of at most 30 characters here, hence the assignment through
    // FTexte.
    A.Libelle.FTexte = TShortString<30>(u"Profil 2");
    A.AutInternet.AutAbsence.SaisirAbsenceDuJour = true;
    A.AutInternet.AutAbsence.NbSemainesApres = 2;
    A.AutInternet.SaisirNiveauA2 = true;
    A.AutInternet.AutStage.ConsulterStage = true;
    A.AutInternet.AutCahierDeTexte.TailleMaxDocJoint = 700;
    ConvertirNetEnXi(A, P, E, 0, {});
    EXPECT_EQ(P.OrigineCreation, OCAPr_Pre_Profil2);
    const TypeAutorisationModeEnseignant& I = P.AutInternet;
    EXPECT_TRUE(I.AutAbsence.AutoriserSaisie);
    // The old "absence of the day" right becomes a permission plus a number of days: true gives
    // AutoriserSaisie with 1 day before. The teacher mode, where it was not set, gets 0, as
    // checked at the end of the block.
    EXPECT_EQ(I.AutAbsence.SaisieNbJoursAvant, 1u);
    EXPECT_EQ(I.AutAbsence.NbSemainesApres, 2u);
    EXPECT_EQ(I.AutCahierDeTexte.TailleMaxDocJoint, 700);
    // Comparing the whole group shows that SaisirNiveauA2 brings SaisirCompetences with it and no
    // other competence right.
    TypeAutorisationCompetence C{};
    C.SaisirCompetences = C.SaisirNiveauA2 = true;
    EXPECT_EQ(I.AutCompetence, C);
    // The entry limit falls on the pupils and not on the class, the reverse of the KRT layout
    // before 16.0.2 for the same ConsulterStage.
    EXPECT_TRUE(I.AutStage.LimiterConsultEleves && I.AutStage.LimiterSaisieEleves && !I.AutStage.LimiterSaisieClasse);
    EXPECT_EQ(P.AutModeEnseignant.AutAbsence.SaisieNbJoursAvant, 0u);
  }
  {
    TypeNetAutorisationProfesseurVLTAvant10_0_1 A;
    A.AutModeEnseignant.AccesDossierEleve = true;
    ConvertirNetEnXi(A, P, E, 0, {});
    EXPECT_TRUE(P.AutModeEnseignant.AccesFicheResponsables);
    EXPECT_EQ(P.AutModeEnseignant.AutStage, TypeAutorisationStage{});
    EXPECT_TRUE(P.DeconnexionAuto && P.AutModeEnseignant.AccesExportICAL);
  }
  EXPECT_FALSE(E);
}

// A stored school base puts the teacher profiles of this product's bases before 11 in their own
// ".AUP" file, the others in the single file; below the table's first version they are not stored.
TEST(AutorisationsStockees, LesProfilsDesProfesseursDesBasesVltAvant11VontDansLeFichierAUP) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Stockee;
    bool FichierPropre;
  };
  // The limit is 11 for PQV_VELTRAC: 10.9 still has its own file and 11 does not. PQV_KRT at
  // 16.0.2 shares the single file, and PQV_DORVAN at 19 is not stored at all.
  const TCas Cas[] = {
      {PQV_VELTRAC, {10, 0, 0}, true, true}, {PQV_VELTRAC, {10, 9}, true, true}, {PQV_VELTRAC, {11}, true, false},
      {PQV_VELTRAC, {21}, true, false},      {PQV_KRT, {16, 0, 2}, true, false}, {PQV_DORVAN, {19}, false, false},
  };
  for (const TCas& C : Cas) {
    test::TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TXiAutorisationProfesseur* Table = Base.Xi().Table<TXiAutorisationProfesseur>();
    // This call must come before the two checks below, which look at what it left in the base: the
    // file it may have added and the table registered under its name.
    TNetXi* Net = InstancierAutorisationProfesseur(Base.Net(), Table);
    EXPECT_EQ(Base.Net().FichierParExtension(u".AUP") != nullptr, C.FichierPropre);
    EXPECT_EQ(Base.Net().TrouverNetXi(u"AUTORISATIONPROFESSEUR"), Net);
    if (!C.Stockee) {
      EXPECT_EQ(Net, nullptr);
      // In the unstored case the lookup by name and Net are both null, so the check above holds,
      // and the remaining ones need a real table.
      continue;
    }
    ASSERT_TRUE(Net);
    EXPECT_EQ(Net->GetTable(), Table);
  }
}

class AutorisationsSurBase : public ::testing::Test {
 protected:
  // The accessors are set through a free function and outlive the test body, so they are cleared
  // here, even when an ASSERT leaves the test early; otherwise later tests would read copies
  // through them.
  void TearDown() override { DefinirAccesOriginauxCopies({}); }
  test::DossierTemporaire FDossier;
};

// Every current layout round-trips through a base file (with the built-in profiles the base
// created); a user copy whose user was renamed in
// the users base reads unlinked, its group copy kept.
TEST_F(AutorisationsSurBase, LesFormatsCourantsSEcriventEtSeRelisent) {
  const String Nom = FDossier.Fichier("autorisations.vlt");
  test::TPaireAutorisations Base;
  TRef<IErreur> Erreur;
  Base.FNet->Creer(Nom, {}, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(test::MessagesErreur(Erreur.get()));
  test::TBaseAutorisations& X = *Base.FXi;
  TypeAuthentifiant A;
  X.FAuthentifiants->InitialiserAuthentifiant(GAut_CAS, GConnex_Eleves, A);
  A.Login.SetValeur(u"jdupont");
  A.MasquerMDP = true;
  // The half is exact in binary, so the reread date can be compared for strict equality.
  A.DateModifMDP = 45000.5;
  X.FAuthentifiants->Creer(A);
  TypeAutorisationPersonnel P;
  X.FPersonnel->InitialiserContenu(P);
  P.Libelle = u"Surveillants";
  P.Autorisations[MCP_Net].AutInfos.EstAutoriseATelechargerClient = true;
  X.FPersonnel->Creer(P);
  TypeAutorisationProfesseur R;
  X.FProfesseurs->InitialiserContenu(R);
  R.Libelle = u"Remplaçants";
  R.AutKrt = AutKrtParDefaut();
  R.OngletsPublies.Inclure(Onglet_Affectation_Progression).Inclure(Onglet_Agenda);
  R.AutInternet.AutAbsence.NbSemainesApres = 3;
  X.FProfesseurs->Creer(R);
  TypeCopieGroupeUtilisateur G{};
  G.Nom = u"Direction";
  G.NumeroOriginal = 5;
  // The group copy is created first because the user copy below refers to it by the number
  // returned here.
  const Cardinal LGroupe = X.FCopiesGroupe->Creer(G);
  TypeCopieUtilisateur U{};
  U.Nom = u"DURAND";
  U.NumeroOriginal = 9;
  U.NumeroCopieGroupe = LGroupe;
  ASSERT_NE(X.FCopies->Creer(U), 0u);

  // The users base: group 5 of ident 50 "Direction", user 9 of ident 90 now named "DURANT".
  DefinirAccesOriginauxCopies({[](bool AGroupe, Cardinal AIdent, Cardinal& ANumero, String& ANom) {
                                 // The two functions are inverses on the test's idents: original 9
                                 // corresponds to ident 90, and 90 / 10 gives 9 again, but with
                                 // the name "DURANT" against the copy's "DURAND". Group 5 goes
                                 // through 50 and returns with its name unchanged, so its link
                                 // holds. Idents other than 50 and 90 are reported as not found.
                                 ANumero = AIdent / 10;
                                 ANom = AGroupe ? u"Direction" : u"DURANT";
                                 return AIdent == 50 || AIdent == 90;
                               },
                               [](bool, Cardinal ANumero) { return ANumero * 10; }});
  Base.FNet->Enregistrer(0, 0, Erreur, nullptr, 0, nullptr);
  ASSERT_FALSE(Erreur) << StringVersUtf8(test::MessagesErreur(Erreur.get()));

  // A second, separate pair reads the file while the first stays loaded, so the comparisons below
  // set the reread records against those in memory.
  test::TPaireAutorisations Relue;
  Relue.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  ASSERT_TRUE(Relue.FNet->EstChargee()) << (Erreur ? StringVersUtf8(test::MessagesErreur(Erreur.get())) : "");
  EXPECT_FALSE(Erreur) << StringVersUtf8(test::MessagesErreur(Erreur.get()));
  const test::TBaseAutorisations& Y = *Relue.FXi;
  ASSERT_EQ(test::Articles(*X.FAuthentifiants).size(), 1u);
  // Three teacher profiles are the two built-in ones and "Remplaçants"; two staff profiles are the
  // built-in one and "Surveillants".
  ASSERT_EQ(test::Articles(*X.FProfesseurs).size(), 3u);
  ASSERT_EQ(test::Articles(*X.FPersonnel).size(), 2u);
  EXPECT_NE(Y.FPersonnel->NumeroProfilParDefaut(), 0u);
  EXPECT_EQ(test::Articles(*Y.FAuthentifiants), test::Articles(*X.FAuthentifiants));
  EXPECT_EQ(test::Articles(*Y.FPersonnel), test::Articles(*X.FPersonnel));
  EXPECT_EQ(test::Articles(*Y.FProfesseurs), test::Articles(*X.FProfesseurs));
  EXPECT_EQ(test::Articles(*Y.FCopiesGroupe), test::Articles(*X.FCopiesGroupe));
  // User copies are not compared with those of X like the other tables, since the renamed user
  // makes the link differ on purpose.
  const auto Copies = test::Articles(*Y.FCopies);
  ASSERT_EQ(Copies.size(), 1u);
  EXPECT_EQ(Copies[0].NumeroOriginal, 0u);  // renamed: unlinked
  EXPECT_EQ(Copies[0].NumeroCopieGroupe, Y.FCopiesGroupe->NumeroDeNom(u"Direction"));

  // With the check flag the link stays.
  TypeCopieUtilisateur C;
  TypeNetCopieUtilisateur N;
  N.Nom = u"DURAND";
  N.IdentOriginal = 90;
  // The fourth argument is 1 here and 0 in the earlier conversions. Ident 90 gives 9 again, and
  // the name difference that cut the link during the reading no longer does.
  ConvertirNetEnXi(N, C, Erreur, 1, *Relue.FNet->TrouverNetXi(u"COPIEUTILISATEUR"));
  EXPECT_EQ(C.NumeroOriginal, 9u);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The built-in profiles: a "Profil 2" read from a base becomes the built-in profile with its
// rights, the missing ones are created, and a read-only base gets nothing.
TEST(ProfilsPredefinis, UnProfil2ExistantDevientPredefiniEtUneBaseEnLectureSeuleNeRecoitRien) {
  TXiAutorisationProfesseur LProfesseurs;
  TXiAutorisationPersonnel LPersonnel;
  TypeAutorisationProfesseur P;
  LProfesseurs.InitialiserContenu(P);
  P.Libelle = u"Profil 2";
  P.AutInternet.AccesSimulation = true;
  const Cardinal LProfil2 = LProfesseurs.Creer(P);
  TGestionnaireArticlesInitiauxAutorisationProfesseur LGestionProfs(&LProfesseurs);
  TGestionnaireArticlesInitiauxAutorisationPersonnel LGestionPersonnel(&LPersonnel);

  // True stands for a read-only base. The existing "Profil 2" is not even marked as built-in, so
  // its number is still reported as 0.
  LGestionProfs.InitialiserArticlesSysteme(true);
  LGestionPersonnel.InitialiserArticlesSysteme(true);
  EXPECT_EQ(LProfesseurs.NombreArticles(), 1u);
  EXPECT_EQ(LProfesseurs.GetProfilPredefini2(), 0u);
  EXPECT_EQ(LPersonnel.NombreArticles(), 0u);
  EXPECT_EQ(LPersonnel.NumeroProfilParDefaut(), 0u);

  LGestionProfs.InitialiserArticlesSysteme(false);
  LGestionPersonnel.InitialiserArticlesSysteme(false);
  // The same number as before the call: the existing article was adopted, not replaced by a new
  // one.
  EXPECT_EQ(LProfesseurs.GetProfilPredefini2(), LProfil2);
  TypeAutorisationProfesseur L;
  LProfesseurs.LireArticleExistant(LProfil2, L);
  EXPECT_TRUE(L.AutInternet.AccesSimulation);  // its rights kept
  const Cardinal LProfil1 = LProfesseurs.GetProfilPredefini1();
  ASSERT_NE(LProfil1, 0u);
  LProfesseurs.LireArticleExistant(LProfil1, L);
  TypeAutorisationProfesseur LAttendu = ProfilProfesseurPredefini(LProfesseurs, OCAPr_Pre_Profil1);
  // The model has no article number of its own, so the stored one is copied in before the two are
  // compared whole.
  LAttendu.Ident = L.Ident;
  EXPECT_EQ(L, LAttendu);
  EXPECT_EQ(L.AutKrt, AutKrtParDefaut());
  EXPECT_EQ(L.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  EXPECT_FALSE(L.AutModeEnseignant.AccesPhotoEleve);
  // This is the model of the second profile, not the article in the table, which kept the rights
  // it was read with.
  const TypeAutorisationProfesseur L2 = ProfilProfesseurPredefini(LProfesseurs, OCAPr_Pre_Profil2);
  EXPECT_TRUE(L2.AutModeEnseignant.AccesPhotoEleve && !L2.AutModeEnseignant.MasquerAppreciation);
  EXPECT_EQ(L2.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 0);

  const Cardinal LDefaut = LPersonnel.NumeroProfilParDefaut();
  ASSERT_NE(LDefaut, 0u);
  EXPECT_EQ(LPersonnel.ProfilPredefini(), LDefaut);
  EXPECT_FALSE(LPersonnel.EstSupprimable(LDefaut));
  // Found again, nothing created twice.
  LGestionProfs.InitialiserArticlesSysteme(false);
  LGestionPersonnel.InitialiserArticlesSysteme(false);
  // Two teacher profiles, the adopted one and the created one: a repeated call recognises both and
  // must leave the counts as they are.
  EXPECT_EQ(LProfesseurs.NombreArticles(), 2u);
  EXPECT_EQ(LPersonnel.NombreArticles(), 1u);
}

}  // namespace
}  // namespace qv
