#include <gtest/gtest.h>

#include "imports/timetable/LectureElevesKrT.h"
#include "imports/timetable/LectureResponsablesKrT.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "tests/imports/timetable/AideImportKrT.h"
#include "tests/imports/timetable/TableDBaseEssai.h"

namespace qv {
namespace test {
namespace {

// The readers over the run's context, a school year from 2 September 2024 to 5 July 2025.
class LectureElevesKrT : public ImportKrTEssai {
 protected:
  void SetUp() override {
    ImportKrTEssai::SetUp();
    FContexte->Genre = cGenreImportConstructionKRT;
    ContexteLectureKrT = FContexte.get();
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, Dernier, Premier);
    ASSERT_EQ(FBase->Parametres<TParametresAnnee>()->GetDerniereDate(), Dernier);
    ASSERT_EQ(FBase->Parametres<TParametresAnnee>()->GetPremiereDate(), Premier);
  }
  void TearDown() override {
    ContexteLectureKrT = nullptr;
    ImportKrTEssai::TearDown();
  }
  void GroupeKrT(Cardinal AIdent, bool AGAEV) {
    TypeGroupeKrT G{};
    G.Ident = AIdent;
    G.NOM = u"G" + IntToStr(AIdent);
    G.GAEV = AGAEV;
    ASSERT_NE(FTables.XiGroupeKrT->Creer(G), 0u);
  }
  std::vector<TypeRelationGroupeEleveKrT> Relations() {
    std::vector<TypeRelationGroupeEleveKrT> R;
    TypeParcoursXi P;
    FTables.XiRelationGroupeEleveKrT->InitialiserParcours(P);
    TypeRelationGroupeEleveKrT L;
    while (FTables.XiRelationGroupeEleveKrT->SuivantEtLire(P, L)) R.push_back(L);
    std::sort(R.begin(), R.end(), [](const auto& A, const auto& B) { return A.IdGroupeKrT < B.IdGroupeKrT; });
    return R;
  }
  const TDateTime Premier = EncodeDate(2024, 9, 2);
  const TDateTime Dernier = EncodeDate(2025, 7, 5);
};

// A GAEV membership is kept when it meets the year and clamped into it; another group's covers
// the year; a group missing from the import drops the record.
TEST_F(LectureElevesKrT, AppartenancesAuxGroupes) {
  GroupeKrT(1, true);
  GroupeKrT(2, false);
  GroupeKrT(3, true);
  GroupeKrT(4, true);
  TTableDBaseEssai(u"KRT_RELATIONGROUPEELEVE.DBF", "IELEVE:N6 IGROUPE:N6 DATEDEB:D8 DATEFIN:D8",
                   {{"10", "1", "20250601", "20250930"},
                    {"10", "2", "20250601", "20250602"},
                    // After the year's end; before its start.
                    {"10", "3", "20250706", "20250930"},
                    {"11", "4", "20240101", "20240901"},
                    {"10", "9", "", ""},
                    {"11", "4", "20240101", "20240902"}})
      .Lire(&LireRelationsGroupeEleveKrT);
  const auto R = Relations();
  ASSERT_EQ(R.size(), 3u);
  EXPECT_EQ(R[0].IdGroupeKrT, 1u);
  EXPECT_EQ(R[0].IdentEleveKRT, 10u);
  EXPECT_EQ(R[0].Debut, EncodeDate(2025, 6, 1));
  EXPECT_EQ(R[0].Fin, Dernier);
  EXPECT_EQ(R[1].IdGroupeKrT, 2u);
  EXPECT_EQ(R[1].Debut, Premier);
  EXPECT_EQ(R[1].Fin, Dernier);
  EXPECT_EQ(R[2].IdGroupeKrT, 4u);
  EXPECT_EQ(R[2].Debut, Premier);
  EXPECT_EQ(R[2].Fin, Premier);
}

// Older exports: the fields IG1, IG2 ... while the table has the next one (IG1 and IG3 without
// IG2 give only IG1's group); from 2011 the relations of the student's ident get the student.
TEST_F(LectureElevesKrT, GroupesDUnEleve) {
  GroupeKrT(1, false);
  GroupeKrT(3, false);
  TTableDBaseEssai Table(u"KRT_ELEVE.DBF", "IDENT:N6 IG1:N6 IG3:N6", {{"10", "1", "3"}});
  struct TLecteur {
    static Integer Lire(TFichierDBase& AFichier) {
      AffecterGroupesEleveKrT(AFichier, 10, 500, false, false);
      return 0;
    }
  };
  Table.Lire(&TLecteur::Lire);
  auto R = Relations();
  ASSERT_EQ(R.size(), 1u);
  EXPECT_EQ(R[0].IdGroupeKrT, 1u);
  EXPECT_EQ(R[0].NumEleveVLT, 500u);
  EXPECT_EQ(R[0].NumEleveCorrespondance, 0u);
  EXPECT_TRUE(R[0].ATraiter);
  EXPECT_EQ(R[0].Debut, Premier);
  EXPECT_EQ(R[0].Fin, Dernier);

  // From 2011, staged: the student's relations, not the others.
  TypeRelationGroupeEleveKrT Autre{};
  Autre.IdGroupeKrT = 3;
  Autre.IdentEleveKRT = 11;
  FTables.XiRelationGroupeEleveKrT->Creer(Autre);
  struct TLecteur2011 {
    static Integer Lire(TFichierDBase& AFichier) {
      AffecterGroupesEleveKrT(AFichier, 10, 7, true, true);
      return 0;
    }
  };
  Table.Lire(&TLecteur2011::Lire);
  R = Relations();
  ASSERT_EQ(R.size(), 2u);
  EXPECT_EQ(R[0].NumEleveCorrespondance, 7u);
  EXPECT_EQ(R[0].NumEleveVLT, 500u);
  EXPECT_EQ(R[1].NumEleveCorrespondance, 0u);
  EXPECT_FALSE(R[1].ATraiter);
}

// An update of the courses only ties the relations of the record's ident to the base student of
// its name, first name and birth date.
TEST_F(LectureElevesKrT, MiseAJourDesGroupesSeulement) {
  const Cardinal Eleve = this->Eleve(u"Martin");
  ASSERT_NE(Eleve, 0u);
  const TypeEleve E = FBase->Table<TXiEleve>()->Lire(Eleve);
  TypeRelationGroupeEleveKrT R{};
  R.IdGroupeKrT = 1;
  R.IdentEleveKRT = 10;
  FTables.XiRelationGroupeEleveKrT->Creer(R);
  R.IdentEleveKRT = 11;
  FTables.XiRelationGroupeEleveKrT->Creer(R);
  std::string Naissance;
  if (E.InfoNaissance.Date > 0) {
    Word A = 0, M = 0, J = 0;
    DecodeDate(E.InfoNaissance.Date, A, M, J);
    char Texte[16];
    std::snprintf(Texte, sizeof Texte, "%04u%02u%02u", A, M, J);
    Naissance = Texte;
  }
  TTableDBaseEssai(u"KRT_ELEVE.DBF", "IDENT:N6 NOM:C30 PRENOM:C30 DATEN:D8",
                   {{"10", StringVersUtf8(E.Nom), StringVersUtf8(E.Prenom), Naissance}})
      .Lire(&MettreAJourGroupesElevesKrT);
  const auto L = Relations();
  ASSERT_EQ(L.size(), 2u);
  const auto& De10 = L[0].IdentEleveKRT == 10 ? L[0] : L[1];
  const auto& De11 = L[0].IdentEleveKRT == 10 ? L[1] : L[0];
  EXPECT_EQ(De10.NumEleveVLT, Eleve);
  EXPECT_EQ(De11.NumEleveVLT, 0u);
}

// Subject choices: a non-zero ANNEE is the previous year's; a second identical choice is refused.
TEST_F(LectureElevesKrT, ChoixDeMatieres) {
  TTableDBaseEssai(u"KRT_MATIEREELEVE.DBF", "ANNEE:N1 IMAT:N6 IELE:N6 ORDRE:N3",
                   {{"0", "5", "10", "1"}, {"1", "5", "10", "2"}, {"0", "5", "10", "3"}})
      .Lire(&LireRelationsMatiereEleveKrT);
  TTableDBaseEssai(u"KRT_MATIEREELEVE.DBF", "IMAT:N6 IELE:N6 ORDRE:N3", {{"6", "10", "4"}}).Lire(&LireRelationsMatiereEleveKrT);
  ASSERT_EQ(FTables.XiRelationMatiereEleveKrT->NombreArticles(), 3u);
  TypeParcoursXi P;
  FTables.XiRelationMatiereEleveKrT->InitialiserParcours(P);
  TypeRelationMatiereEleveKrT L;
  std::vector<std::tuple<Cardinal, TypeGenreAnnee, Cardinal>> Lus;
  while (FTables.XiRelationMatiereEleveKrT->SuivantEtLire(P, L)) Lus.emplace_back(L.IdentMatiereKrT, L.Annee, L.Ordre);
  std::sort(Lus.begin(), Lus.end());
  const std::vector<std::tuple<Cardinal, TypeGenreAnnee, Cardinal>> Attendus = {
      {5, IA_EnCours, 1}, {5, IA_Precedente, 2}, {6, IA_EnCours, 4}};
  EXPECT_EQ(Lus, Attendus);
}

// Guardians: consents the table does not give, the private number's bounds, the base guardian
// of the same names and address.
TEST_F(LectureElevesKrT, Responsables) {
  const Cardinal Base = Responsable(u"DURAND", u"Anne", u"3 rue des Lilas");
  ASSERT_NE(Base, 0u);
  const std::string Communs = "IDENT:N6 NOM:C30 PRENOMS:C30 ADRESSE1:C40 EMAIL:C40 PORTABLE:C20";
  TTableDBaseEssai(u"KRT_RESPONSABLE.DBF", Communs + " IDPRV:N12",
                   {{"1", "DURAND", "Anne", "3 rue des Lilas", "anne@exemple.fr", "0601020304", "4294967295"},
                    {"2", "DURAND", "Anne", "4 rue des Lilas", "", "", "12"}})
      .Lire(&LireResponsablesKrT);
  TTableDBaseEssai(u"KRT_RESPONSABLE.DBF", Communs + " EMAILAUT:N1 COURRIEAUT:N1 INFOGENE:N1 SMSEnvoye:N1 SITEINTER:C30",
                   {{"3", "PETIT", "Luc", "", "luc@exemple.fr", "0605", "0", "0", "0", "1", "  exemple.fr  "},
                    {"4", "PETIT", "Lea", "", "", "", "1", "1", "1", "1", ""}})
      .Lire(&LireResponsablesKrT);
  ASSERT_EQ(FTables.XiResponsableKrT->NombreArticles(), 4u);
  const auto Lire = [&](Cardinal AIdent) {
    TypeResponsableKrT Cle{};
    Cle.IdentKrT = AIdent;
    const Cardinal N = FTables.XiResponsableKrT->NumeroDeCle(FTables.XiResponsableKrT->FIndexIdentKrT, Cle);
    EXPECT_NE(N, 0u) << AIdent;
    return N ? FTables.XiResponsableKrT->Lire(N) : TypeResponsableKrT{};
  };
  struct TAttendu {
    Cardinal Ident;
    bool EMail, Courrier, Infos;
    Cardinal SMS, IdPrv;
  };
  for (const TAttendu& A : std::vector<TAttendu>{{1, true, true, true, 0, 0},
                                                 {2, false, true, true, 0, 12},
                                                 {3, false, false, false, 1, 0},
                                                 {4, false, true, true, 0, 0}}) {
    SCOPED_TRACE(A.Ident);
    const TypeResponsableKrT R = Lire(A.Ident);
    EXPECT_EQ(R.EMailAutorise, A.EMail);
    EXPECT_EQ(R.CourrierAutorise, A.Courrier);
    EXPECT_EQ(R.DestinataireInfosGenerales, A.Infos);
    EXPECT_EQ(R.SMSAutorise, A.SMS);
    EXPECT_EQ(R.IdPrv, A.IdPrv);
    EXPECT_FALSE(R.ResponsableTraite);
  }
  EXPECT_EQ(Lire(1).IdentVLT, Responsables().IdentDeNumero(Base));
  EXPECT_EQ(Lire(1).TelephonePortable.Numero, u"0601020304");
  EXPECT_EQ(Lire(2).IdentVLT, 0u);
  EXPECT_EQ(Lire(3).SiteInternet, u"exemple.fr");
}


// A build creates each student missing from the base once, with his address, his import line
// (class, leaving date) and his memberships; one who left on or before the year's first date only
// has his leaving date in the base.
TEST_F(LectureElevesKrT, ElevesDUneConstruction) {
  ElevesNonEcritsKrT.clear();
  TypeClasseKrT Classe{};
  Classe.Ident = 3;
  ASSERT_NE(FTables.XiClasseKrT->Creer(Classe), 0u);
  GroupeKrT(1, false);
  TTableDBaseEssai(u"KRT_ELEVE.DBF",
                   "IDENT:N6 NOM:C30 PRENOM:C30 DATEN:D8 ICLASSE:N6 SEXE:N1 ADRESSE1:C40 DATESORT:D8 IG1:N6",
                   {{"10", "MARTIN", "Paul", "20100315", "3", "0", "1 place du Marché", "", "1"},
                    {"11", "MARTIN", "Paul", "20100315", "3", "1", "ailleurs", "", "1"},
                    {"12", "BLANC", "Zoé", "20100101", "3", "1", "", "20250301", ""},
                    {"13", "NOIR", "Léo", "20100101", "0", "0", "", "20240902", "1"}})
      .Lire(&LireElevesKrT);
  TXiEleve& Eleves = *FBase->Table<TXiEleve>();
  const Cardinal Paul = Eleves.ChercherParNomPrenomNaissance(u"MARTIN", u"Paul", EncodeDate(2010, 3, 15));
  const Cardinal Zoe = Eleves.ChercherParNomPrenomNaissance(u"BLANC", u"Zoé", EncodeDate(2010, 1, 1));
  const Cardinal Leo = Eleves.ChercherParNomPrenomNaissance(u"NOIR", u"Léo", EncodeDate(2010, 1, 1));
  ASSERT_NE(Paul, 0u);
  ASSERT_NE(Zoe, 0u);
  ASSERT_NE(Leo, 0u);
  EXPECT_EQ(Eleves.NombreArticles(), 3u);
  EXPECT_TRUE(ElevesNonEcritsKrT.empty());
  const TypeEleve P = Eleves.Lire(Paul);
  EXPECT_FALSE(P.InfoNaissance.Sexe);
  ASSERT_NE(P.NumeroCoordonnees, 0u);
  EXPECT_EQ(FBase->Table<TXiCoordonnees>()->Lire(P.NumeroCoordonnees).Adresse1, u"1 place du Marché");
  EXPECT_TRUE(Eleves.Lire(Zoe).InfoNaissance.Sexe);
  // Léo left on the year's first date: no line, his leaving date in the base.
  EXPECT_EQ(Eleves.Lire(Leo).DateSortieEtablissement, Premier);
  std::vector<TypeEleveKrT> Lignes;
  TypeParcoursXi Parcours;
  FTables.XiEleveKrT->InitialiserParcours(Parcours);
  TypeEleveKrT L;
  while (FTables.XiEleveKrT->SuivantEtLire(Parcours, L)) Lignes.push_back(L);
  ASSERT_EQ(Lignes.size(), 2u);
  const TypeEleveKrT& LPaul = Lignes[0].IdentKrT == 10 ? Lignes[0] : Lignes[1];
  const TypeEleveKrT& LZoe = Lignes[0].IdentKrT == 10 ? Lignes[1] : Lignes[0];
  EXPECT_EQ(LPaul.NumEleveVLT, Paul);
  EXPECT_EQ(LPaul.IdClasseKrT, 3u);
  EXPECT_EQ(LPaul.DateSortieEtablissement, 0);
  EXPECT_EQ(LZoe.IdentKrT, 12u);
  EXPECT_EQ(LZoe.DateSortieEtablissement, EncodeDate(2025, 3, 1));
  // The memberships of the numbered fields, for Paul only (Léo has no line, Zoé no group).
  const auto R = Relations();
  ASSERT_EQ(R.size(), 1u);
  EXPECT_EQ(R[0].NumEleveVLT, Paul);
  EXPECT_EQ(R[0].IdGroupeKrT, 1u);
}

// Links: a guardian named for two students is written once and linked to both; a record without
// LEGAL, or with LEGAL 0, is a legal guardian of rank 1; a record naming a student the run does
// not hold is dropped. The post-load then links the base's students.
TEST_F(LectureElevesKrT, LiensElevesResponsables) {
  const Cardinal A = Eleve(u"AUBERT");
  const Cardinal B = Eleve(u"BLOND");
  for (const auto& [Ident, Numero] : {std::pair{10u, A}, std::pair{11u, B}}) {
    TypeEleveKrT L{};
    L.IdentKrT = Ident;
    L.NumEleveVLT = Numero;
    ASSERT_NE(FTables.XiEleveKrT->Creer(L), 0u);
  }
  TTableDBaseEssai(u"KRT_RESPONSABLE.DBF", "IDENT:N6 NOM:C30 PRENOMS:C30 ADRESSE1:C40 EMAIL:C40",
                   {{"5", "DURAND", "Anne", "3 rue des Lilas", "anne@exemple.fr"}})
      .Lire(&LireResponsablesKrT);
  const Cardinal Avant = Responsables().NombreArticles();
  TTableDBaseEssai(u"KRT_RELATIONELEVERESPONSABLE.DBF", "IELEVE:N6 IRESP:N6 LEGAL:N1", {{"10", "5", "0"}, {"99", "5", "1"}})
      .Lire(&LireRelationsEleveResponsableKrT);
  TTableDBaseEssai(u"KRT_RELATIONELEVERESPONSABLE.DBF", "IELEVE:N6 IRESP:N6", {{"11", "5"}})
      .Lire(&LireRelationsEleveResponsableKrT);
  ASSERT_EQ(Responsables().NombreArticles(), Avant + 1);
  TypeResponsableKrT Cle{};
  Cle.IdentKrT = 5;
  const TypeResponsableKrT Ligne =
      FTables.XiResponsableKrT->Lire(FTables.XiResponsableKrT->NumeroDeCle(FTables.XiResponsableKrT->FIndexIdentKrT, Cle));
  EXPECT_TRUE(Ligne.ResponsableTraite);
  const Cardinal Durand = Responsables().NumeroDeIdent(Ligne.IdentVLT);
  ASSERT_NE(Durand, 0u);
  EXPECT_EQ(Responsables().Lire(Durand).Nom, u"DURAND");
  ASSERT_EQ(FTables.XiRelationEleveResponsableDKrt->NombreArticles(), 2u);
  TypeParcoursXi P;
  FTables.XiRelationEleveResponsableDKrt->InitialiserParcours(P);
  TypeRelationEleveResponsableDKrt L;
  while (FTables.XiRelationEleveResponsableDKrt->SuivantEtLire(P, L)) {
    EXPECT_EQ(L.NumeroResponsableVLT, Durand);
    EXPECT_EQ(L.ResponsableLegal, 1u);
    EXPECT_EQ(L.DestinataireInfosEleve, -1);
  }
  EXPECT_TRUE(AffecterResponsablesElevesKrT());
  TXiRelationEleveResponsable& Liens = *FBase->Table<TXiRelationEleveResponsable>();
  EXPECT_EQ(Liens.GetNumeroResponsableLegal(A, 1), Durand);
  EXPECT_EQ(Liens.GetNumeroResponsableLegal(B, 1), Durand);
}

// The older layout: one record a student naming both legal guardians; an export before 2008 gives
// each legal guardian the student record's child counts.
TEST_F(LectureElevesKrT, ResponsablesDUnEleveExportAncien) {
  FContexte->Genre = cGenreImportRecuperationKRT;
  const Cardinal A = Eleve(u"AUBERT");
  TypeEleveKrT L{};
  L.IdentKrT = 10;
  L.NumEleveVLT = A;
  ASSERT_NE(FTables.XiEleveKrT->Creer(L), 0u);
  TTableDBaseEssai(u"KRT_RESPONSABLE.DBF", "IDENT:N6 NOM:C30 PRENOMS:C30 ADRESSE1:C40",
                   {{"5", "AUBERT", "Marc", "1 rue Haute"}, {"6", "AUBERT", "Julie", "1 rue Haute"}})
      .Lire(&LireResponsablesKrT);
  TTableDBaseEssai(u"KRT_RESPONSABLESELEVE.DBF", "IELEVE:N6 IRESP1:N6 IRESP2:N6 NBENFCH:N2 NBENF2D:N2 NBENFET:N2",
                   {{"10", "5", "6", "3", "1", "0"}})
      .Lire(&LireResponsablesEleveKrT);
  TXiRelationEleveResponsable& Liens = *FBase->Table<TXiRelationEleveResponsable>();
  const Cardinal Marc = Liens.GetNumeroResponsableLegal(A, 1);
  const Cardinal Julie = Liens.GetNumeroResponsableLegal(A, 2);
  ASSERT_NE(Marc, 0u);
  ASSERT_NE(Julie, 0u);
  EXPECT_EQ(Responsables().Lire(Marc).Prenoms, u"Marc");
  EXPECT_EQ(Responsables().Lire(Julie).Prenoms, u"Julie");
  for (const Cardinal R : {Marc, Julie}) {
    EXPECT_EQ(Responsables().Lire(R).NbEnfantsACharge, 3u);
    EXPECT_EQ(Responsables().Lire(R).NbEnfantsSecondDegre, 1u);
  }
}

// A field of another type stops the table on the record that holds it, the message naming the
// file, the field and that record; the records before it stay read.
TEST_F(LectureElevesKrT, ChampDUnAutreTypeNommeFichierChampEtEnregistrement) {
  struct TCas {
    const char16_t* Fichier;
    std::string Champs;
    TypeLecteurKrT Lecteur;
    const char16_t* Champ;
    const char16_t* Conversion;
  };
  GroupeKrT(1, true);
  const std::vector<TCas> Cas = {
      {u"KRT_RELATIONGROUPEELEVE.DBF", "IELEVE:N6 IGROUPE:N6 DATEDEB:C8 DATEFIN:D8", &LireRelationsGroupeEleveKrT, u"DATEDEB",
       u"Conversion en date impossible."},
      {u"KRT_RESPONSABLE.DBF", "IDENT:N6 NOM:N6", &LireResponsablesKrT, u"NOM", u"Conversion en chaîne impossible."},
      {u"KRT_ELEVE.DBF", "IDENT:C6 NOM:C30", &LireElevesKrT, u"IDENT", u"Conversion en nombre impossible."},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Fichier));
    TTableDBaseEssai T(C.Fichier, C.Champs, {{"7", "9"}, {"8", "1"}});
    try {
      T.Lire(C.Lecteur);
      ADD_FAILURE() << "no error";
    } catch (const ELectureKrT& E) {
      const String M = E.Message();
      EXPECT_NE(M.find(C.Conversion), String::npos) << StringVersUtf8(M);
      EXPECT_NE(M.find(C.Fichier), String::npos);
      EXPECT_NE(M.find(u"\"" + String(C.Champ) + u"\""), String::npos);
      // The memberships' first record names no group of the import: the second one stops.
      const bool Second = String(C.Fichier) == u"KRT_RELATIONGROUPEELEVE.DBF";
      EXPECT_NE(M.find(Second ? u"Enregistrement 2" : u"Enregistrement 1"), String::npos) << StringVersUtf8(M);
    }
  }
  EXPECT_EQ(FTables.XiResponsableKrT->NombreArticles(), 0u);
  EXPECT_EQ(FTables.XiRelationGroupeEleveKrT->NombreArticles(), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
