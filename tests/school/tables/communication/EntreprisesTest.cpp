// The companies' and tutors' tables: the new records' defaults, the company found by name with
// and without the flag, the names of a person in charge and of a tutor in the name formats, the
// texts that address them (a tutor at his company's address), the trades in use and the tutors'
// unique names within a company.
#include "tests/school/tables/communication/AideResponsables.h"

#include "school/tables/people/RequetesVisu_Entreprise.h"
#include "school/tables/life/RequetesVisu_MaitreDeStage.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/life/TableDor_RelationEntrepriseMetier.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Departement.h"

namespace qv {
namespace test {
namespace {

class TablesEntreprises : public BaseResponsables {
 protected:
  Cardinal Entreprise(const String& ARaisonSociale, const String& ANom = u"", const String& APrenom = u"",
                      Cardinal AAdresse = 0, Cardinal ACivilite = 0) {
    TypeEntreprise E;
    Entreprises().InitialiserContenu(E);
    E.RaisonSociale = ARaisonSociale;
    E.NomResponsable = ANom;
    E.PrenomResponsable = APrenom;
    E.NumeroCoordonnees = AAdresse;
    E.NumeroCiviliteResponsable = ACivilite;
    return Entreprises().Creer(E);
  }
  Cardinal Maitre(Cardinal AEntreprise, const String& ANom, const String& APrenoms, Cardinal AAdresse = 0) {
    TypeMaitreDeStage M;
    Maitres().InitialiserContenu(M);
    M.NumeroEntreprise = AEntreprise;
    M.Nom = ANom;
    M.Prenoms = APrenoms;
    M.NumeroCoordonnees = AAdresse;
    M.NumeroAuthentifiant = Login(GAut_Dorvan, GConnex_MaitresStages);
    M.NumeroAuthentifiantENT = Login(GAut_ENT, GConnex_MaitresStages);
    return Maitres().Creer(M);
  }
  Cardinal Civilite(const String& ANom) {
    TypeCivilite C;
    FBase->Table<TXiCivilite>()->InitialiserContenu(C);
    C.Nom = ANom;
    return FBase->Table<TXiCivilite>()->Creer(C);
  }
  TXiEntreprise& Entreprises() { return *FBase->Table<TXiEntreprise>(); }
  TXiMaitreDeStage& Maitres() { return *FBase->Table<TXiMaitreDeStage>(); }
  TRequetesVisuEntreprise& VisuEntreprises() { return *FBase->Requetes<TRequetesVisuEntreprise>(); }
  TRequetesVisuMaitreDeStage& VisuMaitres() { return *FBase->Requetes<TRequetesVisuMaitreDeStage>(); }
};

TEST_F(TablesEntreprises, NouveauxArticles) {
  TypeEntreprise E;
  Entreprises().InitialiserContenu(E);
  TypeEntreprise EAttendue{};
  EAttendue.EstExtrait = true;
  EXPECT_EQ(E, EAttendue);
  TypeMaitreDeStage M;
  Maitres().InitialiserContenu(M);
  TypeMaitreDeStage MAttendu{};
  MAttendu.DestinataireBulletin = MAttendu.DestinataireLettre = MAttendu.EstExtrait = true;
  EXPECT_EQ(M, MAttendu);
}

TEST_F(TablesEntreprises, EntrepriseParRaisonSociale) {
  const Cardinal Premiere = Entreprise(u"Dupont"), Seconde = Entreprise(u"Dupont");
  EXPECT_LT(Premiere, Seconde);
  EXPECT_EQ(Entreprises().GetNumeroParRaisonSociale(u"Dupont", false), Premiere);
  EXPECT_EQ(Entreprises().GetNumeroParRaisonSociale(u"Durand", false), 0u);

  // With the flag only the first article at or after the name reduced to ASCII is looked at:
  // the company when it is that article (trimmed names equal ignoring case and accents), else 0.
  const Cardinal Epicerie = Entreprise(u"Épicerie Lenoir");
  const Cardinal Alpha = Entreprise(u"Alpha");
  struct TCas {
    const char16_t* Nom;
    Cardinal Attendue;
  } Cas[] = {
      {u"EPICERIE LENOIR", Epicerie},  // found ignoring case and accents
      {u"Épicerie Lenoir  ", 0},       // the blanks put the key after it: it sorts before the key
      {u" Dupont", 0},                 // "Alpha" lies between the key and it
      {u" Alpha", Alpha},              // the first article at or after the key, trimmed
      {u"Zèbre", 0},                   // nothing at or after the key
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(Entreprises().GetNumeroParRaisonSociale(C.Nom, true), C.Attendue) << StringVersUtf8(C.Nom);
  EXPECT_EQ(Entreprises().GetNumeroParRaisonSociale(u"Epicerie Lenoir", false), 0u);  // exact without the flag
}

TEST_F(TablesEntreprises, NomsSelonLeMode) {
  const Cardinal M = Civilite(u"M.");
  const Cardinal Complet = Entreprise(u"A", u"martin", u"paul", 0, M), SansPrenom = Entreprise(u"B", u"martin"),
                 Vide = Entreprise(u"C");
  struct TCas {
    Cardinal Entreprise;
    TypeModeNomEtPrenom Mode;
    const char16_t* Attendu;
  } Cas[] = {
      {Complet, MNP_INom_IPrenom, u"MP"},  {SansPrenom, MNP_INom_IPrenom, u"M."}, {Vide, MNP_INom_IPrenom, u""},
      {SansPrenom, MNP_Civ_Nom, u"martin"}, {Complet, MNP_Civ_Nom, u"M. martin"},
      {Complet, MNP_Civ_IPrenom_Nom, u"M. P. martin"}, {Complet, MNP_2eme_Prenom, u""}, {0, MNP_Nom, u""},
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(VisuEntreprises().GetNomIndividu(C.Entreprise, C.Mode), C.Attendu)
        << C.Entreprise << " " << static_cast<int>(C.Mode);
  EXPECT_EQ(VisuEntreprises().GetLibelleCivilite(Complet), u"M.");

  const Cardinal Tuteur = Maitre(Complet, u"Durand", u"Anne");
  EXPECT_EQ(VisuMaitres().GetNomIndividu(Tuteur, MNP_Civ_Prenom_Nom), u"Anne Durand");
  EXPECT_EQ(VisuMaitres().GetNomIndividu(0, MNP_Nom), u"");
}

// A company's texts come from its address, its departement code never; a tutor is addressed at
// his company's address, its defaults when the company has none, never at his own.
TEST_F(TablesEntreprises, TextesDAdresse) {
  TypeDepartement D{};
  D.Code = u"069";
  const Cardinal Rhone = FBase->Table<TXiDepartement>()->Creer(D);
  TypeCoordonnees C;
  Adresses().InitialiserContenu(C);
  C.Adresse1 = u"1 rue Haute";
  C.CodePostal = u"69001";
  C.NumeroDepartement = Rhone;
  const Cardinal Adresse1 = Adresses().Creer(C);
  const Cardinal AvecAdresse = Entreprise(u"A", u"Roux", u"", Adresse1), SansAdresse = Entreprise(u"B");
  EXPECT_EQ(VisuEntreprises().GetAdresse1(AvecAdresse), u"1 rue Haute");
  EXPECT_EQ(VisuEntreprises().GetCodePostal(AvecAdresse), u"69001");
  EXPECT_EQ(VisuEntreprises().GetCodeDepartement(AvecAdresse), u"");
  for (Cardinal N : {Cardinal(0), Cardinal(99)}) {
    EXPECT_EQ(VisuEntreprises().GetAdresse1(N), u"");
    EXPECT_EQ(VisuEntreprises().GetLibelleCivilite(N), u"");
    EXPECT_EQ(VisuEntreprises().GetVille(N), u"");
  }

  const Cardinal Propre = Adresse(u"9 rue du Tuteur");
  const Cardinal ChezA = Maitre(AvecAdresse, u"Durand", u"Anne", Propre), ChezB = Maitre(SansAdresse, u"Petit", u"Luc", Propre);
  EXPECT_EQ(VisuMaitres().GetAdresse1(ChezA), u"1 rue Haute");
  EXPECT_EQ(VisuMaitres().GetCodeDepartement(ChezA), u"");
  TypeCoordonnees Defaut;
  Adresses().InitialiserContenu(Defaut);
  EXPECT_EQ(VisuMaitres().GetAdresse1(ChezB), Defaut.Adresse1);
  EXPECT_EQ(VisuMaitres().GetCodePostal(ChezB), Defaut.CodePostal);
  // His own address is still his record's.
  TypeCoordonnees SaPropre;
  Maitres().GetCoordonnees(ChezB, SaPropre);
  EXPECT_EQ(SaPropre.Adresse1, u"9 rue du Tuteur");
  Entreprises().GetCoordonnees(SansAdresse, SaPropre);
  EXPECT_EQ(SaPropre, Defaut);
}

TEST_F(TablesEntreprises, MetiersEtTuteurs) {
  TypeMetier Metier{};
  Metier.Libelle = u"Boulanger";
  auto& Metiers = *FBase->Table<TXiMetier>();
  const Cardinal Boulanger = Metiers.Creer(Metier);
  Metier.Libelle = u"BOULANGER";
  EXPECT_ANY_THROW(Metiers.Creer(Metier));  // labels compare ignoring case
  const Cardinal A = Entreprise(u"A"), B = Entreprise(u"B");
  auto& Liens = *FBase->Table<TXiRelationEntrepriseMetier>();
  const Cardinal Lien = Liens.Creer({0, A, Boulanger});
  EXPECT_ANY_THROW(Liens.Creer({0, A, Boulanger}));
  EXPECT_ANY_THROW(Liens.Creer({0, A, 0}));  // the trade is required
  EXPECT_EQ(Liens.GetListeNumerosDeMetier(Boulanger), TCardinalDynArray{Lien});
  EXPECT_ANY_THROW(Metiers.Supprimer(Boulanger));
  EXPECT_ANY_THROW(Entreprises().Supprimer(A));
  EXPECT_TRUE(Metiers.ArticleExiste(Boulanger));

  const Cardinal Anne = Maitre(A, u"Durand", u"Anne");
  EXPECT_ANY_THROW(Maitre(A, u"DURAND", u"anne"));
  const Cardinal AutreAnne = Maitre(B, u"Durand", u"Anne");
  EXPECT_NE(AutreAnne, 0u);
  EXPECT_EQ(Maitres().GetListeNumerosParEntreprise(A), TCardinalDynArray{Anne});
  // A tutor needs a company and both his own and his workspace login records.
  TypeMaitreDeStage M;
  Maitres().InitialiserContenu(M);
  M.Nom = u"Sans";
  M.NumeroAuthentifiant = Login(GAut_Dorvan, GConnex_MaitresStages);
  M.NumeroAuthentifiantENT = Login(GAut_ENT, GConnex_MaitresStages);
  EXPECT_ANY_THROW(Maitres().Creer(M));
  M.NumeroEntreprise = A;
  M.NumeroAuthentifiantENT = 0;
  EXPECT_ANY_THROW(Maitres().Creer(M));

  auto& Fonctions = *FBase->Table<TXiFonctionEntreprise>();
  const Cardinal Gerant = Fonctions.Creer({0, u"Gérant"});
  EXPECT_EQ(Fonctions.GetNumeroParNom(u"Gérant"), Gerant);
  EXPECT_EQ(Fonctions.GetNumeroParNom(u"Gerant"), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
