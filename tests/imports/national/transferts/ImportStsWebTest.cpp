// The STSWEB run into a school base, inside one transaction of that base: the committed STS_EDT
// file in build mode (teachers, subject, division with its principal teacher, group, one service,
// the other service's unknown teacher a warning, the operation recorded), the kinds of data left
// out, the update mode's correspondence screens (validated, cancelled, headless), and a cancel or
// an exception leaving the base as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "imports/national/transferts/ImportStsWebEcole.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "school/services/people/ServicesListesReferenceEnseignants.h"
#include "school/services/people/ServicesEtablissements.h"
#include "school/services/people/ServicePersonnel.h"
#include "school/services/teaching/ServiceClasse.h"
#include "school/services/teaching/ServiceInformationBase.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

namespace qv {
namespace test {
namespace {

String FichierDepot() {
  const char* Dossier = std::getenv("QV_DONNEES_NATIONALES");
  return Utf8VersString(std::string(Dossier ? Dossier : "") + "/stsweb/donnees/sts_emp_0750001A_2026.xml");
}

const String KCoeurderoy = u"C\u0152URDEROY";
const String KAmelie = u"Am\u00E9lie";

// The correspondence screen's choice of a test: the rows of each list shown, and its answer.
class TChoixEssaiStsWeb : public IChoixCorrespondanceKrT {
 public:
  explicit TChoixEssaiStsWeb(Integer AReponse) : FReponse(AReponse) {}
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

class ImportStsWeb : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    Creer<TServiceClasse>(Liste(), FNetBase, FBase);
    if (!GetServiceEtablissement(Liste())) Creer<TServiceEtablissement>(Liste(), FNetBase, FBase);
    if (!GetServiceDiscipline(Liste())) Creer<TServiceDiscipline>(Liste(), FBase);
    if (!GetServicePersonnel(Liste())) Creer<TServicePersonnel>(Liste(), FBase);
    Creer<TServiceInformationBase>(Liste(), FNetBase, FBase);
    // What a class and a teacher the services create refer to.
    TXiMaquetteReleve& Maquettes = *FBase->Table<TXiMaquetteReleve>();
    TypeMaquetteReleve M{};
    M.Ident = ++FIdent;
    Maquettes.SetNumeroMaquetteStandard(Maquettes.CreerArticleSansControle(M));
    TXiBulletin& Bulletins = *FBase->Table<TXiBulletin>();
    TypeBulletin B{};
    B.Ident = ++FIdent;
    Bulletins.SetNumeroBulletinStandard(Bulletins.CreerArticleSansControle(B));
    PreparerProfesseurs(*FBase);
    TypeAutorisationProfesseur Profil;
    FBase->Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    Profil.Ident = ++FIdent;
    FBase->Table<TXiAutorisationProfesseur>()->CreerArticleSansControle(Profil);
    FBase->Parametres<TParametresGrille>()->SetPlacesParSequence(2);
    FOptions.Fichier = FichierDepot();
  }

  Cardinal Professeur(const String& ANom, const String& APrenom) {
    return FBase->Table<TXiProfesseur>()->ChercherParNomPrenom(ANom, APrenom);
  }
  Cardinal Classe(const String& ANom) { return FBase->Table<TXiClasse>()->ChercherParNomExact(ANom); }
  Cardinal Groupe(const String& ANom) { return FBase->Table<TXiGroupe>()->ChercherParNom(ANom); }
  Cardinal Anglais() { return FBase->Table<TXiMatiere>()->ChercherParLibelleCode(u"ANGLAIS LV1", u"ANGL1"); }
  Integer Operations(TypeInfoBaseOperation AOperation) {
    TXiInformationBase& T = *FBase->Table<TXiInformationBase>();
    Integer N = 0;
    for (Cardinal I : T.ListeNumeros())
      if (T.Lire(I).Operation == AOperation) ++N;
    return N;
  }
  static Integer Lignes(const TBilanImportStsWeb& ABilan, const String& ADebut) {
    return static_cast<Integer>(std::count_if(ABilan.Rapport.begin(), ABilan.Rapport.end(),
                                              [&](const String& L) { return L.starts_with(ADebut); }));
  }
  static std::string Dernier(const TBilanImportStsWeb& ABilan) {
    return ABilan.Rapport.empty() ? std::string() : StringVersUtf8(ABilan.Rapport.back());
  }

  // What a run may change, as text, to compare the base before and after.
  String Etat() {
    String E = Format(u"%d|%d|%d|%d|%d|%d|%d|%d",
                      {Integer(FBase->Table<TXiProfesseur>()->NombreArticles()),
                       Integer(FBase->Table<TXiMatiere>()->NombreArticles()),
                       Integer(FBase->Table<TXiClasse>()->NombreArticles()),
                       Integer(FBase->Table<TXiGroupe>()->NombreArticles()),
                       Integer(FBase->Table<TXiService>()->NombreArticles()),
                       Integer(FBase->Table<TXiMEF>()->NombreArticles()),
                       Integer(FBase->Table<TXiDiscipline>()->NombreArticles()),
                       Integer(FBase->Table<TXiInformationBase>()->NombreArticles())});
    for (Cardinal N : FBase->Table<TXiGroupe>()->ListeNumeros()) E += u"|" + FBase->Table<TXiGroupe>()->Lire(N).NomGroupeGEP;
    for (Cardinal N : FBase->Table<TXiProfesseur>()->ListeNumeros())
      E += Format(u"|%d", {Integer(FBase->Table<TXiProfesseur>()->Lire(N).NumeroDiscipline)});
    return E;
  }

  TOptionsImportStsWeb FOptions;
  Cardinal FIdent = 0;
};

TEST_F(ImportStsWeb, ConstructionDepuisLeFichierDuDepot) {
  const auto Services = FBase->Table<TXiService>()->NombreArticles();
  const TBilanImportStsWeb Bilan = ImporterStsWeb(*FBase, FOptions, nullptr);
  ASSERT_TRUE(Bilan.Reussi) << Dernier(Bilan);
  EXPECT_FALSE(Bilan.Annule);
  EXPECT_EQ(Bilan.Rapport.back(), u"Le traitement a réussi.");

  // Both individuals are "epp" (written in lower case) without a function: teachers.
  const Cardinal Coeurderoy = Professeur(KCoeurderoy, KAmelie);
  ASSERT_NE(Coeurderoy, 0u);
  EXPECT_NE(Professeur(u"MARTIN", u""), 0u);
  // The discipline created and given to its teacher.
  const Cardinal L0422 = FBase->Table<TXiDiscipline>()->ChercherParNom(u"L0422");
  ASSERT_NE(L0422, 0u);
  EXPECT_EQ(FBase->Table<TXiProfesseur>()->Lire(Coeurderoy).NumeroDiscipline, L0422);
  ASSERT_NE(Anglais(), 0u);
  EXPECT_NE(FBase->Table<TXiMEF>()->ChercherParCodes(u"3EME", u""), 0u);
  // The division, its principal teacher the first one named for "3A".
  const Cardinal C3A = Classe(u"3A");
  ASSERT_NE(C3A, 0u);
  EXPECT_EQ(FBase->Table<TXiClasse>()->Lire(C3A).NumeroProfPrincipal, Coeurderoy);
  const Cardinal G = Groupe(u"G_ANG");
  ASSERT_NE(G, 0u);
  EXPECT_EQ(FBase->Table<TXiGroupe>()->Lire(G).NomGroupeGEP, u"G_ANG");

  // One service: the division's, 3.5 h at 2 places a sequence = 3 * 2 + 50 div 50 = 7, odd, so 6.
  // The group's names individual 77, who is not among the individuals: the transfer error.
  TXiService& T = *FBase->Table<TXiService>();
  ASSERT_EQ(T.NombreArticles(), Services + 1);
  const Cardinal S = T.GetNumeroService(GS_Matiere, Anglais(), C3A, 0, Coeurderoy);
  ASSERT_NE(S, 0u);
  EXPECT_EQ(T.Lire(S).VolumeHoraire, 6u);
  EXPECT_EQ(Lignes(Bilan, u"WARNING : TArticleDbStsWebSTSEDTServiceVLT - Erreur lors du transfert vers DadivoriZIR"), 1);
  EXPECT_EQ(Operations(IBO_CreationSTS), 1);
}

TEST_F(ImportStsWeb, LesDonneesDecocheesSontLuesSansEtreTransferees) {
  struct Cas {
    const char* Nom;
    Boolean TOptionsImportStsWeb::*Option;
    bool Enseignants, MEF, Classe, Groupe, Service;
  } const Table[] = {
      {"Services", &TOptionsImportStsWeb::AvecServices, true, true, true, true, false},
      {"MEF", &TOptionsImportStsWeb::AvecMEF, true, false, true, true, true},
      {"Groupes", &TOptionsImportStsWeb::AvecGroupes, true, true, true, false, true},
      // Without the division its service has no structure: the transfer error.
      {"Classe", &TOptionsImportStsWeb::AvecClasses, true, true, false, true, false},
      // Without teachers the service's teacher is not transferred.
      {"Enseignants", &TOptionsImportStsWeb::AvecEnseignants, false, true, true, true, false},
  };
  for (const Cas& C : Table) {
    TOptionsImportStsWeb Options = FOptions;
    Options.*C.Option = false;
    const auto Services = FBase->Table<TXiService>()->NombreArticles();
    TRef<ITransactionBase> Autour = FBase->DebuterTransaction(cModeTransactionNormal);
    const TBilanImportStsWeb Bilan = ImporterStsWeb(*FBase, Options, nullptr);
    EXPECT_TRUE(Bilan.Reussi) << C.Nom << ": " << Dernier(Bilan);
    EXPECT_EQ(Professeur(KCoeurderoy, KAmelie) != 0, C.Enseignants) << C.Nom;
    EXPECT_EQ(FBase->Table<TXiMEF>()->ChercherParCodes(u"3EME", u"") != 0, C.MEF) << C.Nom;
    EXPECT_EQ(Classe(u"3A") != 0, C.Classe) << C.Nom;
    EXPECT_EQ(Groupe(u"G_ANG") != 0, C.Groupe) << C.Nom;
    EXPECT_EQ(FBase->Table<TXiService>()->NombreArticles() == Services + 1, C.Service) << C.Nom;
    EXPECT_NE(Anglais(), 0u) << C.Nom;
    // Each case from the same base.
    std::exchange(Autour, {})->Annuler();
  }
}

// What each individual of the export becomes, from its resource kind, function, grade and
// civility code as the file writes them, and a service whose teacher the export gives without an
// individual: a warning, no transfer error, no service.
TEST_F(ImportStsWeb, LesIndividusSelonLeurGenreEtUnServiceSansIndividu) {
  const Cardinal MetMme = ArticleEssai<TXiCivilite>(*FBase, FIdent, [](TypeCivilite& C) {
    C.Nom = u"M. et Mme";
    C.OrigineCreation = OCC_Pre_MonsieurMadame;
  });
  DossierTemporaire D;
  std::ofstream(D.Chemin() / "sts.xml")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><STS_EDT><NOMENCLATURES><CIVILITES>"
         "<CIVILITE CODE=\"3\"><LIBELLE_COURT>M. et Mme</LIBELLE_COURT><LIBELLE_LONG>MONSIEUR ET MADAME</LIBELLE_LONG></CIVILITE>"
         "</CIVILITES><MATIERES><MATIERE CODE=\"061300\"><CODE_GESTION>MATHS</CODE_GESTION><LIBELLE_COURT>MATHEMATIQUES"
         "</LIBELLE_COURT></MATIERE></MATIERES></NOMENCLATURES><DONNEES><INDIVIDUS>"
         "<INDIVIDU ID=\"21\" TYPE=\"local\"><CIVILITE>3</CIVILITE><NOM_USAGE>DUPUIS</NOM_USAGE><PRENOM>Jean</PRENOM></INDIVIDU>"
         "<INDIVIDU ID=\"22\" TYPE=\"epp\"><NOM_USAGE>LEROY</NOM_USAGE><PRENOM>Marc</PRENOM><GRADE>cpe classe normale</GRADE>"
         "<FONCTION>EDU</FONCTION></INDIVIDU>"
         "<INDIVIDU ID=\"23\" TYPE=\"epp\"><NOM_USAGE>PRINCIPAL</NOM_USAGE><PRENOM>Anne</PRENOM><FONCTION>DIR</FONCTION></INDIVIDU>"
         "<INDIVIDU ID=\"24\" TYPE=\"epp\"><NOM_USAGE>BLANC</NOM_USAGE><PRENOM>Luc</PRENOM><FONCTION>ENS</FONCTION></INDIVIDU>"
         "<INDIVIDU ID=\"25\" TYPE=\"epp\"><NOM_USAGE>NOIR</NOM_USAGE><PRENOM>Eve</PRENOM><FONCTION>ens</FONCTION></INDIVIDU>"
         "</INDIVIDUS><STRUCTURE><DIVISIONS><DIVISION CODE=\"4B\"><SERVICES><SERVICE CODE_MATIERE=\"061300\">"
         "<HEURES_STRUCTURE>2</HEURES_STRUCTURE><ENSEIGNANTS><ENSEIGNANT TYPE=\"epp\"><HEURES_AGENT>2</HEURES_AGENT>"
         "</ENSEIGNANT></ENSEIGNANTS></SERVICE></SERVICES></DIVISION></DIVISIONS></STRUCTURE></DONNEES></STS_EDT>";
  FOptions.Fichier = D.Fichier("sts.xml");
  const Integer Personnels = Integer(FBase->Table<TXiPersonnel>()->NombreArticles());
  const auto Services = FBase->Table<TXiService>()->NombreArticles();
  const TBilanImportStsWeb Bilan = ImporterStsWeb(*FBase, FOptions, nullptr);
  ASSERT_TRUE(Bilan.Reussi) << Dernier(Bilan);
  // "local" in lower case is a teacher; code 3 is Mr and Mrs.
  const Cardinal Dupuis = Professeur(u"DUPUIS", u"Jean");
  ASSERT_NE(Dupuis, 0u);
  EXPECT_EQ(FBase->Table<TXiProfesseur>()->Lire(Dupuis).NumeroCivilite, MetMme);
  EXPECT_NE(Professeur(u"BLANC", u"Luc"), 0u);
  // The function as written: "ens" is no teacher's, the transfer error in build mode.
  EXPECT_EQ(Professeur(u"NOIR", u"Eve"), 0u);
  EXPECT_EQ(Lignes(Bilan, u"WARNING : TArticleDbStsWebSTSEDTIndividusVLT - Erreur lors du transfert vers DadivoriZIR"), 1);
  // The CPE (its grade in lower case) a member of staff; the management nothing.
  EXPECT_NE(FBase->Table<TXiPersonnel>()->NumeroDeNomPrenom(u"LEROY", u"Marc"), 0u);
  EXPECT_EQ(Integer(FBase->Table<TXiPersonnel>()->NombreArticles()), Personnels + 1);
  EXPECT_EQ(Professeur(u"PRINCIPAL", u"Anne"), 0u);
  // The service's teacher without an individual.
  EXPECT_EQ(Lignes(Bilan, u"WARNING : L'individu réalisant le service n'est pas dans la liste des individus (DUREE="), 1);
  EXPECT_EQ(Lignes(Bilan, u"WARNING : TArticleDbStsWebSTSEDTServiceVLT"), 0);
  EXPECT_EQ(FBase->Table<TXiService>()->NombreArticles(), Services);
}

// The update mode on a base that knows the division, the subject and one teacher: the other
// teacher and the group go to their screens, idents from 1.
class ImportStsWebMiseAJour : public ImportStsWeb {
 protected:
  void SetUp() override {
    ImportStsWeb::SetUp();
    FOptions.ModeMiseAJour = true;
    F3A = ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& C) { C.Nom = u"3A"; });
    FAnglais = ArticleEssai<TXiMatiere>(*FBase, FIdent, [](TypeMatiere& M) {
      M.Libelle = u"ANGLAIS LV1";
      M.Code = u"ANGL1";
    });
    FProf = ArticleEssai<TXiProfesseur>(*FBase, FIdent, [](TypeProfesseur& P) {
      P.Nom = KCoeurderoy;
      P.Prenom = KAmelie;
    });
    ArticleEssai<TXiDiscipline>(*FBase, FIdent, [](TypeDiscipline& D) { D.Nom = u"L0422"; });
    // A group of another code, so that the groups' screen has something to offer.
    ArticleEssai<TXiGroupe>(*FBase, FIdent, [](TypeGroupe& G) {
      G.NomKRT = u"LATIN";
      G.NomVELTRAC = u"LATIN";
    });
  }
  Cardinal F3A = 0, FAnglais = 0, FProf = 0;
};

TEST_F(ImportStsWebMiseAJour, LesEcransValidesPuisLeServiceCree) {
  TChoixEssaiStsWeb Choix(cCorrespondanceValidee);
  const TBilanImportStsWeb Bilan = ImporterStsWeb(*FBase, FOptions, &Choix);
  ASSERT_TRUE(Bilan.Reussi) << Dernier(Bilan);
  // The teachers' screen, then the groups' (the division and the subject were matched).
  EXPECT_EQ(Choix.FListes, (std::vector<Integer>{cListeKrTProfesseurs, cListeKrTGroupes}));
  ASSERT_FALSE(Choix.FLignes.empty());
  EXPECT_EQ(Choix.FLignes[0], (TChoixEssaiStsWeb::TLigne{cListeKrTProfesseurs, 1, u"MARTIN"}));
  // The known ones linked, so the division's service is made on them; the discipline found and
  // given to its teacher.
  EXPECT_EQ(FBase->Table<TXiProfesseur>()->Lire(FProf).NumeroDiscipline,
            FBase->Table<TXiDiscipline>()->ChercherParNom(u"L0422"));
  EXPECT_NE(FBase->Table<TXiService>()->GetNumeroService(GS_Matiere, FAnglais, F3A, 0, FProf), 0u);
  EXPECT_EQ(Operations(IBO_ImportSTSMaj), 1);
  EXPECT_EQ(Operations(IBO_CreationSTS), 0);
}

TEST_F(ImportStsWebMiseAJour, UnEcranAnnuleOuSansChoixLaisseLaBaseCommeElleEtait) {
  const String Avant = Etat();
  {
    TChoixEssaiStsWeb Annule(cCorrespondanceAnnulee);
    const TBilanImportStsWeb Bilan = ImporterStsWeb(*FBase, FOptions, &Annule);
    EXPECT_FALSE(Bilan.Reussi);
    EXPECT_TRUE(Bilan.Annule);
    // The first screen's cancel stops the run: the groups' screen never comes.
    EXPECT_EQ(Annule.FListes, (std::vector<Integer>{cListeKrTProfesseurs}));
    EXPECT_EQ(Etat(), Avant);
  }
  {
    // Headless without choices: cancelled, the unpaired teacher written to the report.
    const TBilanImportStsWeb Bilan = ImporterStsWeb(*FBase, FOptions, nullptr);
    EXPECT_FALSE(Bilan.Reussi);
    EXPECT_TRUE(Bilan.Annule);
    EXPECT_TRUE(std::any_of(Bilan.Rapport.begin(), Bilan.Rapport.end(),
                            [](const String& L) { return L.find(u"MARTIN") != String::npos; }));
    EXPECT_EQ(Etat(), Avant);
  }
}

TEST_F(ImportStsWeb, UneInterruptionOuUneExceptionApresLesDivisionsLaisseLaBaseCommeElleEtait) {
  const String Avant = Etat();
  // Asked between two articles, once the division is in the base: the teachers, the subject and
  // the division are written by then.
  struct Cas {
    const char* Nom;
    bool Exception;
  } const Table[] = {{"interruption", false}, {"exception", true}};
  for (const Cas& C : Table) {
    bool Demande = false;
    FOptions.Interrompre = [&]() -> Boolean {
      if (Classe(u"3A") == 0) return false;
      Demande = true;
      if (C.Exception) throw std::runtime_error("panne");
      return true;
    };
    TBilanImportStsWeb Bilan;
    try {
      Bilan = ImporterStsWeb(*FBase, FOptions, nullptr);
    } catch (const std::exception&) {
    }
    EXPECT_TRUE(Demande) << C.Nom;
    EXPECT_FALSE(Bilan.Reussi) << C.Nom;
    EXPECT_EQ(Bilan.Annule, !C.Exception) << C.Nom;
    EXPECT_EQ(Etat(), Avant) << C.Nom;
    EXPECT_EQ(Professeur(KCoeurderoy, KAmelie), 0u) << C.Nom;
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
