// The students and guardians of the SCONET transfer on the school side, called with the plain
// records the staging side hands over: a student found again by his key, created in his class,
// skipped or refused by the options, his town of birth, regime, country and telephone; the
// leaving dates of an existing student; his class rows; the guardians' civility and matching.
#include <gtest/gtest.h>

#include <functional>

#include "core/base/DateHeure.h"
#include "imports/MAJClassePostImport.h"
#include "imports/national/transferts/ServicesSconetEcole.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

// The bounds of the school year for these tests. They are fixed dates, so no result depends on the
// day the tests run, and memberships and class searches below use the same two values.
const TDateTime KRentree = EncodeDate(2026, 9, 1);
const TDateTime KFinAnnee = EncodeDate(2027, 6, 30);

class ElevesSconet : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    // The end of the year is passed before its start, the reverse of the order in the method's
    // name.
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, KFinAnnee, KRentree);
    F3A = ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& C) { C.Nom = u"3A"; });
    F4B = ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& C) { C.Nom = u"4B"; });
    const auto Departement = [&](const char16_t* ACode) {
      return ArticleEssai<TXiDepartement>(*FBase, FIdent, [&](TypeDepartement& D) { D.Code = ACode; });
    };
    const auto Ville = [&](const char16_t* ALibelle, Cardinal ADepartement) {
      return ArticleEssai<TXiVille>(*FBase, FIdent, [&](TypeVille& V) {
        V.Libelle = ALibelle;
        V.NumeroDepartement = ADepartement;
      });
    };
    // Paris and Saint-Denis carry a department suffix in their label and the town of department
    // 099 does not. The birth town test relies on these three forms, and on there being no other
    // town at the start.
    FParis = Ville(u"PARIS (75)", Departement(u"075"));
    FSaintDenis = Ville(u"SAINT-DENIS (974)", Departement(u"974"));
    FAilleurs = Ville(u"AILLEURS", Departement(u"099"));
    // The run starts once the year, the classes and the towns are in the base, and TearDown ends
    // it before the base itself is taken down.
    FServices.DebuterRun();
  }
  void TearDown() override {
    FServices.TerminerRun();
    BaseCourante::TearDown();
  }

  // A student of the export: the fields every case needs.
  TEleveSconet Export(const char16_t* ANom) {
    TEleveSconet E;
    // Each student his own ident: the matcher would take one of the same ident for him.
    E.IdentSconet = ++FIdentSconet;
    E.Nom = ANom;
    E.Prenom = u"Lea";
    E.DateNaissance = EncodeDate(2012, 3, 4);
    return E;
  }
  // A student of the base, in class AClasse for the dates given, leaving the school on ASortie.
  Cardinal EleveDeLaBase(const char16_t* ANom, Cardinal AClasse, TDateTime ADebut, TDateTime AFin, TDateTime ASortie) {
    const Cardinal N = Eleve(ANom);
    TXiEleve& Eleves = *FBase->Table<TXiEleve>();
    TypeEleve E = Eleves.Lire(N);
    E.Prenom = u"Lea";
    E.InfoNaissance.Date = EncodeDate(2012, 3, 4);
    E.DateSortieEtablissement = ASortie;
    // Tests write to his coordinates through this number, so a student who has none yet is given
    // an empty record.
    if (!E.NumeroCoordonnees)
      E.NumeroCoordonnees = ArticleEssai<TXiCoordonnees>(*FBase, FIdent, [](TypeCoordonnees&) {});
    Eleves.ModifierArticleSansControle(N, E);
    if (AClasse) Membre(N, Classe, AClasse, ADebut, AFin);
    return N;
  }
  // The class is asked for over the whole school year, the period used by most memberships made
  // here.
  Cardinal ClasseDe(Cardinal AEleve) {
    return FBase->Requetes<TRequetesEleveVlt>()->GetClasseDeLElevePourLaPeriode(AEleve, KRentree, KFinAnnee);
  }
  TypeCoordonnees CoordonneesDe(Cardinal AEleve) {
    TypeCoordonnees C;
    FBase->Table<TXiEleve>()->LireCoordonnees(AEleve, C);
    return C;
  }
  // Starts a new students' pass for each call, so the options hold for this one student. They are
  // given in the order: update existing students, create new ones, reference date; 0 stands for no
  // reference date.
  TResultatEleveSconet Transferer(const TEleveSconet& E, TOptionsElevesSconet AOptions) {
    FServices.DebuterEleves(AOptions);
    return FServices.TransfererEleve(E);
  }

  TServicesSconetEcole FServices{nullptr};
  Cardinal FIdent = 9000;
  // Incremented before use, so the first exported student gets 4321. Students made directly in the
  // base keep 0, which lets a test see whether the transfer has written their record.
  Cardinal FIdentSconet = 4320;
  Cardinal F3A = 0, F4B = 0, FParis = 0, FSaintDenis = 0, FAilleurs = 0;
};

TEST_F(ElevesSconet, UnNouvelElevePrendSaClasseEtLesValeursDeLExport) {
  TEleveSconet E = Export(u"DUPONT");
  E.Fille = true;
  E.AvecClasse = true;
  E.CodeClasse = u"3A";
  // Blanks, hyphen and dot are mixed on purpose: the number stored must be the bare digits,
  // "0612345678".
  E.TelephonePortable = u"06 12-34.56 78";
  E.SMSAccepte = true;
  E.AvecAdresse = true;
  E.Ligne1Adresse = u"1 RUE HAUTE";
  E.CodePostal = u"75001";
  E.LLPays = u"ATLANTIDE";
  // Neither the label nor the code matches a country the test has made, so the transfer has to add
  // one, checked at the end of this test.
  E.CodePays = u"999";
  E.Regime = {true, u"4", u"INTERNE"};
  E.DepartementNaissance = {true, u"075", u"PARIS"};
  E.LibelleVilleNaissance = u"PARIS";
  // He has no leaving date, so the reference date of 5 September 2026 must not mark him for
  // deletion.
  const TResultatEleveSconet R = Transferer(E, {false, true, EncodeDate(2026, 9, 5)});
  ASSERT_EQ(R.Resultat, TypeResultatEleveSconet::Reussi);
  EXPECT_FALSE(R.ASupprimer);
  ASSERT_NE(R.Numero, 0u);
  const TypeEleve B = FBase->Table<TXiEleve>()->Lire(R.Numero);
  EXPECT_EQ(B.Nom, u"DUPONT");
  EXPECT_EQ(B.IdentSconet, E.IdentSconet);
  EXPECT_TRUE(B.InfoNaissance.Sexe);
  // The export says "PARIS" in department "075" and the base has "PARIS (75)". The same number as
  // FParis shows that the town was found and not made a second time.
  EXPECT_EQ(B.InfoNaissance.NumeroVilleNaissance, FParis);
  EXPECT_EQ(ClasseDe(R.Numero), F3A);
  // A boarding regime is made for the label "INTERNE" written so.
  TXiRegimeEleve& Regimes = *FBase->Table<TXiRegimeEleve>();
  ASSERT_NE(B.ScolariteActive.NumeroRegimeEleve, 0u);
  EXPECT_TRUE(Regimes.Lire(B.ScolariteActive.NumeroRegimeEleve).Internat);
  EXPECT_EQ(Regimes.Lire(B.ScolariteActive.NumeroRegimeEleve).CodeSconet, u"4");
  const TypeCoordonnees C = CoordonneesDe(R.Numero);
  EXPECT_EQ(C.TelephonePortable.Numero, u"0612345678");
  EXPECT_TRUE(C.SMSAutorise);
  EXPECT_EQ(C.Adresse1, u"1 RUE HAUTE");
  EXPECT_EQ(C.CodePostal, u"75001");
  // A country of a new label, named and of that nationality.
  ASSERT_NE(C.NumeroPays, 0u);
  const TypePays P = FBase->Table<TXiPays>()->Lire(C.NumeroPays);
  EXPECT_EQ(P.Nom, u"ATLANTIDE");
  EXPECT_EQ(P.Nationalite, u"ATLANTIDE");
}

TEST_F(ElevesSconet, UnRegimeInterneEnMinusculesNEstPasUnInternat) {
  TXiRegimeEleve& Regimes = *FBase->Table<TXiRegimeEleve>();
  TEleveSconet Autre = Export(u"DURAND");
  Autre.Regime = {true, u"5", u"Interne"};
  // The label differs from the previous test's "INTERNE" by its case alone. The regime is still
  // made, but not as a boarding one, so the comparison is case sensitive.
  const TResultatEleveSconet R2 = Transferer(Autre, {false, true, 0});
  ASSERT_EQ(R2.Resultat, TypeResultatEleveSconet::Reussi);
  const Cardinal Regime = FBase->Table<TXiEleve>()->Lire(R2.Numero).ScolariteActive.NumeroRegimeEleve;
  ASSERT_NE(Regime, 0u);
  EXPECT_FALSE(Regimes.Lire(Regime).Internat);
  // No address country: none.
  EXPECT_EQ(CoordonneesDe(R2.Numero).NumeroPays, 0u);
}

TEST_F(ElevesSconet, LaVilleDeNaissanceSelonLeCodeDuDepartement) {
  struct TCas {
    const char16_t* Code;
    const char16_t* Libelle;
    const char16_t* Attendue;  // the town's label in the base
  };
  // The department code decides the label looked for: "075" loses its zero and gives " (75)",
  // "974" gives " (974)", while "099" and "990" leave the town's name bare.
  const std::vector<TCas> Cas{{u"075", u"PARIS", u"PARIS (75)"},
                              {u"974", u"SAINT-DENIS", u"SAINT-DENIS (974)"},
                              {u"099", u"AILLEURS", u"AILLEURS"},
                              // An unknown department is made, the town of the bare label in it.
                              {u"990", u"LOIN", u"LOIN"}};
  Integer I = 0;
  for (const TCas& C : Cas) {
    TEleveSconet E = Export(u"NAISSANCE");
    // First names Pa, Pb, Pc and Pd keep the four apart. With equal name, first name and birth
    // date, the second would be taken for the first, already in the base.
    E.Prenom = String(u"P") + String(1, char16_t(u'a' + I++));
    E.DepartementNaissance = {true, C.Code, u"DEPARTEMENT"};
    E.LibelleVilleNaissance = C.Libelle;
    // The commune code is the same in the four cases, so the differences between them come from
    // the department and the label.
    E.CodeCommuneNaissance = u"99001";
    const TResultatEleveSconet R = Transferer(E, {false, true, 0});
    ASSERT_EQ(R.Resultat, TypeResultatEleveSconet::Reussi) << StringVersUtf8(C.Code);
    const Cardinal Ville = FBase->Table<TXiEleve>()->Lire(R.Numero).InfoNaissance.NumeroVilleNaissance;
    ASSERT_NE(Ville, 0u) << StringVersUtf8(C.Code);
    const TypeVille V = FBase->Table<TXiVille>()->Lire(Ville);
    EXPECT_EQ(V.Libelle, String(C.Attendue)) << StringVersUtf8(C.Code);
    EXPECT_EQ(FBase->Table<TXiDepartement>()->Lire(V.NumeroDepartement).Code, String(C.Code)) << StringVersUtf8(C.Code);
  }
  // Three towns from SetUp and "LOIN": the first three cases must have found theirs.
  EXPECT_EQ(FBase->Table<TXiVille>()->NombreArticles(), 4u);
}

TEST_F(ElevesSconet, LesNouveauxElevesSelonLesOptionsEtLaDateDeReference) {
  // The cases turn on this day. The student who left on 5 September is made and marked for
  // deletion; the one who left on the 4th is ignored and never reaches the base.
  const TDateTime Reference = EncodeDate(2026, 9, 5);
  struct TCas {
    const char16_t* Nom;
    Boolean Nouveaux;
    TDateTime Sortie;
    TypeResultatEleveSconet Resultat;
    Boolean Cree;
    Boolean ASupprimer;
  };
  const std::vector<TCas> Cas{
      {u"SANSOPTION", false, 0, TypeResultatEleveSconet::Echec, false, false},
      {u"PRESENT", true, 0, TypeResultatEleveSconet::Reussi, true, false},
      // Left on the reference date itself: made, then deleted at the end unless his class changes.
      {u"PARTILEJOUR", true, Reference, TypeResultatEleveSconet::Reussi, true, true},
      {u"PARTIAVANT", true, Reference - 1, TypeResultatEleveSconet::Ignore, false, false}};
  for (const TCas& C : Cas) {
    TEleveSconet E = Export(C.Nom);
    E.DateSortie = C.Sortie;
    const TResultatEleveSconet R = Transferer(E, {false, C.Nouveaux, Reference});
    EXPECT_EQ(R.Resultat, C.Resultat) << StringVersUtf8(C.Nom);
    EXPECT_EQ(R.ASupprimer, C.ASupprimer) << StringVersUtf8(C.Nom);
    const Cardinal Trouve = FBase->Table<TXiEleve>()->ChercherParNomPrenomNaissance(C.Nom, u"Lea", E.DateNaissance);
    EXPECT_EQ(Trouve != 0, C.Cree) << StringVersUtf8(C.Nom);
    // Holds for the refused and ignored students too: the transfer then answers 0, and the search
    // by name finds nothing.
    EXPECT_EQ(R.Numero, Trouve) << StringVersUtf8(C.Nom);
  }
}

TEST_F(ElevesSconet, LesDatesDeSortieDUnEleveExistant) {
  // The last class membership ends on 1 February 2027. A leaving date of 1 March is after it and
  // is kept; FinClasse - 10, that is 22 January, is before it and has to be replaced or refused.
  const TDateTime FinClasse = EncodeDate(2027, 2, 1);
  const TDateTime SortieBase = EncodeDate(2027, 3, 1);
  const TDateTime SortieExport = EncodeDate(2027, 4, 1);
  struct TCas {
    const char16_t* Nom;
    TDateTime Sortie;        // in the base
    TDateTime SortieExport;  // in the export
    Boolean MiseAJour;
    TypeResultatEleveSconet Resultat;
    TDateTime SortieApres;
    Boolean Ecrit;  // the record written (it takes the export's ident)
  };
  const std::vector<TCas> Cas{
      // Set and not before the last class membership: kept, whatever the export says.
      {u"GARDE", SortieBase, SortieExport, true, TypeResultatEleveSconet::Reussi, SortieBase, true},
      {u"GARDESANSMAJ", SortieBase, SortieExport, false, TypeResultatEleveSconet::Reussi, SortieBase, false},
      // None in the export: cleared on an update.
      {u"EFFACE", SortieBase, 0, true, TypeResultatEleveSconet::Reussi, 0, true},
      // Before the last class membership: taken from the export on an update, refused without.
      {u"PRISE", FinClasse - 10, SortieExport, true, TypeResultatEleveSconet::Reussi, SortieExport, true},
      {u"REFUS", FinClasse - 10, SortieExport, false, TypeResultatEleveSconet::Echec, FinClasse - 10, false}};
  for (const TCas& C : Cas) {
    const Cardinal N = EleveDeLaBase(C.Nom, F3A, KRentree, FinClasse, C.Sortie);
    TEleveSconet E = Export(C.Nom);
    E.DateSortie = C.SortieExport;
    // Creation is off, so a student who was not recognised would be refused instead of being made
    // a second time under the same name.
    const TResultatEleveSconet R = Transferer(E, {C.MiseAJour, false, 0});
    const std::string Nom = StringVersUtf8(C.Nom);
    EXPECT_EQ(R.Resultat, C.Resultat) << Nom;
    if (C.Resultat == TypeResultatEleveSconet::Reussi) {
      EXPECT_EQ(R.Numero, N) << Nom;
    }
    const TypeEleve B = FBase->Table<TXiEleve>()->Lire(N);
    EXPECT_EQ(B.DateSortieEtablissement, C.SortieApres) << Nom;
    // The ident is the trace of a write: the student of the base starts with 0. "GARDESANSMAJ"
    // succeeds and still has 0, so success without the update option does not mean that the record
    // was written.
    EXPECT_EQ(B.IdentSconet, C.Ecrit ? E.IdentSconet : 0u) << Nom;
  }
}

TEST_F(ElevesSconet, UnEleveExistantGardeCeQueLExportNeDonnePas) {
  const Cardinal N = EleveDeLaBase(u"MARTIN", F3A, KRentree, KFinAnnee, 0);
  TXiEleve& Eleves = *FBase->Table<TXiEleve>();
  {
    // Gives the base a consent, a portable number, an e-mail and a second first name. The export
    // will have none of them, so each must still be there after the update.
    TypeCoordonnees C = CoordonneesDe(N);
    C.SMSAutorise = true;
    C.TelephonePortable.Numero = u"0600000000";
    C.Email = u"ancien@exemple.fr";
    FBase->Table<TXiCoordonnees>()->ModifierArticleSansControle(Eleves.Lire(N).NumeroCoordonnees, C);
    // Read again after the coordinates are written, since the student's record and his coordinates
    // are separate articles and each is modified through its own table.
    TypeEleve B = Eleves.Lire(N);
    B.Prenom2 = u"Marie";
    Eleves.ModifierArticleSansControle(N, B);
  }
  TEleveSconet E = Export(u"MARTIN");
  E.NumeroNational = u"123456789AB";
  E.Email = u"";
  const TResultatEleveSconet R = Transferer(E, {true, false, 0});
  ASSERT_EQ(R.Resultat, TypeResultatEleveSconet::Reussi);
  const TypeEleve B = Eleves.Lire(N);
  // The counterpart of the values kept: the update did take place, and it wrote what the export
  // gives.
  EXPECT_EQ(B.NumeroNational, u"123456789AB");
  EXPECT_EQ(B.Prenom2, u"Marie");
  const TypeCoordonnees C = CoordonneesDe(N);
  // An empty portable number and e-mail leave them, and the consent, as they were.
  EXPECT_TRUE(C.SMSAutorise);
  EXPECT_EQ(C.TelephonePortable.Numero, u"0600000000");
  EXPECT_EQ(C.Email, u"ancien@exemple.fr");
}

TEST_F(ElevesSconet, LesLignesDeClasse) {
  // In 3A, a division row whose class resolves to nothing: a change towards no class, for the
  // post-import screen, dated from the year's first day.
  const Cardinal DansUneClasse = EleveDeLaBase(u"CHANGE", F3A, KRentree, KFinAnnee, 0);
  // Without class: placed at once in 4B, no row.
  const Cardinal SansClasse = EleveDeLaBase(u"PLACE", 0, 0, 0, 0);
  // Already in 3A: nothing.
  EleveDeLaBase(u"RESTE", F3A, KRentree, KFinAnnee, 0);
  // Builds a class row that finds its student by name, first name and birth date. Groupe is left
  // as it is, unlike in the group test below.
  const auto Ligne = [](const char16_t* ANom, const char16_t* ACode) {
    TStructureEleveSconet L;
    L.Nom = ANom;
    L.Prenom = u"Lea";
    L.DateNaissance = EncodeDate(2012, 3, 4);
    L.CodeStructure = ACode;
    return L;
  };
  EXPECT_EQ(FServices.TransfererStructureEleve(Ligne(u"CHANGE", u"9Z")), TypeResultatStructureSconet::ChangementClasse);
  // The same result as for "CHANGE", though the two are handled differently: he is put in 4B at
  // once, while the other waits for the post-import screen.
  EXPECT_EQ(FServices.TransfererStructureEleve(Ligne(u"PLACE", u"4B")), TypeResultatStructureSconet::ChangementClasse);
  EXPECT_EQ(FServices.TransfererStructureEleve(Ligne(u"RESTE", u"3A")), TypeResultatStructureSconet::Reussi);
  // No student of that name is in the base, so the row is refused even though its class exists.
  EXPECT_EQ(FServices.TransfererStructureEleve(Ligne(u"INCONNU", u"3A")), TypeResultatStructureSconet::Echec);

  EXPECT_EQ(ClasseDe(SansClasse), F4B);
  TXiMAJClassePostImport* Changements = TableMAJClassePostImport();
  ASSERT_NE(Changements, nullptr);
  std::vector<TypeMAJClassePostImport> Lignes;
  for (Cardinal N : Changements->ListeNumeros()) Lignes.push_back(Changements->Lire(N));
  // One change takes two rows, a title row and then the change itself. The two are for "CHANGE"; a
  // third would mean that "PLACE" or "RESTE" had been staged as well.
  ASSERT_EQ(Lignes.size(), 2u);
  // The rows name the student by his Ident and not by his number in the table, so the expected
  // value is read from his record.
  const Cardinal Ident = FBase->Table<TXiEleve>()->Lire(DansUneClasse).Ident;
  EXPECT_TRUE(Lignes[0].EnLigneTitre);
  EXPECT_EQ(Lignes[0].IdentEleveVLT, Ident);
  EXPECT_FALSE(Lignes[1].EnLigneTitre);
  EXPECT_EQ(Lignes[1].IdentEleveVLT, Ident);
  EXPECT_EQ(Lignes[1].NumeroOldRessource, F3A);
  // 0 is the absence of a class, which is what the unknown code "9Z" resolves to.
  EXPECT_EQ(Lignes[1].NumeroNewRessource, 0u);
  EXPECT_TRUE(Lignes[1].RessourceClasse);
  // The old class ends on the first day of the year, 1 September, and the new one would start the
  // day after, so the two periods do not overlap.
  EXPECT_EQ(Lignes[1].DateSortie, KRentree);
  EXPECT_EQ(Lignes[1].DateEntree, KRentree + 1);
}

TEST_F(ElevesSconet, LaComparaisonDesGroupesApresLaDerniereLigne) {
  const auto Groupe = [&](const char16_t* ANom) {
    // Both names of the group get the same text, so a code of the export finds it whichever of the
    // two is compared.
    return ArticleEssai<TXiGroupe>(*FBase, FIdent, [&](TypeGroupe& G) { G.NomVELTRAC = G.NomKRT = ANom; });
  };
  const Cardinal Espagnol = Groupe(u"G_ESP");
  const Cardinal Latin = Groupe(u"G_LAT");
  // A group the export does not know is never left.
  const Cardinal Club = Groupe(u"CLUB");
  const Cardinal N = EleveDeLaBase(u"GROUPES", F3A, KRentree, KFinAnnee, 0);
  // The student starts in G_ESP and CLUB, while the export gives him G_LAT. The expected proposal
  // is to enter G_LAT, leave G_ESP and stay in CLUB.
  Membre(N, TypeGenreRessource::Groupe, Espagnol, KRentree, KFinAnnee);
  Membre(N, TypeGenreRessource::Groupe, Club, KRentree, KFinAnnee);
  TStructureEleveSconet L;
  L.Nom = u"GROUPES";
  L.Prenom = u"Lea";
  L.DateNaissance = EncodeDate(2012, 3, 4);
  L.Groupe = true;
  L.CodeStructure = u"G_LAT";
  // A group row succeeds without proposing anything yet. Leaving a group can only be seen once the
  // student's last row is known, so the comparison waits for TerminerStructures.
  ASSERT_EQ(FServices.TransfererStructureEleve(L), TypeResultatStructureSconet::Reussi);
  // The screen sees the rows; it confirms nothing here.
  std::vector<TypeMAJClassePostImport> Vues;
  // Takes the place of the screen and copies the rows while it is shown, so the checks below do
  // not depend on what becomes of them once it closes. The call returns the former display
  // function, kept in Ancien.
  const TAfficheurMAJClassePostImport Ancien = DefinirAfficheurMAJClassePostImport([&](const TContexteMAJClassePostImport&) {
    for (Cardinal R : LignesMAJClassePostImport()) Vues.push_back(TableMAJClassePostImport()->Lire(R));
    return 2;
  });
  // The second list holds the group codes known to the export. G_ESP is in it and can be left;
  // CLUB is not, and so must not appear among the groups left.
  FServices.TerminerStructures({}, {u"G_ESP", u"G_LAT"});
  // Put back at once: the function above refers to the local Vues and must not be called after
  // this test.
  DefinirAfficheurMAJClassePostImport(Ancien);
  Boolean Entre = false, Quitte = false;
  for (const TypeMAJClassePostImport& R : Vues) {
    // Title rows head a student's changes and carry no group to compare.
    if (R.EnLigneTitre) continue;
    EXPECT_FALSE(R.RessourceClasse);
    // A group entered is a row's new resource and a group left its old one. The flags gather over
    // the rows, so the test accepts the two changes in one row or in two.
    Entre = Entre || R.NumeroNewRessource == Latin;
    Quitte = Quitte || R.NumeroOldRessource == Espagnol;
    EXPECT_NE(R.NumeroOldRessource, Club);
  }
  EXPECT_TRUE(Entre);
  EXPECT_TRUE(Quitte);
}

TEST_F(ElevesSconet, UnEleveDeMemeNumeroNationalEstMisEnCorrespondance) {
  // Known under another name, with the export's national number.
  const Cardinal Connu = EleveDeLaBase(u"ANCIEN", F3A, KRentree, KFinAnnee, 0);
  {
    TXiEleve& Eleves = *FBase->Table<TXiEleve>();
    TypeEleve B = Eleves.Lire(Connu);
    // The national number is the one thing the two share. The names differ, so the search by name,
    // first name and birth date cannot find him.
    B.NumeroNational = u"NN0001";
    Eleves.ModifierArticleSansControle(Connu, B);
  }
  TEleveSconet E = Export(u"NOUVEAU");
  E.NumeroNational = u"NN0001";
  // Without the update, refused; with it, staged for the students' screen and standing for the
  // known student, who is not rewritten.
  EXPECT_EQ(Transferer(E, {false, true, 0}).Resultat, TypeResultatEleveSconet::Echec);
  // The built-in articles a stored base's start-up makes, in the matcher's base.
  ASSERT_NE(FServices.CorrespondanceEleves(), nullptr);
  // Has to come after the first transfer and before the second, which stages a student in this
  // base.
  PreparerEleves(*FServices.CorrespondanceEleves()->BaseXiCorrespondance());
  const TResultatEleveSconet R = Transferer(E, {true, true, 0});
  EXPECT_EQ(R.Resultat, TypeResultatEleveSconet::Reussi);
  // The answer is the known student's number, so whatever the run then attaches to "NOUVEAU" goes
  // to him. The next two checks show that he keeps his name and that no second student was made.
  EXPECT_EQ(R.Numero, Connu);
  EXPECT_EQ(FBase->Table<TXiEleve>()->Lire(Connu).Nom, u"ANCIEN");
  EXPECT_EQ(FBase->Table<TXiEleve>()->ChercherParNomPrenomNaissance(u"NOUVEAU", u"Lea", E.DateNaissance), 0u);
  ASSERT_NE(FServices.CorrespondanceEleves(), nullptr);
  EXPECT_GE(FServices.CorrespondanceEleves()->NombreCorrespondanceEleve(), 1);
  // The screen's pairs are what its chooser answers; without chooser, the candidate is confirmed
  // for no staging student.
  EXPECT_EQ(FServices.CorrespondancesEleves(), (std::vector<std::pair<Cardinal, Cardinal>>{{Connu, 0}}));
  // Replaces the screen: it receives the staged students and returns the pairs. The pair answered
  // here is arbitrary and only shows that the chooser's answer comes back unchanged, in place of
  // the {Connu, 0} obtained without one.
  FServices.ChoixCorrespondancesEleves = [&](TUtilitaireCorrespondanceEleve& U) {
    EXPECT_TRUE(U.FModificationAutorisee);
    EXPECT_TRUE(U.FCreationAutorisee);
    return std::vector<std::pair<Cardinal, Cardinal>>{{Connu, Connu}};
  };
  EXPECT_EQ(FServices.CorrespondancesEleves(), (std::vector<std::pair<Cardinal, Cardinal>>{{Connu, Connu}}));
}

TEST_F(ElevesSconet, LaScolaritePrecedenteEtSonEtablissement) {
  // Class 6C hangs on this level, whose OrigineCreation marks it as the built-in 6EME, while class
  // 3A is given no level. This is the only difference between the two students that the test sets
  // up, apart from their names.
  const Cardinal Sixieme = ArticleEssai<TXiNiveau>(*FBase, FIdent, [](TypeNiveau& N) {
    N.Libelle = u"6EME";
    N.OrigineCreation = OCN_Pre_6EME;
  });
  const Cardinal C6 = ArticleEssai<TXiClasse>(*FBase, FIdent, [&](TypeClasse& C) {
    C.Nom = u"6C";
    C.NumeroNiveau = Sixieme;
  });
  const Cardinal EnSixieme = EleveDeLaBase(u"SIXIEME", C6, KRentree, KFinAnnee, 0);
  const Cardinal EnTroisieme = EleveDeLaBase(u"TROISIEME", F3A, KRentree, KFinAnnee, 0);
  TScolaritePrecedenteSconet P;
  P.CodeStructure = u"CM2 B";
  P.AvecEtablissement = true;
  P.CodeRNE = u"0750099Z";
  P.Sigle = u"EP";
  P.Nom = u"ECOLE DU PARC";
  P.AvecVille = true;
  P.CodeDepartementVille = u"075";
  P.LibelleVille = u"PARIS (75)";
  TXiEleve& Eleves = *FBase->Table<TXiEleve>();
  TXiEtablissement& Etablissements = *FBase->Table<TXiEtablissement>();
  // Counted beforehand instead of assumed to be 0, so establishments already in the base do not
  // disturb the check.
  const Cardinal Avant = Etablissements.NombreArticles();
  for (const Cardinal N : {EnSixieme, EnTroisieme}) {
    // The same record is sent twice with just the student changed, so the second call must find
    // the establishment "0750099Z" made by the first.
    P.Eleve = N;
    ASSERT_TRUE(FServices.TransfererScolaritePrecedente(P)) << N;
  }
  // One establishment made, found again for the second student.
  EXPECT_EQ(Etablissements.NombreArticles(), Avant + 1);
  const TypeEleve S = Eleves.Lire(EnSixieme);
  const TypeEleve T = Eleves.Lire(EnTroisieme);
  ASSERT_NE(S.ScolaritePrecedente.NumeroEtablissement, 0u);
  EXPECT_EQ(T.ScolaritePrecedente.NumeroEtablissement, S.ScolaritePrecedente.NumeroEtablissement);
  const TypeEtablissement E = Etablissements.Lire(S.ScolaritePrecedente.NumeroEtablissement);
  EXPECT_EQ(E.NumeroRNE, u"0750099Z");
  EXPECT_EQ(E.Nom, u"ECOLE DU PARC");
  EXPECT_EQ(S.ScolaritePrecedente.NomClasse, u"CM2 B");
  // Starting the lower secondary school, he comes from it; in 3A, not.
  EXPECT_EQ(S.NumeroDernierEtablissement, S.ScolaritePrecedente.NumeroEtablissement);
  EXPECT_EQ(T.NumeroDernierEtablissement, 0u);
}

// --- Guardians.

class ResponsablesSconet : public ElevesSconet {
 protected:
  // Looks for a civility of that origin before making one, so the base never gets two of the same
  // origin from here and the transfer has a single candidate to find.
  Cardinal CiviliteDOrigine(TypeOrigineCreationCivilite AOrigine, const char16_t* ANom) {
    TXiCivilite& Civilites = *FBase->Table<TXiCivilite>();
    for (Cardinal N : Civilites.ListeNumeros())
      if (Civilites.Lire(N).OrigineCreation == AOrigine) return N;
    return ArticleEssai<TXiCivilite>(*FBase, FIdent, [&](TypeCivilite& C) {
      C.Nom = ANom;
      C.OrigineCreation = AOrigine;
    });
  }
  static TResponsableSconet Personne(const char16_t* ANom, const char16_t* APrenom) {
    TResponsableSconet P;
    P.Nom = ANom;
    P.Prenom = APrenom;
    return P;
  }
};

TEST_F(ResponsablesSconet, LaCiviliteDesLibellesOuDuLienDeParente) {
  const Cardinal Madame = CiviliteDOrigine(OCC_Pre_Madame, u"Mme");
  const Cardinal Monsieur = CiviliteDOrigine(OCC_Pre_Monsieur, u"M.");
  TXiCivilite& Civilites = *FBase->Table<TXiCivilite>();
  // Counted after the two civilities above are sure to exist, so the final count measures what the
  // cases themselves add.
  const Cardinal Avant = Civilites.NombreArticles();
  struct TCas {
    const char16_t* Court;
    const char16_t* Long;
    const char16_t* Parente;
    Cardinal Attendue;  // 0: a new one named ANom
    const char16_t* Nom;
  };
  const std::vector<TCas> Cas{{u"", u"", u"2", Madame, nullptr},
                              {u"", u"", u"1", Monsieur, nullptr},
                              {u"  ", u"MADAME", u"", 0, nullptr},  // blank short label: none
                              {u"MME", u"MADAME", u"1", Madame, nullptr},
                              {u" DR ", u"DOCTEUR", u"", 0, u"DR"},
                              {u"DR", u"Madame", u"", 0, u"DR"}};  // found again, the second time
  Cardinal Docteur = 0;
  for (size_t I = 0; I < Cas.size(); ++I) {
    // The labels come first and the kinship is asked only when they give 0. "MME" with kinship "1"
    // therefore stays Madame, although "1" alone gives Monsieur.
    Cardinal C = CiviliteResponsableSconet(Cas[I].Court, Cas[I].Long);
    if (!C) C = CiviliteDeParenteSconet(Cas[I].Parente);
    if (Cas[I].Nom) {
      ASSERT_NE(C, 0u) << I;
      EXPECT_EQ(Civilites.Lire(C).Nom, String(Cas[I].Nom)) << I;
      EXPECT_EQ(Civilites.Lire(C).OrigineCreation, OCC_Utilisateur) << I;
      // Docteur is set by the fifth case, where " DR " is stored as "DR". The sixth must give the
      // same number, although its long label says "Madame": the short label decides.
      if (Docteur) {
        EXPECT_EQ(C, Docteur) << I;
      }
      Docteur = C;
    } else {
      EXPECT_EQ(C, Cas[I].Attendue) << I;
    }
  }
  // The six cases add one civility, "DR", made once and then found again.
  EXPECT_EQ(Civilites.NombreArticles(), Avant + 1);
}

TEST_F(ResponsablesSconet, UnNouveauResponsableEtSesCoordonnees) {
  // First name, address and telephones are all new to the base, so a guardian has to be made with
  // his own coordinates.
  TResponsableSconet P = Personne(u"DUPONT", u"Anne");
  P.AvecAdresse = true;
  P.Ligne1Adresse = u"3 PLACE";
  P.Ligne3Adresse = u"BAT C";
  P.CodePostal = u"75001";
  P.LibellePostal = u"PARIS (75)";
  P.CodeDepartement = u"075";
  P.LLPays = u"ATLANTIDE";
  P.AdressePrivee = false;
  P.Email = u"anne@exemple.fr";
  P.TelephoneFixe = u"01 02 03 04 05";
  P.TelephonePortable = u"06.11.22.33.44";
  P.SMSAccepte = true;
  const Cardinal G = FServices.TransfererResponsable(P);
  ASSERT_NE(G, 0u);
  const TypeResponsable R = Responsables().Lire(G);
  EXPECT_EQ(R.Nom, u"DUPONT");
  EXPECT_EQ(R.Prenoms, u"Anne");
  TypeCoordonnees C;
  Responsables().GetCoordonnees(G, C);
  EXPECT_EQ(C.Adresse1, u"3 PLACE");
  EXPECT_EQ(C.Adresse3, u"BAT C");
  // The postal label "PARIS (75)" with department "075" leads to the town made in SetUp.
  EXPECT_EQ(C.NumeroVille, FParis);
  EXPECT_FALSE(C.AdressePrivee);
  // The test sets no such consent on the record; it is expected together with the e-mail address.
  EXPECT_TRUE(C.EmailAutorise);
  EXPECT_EQ(C.TelephoneFixe, u"0102030405");
  EXPECT_EQ(C.TelephonePortable.Numero, u"0611223344");
  EXPECT_TRUE(C.SMSAutorise);
  ASSERT_NE(C.NumeroPays, 0u);
  EXPECT_EQ(FBase->Table<TXiPays>()->Lire(C.NumeroPays).Nom, u"ATLANTIDE");
  // Found again: the same guardian, written again.
  P.AdressePrivee = true;
  // The private address flag was changed just before, so the check that follows shows that a
  // guardian found again is rewritten and not merely recognised.
  EXPECT_EQ(FServices.TransfererResponsable(P), G);
  Responsables().GetCoordonnees(G, C);
  EXPECT_TRUE(C.AdressePrivee);
}

TEST_F(ResponsablesSconet, UnResponsableTrouveGardeSonAccordSMS) {
  const Cardinal G = Responsable(u"MARTIN", u"Paul", u"1 RUE");
  {
    TypeCoordonnees C;
    Responsables().GetCoordonnees(G, C);
    C.SMSAutorise = true;
    C.TelephonePortable.Numero = u"0600000000";
    FBase->Table<TXiCoordonnees>()->ModifierArticleSansControle(Responsables().Lire(G).NumeroCoordonnees, C);
  }
  TResponsableSconet P = Personne(u"MARTIN", u"Paul");
  P.AvecAdresse = true;
  P.Ligne1Adresse = u"1 RUE";
  // The export refuses text messages and gives no portable number. The consent already stored for
  // this guardian has to survive the update.
  P.SMSAccepte = false;
  ASSERT_EQ(FServices.TransfererResponsable(P), G);
  EXPECT_TRUE(Responsables().SMSAutorise(G));
}

TEST_F(ResponsablesSconet, SansPrenomAvecCiviliteLeResponsableDeLEleveEstPrefere) {
  const Cardinal Madame = CiviliteDOrigine(OCC_Pre_Madame, u"Mme");
  const Cardinal S = EleveDeLaBase(u"ENFANT", 0, 0, 0, 0);
  const Cardinal Homonyme = Responsable(u"MARTIN", u"", u"1 RUE");
  // The pupil's own guardian has the civility but lives at "2 RUE", while the namesake has no
  // civility and lives at "1 RUE". Each matches the exported person on one point and differs on
  // the other.
  const Cardinal DeLEleve = Responsable(u"MARTIN", u"", u"2 RUE", Madame);
  Lien(S, DeLEleve, 1);
  // Neither matches the names, civility and first address line: without first name, the civility
  // prefers the student's own guardian; without civility, the namesake of that address line.
  struct TCas {
    const char16_t* Court;
    const char16_t* Long;
    Cardinal Attendu;
  };
  // "MME" leads to the pupil's guardian in spite of the other address. With empty labels the
  // address line "1 RUE" decides, and the namesake is taken although he has no link with the
  // pupil.
  for (const TCas& C : std::vector<TCas>{{u"MME", u"MADAME", DeLEleve}, {u"", u"", Homonyme}}) {
    TResponsableSconet P = Personne(u"MARTIN", u"");
    P.Eleve = S;
    P.CiviliteCourte = C.Court;
    P.CiviliteLongue = C.Long;
    P.AvecAdresse = true;
    P.Ligne1Adresse = u"1 RUE";
    EXPECT_EQ(FServices.TransfererResponsable(P), C.Attendu) << StringVersUtf8(C.Court);
  }
}

TEST_F(ResponsablesSconet, LesLiensSontEcritsApresLeDernier) {
  const Cardinal S = EleveDeLaBase(u"ENFANT", 0, 0, 0, 0);
  // Opens the guardians' pass. The links given from here on are held back until
  // TerminerResponsables closes it.
  FServices.DebuterResponsables();
  const Cardinal G = FServices.TransfererResponsable(Personne(u"PARENT", u"Anne"));
  ASSERT_NE(G, 0u);
  // The guardian exists in the base at once, but his link to the student does not: the relations
  // table is still empty on the next line. Code that needs the link has to run after
  // TerminerResponsables.
  FServices.LierResponsable(S, G, 0, 1);
  EXPECT_EQ(Relations().NombreArticles(), 0u);
  FServices.TerminerResponsables();
  // Stops the test before the first number of an empty list would be read.
  ASSERT_EQ(Relations().NombreArticles(), 1u);
  const TypeRelationEleveResponsable L = Relations().Lire(Relations().ListeNumeros()[0]);
  EXPECT_EQ(L.NumeroEleve, S);
  EXPECT_EQ(L.NumeroResponsable, G);
  // The 1 given as last argument of LierResponsable arrives in this field.
  EXPECT_EQ(L.ResponsableLegal, 1u);
}

}  // namespace
}  // namespace test
}  // namespace qv
