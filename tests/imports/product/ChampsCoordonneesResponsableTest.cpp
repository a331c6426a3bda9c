// The contact and guardian composite fields of the product imports, and the view entries of
// their groups.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "core/base/Unicode.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Profession.h"

namespace qv {
namespace test {

namespace {

class ChampsComposites : public BaseCourante {
 protected:
  // The row read into AGroupe: each named leaf mapped to a column of its name (the mapping kept
  // for the next rows) and given its value, as a real import reads it.
  void Lire(TChampImportExport& AGroupe, const std::vector<std::pair<String, String>>& AValeurs) {
    AGroupe.InitialiserValeur();
    for (const auto& [Nom, Valeur] : AValeurs) {
      TChampImport* Feuille = nullptr;
      for (auto I = AGroupe.GetIterateur(); I->MoveNext();)
        if (I->GetCurrent()->Nom() == Nom) Feuille = dynamic_cast<TChampImport*>(I->GetCurrent());
      ASSERT_NE(Feuille, nullptr) << StringVersUtf8(Nom);
      FCorresp.Associer(Nom, Feuille);
      String V = Valeur;
      Feuille->SetFrom(V, FFormat, true);
    }
  }
  Cardinal Coordonnees(const std::function<void(TypeCoordonnees&)>& AChanger) {
    return ArticleEssai<TXiCoordonnees>(*FBase, FIdent, AChanger);
  }
  TypeCoordonnees CoordonneesStockees(Cardinal N) { return FBase->Table<TXiCoordonnees>()->Lire(N); }
  Cardinal Civilite(const String& ANom) {
    Boolean Cree = false;
    return ChercherOuCreerCiviliteImport(ANom, Cree);
  }
  TypeAuthentifiant Authentifiant(Cardinal N) { return FBase->Table<TXiAuthentifiant>()->Lire(N); }

  TCorrespondanceImport FCorresp{true};
  TOptionsFormatImportExport FFormat;
  Cardinal FIdent = 900;
};

const TSetChampsCoordonnees cToutesParties{tcoordAdresse,   tcoordPays,      tcoordDepartement, tcoordFixe,
                                           tcoordPortable,  tcoordIndicatif, tcoordAccepteSMS,  tcoordTelBureau,
                                           tcoordFax,       tcoordEmail,     tcoordAccepteMail, tcoordAdrPrivee};

// A new record: the texts given replace the defaults, FAX written after BUREAU wins, the town and
// country created and named, the department found by code; without AvecMail the permission
// follows the new address. A second row of the same town creates nothing.
TEST_F(ChampsComposites, CoordonneesNouvelles) {
  TSetChampsCoordonnees SansAvecMail = cToutesParties;
  SansAvecMail.Exclure(tcoordAccepteMail);
  TChampImportCoordonnees Coord(u"COORD", u"2", false, SansAvecMail);
  Lire(Coord, {{u"ADRESSE12", u"1 rue des Lilas"},
               {u"CODEPOSTAL2", u"69001"},
               {u"VILLE2", u"Lyon"},
               {u"PAYS2", u"Italie"},
               {u"DeptCode2", u"069"},
               {u"DeptLib2", u"Rhône"},
               {u"BUREAU2", u"0401"},
               {u"FAX2", u"0402"},
               {u"PORTABLE2", u"0611"},
               {u"EMAIL2", u"a@b.fr"}});
  TypeCoordonnees C;
  TypeListeString Crees;
  EXPECT_TRUE(Coord.MettreAJourLesCoordonnees(FCorresp, 0, C, Crees));
  EXPECT_EQ(C.Adresse1, u"1 rue des Lilas");
  EXPECT_EQ(C.CodePostal, u"69001");
  EXPECT_EQ(C.AutreTelephone, u"0402");
  EXPECT_EQ(C.TelephonePortable.Numero, u"0611");
  EXPECT_EQ(C.Email, u"a@b.fr");
  EXPECT_TRUE(C.EmailAutorise);
  EXPECT_TRUE(C.CourrierPapierAutorise) << "a new record's default, never changed";
  EXPECT_NE(C.NumeroVille, 0u);
  EXPECT_NE(C.NumeroPays, 0u);
  EXPECT_NE(C.NumeroDepartement, 0u);
  EXPECT_EQ(Crees.Count(), 2);
  EXPECT_TRUE(Crees.Contient(u"Ville"));
  EXPECT_TRUE(Crees.Contient(u"Pays"));
  EXPECT_EQ(Coord.GetAdresse1(), u"1 rue des Lilas");

  const Cardinal Lyon = C.NumeroVille;
  Lire(Coord, {{u"VILLE2", u"Lyon"}});
  EXPECT_TRUE(Coord.MettreAJourLesCoordonnees(FCorresp, 0, C, Crees));
  EXPECT_EQ(C.NumeroVille, Lyon);
  EXPECT_EQ(Crees.Count(), 0) << "the town exists now";
  EXPECT_EQ(Coord.GetAdresse1(), u"") << "the first line left empty on this row";
}

// A stored record: empty mapped columns change nothing but the permissions, which take the
// row's value (an empty one withdrawing it); without AvecMail the permission stays while the
// address stays.
TEST_F(ChampsComposites, CoordonneesStockees) {
  const Cardinal Stocke = Coordonnees([](TypeCoordonnees& C) {
    C.Adresse1 = u"2 place Bellecour";
    C.Email = u"x@y.fr";
    C.TelephoneFixe = u"0478";
  });
  TChampImportCoordonnees Coord(u"COORD", false, cToutesParties);
  std::vector<std::pair<String, String>> Vide;
  for (const char16_t* Nom : {u"ADRESSE1", u"ADRESSE2", u"ADRESSE3", u"ADRESSE4", u"CODEPOSTAL", u"VILLE", u"DeptCode",
                              u"DeptLib", u"PAYS", u"TEL", u"PORTABLE", u"INDIC", u"BUREAU", u"FAX", u"AvecSMS", u"EMAIL",
                              u"AvecMail", u"AdrPrivee"})
    Vide.emplace_back(Nom, u"");
  Lire(Coord, Vide);
  TypeCoordonnees C;
  TypeListeString Crees;
  EXPECT_FALSE(Coord.MettreAJourLesCoordonnees(FCorresp, Stocke, C, Crees));
  EXPECT_EQ(C.Adresse1, u"2 place Bellecour");
  EXPECT_EQ(C.TelephoneFixe, u"0478");
  EXPECT_EQ(C.Email, u"x@y.fr");

  const Cardinal Permis = Coordonnees([](TypeCoordonnees& C) {
    C.Email = u"x@y.fr";
    C.EmailAutorise = true;
    C.SMSAutorise = true;
  });
  Lire(Coord, {{u"AvecMail", u""}, {u"EMAIL", u"z@w.fr"}});
  EXPECT_TRUE(Coord.MettreAJourLesCoordonnees(FCorresp, Permis, C, Crees));
  EXPECT_FALSE(C.EmailAutorise) << "an empty AvecMail withdraws it";
  EXPECT_FALSE(C.SMSAutorise) << "AvecSMS still mapped, and empty";

  TCorrespondanceImport SansAvecMail(true);
  std::swap(FCorresp, SansAvecMail);
  Lire(Coord, {{u"EMAIL", u"z@w.fr"}});
  EXPECT_TRUE(Coord.MettreAJourLesCoordonnees(FCorresp, Permis, C, Crees));
  EXPECT_TRUE(C.EmailAutorise) << "an address kept keeps its permission";
  TListeChampRapport Rapport;
  Coord.RapportDeModification(FCorresp, Permis, C, Rapport);
  ASSERT_EQ(Rapport.NombreElements(), 1);
  EXPECT_EQ(Rapport.GetElement(0).Nom, u"EMAIL");
  EXPECT_TRUE(Rapport.GetElement(0).Modifie);
}

class ChampResponsable : public ChampsComposites {
 protected:
  struct TResultat {
    Boolean Trouve = false;
    Cardinal Numero = 0, Parente = 0;
    TypeResponsable Responsable;
    TypeCoordonnees Coordonnees;
    TypeAuthentifiant Authentifiant, ENT, CAS;
    Boolean EstCree = false;
    TypeListeString Crees;
  };
  TResultat Chercher(TChampImportResponsable& AChamp, Cardinal AEleve, Boolean ACreation) {
    TResultat R;
    R.Trouve = AChamp.ChercherOuCreerUnResponsable(FCorresp, AEleve, ACreation, R.Numero, R.Parente, R.Responsable,
                                                   R.Coordonnees, R.Authentifiant, R.ENT, R.CAS, R.EstCree, R.Crees);
    return R;
  }
  TypeResponsable Stocke(Cardinal N) { return Responsables().Lire(N); }
  void Login(Cardinal AResponsable, TypeGenreAuthentifiant AGenre, const String& ALogin) {
    TypeAuthentifiant A;
    FBase->Table<TXiAuthentifiant>()->InitialiserAuthentifiant(AGenre, GConnex_Resp, A);
    A.Login.SetValeur(ALogin);
    const auto S = GetServiceResponsable(Liste());
    if (AGenre == GAut_ENT)
      S->ModifierAuthentifiantENT(AResponsable, A, false);
    else
      S->ModifierAuthentifiantCAS(AResponsable, A, false);
  }
  const TSetChampsResponsable cParties{trespLogin, trespCAS, trespLoginENT, trespParente, trespCivilite};
};

// The group is given only with a surname.
TEST_F(ChampResponsable, RenseigneParLeNom) {
  TChampImportResponsable Champ(u"Responsable1", u"1", false, cParties);
  Lire(Champ, {{u"NOM1", u""}, {u"PRENOM1", u"Jean"}, {u"ADRESSE11", u"1 rue A"}});
  EXPECT_FALSE(Champ.ValeurEstRenseignee());
  Lire(Champ, {{u"NOM1", u"Dupont"}});
  EXPECT_TRUE(Champ.ValeurEstRenseignee());
}

// The report's list of a row names the mapped columns, the contact's among them, and shows no
// login or password.
TEST_F(ChampResponsable, RapportSansIdentifiants) {
  TChampImportResponsable Champ(u"Responsable1", u"1", false, cParties);
  Lire(Champ, {{u"NOM1", u"Dupont"}, {u"ADRESSE11", u"1 rue A"}, {u"UID1", u"jdupont"}, {u"MDP1", u"secret"}});
  TListeChampRapport Liste;
  Champ.RapportDefinition(FCorresp, Liste, false);
  ASSERT_EQ(Liste.NombreElements(), 4);
  std::vector<String> Noms;
  for (Integer I = 0; I < Liste.NombreElements(); ++I) {
    const TypeChampRapport E = Liste.GetElement(I);
    Noms.push_back(E.Nom);
    EXPECT_EQ(E.Valeur.find(u"ecret"), String::npos);
    EXPECT_EQ(E.Valeur.find(u"dupont"), String::npos);
  }
  EXPECT_EQ(Noms, (std::vector<String>{u"NOM1", u"ADRESSE11", u"UID1", u"MDP1"}));
  EXPECT_EQ(Liste.GetElement(0).Valeur, u"Dupont");
}

// Which guardian a row names: by names, title and first line ignoring case and accents; else the
// student's of those names with the row's title; a row without first names but with a title
// prefers the student's guardian to an unlinked namesake, a row without title the namesake.
TEST_F(ChampResponsable, ResponsableTrouve) {
  const Cardinal M = Civilite(u"M."), Mme = Civilite(u"Mme");
  const Cardinal Eleve1 = Eleve(u"ELEVE");
  const Cardinal DupontM = Responsable(u"Dupont", u"Jean", u"1 rue A", M);
  const Cardinal DupontMme = Responsable(u"Dupont", u"Jean", u"2 rue B", Mme);
  const Cardinal MartinLie = Responsable(u"Martin", u"", u"5 rue C", Mme);
  const Cardinal MartinAutre = Responsable(u"Martin", u"", u"", 0);
  Lien(Eleve1, DupontMme, 1);
  Lien(Eleve1, DupontM, 2);
  Lien(Eleve1, MartinLie, 0);
  const struct {
    const char* Cas;
    std::vector<std::pair<String, String>> Ligne;
    Cardinal Attendu;
  } Cas[] = {
      {"title and line", {{u"CIVILITE", u"M."}, {u"NOM", u"DUPONT"}, {u"PRENOM", u"jean"}, {u"ADRESSE1", u"1 RUE A"}}, DupontM},
      {"line elsewhere, linked with the title", {{u"CIVILITE", u"M."}, {u"NOM", u"Dupont"}, {u"PRENOM", u"Jean"}, {u"ADRESSE1", u"9 rue Z"}}, DupontM},
      {"no first names, a title", {{u"CIVILITE", u"M."}, {u"NOM", u"Martin"}}, MartinLie},
      {"no first names, no title", {{u"NOM", u"Martin"}}, MartinAutre},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Cas);
    TChampImportResponsable Champ(u"Responsable", false, cParties);
    FCorresp.Vider();
    Lire(Champ, C.Ligne);
    const TResultat R = Chercher(Champ, Eleve1, false);
    EXPECT_TRUE(R.Trouve);
    EXPECT_FALSE(R.EstCree);
    EXPECT_EQ(R.Numero, C.Attendu);
  }
  // Nobody of those names: a new one is prepared, nothing written without creation allowed.
  const Cardinal Avant = Responsables().NombreArticles();
  TChampImportResponsable Champ(u"Responsable", false, cParties);
  FCorresp.Vider();
  Lire(Champ, {{u"NOM", u"Durand"}, {u"PRENOM", u"Luc"}, {u"VILLE", u"Lyon"}, {u"UID", u"ldurand"}});
  const TResultat R = Chercher(Champ, Eleve1, false);
  EXPECT_FALSE(R.Trouve);
  EXPECT_TRUE(R.EstCree);
  EXPECT_EQ(R.Numero, 0u);
  EXPECT_EQ(R.Responsable.Nom, u"Durand");
  EXPECT_EQ(R.Authentifiant.GenreConnexion, GConnex_Resp);
  EXPECT_EQ(R.Authentifiant.Login.GetValeur(), u"LDURAND");
  EXPECT_TRUE(R.Crees.Contient(u"Ville"));
  EXPECT_EQ(Responsables().NombreArticles(), Avant);
}

// With creation allowed: a new guardian is created with his contact, login and password (in
// capitals); a found one is rewritten when the row changes him, his password written; without
// creation allowed the found one is left as stored and the prepared records carry the row.
TEST_F(ChampResponsable, CreationEtModification) {
  TChampImportResponsable Champ(u"Responsable", false, cParties);
  Lire(Champ, {{u"CIVILITE", u"Mme"},
               {u"NOM", u"Durand"},
               {u"PRENOM", u"Anne"},
               {u"ADRESSE1", u"3 rue D"},
               {u"VILLE", u"Lyon"},
               {u"PROFESSION", u"Boulangère"},
               {u"PARENTE", u"Mère"},
               {u"UID", u"adurand"},
               {u"MDP", u"secret"}});
  TResultat R = Chercher(Champ, 0, true);
  ASSERT_TRUE(R.Trouve);
  EXPECT_TRUE(R.EstCree);
  const Cardinal Durand = R.Numero;
  ASSERT_NE(Durand, 0u);
  EXPECT_NE(R.Parente, 0u);
  for (const char16_t* Cree : {u"Civilite", u"Ville", u"Profession", u"Parente"})
    EXPECT_TRUE(R.Crees.Contient(Cree)) << StringVersUtf8(Cree);
  TypeResponsable D = Stocke(Durand);
  EXPECT_EQ(D.Prenoms, u"Anne");
  EXPECT_EQ(D.NumeroCivilite, Civilite(u"Mme"));
  EXPECT_NE(D.NumeroProfession, 0u);
  EXPECT_EQ(CoordonneesStockees(D.NumeroCoordonnees).Adresse1, u"3 rue D");
  EXPECT_EQ(Authentifiant(D.NumeroAuthentifiant).Login.GetValeur(), u"ADURAND");
  EXPECT_EQ(Authentifiant(D.NumeroAuthentifiant).MotDePasse.GetValeur(), u"SECRET");

  // The same row finds him and changes nothing but what it changes.
  Lire(Champ, {{u"CIVILITE", u"Mme"}, {u"NOM", u"Durand"}, {u"PRENOM", u"Anne"}, {u"ADRESSE1", u"3 rue D"},
               {u"PROFESSION", u"Pâtissière"}, {u"MDP", u"autre"}});
  R = Chercher(Champ, 0, false);
  EXPECT_EQ(R.Numero, Durand);
  EXPECT_NE(R.Responsable.NumeroProfession, D.NumeroProfession);
  EXPECT_EQ(R.Authentifiant.MotDePasse.GetValeur(), u"AUTRE");
  EXPECT_EQ(Stocke(Durand).NumeroProfession, D.NumeroProfession) << "nothing written without creation allowed";
  EXPECT_EQ(Authentifiant(D.NumeroAuthentifiant).MotDePasse.GetValeur(), u"SECRET");

  R = Chercher(Champ, 0, true);
  EXPECT_TRUE(R.Trouve);
  EXPECT_FALSE(R.EstCree);
  EXPECT_EQ(Stocke(Durand).NumeroProfession, R.Responsable.NumeroProfession);
  EXPECT_EQ(Authentifiant(Stocke(Durand).NumeroAuthentifiant).MotDePasse.GetValeur(), u"AUTRE");
  EXPECT_EQ(Authentifiant(Stocke(Durand).NumeroAuthentifiant).Login.GetValeur(), u"ADURAND");
}

// A workspace login the guardian already holds is not written again (writing it would drop his
// CAS login); another one is.
TEST_F(ChampResponsable, LoginENTInchange) {
  const Cardinal Dupont = Responsable(u"Dupont", u"Jean");
  Login(Dupont, GAut_ENT, u"ENTJD");
  Login(Dupont, GAut_CAS, u"CASJD");
  ASSERT_NE(Stocke(Dupont).NumeroAuthentifiantCAS, 0u);
  TChampImportResponsable Champ(u"Responsable", false, cParties);
  Lire(Champ, {{u"NOM", u"Dupont"}, {u"PRENOM", u"Jean"}, {u"UIDENT", u"entjd"}});
  EXPECT_TRUE(Chercher(Champ, 0, true).Trouve);
  ASSERT_NE(Stocke(Dupont).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Authentifiant(Stocke(Dupont).NumeroAuthentifiantCAS).Login.GetValeur(), u"CASJD");

  Lire(Champ, {{u"NOM", u"Dupont"}, {u"PRENOM", u"Jean"}, {u"UIDENT", u"entjd2"}});
  EXPECT_TRUE(Chercher(Champ, 0, true).Trouve);
  EXPECT_EQ(Authentifiant(Stocke(Dupont).NumeroAuthentifiantENT).Login.GetValeur(), u"ENTJD2");
}

// The guardian group after its anchor, its contact group after its COORD entry, all suffixed;
// an unknown anchor leaves the list as it is.
TEST(VuesGroupes, Insertions) {
  const TListeViewImportExportChamps Liste{{u"NOM", nullptr, 25}, {u"Responsable1", nullptr, 0}, {u"DozeZod", nullptr, 0}};
  TListeViewImportExportChamps R;
  InsererResponsableVue(u"Responsable1", u"1", Liste, R);
  ASSERT_EQ(R.size(), Liste.size() + 18 + 20);
  EXPECT_EQ(R[1].NomRef, u"Responsable1");
  EXPECT_EQ(R[2].NomRef, u"CIVILITE1");
  const auto Coord = std::find_if(R.begin(), R.end(), [](const auto& E) { return E.NomRef == u"COORD1"; });
  ASSERT_NE(Coord, R.end());
  EXPECT_EQ((Coord + 1)->NomRef, u"ADRESSE11");
  EXPECT_EQ((Coord + 20)->NomRef, u"AdrPrivee1");
  EXPECT_EQ((Coord + 21)->NomRef, u"PARENTE1");
  EXPECT_EQ(R.back().NomRef, u"DozeZod");

  InsererDozeZodVue(u"DozeZod", R, R);
  EXPECT_EQ(R.back().NomRef, u"LE_Etat");
  EXPECT_EQ(Texte(*R.back().NomAffichage), u"Etat");
  TListeViewImportExportChamps Inchangee;
  InsererCoordonneesVue(u"Absente", Liste, Inchangee);
  ASSERT_EQ(Inchangee.size(), Liste.size());
}

}  // namespace

}  // namespace test
}  // namespace qv
