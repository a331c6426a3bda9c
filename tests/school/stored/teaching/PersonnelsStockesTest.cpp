// The staff on a stored school base: the layout and appearance by writer kind and version, the
// current record written to a base file and read back, the older records (the origin read by its
// low byte, the digital-workspace login made for bases before 20), the five built-in members
// made only in a table that held none, and the staff's resource links: their layout, and the
// links to every class that a base below 21 gives its staff once read.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include <optional>

#include "school/stored/people/NetTableDor_Personnel.h"
#include "school/stored/people/NetTableDor_RelationPersonnelRessource.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"

namespace qv {
namespace test {
namespace {

class PersonnelsStockes : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }

  // A login record of that ident and kind, in the base's table.
  static Cardinal CreerLogin(TBaseDorEssai& B, Cardinal AIdent, TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant A{};
    A.Ident = AIdent;
    A.GenreAuthentifiant = AGenre;
    A.GenreConnexion = GConnex_PersonnelProfs;
    return B.Xi().Table<TXiAuthentifiant>()->CreerArticleSansControle(A);
  }
  static TypePersonnel Lu(TBaseDorEssai& B, Cardinal AIdent) {
    auto& T = *B.Xi().Table<TXiPersonnel>();
    const Cardinal N = T.NumeroDeIdent(AIdent);
    EXPECT_NE(N, 0u) << AIdent;
    return N ? T.Lire(N) : TypePersonnel{};
  }
  // The fields the older layouts share, after the marker: ident to the last Boolean, without the
  // workspace login when AAvecENT is false.
  static TOctetsBloc Ancien(Cardinal AIdent, Cardinal AOrigine, const String& ANom, bool AAvecENT) {
    TOctetsBloc O;
    O.C(CanariArticle).C(AIdent).C(AOrigine).C(0).Chaine(ANom).Chaine(u"Paul").C(0).C(40);
    if (AAvecENT) O.C(41);
    O.C(0).C(0).C(0).B(true).B(false).B(true).B(false);
    return O;
  }
};

TEST_F(PersonnelsStockes, LeLayoutSuitLeProduitEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetPersonnel>()->FTailleStockee, 60);
  EXPECT_EQ(InfoType<TypeNetPersonnelAvant21>()->FTailleStockee, 48);
  EXPECT_EQ(InfoType<TypeNetPersonnelAvantDorvan>()->FTailleStockee, 44);
  VerifierLayouts({
      {u"PERSONNEL", PQV_KRT, {15, 9}, u""},
      {u"PERSONNEL", PQV_KRT, {16, 0, 0, 0}, u"TNetPersonnelAvantDorvan"},
      {u"PERSONNEL", PQV_VELTRAC, {11, 9}, u""},
      {u"PERSONNEL", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetPersonnelAvantDorvan"},
      {u"PERSONNEL", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetPersonnelAvant21"},
      {u"PERSONNEL", PQV_VELTRAC, {21}, u"TNetPersonnel"},
      {u"PERSONNEL", PQV_DORVAN, {20, 0, 0}, u""},
      {u"PERSONNEL", PQV_DORVAN, {20, 0, 0, 0}, u"TNetPersonnelAvant21"},
      {u"PERSONNEL", PQV_ZQ, {8}, u"TNetPersonnelAvantDorvan"},
  });
}

// The current record as its fixture, in a base file written whole and opened again: the origin
// and the link state as 4-byte ordinals, the login records found again by ident.
TEST_F(PersonnelsStockes, UneBaseFichierRelitLePersonnel) {
  const std::vector<TArticleStocke> Articles = {
      {u"PERSONNEL", TOctetsBloc()
                         .C(CanariArticle).C(7).C(OCPe_Expl_CPE).C(0).Chaine(u"Durand").Chaine(u"Léa").C(0).C(40).C(41)
                         .C(0).C(0).C(0).B(true).B(false).B(true).B(false).C(0).C(0).C(ELU_Aucun).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("personnel.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        CreerLogin(B, 40, GAut_Dorvan);
        CreerLogin(B, 41, GAut_ENT);
      },
      [](TBaseDorEssai& R) {
        const TypePersonnel P = Lu(R, 7);
        EXPECT_EQ(P.OrigineCreation, OCPe_Expl_CPE);
        EXPECT_EQ(P.Prenom, u"Léa");
        EXPECT_EQ(P.NumeroAuthentifiantENT, R.Xi().Table<TXiAuthentifiant>()->NumeroDeIdent(41));
        EXPECT_TRUE(P.AutoriseSanction);
        EXPECT_TRUE(P.DestinataireInfosGenerales);
        EXPECT_EQ(P.EtatLienUtilisateur, ELU_Aucun);
      });
}

// The older records: the origin's low byte alone counts; from 20 the workspace login is read,
// before 20 one is made through the login service (kind ENT, staff connection), and without the
// service the member is still read with login 0.
TEST_F(PersonnelsStockes, LesAnciensEnregistrements) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {20, 0, 0, 0});
    CreerLogin(Base, 40, GAut_Dorvan);
    CreerLogin(Base, 41, GAut_ENT);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"PERSONNEL"), Ancien(7, 0x0302, u"Martin", true).Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
    const TypePersonnel P = Lu(Base, 7);
    EXPECT_EQ(P.OrigineCreation, OCPe_Expl_CPE);
    EXPECT_EQ(P.NumeroAuthentifiantENT, Base.Xi().Table<TXiAuthentifiant>()->NumeroDeIdent(41));
    EXPECT_EQ(P.NumeroDozeZod, 0u);
  }
  for (const bool AvecServices : {true, false}) {
    SCOPED_TRACE(AvecServices);
    std::optional<TServicesEnseignementPublies> Services;
    if (AvecServices) Services.emplace();
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {16, 0, 0, 0});
    CreerLogin(Base, 40, GAut_Dorvan);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"PERSONNEL"), Ancien(8, OCPe_Utilisateur, u"Martin", false).Octets(), 1, Erreur);
    const TypePersonnel P = Lu(Base, 8);
    EXPECT_EQ(P.NumeroAuthentifiant, Base.Xi().Table<TXiAuthentifiant>()->NumeroDeIdent(40));
    if (!AvecServices) {
      EXPECT_EQ(P.NumeroAuthentifiantENT, 0u);
      continue;
    }
    EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
    ASSERT_NE(P.NumeroAuthentifiantENT, 0u);
    const TypeAuthentifiant ENT = Base.Xi().Table<TXiAuthentifiant>()->Lire(P.NumeroAuthentifiantENT);
    EXPECT_EQ(ENT.GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(ENT.GenreConnexion, GConnex_PersonnelProfs);
    EXPECT_NE(ENT.Login, TypeLoginCrypte{});
  }
}

// The built-in members, by base: the five in an empty table, with the functions of their names;
// none beside a user's member (even one named "CPE"); nothing more at a second pass; nothing on a
// read-only base.
TEST_F(PersonnelsStockes, LesMembresPredefinisDansUneTableVide) {
  struct TCas {
    bool LectureSeule;
    bool AvecMembre;
  };
  for (const TCas& C : {TCas{false, false}, TCas{false, true}, TCas{true, false}}) {
    SCOPED_TRACE(testing::Message() << C.LectureSeule << " " << C.AvecMembre);
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TXiPersonnel& Personnels = *Base.Xi().Table<TXiPersonnel>();
    TXiFonctionPersonnel& Fonctions = *Base.Xi().Table<TXiFonctionPersonnel>();
    const Cardinal Proviseur = Fonctions.CreerArticleSansControle(
        TypeFonctionPersonnel{50, TypeOrigineCreationFonctionPersonnel::OCFP_Proviseur, u"Proviseur", FP_Direction});
    if (C.AvecMembre) {
      TypePersonnel Cpe{};
      Cpe.Ident = 60;
      Cpe.Nom = u"CPE";
      Personnels.CreerArticleSansControle(Cpe);
    }
    for (int Passage = 0; Passage < 2; ++Passage)
      Base.Xi().InitialiserArticlesInitiaux(&TXiPersonnel::Classe(), C.LectureSeule);
    if (C.LectureSeule) {
      EXPECT_EQ(Personnels.NombreArticles(), 0u);
      continue;
    }
    if (C.AvecMembre) {
      EXPECT_EQ(Personnels.NombreArticles(), 1u);
      EXPECT_EQ(Personnels.NumeroDeOrigine(OCPe_Expl_CPE), 0u);
      continue;
    }
    ASSERT_EQ(Personnels.NombreArticles(), 5u);
    const std::pair<TypeOrigineCreationPersonnel, const char16_t*> Attendus[] = {
        {OCPe_Expl_ChefDEtab, u"Chef d'établissement"}, {OCPe_Expl_CPE, u"CPE"}, {OCPe_Expl_AssSociale, u"Ass. sociale"},
        {OCPe_Expl_Surveillant, u"Surveillant"},        {OCPe_Expl_ConseilDiscipline, u"Conseil de discipline"}};
    for (const auto& [Origine, Nom] : Attendus) {
      const Cardinal N = Personnels.NumeroDeOrigine(Origine);
      ASSERT_NE(N, 0u) << StringVersUtf8(Nom);
      EXPECT_EQ(Personnels.Lire(N).Nom, Nom);
      EXPECT_EQ(Personnels.Lire(N).Prenom, u"");
    }
    EXPECT_EQ(Personnels.Lire(Personnels.NumeroDeOrigine(OCPe_Expl_ChefDEtab)).NumeroFonction, Proviseur);
    EXPECT_EQ(Personnels.Lire(Personnels.NumeroDeOrigine(OCPe_Expl_CPE)).NumeroFonction, 0u);  // no such function
  }
}

TEST_F(PersonnelsStockes, LesLiensAuxRessourcesSuiventLaVersion) {
  EXPECT_EQ(InfoType<TypeNetRelationPersonnelRessource>()->FTailleStockee, 13);
  VerifierLayouts({
      {u"RELATIONPERSONNELRESSOURCE", PQV_KRT, {19, 9}, u""},
      {u"RELATIONPERSONNELRESSOURCE", PQV_VELTRAC, {19, 9}, u""},
      {u"RELATIONPERSONNELRESSOURCE", PQV_ZQ, {20, 0, 0, 0}, u"TNetRelationPersonnelRessource"},
      {u"RELATIONPERSONNELRESSOURCE", PQV_DORVAN, {21}, u"TNetRelationPersonnelRessource"},
  });
}

// A link to a class written and read back; a genre beyond the rooms is "Ressource inexistante"
// with resource 0 both ways.
TEST_F(PersonnelsStockes, LesLiensAuxRessourcesSeLisentEtSEcrivent) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  TypePersonnel P{};
  P.Ident = 3;
  const Cardinal Membre = Base.Xi().Table<TXiPersonnel>()->CreerArticleSansControle(P);
  TypeClasse C{};
  C.Ident = 8;
  C.Nom = u"6A";
  const Cardinal Classe6A = Base.Xi().Table<TXiClasse>()->CreerArticleSansControle(C);
  TNetXi& Stockee = StockeeDe(Base, u"RELATIONPERSONNELRESSOURCE");
  auto& Liens = *Base.Xi().Table<TXiRelationPersonnelRessource>();

  const TBytes Octets = TOctetsBloc().C(CanariArticle).C(5).C(3).Octet(static_cast<Byte>(TypeGenreRessource::Classe)).C(8).Octets();
  TRef<IErreur> Erreur;
  LireArticles(Stockee, Octets, 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  const Cardinal Lien = Liens.NumeroDeIdent(5);
  const TypeRelationPersonnelRessource L = Liens.Lire(Lien);
  EXPECT_EQ(L.NumeroPersonnel, Membre);
  EXPECT_EQ(L.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(L.NumeroRessource, Classe6A);
  EXPECT_EQ(EcrireArticle(Stockee, Lien), Octets);

  // Genre 5, read then written.
  LireArticles(Stockee, TOctetsBloc().C(CanariArticle).C(6).C(3).Octet(5).C(8).Octets(), 1, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(Messages(Erreur).find(u"Ressource inexistante"), String::npos);
  EXPECT_EQ(Liens.Lire(Liens.NumeroDeIdent(6)).NumeroRessource, 0u);
  TypeRelationPersonnelRessource Hors{};
  Hors.Ident = 7;
  Hors.NumeroPersonnel = Membre;
  Hors.GenreRessource = static_cast<TypeGenreRessource>(5);
  Hors.NumeroRessource = Classe6A;
  TypeNetRelationPersonnelRessource Ecrit{};
  TRef<IErreur> ErreurEcriture;
  static_cast<TNetRelationPersonnelRessource&>(Stockee).ConvertirXiEnNet(Hors, Ecrit, ErreurEcriture, 0, 0);
  ASSERT_TRUE(ErreurEcriture);
  EXPECT_NE(Messages(ErreurEcriture).find(u"Ressource inexistante"), String::npos);
  EXPECT_EQ(Ecrit.GenreRessource, 5);
  EXPECT_EQ(Ecrit.IdentRessource, 0u);
  EXPECT_EQ(Ecrit.IdentPersonnel, 3u);
}

// Once a base below 21.0.0.0 is read, each staff member is linked to every class but the built-in
// empty one, a journal line each; a member the service refuses is journalled and the next one
// linked; none at 21.0.0.0 (while a two-number 21.0 is below it), nor when the opening asks for
// none.
TEST_F(PersonnelsStockes, LeVieilleBaseRelieSonPersonnelAuxClasses) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::vector<Byte> Version;
    bool SansLiens;
    bool Relie;
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {20, 5}, false, true}, {PQV_KRT, {20, 5}, false, true},     {PQV_DORVAN, {21, 0}, false, true},
      {PQV_VELTRAC, {21, 0, 0, 0}, false, false}, {PQV_VELTRAC, {20, 5}, true, false},
  };
  for (const TCas& Cas1 : Cas) {
    SCOPED_TRACE(testing::Message() << int(Cas1.Produit) << " " << StringVersUtf8(VersionEnChaine(CreerVersion(Cas1.Version), u".")) << " "
                                    << Cas1.SansLiens);
    TJournauxEssaiPublies Journaux;
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Net().SetSansLiensPersonnelClasses(Cas1.SansLiens);
    Base.Charger(Cas1.Produit, Cas1.Version);
    auto& Classes = *Base.Xi().Table<TXiClasse>();
    auto& Personnels = *Base.Xi().Table<TXiPersonnel>();
    std::vector<Cardinal> LClasses, Membres;
    for (Cardinal I = 1; I <= 3; ++I) {
      TypeClasse C{};
      C.Ident = 10 + I;
      C.Nom = u"C" + IntToStr(static_cast<Integer>(I));
      LClasses.push_back(Classes.CreerArticleSansControle(C));
    }
    Classes.SetNumeroClasseVide(LClasses[0]);
    for (Cardinal I = 1; I <= 3; ++I) {
      TypePersonnel P{};
      P.Ident = 20 + I;
      P.Nom = u"P" + IntToStr(static_cast<Integer>(I));
      Membres.push_back(Personnels.CreerArticleSansControle(P));
    }
    Services->FPersonnelRefuse = Membres[1];
    TDictionnaireConvertisseurs* Convertisseurs = Base.Net().GetConvertisseurs();
    ASSERT_NE(Convertisseurs, nullptr);
    EXPECT_EQ(Convertisseurs->Get(CNomConvertisseurRelationPersonnelRessource) != nullptr, Cas1.Relie);
    Convertisseurs->TraiterPostLecture();
    auto& Liens = *Base.Xi().Table<TXiRelationPersonnelRessource>();
    std::vector<String> Relies;
    for (const String& E : Journaux->FEntrees)
      if (E.starts_with(u"Base|Information|Personnel relié")) Relies.push_back(E);
    if (!Cas1.Relie) {
      EXPECT_EQ(Liens.NombreArticles(), 0u);
      EXPECT_TRUE(Relies.empty());
      continue;
    }
    const TCardinalDynArray Attendues{LClasses[1], LClasses[2]};
    EXPECT_EQ(Liens.RessourcesDePersonnel(Membres[0], TypeGenreRessource::Classe), Attendues);
    EXPECT_TRUE(Liens.RessourcesDePersonnel(Membres[1], TypeGenreRessource::Classe).empty());
    EXPECT_EQ(Liens.RessourcesDePersonnel(Membres[2], TypeGenreRessource::Classe), Attendues);
    EXPECT_EQ(Relies, (std::vector<String>{u"Base|Information|Personnel relié à toutes les classes : 21|2|1",
                                           u"Base|Information|Personnel relié à toutes les classes : 23|2|1"}));
    bool RefusJournalise = false;
    for (const String& E : Journaux->FEntrees) RefusJournalise |= E.find(u"TConvertisseurAjoutRelations 22") != String::npos;
    EXPECT_TRUE(RefusJournalise);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
