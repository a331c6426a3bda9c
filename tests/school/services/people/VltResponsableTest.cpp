// The helpers over the current base's guardians and links: lookups by name for the parsers and
// imports, recipients for every student, the extraction flag, the wrappers of the services and
// the guardians' step after a load.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/services/people/VltRelationEleveResponsable.h"
#include "school/services/people/VltResponsable.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qv {
namespace test {
namespace {

using VltResponsable = BaseCourante;

TEST_F(VltResponsable, RecherchesParNom) {
  const Cardinal LMarin = Responsable(u"Marin"), LMorel = Responsable(u"Morel");
  EXPECT_EQ(TResponsable::GetArticleNumeroPourParseur(u"Voveza"), 0u);
  EXPECT_EQ(TResponsable::GetArticleNumeroPourParseur(u"Moa"), LMorel);
  EXPECT_EQ(TResponsable::GetArticleNumeroPourParseur(u"Ma"), LMarin);

  // Two namesakes, the first in name order at another first line: none for the second's line.
  const Cardinal A = Responsable(u"Petit", u"Luc", u"1 rue A"), B = Responsable(u"Petit", u"Luc", u"9 rue B");
  ASSERT_LT(Responsables().GetAdresse1(A), Responsables().GetAdresse1(B));
  const TCardinalDynArray Premier = TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(u"PETIT", u"luc", u"1 RUE A");
  EXPECT_EQ(Premier, TCardinalDynArray{A});
  EXPECT_TRUE(TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(u"Petit", u"Luc", u"9 rue B").empty());
  EXPECT_EQ(TListeResponsable::GetListeArticlesDeNom(u"PETIT"), (TCardinalDynArray{A, B}));

  // By student: civilities 1 and 2 linked, asked with 3: the last one in name order.
  const Cardinal E = Eleve(u"Eleve");
  TXiCivilite& Civilites = *FBase->Table<TXiCivilite>();
  TypeCivilite Civ;
  Civilites.InitialiserContenu(Civ);
  Civ.Nom = u"M.";
  const Cardinal M1 = Civilites.Creer(Civ);
  Civ.Nom = u"Mme";
  const Cardinal M2 = Civilites.Creer(Civ);
  Civ.Nom = u"Dr";
  const Cardinal M3 = Civilites.Creer(Civ);
  const Cardinal C1 = Responsable(u"Durand", u"Paul", u"", 0), C2 = Responsable(u"Durand", u"Paul", u"2 rue", 0);
  for (auto [N, Civilite] : {std::pair{C1, M1}, std::pair{C2, M2}}) {
    TypeResponsable R = Responsables().Lire(N);
    R.NumeroCivilite = Civilite;
    Responsables().Modifier(N, R);
  }
  Lien(E, C1, 0);
  Lien(E, C2, 0);
  const TCardinalDynArray Ordre = TListeResponsable::GetListeArticlesDeNomEtPrenom(u"Durand", u"Paul");
  ASSERT_EQ(Ordre.size(), 2u);
  EXPECT_EQ(TResponsable::GetArticleNumero(E, u"Durand", u"Paul", M3), Ordre.back());
  EXPECT_EQ(TResponsable::GetArticleNumero(E, u"Durand", u"Paul", M1), C1);
  EXPECT_EQ(TResponsable::GetArticleNumero(0, u"Durand", u"Paul", M1), 0u);
}

TEST_F(VltResponsable, DestinatairePourTous) {
  const Cardinal E1 = Eleve(u"Un"), E2 = Eleve(u"Deux");
  const Cardinal R = Responsable(u"Legal");
  Lien(E1, R, 1, false, true);
  Lien(E2, R, 0, false, false);
  bool PourTous = false;
  EXPECT_TRUE(TGestionResponsable::EstDestinataireBulletin(R, PourTous));
  EXPECT_TRUE(PourTous);  // his relation as other guardian does not count

  const Cardinal S = Responsable(u"Autre");
  Lien(E1, S, 0, false, true);
  Lien(E2, S, 0, false, false);
  EXPECT_TRUE(TGestionResponsable::EstDestinataireBulletin(S, PourTous));
  EXPECT_FALSE(PourTous);
  EXPECT_FALSE(TGestionResponsable::EstDestinataireBulletin(9999, PourTous));
  EXPECT_FALSE(PourTous);
  EXPECT_THROW(TGestionResponsable::EstDestinataireInfosGenerales(9999), EExceptionArticleInexistant);
}

TEST_F(VltResponsable, ExtractionSelectionnee) {
  TCardinalDynArray N;
  for (const char16_t* Nom : {u"A", u"B", u"C", u"D", u"E"}) N.push_back(Responsable(Nom));
  TGestionExtractionResponsable::ModifierExtractionDeResponsable(N[1], false);
  TGestionExtractionResponsable::ModifierExtractionDesResponsablesSelectionnes({N[2], N[4]}, false);
  const bool Attendu[] = {true, false, false, true, false};
  for (size_t I = 0; I < N.size(); ++I) EXPECT_EQ(TGestionExtractionResponsable::EstExtrait(N[I]), Attendu[I]) << I;
  TGestionExtractionResponsable::ModifierExtractionDesResponsablesSelectionnes({N[2]}, true);
  EXPECT_EQ(TListeResponsable::GetListeArticleExtraitEtNomsASC(), TCardinalDynArray{N[2]});
}

TEST_F(VltResponsable, AffecterIdPrvPrendAuDetenteur) {
  const Cardinal A = Responsable(u"A"), B = Responsable(u"B");
  AffecterIdPrvResponsable(A, 77);
  AffecterIdPrvResponsable(B, 77);
  EXPECT_EQ(TGestionResponsable::IdPrv(A), cIdPrvResponsableAucun);
  EXPECT_EQ(TGestionResponsable::IdPrv(B), 77u);
  AffecterIdPrvResponsable(B, 77);  // the holder himself
  EXPECT_EQ(TGestionResponsable::IdPrv(B), 77u);
}

// The served base's upgrade step: below 11.0.0.5 the guardians without students are deleted,
// each journalled, once a copy of the file as read exists beside it; from 11.0.0.5 nothing.
TEST_F(VltResponsable, SuppressionApresChargementSelonVersion) {
  DossierTemporaire Dossier;
  const String Fichier = Dossier.Fichier("Base.vlt");
  { std::ofstream(Dossier.Chemin() / "Base.vlt") << "lu"; }
  FNetBase->SetNomFichier(Fichier, false);
  TJournauxEssaiPublies Journaux;
  InstallerTraitementApresChargementResponsables();
  const TTravailEtapeClientServeur Etape = DefinirEtapeClientServeur(EMV_Responsables, {});
  DefinirEtapeClientServeur(EMV_Responsables, Etape);
  ASSERT_TRUE(Etape);

  const Cardinal E = Eleve(u"Eleve");
  const Cardinal Lie = Responsable(u"Lie"), Seul1 = Responsable(u"Seul"), Seul2 = Responsable(u"Isole");
  const Cardinal Ident1 = Responsables().Lire(Seul1).Ident;
  Lien(E, Lie, 1);
  TGestionResponsable::TraitementApresChargementBase(CreerVersion({11, 0, 0, 5}), FNetBase);
  EXPECT_EQ(TResponsable::GetNombreDArticles(), 3);
  EXPECT_TRUE(Journaux->FEntrees.empty());
  EXPECT_FALSE(std::filesystem::exists(Dossier.Chemin() / "Base.lu-11.0.0.5.vlt"));

  TGestionResponsable::TraitementApresChargementBase(CreerVersion({11, 0, 0, 4}), FNetBase);
  EXPECT_TRUE(Responsables().ArticleExiste(Lie));
  EXPECT_FALSE(Responsables().ArticleExiste(Seul1));
  EXPECT_FALSE(Responsables().ArticleExiste(Seul2));
  EXPECT_TRUE(std::filesystem::exists(Dossier.Chemin() / "Base.lu-11.0.0.4.vlt"));
  ASSERT_EQ(Journaux->FEntrees.size(), 2u);
  const String Ligne = u"RESPONSABLE " + IntToStr(static_cast<Integer>(Ident1));
  EXPECT_TRUE(std::any_of(Journaux->FEntrees.begin(), Journaux->FEntrees.end(),
                          [&](const String& E) { return E.find(Ligne) != String::npos; }));
}

// Without a copy of the file as read (its file is missing), nothing is deleted.
TEST_F(VltResponsable, SansCopieDuFichierLuRienNEstSupprime) {
  DossierTemporaire Dossier;
  FNetBase->SetNomFichier(Dossier.Fichier("Absente.vlt"), false);
  TJournauxEssaiPublies Journaux;
  const Cardinal Seul = Responsable(u"Seul");
  TGestionResponsable::TraitementApresChargementBase(CreerVersion({11, 0, 0, 4}), FNetBase);
  EXPECT_TRUE(Responsables().ArticleExiste(Seul));
  ASSERT_EQ(Journaux->FEntrees.size(), 1u);
}

using VltRelationEleveResponsable = BaseCourante;

TEST_F(VltRelationEleveResponsable, OrdresDesRangsEtExtractions) {
  const Cardinal E = Eleve(u"Eleve"), F = Eleve(u"Frere");
  const Cardinal R0 = Responsable(u"Zero"), R2 = Responsable(u"Deux"), R1 = Responsable(u"Un");
  Lien(E, R0, 0, true);
  Lien(E, R2, 2);
  Lien(E, R1, 1);
  Lien(F, R1, 1);
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesDEleve(E), (TCardinalDynArray{R0, R1, R2}));
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesDEleveOrderByRespLegal(E), (TCardinalDynArray{R1, R2, R0}));
  EXPECT_EQ(TListeRelationEleveResponsable::GetNoResponsableLegalDEleve(E), R1);

  // Class 0, all guardians, parents' space only: the extracted ones with access, in name order.
  const Cardinal Acces = Responsable(u"Acces");
  Lien(F, Acces, 0, true);
  TGestionExtractionResponsable::ModifierExtractionDeResponsable(R0, false);
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(0, ER_Tous, true, false),
            TCardinalDynArray{Acces});

  // The first legal guardian of two students is exported once.
  TCardinalDynArray Export;
  EXPECT_EQ(TGestionRelationEleveResponsable::GetTableauResponsablesDElevePourExportSconet(false, Export), 2);
  EXPECT_EQ(Export, (TCardinalDynArray{R2, R1}));

  // A class whose students have no guardians: empty, and nobody extracted afterwards.
  EXPECT_TRUE(TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(42, ER_Tous, false, true).empty());
  EXPECT_EQ(TListeResponsable::GetNombreExtraits(), 0);
}

// The wrappers of both services, as one table: true; false when the service refuses, or when
// the list has no such service.
TEST_F(VltRelationEleveResponsable, Enveloppes) {
  const Cardinal E = Eleve(u"Eleve"), R = Responsable(u"Resp");
  Cardinal L = 0;
  ASSERT_TRUE(CreerRelationEleveResponsable(E, R, 1, L));
  struct TCas {
    const char* Nom;
    std::function<bool()> Appel;
    bool Attendu;
  } Cas[] = {
      {"ModifierNom", [&] { return ModifierNomResponsable(R, u"Nouveau"); }, true},
      {"ModifierNom inconnu", [&] { return ModifierNomResponsable(9999, u"X"); }, false},
      {"ModifierBulletin", [&] { return ModifierDestinataireBulletinRelation(L, true); }, true},
      {"ModifierRang refusé", [&] { return ModifierResponsableLegalRelation(9999, 2); }, false},
      {"Supprimer inconnu", [&] { return SupprimerResponsable(9999); }, false},
      {"SupprimerTableau vide", [&] { return SupprimerTableauResponsables({}); }, true},
  };
  for (const TCas& C : Cas) EXPECT_EQ(C.Appel(), C.Attendu) << C.Nom;
  EXPECT_EQ(Responsables().Lire(R).Nom, u"Nouveau");
  EXPECT_TRUE(Relations().Lire(L).DestinataireBulletin);

  // An error result of an array deletion, and a list without the service.
  EXPECT_FALSE(SupprimerTableauResponsables({9999}));
  TSetupBaseXi::SetServices(FBase, nullptr);
  EXPECT_FALSE(ModifierNomResponsable(R, u"Autre"));
  EXPECT_FALSE(SupprimerTableauResponsables({R}));
  EXPECT_TRUE(SupprimerTableauResponsables({}));  // nothing called
}

}  // namespace
}  // namespace test
}  // namespace qv
