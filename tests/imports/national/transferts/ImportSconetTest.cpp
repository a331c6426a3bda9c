// The SCONET transfer of the reference data and structures into a school base, run inside one
// transaction of that base over small export files written by the test: countries, MEFs, a
// regime, subjects and programmes, divisions and the correspondence screen of the classes (whose
// cancel, or a headless run without choices, rolls the whole run back), MEF memberships of
// classes and groups, two establishments and an interruption.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "admin/LecteurZip.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/Registre.h"
#include "imports/national/transferts/ServicesSconetEcole.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/people/Requetes_Etablissement.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

const char* KParametres =
    "<PARAMETRES><UAJ>0750001A</UAJ><ANNEE_SCOLAIRE>2026</ANNEE_SCOLAIRE><DATE_EXPORT>05/09/2026</DATE_EXPORT>"
    "</PARAMETRES>";

std::string Fichier(const char* ARacine, const std::string& ADonnees) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + ARacine + ">" + KParametres + "<DONNEES>" + ADonnees +
         "</DONNEES></" + ARacine + ">";
}

const std::string KGeographie = Fichier(
    "BEE_GEOGRAPHIQUE",
    "<PAYS_NATIONALITES>"
    "<PAYS_NATIONALITE CODE_PAYS=\"100\"><LIBELLE_COURT>FRANCE</LIBELLE_COURT><LIBELLE_LONG>FRANCE</LIBELLE_LONG></PAYS_NATIONALITE>"
    "<PAYS_NATIONALITE CODE_PAYS=\"999\"><LIBELLE_LONG>ATLANTIDE</LIBELLE_LONG></PAYS_NATIONALITE>"
    "</PAYS_NATIONALITES>"
    "<COMMUNES>"
    "<COMMUNE CODE_COMMUNE_INSEE=\"75056\"><CODE_DEPARTEMENT_INSEE>075</CODE_DEPARTEMENT_INSEE><LIBELLE_LONG>PARIS</LIBELLE_LONG></COMMUNE>"
    "<COMMUNE CODE_COMMUNE_INSEE=\"59350\"><CODE_DEPARTEMENT_INSEE>059</CODE_DEPARTEMENT_INSEE><LIBELLE_LONG>LILLE</LIBELLE_LONG></COMMUNE>"
    "</COMMUNES>");

const std::string KNomenclatures = Fichier(
    "BEE_NOMENCLATURES",
    "<MEFS>"
    "<MEF CODE_MEF=\"10010012110\"><FORMATION>3EME </FORMATION><LIBELLE_LONG>TROISIEME</LIBELLE_LONG></MEF>"
    "<MEF CODE_MEF=\"10110001110\"><FORMATION>6EME</FORMATION><LIBELLE_EDITION>SIXIEME</LIBELLE_EDITION></MEF>"
    "<MEF CODE_MEF=\"99999999999\"><FORMATION>VIDE</FORMATION></MEF>"
    "</MEFS>"
    "<REGIMES><REGIME CODE_REGIME=\"0\"><LIBELLE_COURT>EXTERN</LIBELLE_COURT><LIBELLE_LONG>EXTERNE LIBRE</LIBELLE_LONG>"
    "</REGIME><REGIME CODE_REGIME=\"2\"><LIBELLE_COURT>DP DAN</LIBELLE_COURT></REGIME></REGIMES>");

const std::string KStructures = Fichier(
    "BEE_STRUCTURES",
    "<DIVISIONS>"
    "<DIVISION CODE_STRUCTURE=\"3A\"><LIBELLE_LONG>TROISIEME A</LIBELLE_LONG><MEFS_APPARTENANCE>"
    "<MEF_APPARTENANCE><CODE_MEF>10010012110</CODE_MEF></MEF_APPARTENANCE></MEFS_APPARTENANCE></DIVISION>"
    "<DIVISION CODE_STRUCTURE=\"5C\"><LIBELLE_LONG>CINQUIEME C</LIBELLE_LONG><CODE_RNE>0750001A</CODE_RNE></DIVISION>"
    "<DIVISION CODE_STRUCTURE=\"6B\"><LIBELLE_LONG>SIXIEME B</LIBELLE_LONG></DIVISION>"
    "</DIVISIONS>"
    "<GROUPES><GROUPE CODE_STRUCTURE=\"G_ESP\"><LIBELLE_LONG>ESPAGNOL</LIBELLE_LONG><MEFS_APPARTENANCE>"
    "<MEF_APPARTENANCE><CODE_MEF>10110001110</CODE_MEF></MEF_APPARTENANCE></MEFS_APPARTENANCE></GROUPE></GROUPES>");

// The correspondence screen's choice of a test: it keeps the rows of each list shown and gives
// its answer.
class TChoixEssai : public IChoixCorrespondanceKrT {
 public:
  explicit TChoixEssai(Integer AReponse) : FReponse(AReponse) {}
  Integer Choisir(TCorrespondanceKrT& AEcran) override {
    FListes.push_back(AEcran.Liste());
    for (const TypeCorrespondanceKrT& L : AEcran.Lignes()) FLignes.push_back({AEcran.Liste(), L.IdentKrT, L.Libelle});
    return FReponse;
  }
  struct TLigne {
    Integer Liste;
    Cardinal Ident;
    String Libelle;
    bool operator==(const TLigne&) const = default;
  };
  Integer FReponse;
  std::vector<Integer> FListes;  // of each screen shown
  std::vector<TLigne> FLignes;
};

class ImportSconet : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    std::ofstream(FDossier.Chemin() / "Geographie.xml") << KGeographie;
    std::ofstream(FDossier.Chemin() / "Nomenclature.xml") << KNomenclatures;
    std::ofstream(FDossier.Chemin() / "Structures.xml") << KStructures;
    FOptions.Fichiers = {{u"BEE_GEOGRAPHIQUE", FDossier.Fichier("Geographie.xml")},
                         {u"BEE_NOMENCLATURES", FDossier.Fichier("Nomenclature.xml")},
                         {u"BEE_STRUCTURES", FDossier.Fichier("Structures.xml")}};
    FFrance = ArticleEssai<TXiPays>(*FBase, FIdent, [](TypePays& P) { P.Nom = u"FRANCE"; });
    const Cardinal Seine = ArticleEssai<TXiDepartement>(*FBase, FIdent, [](TypeDepartement& D) { D.Code = u"075"; });
    FParis = ArticleEssai<TXiVille>(*FBase, FIdent, [&](TypeVille& V) {
      V.Libelle = u"PARIS";
      V.NumeroDepartement = Seine;
    });
    F3A = ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& C) { C.Nom = u"3A"; });
    // A national MEF without its school MEF.
    F6emeGEP = ArticleEssai<TXiMEFGEP>(*FBase, FIdent, [](TypeMEFGEP& M) {
      M.Code = u"6EME";
      M.LibelleLong = u"ancien";
    });
  }

  // What a run may change, as text, to compare the base before and after.
  String Etat() {
    String E;
    for (Cardinal N : FBase->Table<TXiPays>()->ListeNumeros()) E += FBase->Table<TXiPays>()->Lire(N).Code + u";";
    E += u"|";
    for (Cardinal N : FBase->Table<TXiMEFGEP>()->ListeNumeros()) {
      const TypeMEFGEP M = FBase->Table<TXiMEFGEP>()->Lire(N);
      E += M.Code + u"," + M.Matricule + u"," + M.LibelleLong + u";";
    }
    E += u"|";
    for (Cardinal N : FBase->Table<TXiMEF>()->ListeNumeros()) E += FBase->Table<TXiMEF>()->Lire(N).Code + u";";
    E += Format(u"|%d|%d", {Integer(FBase->Table<TXiRelationClasseMEF>()->NombreArticles()),
                            Integer(FBase->Table<TXiRegimeEleve>()->NombreArticles())});
    return E;
  }
  Integer Lignes(const TBilanImportSconet& ABilan, const String& ADebut) {
    return static_cast<Integer>(std::count_if(ABilan.Rapport.begin(), ABilan.Rapport.end(),
                                              [&](const String& L) { return L.starts_with(ADebut); }));
  }

  DossierTemporaire FDossier;
  TOptionsImportSconet FOptions;
  Cardinal FIdent = 9000;
  Cardinal FFrance = 0, FParis = 0, F3A = 0, F6emeGEP = 0;
};

TEST_F(ImportSconet, LesDonneesDeReferenceEtLesDivisionsValidees) {
  TChoixEssai Choix(cCorrespondanceValidee);
  const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, &Choix);
  ASSERT_TRUE(Bilan.Reussi) << (Bilan.Rapport.empty() ? std::string() : StringVersUtf8(Bilan.Rapport.back()));
  EXPECT_EQ(Bilan.Rapport.back(), u"Le traitement a réussi.");

  // The known country takes its code; the unknown one is neither created nor reported.
  TXiPays& Pays = *FBase->Table<TXiPays>();
  EXPECT_EQ(Pays.Lire(FFrance).Code, u"100");
  EXPECT_EQ(Pays.NombreArticles(), 1u);
  // The known town of its department takes its national code; the unknown one is not created.
  EXPECT_EQ(FBase->Table<TXiVille>()->Lire(FParis).CodeCommuneInsee, u"75056");
  EXPECT_EQ(FBase->Table<TXiVille>()->NombreArticles(), 1u);

  // MEFs: the first made with its national MEF; the second's existing national MEF updated and
  // given a school MEF of the same codes; the third, without any label, is a transfer warning.
  TXiMEF& MEFs = *FBase->Table<TXiMEF>();
  TXiMEFGEP& GEP = *FBase->Table<TXiMEFGEP>();
  const Cardinal Troisieme = MEFs.ChercherParCodes(u"3EME", u"");
  const Cardinal Sixieme = MEFs.ChercherParCodes(u"6EME", u"");
  ASSERT_NE(Troisieme, 0u);
  ASSERT_NE(Sixieme, 0u);
  EXPECT_EQ(MEFs.Lire(Sixieme).NumeroMEFGEP, F6emeGEP);
  EXPECT_EQ(GEP.Lire(F6emeGEP).LibelleLong, u"SIXIEME");
  EXPECT_EQ(GEP.Lire(F6emeGEP).Matricule, u"10110001110");
  EXPECT_EQ(GEP.Lire(MEFs.Lire(Troisieme).NumeroMEFGEP).Matricule, u"10010012110");
  EXPECT_EQ(MEFs.Lire(Troisieme).Matricule, u"10010012110");
  EXPECT_EQ(MEFs.ChercherParCodes(u"VIDE", u""), 0u);
  EXPECT_EQ(GEP.NombreArticles(), 2u);
  // The MEF without label, and the regime without long label.
  EXPECT_EQ(Lignes(Bilan, u"WARNING : TArticleDbSconetBEENomencMEFVLT - Erreur lors du transfert vers DadivoriZIR"), 1);
  EXPECT_EQ(Lignes(Bilan, u"WARNING : TArticleDbSconetBEENomencRegimeVLT - Erreur lors du transfert vers DadivoriZIR"), 1);
  EXPECT_NE(FBase->Table<TXiRegimeEleve>()->ChercherParLibelleLong(u"EXTERNE LIBRE"), 0u);

  // The divisions the base lacks reach the screen as idents 1 and 2, in transfer order; the known
  // one is linked and its MEF membership made; the group's membership does nothing.
  const std::vector<TChoixEssai::TLigne> Attendues{{cListeKrTClasses, 1, u"5C"}, {cListeKrTClasses, 2, u"6B"}};
  std::vector<TChoixEssai::TLigne> Classes;
  for (const auto& L : Choix.FLignes)
    if (L.Liste == cListeKrTClasses) Classes.push_back(L);
  std::sort(Classes.begin(), Classes.end(), [](const auto& A, const auto& B) { return A.Ident < B.Ident; });
  EXPECT_EQ(Classes, Attendues);
  EXPECT_NE(FBase->Table<TXiRelationClasseMEF>()->ChercherRelation(F3A, Troisieme), 0u);
  EXPECT_EQ(FBase->Table<TXiRelationClasseMEF>()->NombreArticles(), 1u);
  EXPECT_EQ(Lignes(Bilan, u"WARNING : TArticleDbSconetBEEStructMEFAppartenaceVLT"), 0);
}

TEST_F(ImportSconet, UnEcranAnnuleOuSansChoixLaisseLaBaseCommeElleEtait) {
  const String Avant = Etat();
  {
    TChoixEssai Annule(cCorrespondanceAnnulee);
    const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, &Annule);
    EXPECT_FALSE(Bilan.Reussi);
    EXPECT_TRUE(Bilan.Annule);
    EXPECT_FALSE(Annule.FLignes.empty());
    EXPECT_EQ(Etat(), Avant);
  }
  {
    // Headless, without choices: cancelled, the unpaired divisions written to the report.
    const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, nullptr);
    EXPECT_FALSE(Bilan.Reussi);
    EXPECT_EQ(Etat(), Avant);
    EXPECT_GE(std::count_if(Bilan.Rapport.begin(), Bilan.Rapport.end(), [](const String& L) { return L.find(u"5C") != String::npos; }),
              1);
  }
}

TEST_F(ImportSconet, DeuxEtablissementsOuUneInterruptionNeChangentRien) {
  const String Avant = Etat();
  TChoixEssai Choix(cCorrespondanceValidee);
  {
    std::string Autre = KStructures;
    Autre.replace(Autre.find("0750001A"), 8, "0750002B");
    std::ofstream(FDossier.Chemin() / "Structures.xml") << Autre;
    const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, &Choix);
    EXPECT_FALSE(Bilan.Reussi);
    EXPECT_EQ(Bilan.Rapport.back(), u"ERREUR : Traitement impossible !");
    EXPECT_EQ(Etat(), Avant);
    std::ofstream(FDossier.Chemin() / "Structures.xml") << KStructures;
  }
  {
    // Interrupted once the country has its code: what the transfer did is rolled back.
    FOptions.Interrompre = [&] { return FBase->Table<TXiPays>()->Lire(FFrance).Code == u"100"; };
    const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, &Choix);
    EXPECT_FALSE(Bilan.Reussi);
    EXPECT_TRUE(Bilan.Annule);
    EXPECT_EQ(Etat(), Avant);
  }
}

TEST_F(ImportSconet, UneMatiereRelieeGardeUnSeulLienEtLesProgrammesLeurModalite) {
  std::ofstream(FDossier.Chemin() / "Nomenclature.xml") << Fichier(
      "BEE_NOMENCLATURES",
      "<MEFS><MEF CODE_MEF=\"10010012110\"><FORMATION>3EME</FORMATION><LIBELLE_LONG>TROISIEME</LIBELLE_LONG></MEF></MEFS>"
      "<MATIERES>"
      "<MATIERE CODE_MATIERE=\"020700\"><CODE_GESTION>ANGL1</CODE_GESTION><LIBELLE_COURT>ANGLAIS LV1</LIBELLE_COURT>"
      "<LIBELLE_LONG>ANGLAIS LV1 LONG</LIBELLE_LONG></MATIERE>"
      "<MATIERE CODE_MATIERE=\"030602\"><CODE_GESTION>ESP2</CODE_GESTION></MATIERE>"
      "</MATIERES>"
      "<PROGRAMMES>"
      "<PROGRAMME><CODE_MEF>10010012110</CODE_MEF><CODE_MATIERE>020700</CODE_MATIERE><CODE_MODALITE_ELECT>X</CODE_MODALITE_ELECT></PROGRAMME>"
      "<PROGRAMME><CODE_MEF>10010012110</CODE_MEF><CODE_MATIERE>020700</CODE_MATIERE><CODE_MODALITE_ELECT>Z</CODE_MODALITE_ELECT></PROGRAMME>"
      "<PROGRAMME><CODE_MEF>10010012110</CODE_MEF><CODE_MATIERE>020700</CODE_MATIERE></PROGRAMME>"
      "<PROGRAMME><CODE_MEF>10010012110</CODE_MEF><CODE_MATIERE>030602</CODE_MATIERE><CODE_MODALITE_ELECT>S</CODE_MODALITE_ELECT></PROGRAMME>"
      "</PROGRAMMES>");
  FOptions.Fichiers = {{u"BEE_NOMENCLATURES", FDossier.Fichier("Nomenclature.xml")}};
  // The school subject is linked to another national subject of the establishment.
  const Cardinal Etablissement = FBase->Table<TXiEtablissementBase>()->GetNumeroEtablissementPrincipal();
  const Cardinal Ancienne = ArticleEssai<TXiMatiereGEP>(*FBase, FIdent, [&](TypeMatiereGEP& M) {
    M.Code = u"ANG";
    M.Matricule = u"020000";
    M.NumeroEtablissementBase = Etablissement;
  });
  const Cardinal Anglais = ArticleEssai<TXiMatiere>(*FBase, FIdent, [](TypeMatiere& M) {
    M.Libelle = u"ANGLAIS LV1";
    M.Code = u"ANGL1";
  });
  ArticleEssai<TXiRelationMatiereMatiereGEP>(*FBase, FIdent, [&](TypeRelationMatiereMatiereGEP& R) {
    R.NumeroMatiere = Anglais;
    R.NumeroMatiereGEP = Ancienne;
  });
  TXiRelationMatiereMatiereGEP& Liens = *FBase->Table<TXiRelationMatiereMatiereGEP>();
  TXiMatiereGEP& GEP = *FBase->Table<TXiMatiereGEP>();
  TXiRelationMatiereMEFGEP& Programmes = *FBase->Table<TXiRelationMatiereMEFGEP>();
  for (Integer Passe = 1; Passe <= 2; ++Passe) {
    const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, nullptr);
    ASSERT_TRUE(Bilan.Reussi) << Passe;
    // One link for the subject, to the national subject of its code.
    ASSERT_EQ(Liens.RelationsDeMatiere(Anglais).size(), 1u) << Passe;
    const Cardinal Nouvelle = Liens.Lire(Liens.RelationsDeMatiere(Anglais)[0]).NumeroMatiereGEP;
    EXPECT_NE(Nouvelle, Ancienne) << Passe;
    EXPECT_EQ(GEP.Lire(Nouvelle).Code, u"ANGL1") << Passe;
    EXPECT_EQ(GEP.Lire(Nouvelle).Matricule, u"020700") << Passe;
    // The subject without short label keeps its national subject and fails; so does its programme.
    EXPECT_NE(GEP.ChercherParEtablissementEtCode(Etablissement, u"ESP2"), 0u) << Passe;
    EXPECT_EQ(Lignes(Bilan, u"WARNING : TArticleDbSconetBEENomencMatiereVLT"), 1) << Passe;
    EXPECT_EQ(Lignes(Bilan, u"WARNING : TArticleDbSconetBEENomencProgrammeVLT"), 1) << Passe;
    // "X" is Extra; "Z" and no code are both SansModalite, one link.
    std::vector<TypeModaliteDElection> Modalites;
    for (Cardinal N : Programmes.ListeNumeros()) Modalites.push_back(Programmes.Lire(N).ModaliteDElection);
    std::sort(Modalites.begin(), Modalites.end());
    EXPECT_EQ(Modalites, (std::vector<TypeModaliteDElection>{SansModalite, Extra})) << Passe;
  }
  EXPECT_EQ(FBase->Table<TXiMatiere>()->NombreArticles(), 1u);
}

TEST_F(ImportSconet, LEtablissementPrincipalPrendNomCoordonneesEtCode) {
  // The base's principal establishment, without code.
  TXiEtablissementBase& Bases = *FBase->Table<TXiEtablissementBase>();
  const Cardinal Principal = ArticleEssai<TXiEtablissement>(*FBase, FIdent, [](TypeEtablissement& E) { E.Nom = u"ancien"; });
  if (const Cardinal B = Bases.GetNumeroEtablissementPrincipal()) {
    TypeEtablissementBase R = Bases.Lire(B);
    R.NumeroEtablissement = Principal;
    ASSERT_TRUE(Bases.ModifierArticleSansControle(B, R));
  } else {
    ArticleEssai<TXiEtablissementBase>(*FBase, FIdent, [&](TypeEtablissementBase& R) {
      R.Rang = Et_Principal;
      R.NumeroEtablissement = Principal;
    });
  }
  ASSERT_NE(Principal, 0u);
  ASSERT_EQ(Bases.Lire(Bases.GetNumeroEtablissementPrincipal()).NumeroEtablissement, Principal);
  std::ofstream(FDossier.Chemin() / "Commun.xml") << Fichier(
      "BEE_COMMUN",
      "<UAJ><ETAB_UAJ_ID>0750001A</ETAB_UAJ_ID><DENOM_PRINC>COLLEGE VOLTAIRE</DENOM_PRINC>"
      "<LIGNE1_ADRESSE>1 RUE</LIGNE1_ADRESSE><LIGNE3_ADRESSE>BAT B</LIGNE3_ADRESSE>"
      "<CODE_POSTAL>75001</CODE_POSTAL><CODE_COMMUNE_INSEE>75056</CODE_COMMUNE_INSEE><TELEPHONE>0102030405</TELEPHONE>"
      "<MEL_1>ce@exemple.fr</MEL_1></UAJ>");
  FOptions.Fichiers = {{u"BEE_GEOGRAPHIQUE", FDossier.Fichier("Geographie.xml")},
                       {u"BEE_COMMUN", FDossier.Fichier("Commun.xml")}};
  const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, nullptr);
  ASSERT_TRUE(Bilan.Reussi);
  const TypeEtablissement E = FBase->Table<TXiEtablissement>()->Lire(Principal);
  EXPECT_EQ(E.Nom, u"COLLEGE VOLTAIRE");
  // The files' common code, given to an establishment without one.
  EXPECT_EQ(E.NumeroRNE, u"0750001A");
  const TypeCoordonneesEtablissement C = FBase->Requetes<TRequetesEtablissement>()->GetCoordonneesEtablissement(Principal);
  EXPECT_EQ(C.Adresse1, u"1 RUE BAT B");
  EXPECT_EQ(C.CodePostal, u"75001");
  EXPECT_EQ(C.NumeroVille, FParis);
  EXPECT_EQ(C.TelSecretariat, u"0102030405");
  EXPECT_EQ(C.EMail, u"ce@exemple.fr");
}

TEST_F(ImportSconet, UnGroupeConnuPrendSonNomGEPLesAutresVontALEcranDesGroupes) {
  const Cardinal Espagnol = ArticleEssai<TXiGroupe>(*FBase, FIdent, [](TypeGroupe& G) {
    G.NomVELTRAC = G.NomKRT = u"G_ESP";
    G.NomGroupeGEP = u"ancien";
  });
  const Cardinal Autre = ArticleEssai<TXiGroupe>(*FBase, FIdent, [](TypeGroupe& G) {
    G.NomVELTRAC = G.NomKRT = u"G_LAT";
    G.NomGroupeGEP = u"LATIN";
  });
  std::string Structures = KStructures;
  Structures.insert(Structures.find("</GROUPES>"), "<GROUPE CODE_STRUCTURE=\"G_ALL\"><LIBELLE_LONG>ALLEMAND</LIBELLE_LONG></GROUPE>");
  std::ofstream(FDossier.Chemin() / "Structures.xml") << Structures;
  FOptions.Fichiers = {{u"BEE_STRUCTURES", FDossier.Fichier("Structures.xml")}};
  TChoixEssai Choix(cCorrespondanceValidee);
  const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, &Choix);
  ASSERT_TRUE(Bilan.Reussi);
  TXiGroupe& Groupes = *FBase->Table<TXiGroupe>();
  // The known group's GEP name becomes the export's code; every other one is emptied first.
  EXPECT_EQ(Groupes.Lire(Espagnol).NomGroupeGEP, u"G_ESP");
  EXPECT_EQ(Groupes.Lire(Autre).NomGroupeGEP, u"");
  // The unknown group goes to the product's tables: the groups' screen follows the classes'.
  EXPECT_EQ(Choix.FListes, (std::vector<Integer>{cListeKrTClasses, cListeKrTGroupes}));
}

TEST_F(ImportSconet, UneArchiveNeDonneQueSonSeulFichierXMLEtSonDossierDisparait) {
  namespace fs = std::filesystem;
  // The unpacking folders go to a temporary folder of this test's own.
  const fs::path Temporaire = FDossier.Chemin() / "tmp";
  fs::create_directory(Temporaire);
  const char* Avant = std::getenv("TMPDIR");
  const std::string AncienTmp = Avant ? Avant : "";
  setenv("TMPDIR", Temporaire.c_str(), 1);
  struct TRetablir {
    std::string Ancien;
    ~TRetablir() {
      if (Ancien.empty())
        unsetenv("TMPDIR");
      else
        setenv("TMPDIR", Ancien.c_str(), 1);
    }
  } Retablir{AncienTmp};
  // The session values of the run, in a registry of the test's own when none is open.
  const Boolean RegistrePropre = RegistreApplication() == nullptr;
  if (RegistrePropre) InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
  struct TFermerRegistre {
    Boolean Fermer;
    ~TFermerRegistre() {
      if (Fermer) FinaliserRegistre();
    }
  } FermerRegistre{RegistrePropre};

  // An archive of those members (name, content), then each of ARemplacements applied to its bytes.
  auto Archive = [&](const char* ANom, const std::vector<std::pair<String, std::string>>& AMembres,
                     const std::vector<std::pair<std::string, std::string>>& ARemplacements = {}) {
    const String Chemin = FDossier.Fichier(ANom);
    TEcrivainZip Ecrivain(Chemin);
    for (const auto& [Nom, Contenu] : AMembres) Ecrivain.AjouterOctets(Nom, Contenu);
    Ecrivain.Terminer();
    std::ifstream Lu(FDossier.Chemin() / ANom, std::ios::binary);
    std::stringstream Flux;
    Flux << Lu.rdbuf();
    std::string Octets = Flux.str();
    for (const auto& [De, Vers] : ARemplacements)
      for (size_t P = Octets.find(De); P != std::string::npos; P = Octets.find(De, P + Vers.size()))
        Octets.replace(P, De.size(), Vers);
    std::ofstream(FDossier.Chemin() / ANom, std::ios::binary | std::ios::trunc) << Octets;
    return Chemin;
  };
  struct TCas {
    String Archive;
    Boolean Reussi;
    const char16_t* Message;  // the first line of a refusal
  };
  const std::vector<TCas> Cas{
      {Archive("bon.zip", {{u"export/aaaa.XML", KGeographie}, {u"lisez-moi.txt", "x"}}), true, u""},
      {Archive("deux.zip", {{u"a.xml", KGeographie}, {u"b.XML", KGeographie}}), false,
       u"ERREUR : L'archive doit contenir un seul fichier XML."},
      {Archive("aucun.zip", {{u"a.txt", "x"}}), false, u"ERREUR : L'archive doit contenir un seul fichier XML."},
      // A name leaving its folder, written in place of a sound one of the same length.
      {Archive("sortie.zip", {{u"aaaa.XML", KGeographie}}, {{"aaaa.XML", "../x.XML"}}), false,
       u"ERREUR : Fichier zip corrompu."},
      {FDossier.Fichier("Geographie.xml") /* not a zip, but named as one below */, false, u"ERREUR : Fichier zip corrompu."}};
  fs::copy_file(FDossier.Chemin() / "Geographie.xml", FDossier.Chemin() / "faux.zip");
  for (size_t I = 0; I < Cas.size(); ++I) {
    const String Fichier = I + 1 == Cas.size() ? FDossier.Fichier("faux.zip") : Cas[I].Archive;
    FOptions.Fichiers = {{u"BEE_GEOGRAPHIQUE", Fichier}};
    const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, nullptr);
    EXPECT_EQ(Bilan.Reussi, Cas[I].Reussi) << I;
    if (!Cas[I].Reussi) {
      ASSERT_FALSE(Bilan.Rapport.empty()) << I;
      EXPECT_EQ(Bilan.Rapport.front(), String(Cas[I].Message)) << I;
    }
    // Nothing stays of the unpacking, nothing was written beside the archives.
    EXPECT_TRUE(fs::is_empty(Temporaire)) << I;
    EXPECT_FALSE(fs::exists(FDossier.Chemin() / "x.XML")) << I;
  }
  // The good archive's file was read: the country took its code.
  EXPECT_EQ(FBase->Table<TXiPays>()->Lire(FFrance).Code, u"100");
  // The folder remembered is the archive's, never the unpacking one.
  EXPECT_EQ(fs::path(StringVersUtf8(LireValeurSession(u"Import Sconet"))), FDossier.Chemin());
}

// The records of that long label in the table: how many, and the code and short label of the last.
struct TNomenclatureLue {
  Integer Nombre = 0;
  String Code;
  String Court;
};
template <class T>
TNomenclatureLue LireNomenclature(TBaseXiVlt& ABase, const String& ALibelleLong) {
  TNomenclatureLue R;
  T& Table = *ABase.Table<T>();
  for (Cardinal N : Table.ListeNumeros()) {
    const auto E = Table.Lire(N);
    if (E.LibelleLong != ALibelleLong) continue;
    ++R.Nombre;
    R.Code = E.CodeSconet;
    R.Court = E.LibelleCourt;
  }
  return R;
}

TEST_F(ImportSconet, LesNomenclaturesTrouveesOuCreeesPrennentLeurCode) {
  // Kinship "MERE" is there already, without code.
  ArticleEssai<TXiLienParente>(*FBase, FIdent, [](TypeLienParente& L) { L.LibelleLong = u"MERE"; });
  std::ofstream(FDossier.Chemin() / "Nomenclature.xml") << Fichier(
      "BEE_NOMENCLATURES",
      "<REGIMES><REGIME CODE_REGIME=\"2\"><LIBELLE_COURT>DP</LIBELLE_COURT><LIBELLE_LONG>DEMI-PENSIONNAIRE</LIBELLE_LONG></REGIME></REGIMES>"
      "<LIENS_PARENTE><LIEN_PARENTE CODE_PARENTE=\"10\"><LIBELLE_COURT>MERE C</LIBELLE_COURT><LIBELLE_LONG>MERE</LIBELLE_LONG>"
      "</LIEN_PARENTE></LIENS_PARENTE>"
      "<PROFESSIONS><PROFESSION CODE_PROFESSION=\"23\"><LIBELLE_COURT>CHEF</LIBELLE_COURT><LIBELLE_LONG>CHEF D'ENTREPRISE</LIBELLE_LONG>"
      "</PROFESSION></PROFESSIONS>"
      "<SITUATIONS_EMPLOI><SITUATION_EMPLOI CODE_SITUATION=\"1\"><LIBELLE_COURT>OCC</LIBELLE_COURT><LIBELLE_LONG>OCCUPE</LIBELLE_LONG>"
      "</SITUATION_EMPLOI></SITUATIONS_EMPLOI>"
      "<PROVENANCES><PROVENANCE CODE_PROVENANCE=\"P1\"><LIBELLE_COURT>PUB</LIBELLE_COURT><LIBELLE_LONG>PUBLIC</LIBELLE_LONG>"
      "</PROVENANCE></PROVENANCES>"
      "<MOTIFS_SORTIE><MOTIF_SORTIE CODE_MOTIF_SORTIE=\"M1\"><LIBELLE_COURT>DEM</LIBELLE_COURT><LIBELLE_LONG>DEMENAGEMENT</LIBELLE_LONG>"
      "</MOTIF_SORTIE></MOTIFS_SORTIE>"
      "<STATUTS_ELEVE><STATUT_ELEVE CODE_STATUT=\"ST\"><LIBELLE_COURT>SCO</LIBELLE_COURT><LIBELLE_LONG>SCOLAIRE</LIBELLE_LONG>"
      "</STATUT_ELEVE></STATUTS_ELEVE>");
  FOptions.Fichiers = {{u"BEE_NOMENCLATURES", FDossier.Fichier("Nomenclature.xml")}};
  const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, nullptr);
  ASSERT_TRUE(Bilan.Reussi);
  EXPECT_EQ(Lignes(Bilan, u"WARNING"), 0);
  struct TCas {
    TNomenclatureLue Lue;
    const char16_t* Code;
    const char16_t* Court;  // nullptr: the table keeps no short label of the export
  };
  const std::vector<TCas> Cas{
      {LireNomenclature<TXiRegimeEleve>(*FBase, u"DEMI-PENSIONNAIRE"), u"2", nullptr},
      {LireNomenclature<TXiLienParente>(*FBase, u"MERE"), u"10", u"MERE C"},
      // Created with the short label as its code, which the export's code replaces.
      {LireNomenclature<TXiProfession>(*FBase, u"CHEF D'ENTREPRISE"), u"23", nullptr},
      {LireNomenclature<TXiSituation>(*FBase, u"OCCUPE"), u"1", u"OCC"},
      {LireNomenclature<TXiProvenance>(*FBase, u"PUBLIC"), u"P1", u"PUB"},
      {LireNomenclature<TXiMotifDeSortie>(*FBase, u"DEMENAGEMENT"), u"M1", u"DEM"},
      {LireNomenclature<TXiStatutEleve>(*FBase, u"SCOLAIRE"), u"ST", nullptr}};
  for (size_t I = 0; I < Cas.size(); ++I) {
    EXPECT_EQ(Cas[I].Lue.Nombre, 1) << I;
    EXPECT_EQ(Cas[I].Lue.Code, String(Cas[I].Code)) << I;
    if (Cas[I].Court) {
      EXPECT_EQ(Cas[I].Lue.Court, String(Cas[I].Court)) << I;
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
